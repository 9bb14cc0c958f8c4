#include "win16/display/window/sdl_window_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "win16/display/pixel/pixel_cursors.h"
#include "win16/text/ansi.h"
#include "win16/text/utf8.h"
#include "win16/user/environment.h"
#include "win16/user/system.h"

namespace win16::display {

namespace {

struct WindowDone {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDone {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDone {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct CursorDone {
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};
struct SurfaceDone {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// How often a busy program lets the desktop know it is alive.
constexpr std::uint32_t busy_tick_ms = 50;

user::Modifiers modifiers_of(Uint16 m) {
    return user::Modifiers{(m & KMOD_SHIFT) != 0, (m & KMOD_CTRL) != 0, (m & KMOD_ALT) != 0};
}

user::Modifiers modifiers_now() { return modifiers_of(static_cast<Uint16>(SDL_GetModState())); }

std::unique_ptr<SDL_Cursor, CursorDone> make_cursor(gdi::CursorShape shape) {
    const CursorImage& image = cursor_image(shape);
    std::unique_ptr<SDL_Surface, SurfaceDone> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t p = image.at(x, y);
            row[x] = p == 0 ? 0x00000000u : p == 1 ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    SDL_UnlockSurface(surface.get());
    return std::unique_ptr<SDL_Cursor, CursorDone>(
        SDL_CreateColorCursor(surface.get(), image.hot_spot.x, image.hot_spot.y));
}

} // namespace

struct SdlWindowDriver::Host {
    bool video_started = false;
    std::unique_ptr<SDL_Window, WindowDone> window;
    std::unique_ptr<SDL_Renderer, RendererDone> renderer;
    std::unique_ptr<SDL_Texture, TextureDone> texture;
    std::vector<std::unique_ptr<SDL_Cursor, CursorDone>> cursors;
    int scale = 1;
    bool alt_alone = false; // Alt went down and nothing else since
    bool drop_text = false; // the last key went as a combination: its text is not typed
    SDL_AudioDeviceID audio = 0;
    bool audio_tried = false;

    ~Host() {
        if (audio != 0)
            SDL_CloseAudioDevice(audio);
        cursors.clear();
        texture.reset();
        renderer.reset();
        window.reset();
        if (video_started)
            SDL_Quit();
    }
};

std::unique_ptr<SdlWindowDriver> SdlWindowDriver::open(const SdlWindowOptions& options,
                                                       std::string& error) {
    std::unique_ptr<SystemFont> font = SystemFont::open(SystemFont::default_path, error);
    if (!font)
        return nullptr;
    auto host = std::make_unique<Host>();
    host->scale = std::max(1, options.scale);
    // Only a desktop's window will do: never a console's framebuffer or an invisible one.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error =
            "cannot open a window: no graphical session (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    if (std::getenv("SDL_VIDEODRIVER") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, set("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window on this desktop: ") + SDL_GetError();
        return nullptr;
    }
    host->video_started = true;
    Size size = options.size;
    if (size.width <= 0 || size.height <= 0) {
        size = {800, 600};
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // Room for the desktop's own frame around the window.
            size.width = std::min(size.width, (usable.w - 16) / host->scale);
            size.height = std::min(size.height, (usable.h - 48) / host->scale);
        }
        size.width = std::max(size.width, 320);
        size.height = std::max(size.height, 200);
    }
    host->window.reset(SDL_CreateWindow("Zelvan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width * host->scale, size.height * host->scale,
                                        SDL_WINDOW_RESIZABLE));
    if (!host->window) {
        error = std::string("cannot open a window on this desktop: ") + SDL_GetError();
        return nullptr;
    }
    host->renderer.reset(SDL_CreateRenderer(host->window.get(), -1, 0));
    if (!host->renderer)
        host->renderer.reset(SDL_CreateRenderer(host->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!host->renderer) {
        error = std::string("cannot draw in a window on this desktop: ") + SDL_GetError();
        return nullptr;
    }
    for (int i = 0; i <= static_cast<int>(gdi::CursorShape::icon); ++i)
        host->cursors.push_back(make_cursor(static_cast<gdi::CursorShape>(i)));
    SDL_StartTextInput();
    return std::unique_ptr<SdlWindowDriver>(
        new SdlWindowDriver(std::move(font), size, std::move(host)));
}

SdlWindowDriver::SdlWindowDriver(std::unique_ptr<SystemFont> font, Size size,
                                 std::unique_ptr<Host> host)
    : PixelDisplay(std::move(font), size), host_(std::move(host)) {
    resize_to_window();
    set_cursor(gdi::CursorShape::arrow);
}

SdlWindowDriver::~SdlWindowDriver() = default;

void SdlWindowDriver::resize_to_window() {
    int w = 0, h = 0;
    SDL_GetWindowSize(host_->window.get(), &w, &h);
    Size size{std::max(1, w / host_->scale), std::max(1, h / host_->scale)};
    if (!(size == screen_size()))
        PixelDisplay::resize_screen(size.width, size.height);
    host_->texture.reset(SDL_CreateTexture(host_->renderer.get(), SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    pixel_canvas().damage().add_all(size);
}

void SdlWindowDriver::present() {
    follow_caption();
    PixelCanvas& canvas = pixel_canvas();
    if (canvas.damage().empty() || !host_->texture)
        return;
    const int width = canvas.size().width;
    auto pixels = canvas.pixels();
    for (const Rect& r : canvas.damage().rects()) {
        SDL_Rect area{r.left, r.top, r.width(), r.height()};
        const std::uint32_t* first =
            pixels.data() + static_cast<std::size_t>(r.top) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(r.left);
        SDL_UpdateTexture(host_->texture.get(), &area, first, width * 4);
    }
    // The busy mark goes over what the canvas holds there, in the texture only.
    if (busy_mark().visible() && !busy_mark().area().empty()) {
        Rect r = busy_mark().area().intersect(Rect::from_size(0, 0, width, canvas.size().height));
        if (!r.empty()) {
            std::vector<std::uint32_t> patch;
            for (int y = r.top; y < r.bottom; ++y) {
                auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width + r.left;
                patch.insert(patch.end(), row, row + r.width());
            }
            draw_busy_mark(patch, r);
            SDL_Rect area{r.left, r.top, r.width(), r.height()};
            SDL_UpdateTexture(host_->texture.get(), &area, patch.data(), r.width() * 4);
        }
    }
    canvas.damage().clear();
    SDL_RenderCopy(host_->renderer.get(), host_->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(host_->renderer.get());
}

void SdlWindowDriver::follow_caption() {
    if (!user::Environment::installed())
        return;
    // The frame is the bottom-most top-level window with a caption and no owner.
    const user::Window* frame = nullptr;
    for (const user::Window* w : user::Environment::current().user().top_level_windows()) {
        if (w->visible() && w->owner == nullptr && (w->style & WS_CAPTION) == WS_CAPTION)
            frame = w;
    }
    if (frame != nullptr && frame->text != title_) {
        title_ = frame->text;
        // The caption is ANSI; the host wants UTF-8.
        SDL_SetWindowTitle(host_->window.get(), text::utf8_from_ansi(title_).c_str());
    }
}

void SdlWindowDriver::set_cursor(gdi::CursorShape shape) {
    PixelDisplay::set_cursor(shape);
    auto index = static_cast<std::size_t>(shape);
    if (index < host_->cursors.size() && host_->cursors[index])
        SDL_SetCursor(host_->cursors[index].get());
}

void SdlWindowDriver::beep() {
    if (!host_->audio_tried) {
        host_->audio_tried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = 22050;
            want.format = AUDIO_S16SYS;
            want.channels = 1;
            want.samples = 512;
            host_->audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            if (host_->audio != 0)
                SDL_PauseAudioDevice(host_->audio, 0);
        }
    }
    if (host_->audio != 0) {
        // A tenth of a second of a soft square wave at 880 Hz.
        std::vector<std::int16_t> tone(2205);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<std::int16_t>(((i * 880 * 2 / 22050) % 2) ? 3000 : -3000);
        if (SDL_QueueAudio(host_->audio, tone.data(), static_cast<Uint32>(tone.size() * 2)) == 0)
            return;
    }
    SDL_FlashWindow(host_->window.get(), SDL_FLASH_BRIEFLY);
}

void SdlWindowDriver::flush_pending_key(std::vector<user::InputEvent>& out) {
    if (pending_key_) {
        out.push_back(user::InputEvent{*pending_key_, SDL_GetTicks()});
        pending_key_.reset();
    }
}

void SdlWindowDriver::translate(const SDL_Event& e, std::vector<user::InputEvent>& out) {
    const int scale = host_->scale;
    auto at = [scale](int x, int y) { return Point{x / scale, y / scale}; };
    auto button_of = [](Uint8 b) {
        return b == SDL_BUTTON_RIGHT    ? user::MouseButton::right
               : b == SDL_BUTTON_MIDDLE ? user::MouseButton::middle
                                        : user::MouseButton::left;
    };
    // Double clicks are the environment's to find, from these times and places.
    std::uint32_t now = SDL_GetTicks();
    switch (e.type) {
    case SDL_QUIT:
        flush_pending_key(out);
        // Closing the host window closes the frame, as Alt+F4 would.
        out.push_back(
            user::InputEvent{user::KeyEvent{VK_F4, 0, user::Modifiers{false, false, true}}, now});
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            resize_to_window();
            out.push_back(user::InputEvent{user::ResizeEvent{screen_size()}, now});
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            pixel_canvas().damage().add_all(screen_size());
            present();
        }
        break;
    case SDL_MOUSEMOTION:
        out.push_back(user::InputEvent{
            user::MouseEvent{user::MouseEvent::Action::move, user::MouseButton::left,
                             at(e.motion.x, e.motion.y), 0, modifiers_now()},
            now});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        host_->alt_alone = false;
        out.push_back(user::InputEvent{
            user::MouseEvent{e.type == SDL_MOUSEBUTTONDOWN ? user::MouseEvent::Action::press
                                                           : user::MouseEvent::Action::release,
                             button_of(e.button.button), at(e.button.x, e.button.y), 0,
                             modifiers_now()},
            now});
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches != 0)
            out.push_back(user::InputEvent{user::MouseEvent{user::MouseEvent::Action::wheel,
                                                            user::MouseButton::left, at(x, y),
                                                            notches, modifiers_now()},
                                           now});
        break;
    }
    case SDL_KEYDOWN: {
        flush_pending_key(out);
        SDL_Keycode key = e.key.keysym.sym;
        UINT vk = virtual_key_of(key);
        // The modifiers as they were with this key, not as they are by now.
        user::Modifiers mods = modifiers_of(e.key.keysym.mod);
        if (vk == VK_MENU) {
            host_->alt_alone = !e.key.repeat;
            break;
        }
        host_->alt_alone = false;
        if (vk == 0 || vk == VK_SHIFT || vk == VK_CONTROL)
            break;
        user::KeyEvent k{vk, 0, mods};
        bool printable = key >= SDLK_SPACE && key < 127;
        if (mods.ctrl && !mods.alt && vk >= 'A' && vk <= 'Z')
            k.ch = static_cast<char>(vk - 'A' + 1);
        else if (mods.alt && printable)
            // Alt with a key types its character, which menus match with their mnemonics.
            k.ch = static_cast<char>(mods.shift && key >= 'a' && key <= 'z' ? key - 32 : key);
        else if (vk == VK_RETURN)
            k.ch = '\r';
        else if (vk == VK_BACK)
            k.ch = '\b';
        else if (vk == VK_TAB)
            k.ch = '\t';
        else if (vk == VK_ESCAPE)
            k.ch = 27;
        // A key that types a character waits for its text; the rest go now.
        bool types = !mods.ctrl && !mods.alt && printable;
        host_->drop_text = !types;
        if (types)
            pending_key_ = k;
        else
            out.push_back(user::InputEvent{k, now});
        break;
    }
    case SDL_KEYUP:
        if (virtual_key_of(e.key.keysym.sym) == VK_MENU && host_->alt_alone) {
            host_->alt_alone = false;
            flush_pending_key(out);
            out.push_back(user::InputEvent{
                user::KeyEvent{VK_MENU, 0, user::Modifiers{false, false, true}}, now});
        }
        break;
    case SDL_TEXTINPUT: {
        // The host types a character for Alt and Ctrl combinations too; those went as keys.
        if (!pending_key_ && host_->drop_text)
            break;
        // UTF-8 to the ANSI set; what it cannot show is dropped.
        for (char32_t typed : text::decode_utf8(e.text.text)) {
            std::optional<char> ansi = text::ansi_from_unicode(typed);
            unsigned code = ansi ? static_cast<unsigned char>(*ansi) : 0;
            if (code >= 0x20) {
                user::KeyEvent k = pending_key_.value_or(user::KeyEvent{0, 0, modifiers_now()});
                pending_key_.reset();
                k.ch = static_cast<char>(code);
                if (k.vk == 0) {
                    unsigned upper = code >= 'a' && code <= 'z' ? code - 32 : code;
                    k.vk = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') ? upper
                                                                                            : 0;
                }
                out.push_back(user::InputEvent{k, now});
            }
        }
        break;
    }
    default: break;
    }
}

void SdlWindowDriver::wait_input(std::chrono::milliseconds timeout,
                                 std::vector<user::InputEvent>& events) {
    if (!held_.empty()) {
        events.insert(events.end(), held_.begin(), held_.end());
        held_.clear();
        return;
    }
    SDL_Event e;
    // Sleeps in the host until something happens or the timeout ends: no wake-ups while idle.
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max<std::int64_t>(0, timeout.count()))) == 0)
        return;
    translate(e, events);
    while (SDL_PollEvent(&e) != 0)
        translate(e, events);
    flush_pending_key(events);
}

void SdlWindowDriver::busy_tick() {
    PixelDisplay::busy_tick();
    std::uint32_t now = SDL_GetTicks();
    if (now - last_tick_ < busy_tick_ms)
        return;
    last_tick_ = now;
    // Keep the window alive for the desktop: take its events, keep the input for when the
    // program asks again, redraw what was exposed.
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0)
        translate(e, held_);
    flush_pending_key(held_);
    present();
}

} // namespace win16::display
