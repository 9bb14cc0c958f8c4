/*
 * Shows the pixel canvas in an SDL window and turns the window's events into input. open() loads
 * SDL, creates the window and chooses one of two drawing paths; the constructor then fits the
 * canvas to the size the window really got. Later, wait_input() and busy_tick() both pass events
 * through take(): the first into the caller's list, the second into held_, which the next
 * wait_input() hands over before it reads anything newer. present() sends the canvas's damaged
 * areas to the window and then clears the damage. SDL is reached only through the table in Host,
 * which therefore has to outlive the other SDL objects.
 */
#include "win16/display/window/sdl_window_driver.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "win16/display/pixel/pixel_cursors.h"
#include "win16/display/window/sdl_library.h"
#include "win16/text/ansi.h"

namespace win16::display {

namespace {

// An SDL object that goes with the function the library gives for freeing it.
template <class T> struct SdlDone {
    // A pointer held at run time, since the freeing function's address is known only once the
    // library is loaded. It may stay null in an empty SdlPtr, because unique_ptr doesn't call its
    // deleter for a null object.
    void (*free)(T*) = nullptr;
    void operator()(T* p) const { free(p); }
};
// Fill one by assigning a whole SdlPtr, which brings the freeing function along; reset(p) on an
// empty one would leave that function null.
template <class T> using SdlPtr = std::unique_ptr<T, SdlDone<T>>;

// How often a busy program lets the desktop know it is alive.
constexpr std::uint32_t busy_tick_ms = 50;

// Each KMOD mask covers the left and the right key, so either one counts.
user::Modifiers modifiers_now(const SdlLibrary& sdl) {
    auto m = static_cast<Uint16>(sdl.SDL_GetModState());
    return user::Modifiers{(m & KMOD_SHIFT) != 0, (m & KMOD_CTRL) != 0, (m & KMOD_ALT) != 0};
}

// Gives an empty pointer when SDL can't make the surface or the cursor; set_cursor() checks for
// that.
SdlPtr<SDL_Cursor> make_cursor(const SdlLibrary& sdl, gdi::CursorShape shape) {
    const CursorImage& image = cursor_image(shape);
    SdlPtr<SDL_Surface> surface(sdl.SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32,
                                                                   SDL_PIXELFORMAT_ARGB8888),
                                {sdl.SDL_FreeSurface});
    if (!surface)
        return SdlPtr<SDL_Cursor>(nullptr, {sdl.SDL_FreeCursor});
    sdl.SDL_LockSurface(surface.get());
    for (int y = 0; y < image.height; ++y) {
        // The pitch is in bytes and may be more than width * 4, so the row is found in bytes
        // before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t p = image.at(x, y);
            // ARGB: 0 is transparent, 1 opaque black, anything else opaque white.
            row[x] = p == 0 ? 0x00000000u : p == 1 ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    sdl.SDL_UnlockSurface(surface.get());
    return SdlPtr<SDL_Cursor>(
        sdl.SDL_CreateColorCursor(surface.get(), image.hot_spot.x, image.hot_spot.y),
        {sdl.SDL_FreeCursor});
}

// Whether the renderer SDL chose draws through OpenGL done on the processor (Mesa's
// llvmpipe and its kin, as on a machine without a GPU, in a VM or over X forwarding):
// there the whole frame costs milliseconds of processor time on every change.
bool renders_on_processor(const SdlLibrary& sdl, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Whatever can't be found out counts as no, which keeps the renderer.
    if (sdl.SDL_GetRendererInfo(renderer, &info) != 0)
        return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0)
        return true;
    // Comparing six letters also matches the names of SDL's OpenGL ES renderers, such as
    // "opengles2".
    if (info.name == nullptr || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned gl_renderer = 0x1F01;
    // glGetString needs a current OpenGL context, so this works only after the renderer has been
    // created.
    auto get_string = reinterpret_cast<GetString>(sdl.SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string != nullptr ? get_string(gl_renderer) : nullptr;
    if (name == nullptr)
        return false;
    std::string text(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(soft) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

// What the driver owns on SDL's side. It may be destroyed half built, when open() gives up early.
struct SdlWindowDriver::Host {
    std::unique_ptr<SdlLibrary> sdl; // first in, last out: everything below is SDL's
    // Set only after SDL_Init succeeded, so that the destructor doesn't quit what was not started.
    bool video_started = false;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer; // none: the window's own pixels are drawn in
    SdlPtr<SDL_Texture> texture;
    // Indexed by the value of CursorShape; an element is empty where the cursor could not be made.
    std::vector<SdlPtr<SDL_Cursor>> cursors;
    int scale = 1;
    // 0 means no device: SDL gives that for a failed open, and beep() then flashes the window.
    SDL_AudioDeviceID audio = 0;
    bool audio_tried = false;

    // The members' own destructors run after this body, which would be after SDL_Quit, so the
    // objects are freed by hand first. A texture belongs to its renderer and a renderer to its
    // window, hence the order. If loading failed, sdl is null, but then nothing here is set and it
    // is not touched.
    ~Host() {
        if (audio != 0)
            sdl->SDL_CloseAudioDevice(audio);
        cursors.clear();
        texture.reset();
        renderer.reset();
        window.reset();
        if (video_started)
            sdl->SDL_Quit();
    }
};

std::unique_ptr<SdlWindowDriver> SdlWindowDriver::open(const SdlWindowOptions& options,
                                                       std::string& error) {
    // Only a desktop's window will do: never a console's framebuffer or an invisible one.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value != nullptr && *value != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error =
            "cannot open a window: no graphical session (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    // Read before SDL is loaded, so a missing font ends the attempt with no window to take down.
    std::unique_ptr<SystemFont> font = SystemFont::open(SystemFont::default_path, error);
    if (!font)
        return nullptr;
    auto host = std::make_unique<Host>();
    host->sdl = SdlLibrary::load(error);
    if (!host->sdl)
        return nullptr;
    const SdlLibrary& sdl = *host->sdl;
    host->scale = std::max(1, options.scale);
    // A driver chosen in the environment is left alone. Hints have to be set before SDL_Init,
    // which reads this one to choose the driver.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr)
        sdl.SDL_SetHint(SDL_HINT_VIDEODRIVER, set("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL 2 holds the screen saver off by default while video is running.
    sdl.SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (sdl.SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window on this desktop: ") + sdl.SDL_GetError();
        return nullptr;
    }
    host->video_started = true;
    Size size = options.size;
    // Only a missing size is fitted to the desktop; a given one is used as it is. With 1366 by 728
    // usable at scale 2, 800 by 600 becomes (1366 - 16) / 2 = 675 by (728 - 48) / 2 = 340.
    if (size.width <= 0 || size.height <= 0) {
        size = {800, 600};
        SDL_Rect usable;
        if (sdl.SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // Room for the desktop's own frame around the window.
            size.width = std::min(size.width, (usable.w - 16) / host->scale);
            size.height = std::min(size.height, (usable.h - 48) / host->scale);
        }
        // The minimum wins over the fit: 1024 usable pixels at scale 4 leave 252, which is raised
        // to 320.
        size.width = std::max(size.width, 320);
        size.height = std::max(size.height, 200);
    }
    host->window =
        SdlPtr<SDL_Window>(sdl.SDL_CreateWindow("Zelvan", SDL_WINDOWPOS_CENTERED,
                                                SDL_WINDOWPOS_CENTERED, size.width * host->scale,
                                                size.height * host->scale, SDL_WINDOW_RESIZABLE),
                           {sdl.SDL_DestroyWindow});
    if (!host->window) {
        error = std::string("cannot open a window on this desktop: ") + sdl.SDL_GetError();
        return nullptr;
    }
    // -1 lets SDL choose the renderer. Failing here is no error yet, since the window's own
    // surface can serve instead.
    host->renderer = SdlPtr<SDL_Renderer>(sdl.SDL_CreateRenderer(host->window.get(), -1, 0),
                                          {sdl.SDL_DestroyRenderer});
    if (host->renderer && renders_on_processor(sdl, host->renderer.get())) {
        // SDL doesn't allow a window's surface to be used together with a renderer on that window,
        // so the renderer goes before the surface is asked for.
        host->renderer.reset();
        // Else SDL would put the window's pixels through a renderer of its own, the same one.
        sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Asked for once now, so that a window that can't be drawn in is reported by open().
    if (!host->renderer && sdl.SDL_GetWindowSurface(host->window.get()) == nullptr) {
        error = std::string("cannot draw in a window on this desktop: ") + sdl.SDL_GetError();
        return nullptr;
    }
    // Pushed in the order of the enum's values, so that set_cursor() can use the shape as an
    // index. A shape with a value above icon would get no cursor here.
    for (int i = 0; i <= static_cast<int>(gdi::CursorShape::icon); ++i)
        host->cursors.push_back(make_cursor(sdl, static_cast<gdi::CursorShape>(i)));
    // Typed characters come as text events of their own, which SDL sends only while text input is
    // on.
    sdl.SDL_StartTextInput();
    // The constructor is private, so std::make_unique can't call it.
    return std::unique_ptr<SdlWindowDriver>(
        new SdlWindowDriver(std::move(font), size, std::move(host)));
}

SdlWindowDriver::SdlWindowDriver(std::unique_ptr<SystemFont> font, Size size,
                                 std::unique_ptr<Host> host)
    : PixelDisplay(std::move(font), size), host_(std::move(host)) {
    // The desktop may have given the window another size than asked for. This also creates the
    // texture, without which present_rendered() draws nothing.
    resize_to_window();
    set_cursor(gdi::CursorShape::arrow);
}

// Defined here because freeing host_ needs the complete Host, which the header only declares.
SdlWindowDriver::~SdlWindowDriver() = default;

void SdlWindowDriver::resize_to_window() {
    const SdlLibrary& sdl = *host_->sdl;
    int w = 0, h = 0;
    sdl.SDL_GetWindowSize(host_->window.get(), &w, &h);
    // Rounds down, so 1283 host pixels at scale 2 make 641; the lower limit of 1 covers a window
    // smaller than one scaled pixel.
    Size size{std::max(1, w / host_->scale), std::max(1, h / host_->scale)};
    if (!(size == screen_size()))
        PixelDisplay::resize_screen(size.width, size.height);
    // Made anew even if the size is unchanged. A new texture has no defined contents, which is why
    // the whole canvas is marked as damaged below.
    if (host_->renderer)
        host_->texture = SdlPtr<SDL_Texture>(
            sdl.SDL_CreateTexture(host_->renderer.get(), SDL_PIXELFORMAT_RGB888,
                                  SDL_TEXTUREACCESS_STREAMING, size.width, size.height),
            {sdl.SDL_DestroyTexture});
    pixel_canvas().damage().add_all(size);
}

void SdlWindowDriver::present() {
    PixelCanvas& canvas = pixel_canvas();
    // The busy mark alone causes no drawing: showing or hiding it takes effect on screen only
    // where there is damage to present.
    if (canvas.damage().empty())
        return;
    std::vector<Rect> areas(canvas.damage().rects().begin(), canvas.damage().rects().end());
    // The busy mark goes over what the canvas holds there, on the screen only.
    if (busy_mark().visible() && !busy_mark().area().empty()) {
        // Clipped to the canvas, because the rows of each area are read straight from its pixels.
        Rect r = busy_mark().area().intersect(
            Rect::from_size(0, 0, canvas.size().width, canvas.size().height));
        if (!r.empty())
            areas.push_back(r);
    }
    if (host_->renderer)
        present_rendered(areas);
    else
        present_surface(areas);
    canvas.damage().clear();
}

namespace {

// The rows of an area of the canvas, with the busy mark drawn over them where it shows.
std::vector<std::uint32_t> patch_of(std::span<const std::uint32_t> pixels, int width,
                                    const Rect& r) {
    // A copy, so that the callers can draw the mark into it with draw_busy_mark() and leave the
    // canvas without it. The area must lie inside the canvas.
    std::vector<std::uint32_t> patch;
    patch.reserve(static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height()));
    for (int y = r.top; y < r.bottom; ++y) {
        // For a canvas 800 wide and an area with left 10 and top 2, the first row starts at 2 *
        // 800 + 10 = 1610.
        auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width + r.left;
        patch.insert(patch.end(), row, row + r.width());
    }
    return patch;
}

} // namespace

void SdlWindowDriver::present_rendered(std::span<const Rect> areas) {
    const SdlLibrary& sdl = *host_->sdl;
    if (!host_->texture)
        return;
    PixelCanvas& canvas = pixel_canvas();
    const int width = canvas.size().width;
    auto pixels = canvas.pixels();
    bool busy = busy_mark().visible();
    for (const Rect& r : areas) {
        SDL_Rect area{r.left, r.top, r.width(), r.height()};
        // An area that touches the mark is sent from a patched copy, the others straight from the
        // canvas.
        if (busy && !r.intersect(busy_mark().area()).empty()) {
            std::vector<std::uint32_t> patch = patch_of(pixels, width, r);
            draw_busy_mark(patch, r);
            // The pitch is the bytes from one row to the next: the patch is only as wide as the
            // area, while the canvas below steps by its full width.
            sdl.SDL_UpdateTexture(host_->texture.get(), &area, patch.data(), r.width() * 4);
            continue;
        }
        const std::uint32_t* first =
            pixels.data() + static_cast<std::size_t>(r.top) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(r.left);
        sdl.SDL_UpdateTexture(host_->texture.get(), &area, first, width * 4);
    }
    // The texture keeps what earlier calls uploaded, so the damaged areas are enough for it, but
    // the window's frame has to be drawn whole each time. With no rectangles given, the texture is
    // stretched over the window, which does the scaling.
    sdl.SDL_RenderCopy(host_->renderer.get(), host_->texture.get(), nullptr, nullptr);
    sdl.SDL_RenderPresent(host_->renderer.get());
}

void SdlWindowDriver::present_surface(std::span<const Rect> areas) {
    const SdlLibrary& sdl = *host_->sdl;
    // Fetched for each frame, since a resize makes the earlier surface invalid.
    SDL_Surface* screen = sdl.SDL_GetWindowSurface(host_->window.get());
    if (screen == nullptr)
        return;
    PixelCanvas& canvas = pixel_canvas();
    const int width = canvas.size().width;
    auto pixels = canvas.pixels();
    const int scale = host_->scale;
    bool busy = busy_mark().visible();
    std::vector<SDL_Rect> sent;
    for (const Rect& r : areas) {
        // Declared before the surface that may point into it, so that the pixels outlive that
        // surface.
        std::vector<std::uint32_t> patch;
        // SDL wants a pointer to non-const, but the surface is only the source of a blit and is
        // not written to.
        void* from = const_cast<std::uint32_t*>(pixels.data()) +
                     static_cast<std::size_t>(r.top) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(r.left);
        int pitch = width * 4;
        if (busy && !r.intersect(busy_mark().area()).empty()) {
            patch = patch_of(pixels, width, r);
            draw_busy_mark(patch, r);
            from = patch.data();
            pitch = r.width() * 4;
        }
        SdlPtr<SDL_Surface> source(sdl.SDL_CreateRGBSurfaceWithFormatFrom(from, r.width(),
                                                                          r.height(), 32, pitch,
                                                                          SDL_PIXELFORMAT_RGB888),
                                   {sdl.SDL_FreeSurface});
        if (!source)
            continue;
        // At scale 2, an area at (10, 20) of 30 by 40 goes to (20, 40) with 60 by 80.
        SDL_Rect to{r.left * scale, r.top * scale, r.width() * scale, r.height() * scale};
        if (scale == 1)
            sdl.SDL_UpperBlit(source.get(), nullptr, screen, &to);
        else
            sdl.SDL_UpperBlitScaled(source.get(), nullptr, screen, &to);
        // Worked out again instead of reusing to, because the blit writes the clipped rectangle
        // back into it.
        sent.push_back(
            SDL_Rect{r.left * scale, r.top * scale, r.width() * scale, r.height() * scale});
    }
    if (!sent.empty())
        sdl.SDL_UpdateWindowSurfaceRects(host_->window.get(), sent.data(),
                                         static_cast<int>(sent.size()));
}

void SdlWindowDriver::set_caption(std::string_view ansi_text) {
    // The caption is ANSI; the host wants UTF-8.
    host_->sdl->SDL_SetWindowTitle(host_->window.get(), text::utf8_from_ansi(ansi_text).c_str());
}

void SdlWindowDriver::set_cursor(gdi::CursorShape shape) {
    PixelDisplay::set_cursor(shape);
    auto index = static_cast<std::size_t>(shape);
    // Without a cursor for the shape, the pointer keeps the one it has.
    if (index < host_->cursors.size() && host_->cursors[index])
        host_->sdl->SDL_SetCursor(host_->cursors[index].get());
}

void SdlWindowDriver::beep() {
    const SdlLibrary& sdl = *host_->sdl;
    if (!host_->audio_tried) {
        // Set before the attempt, so that a machine without sound is not asked again at each beep.
        host_->audio_tried = true;
        if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = 22050;
            want.format = AUDIO_S16SYS;
            want.channels = 1;
            want.samples = 512;
            // No callback, so the sound is supplied with SDL_QueueAudio. With no changes allowed,
            // SDL converts from this format to what the device takes.
            host_->audio = sdl.SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            // A device opens paused and would play nothing.
            if (host_->audio != 0)
                sdl.SDL_PauseAudioDevice(host_->audio, 0);
        }
    }
    if (host_->audio != 0) {
        // A tenth of a second of a soft square wave at 880 Hz.
        std::vector<std::int16_t> tone(2205);
        // The sign flips about every 12.5 samples: i = 12 gives 21120 / 22050 = 0 and -3000, i =
        // 13 gives 22880 / 22050 = 1 and 3000.
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<std::int16_t>(((i * 880 * 2 / 22050) % 2) ? 3000 : -3000);
        if (sdl.SDL_QueueAudio(host_->audio, tone.data(), static_cast<Uint32>(tone.size() * 2)) ==
            0)
            return;
    }
    // Reached when there is no audio device or the tone could not be queued.
    sdl.SDL_FlashWindow(host_->window.get(), SDL_FLASH_BRIEFLY);
}

void SdlWindowDriver::take(const SDL_Event& event, std::vector<user::InputEvent>& out) {
    const SdlLibrary& sdl = *host_->sdl;
    SdlMoment moment;
    // The time, modifiers and pointer are those at the moment the event is taken, which during a
    // busy program may be later than when it happened.
    moment.now = sdl.SDL_GetTicks();
    moment.scale = host_->scale;
    moment.modifiers = modifiers_now(sdl);
    sdl.SDL_GetMouseState(&moment.mouse.x, &moment.mouse.y);
    switch (translate_sdl_event(event, moment, keys_, out)) {
    case SdlWindowChange::resized:
        // Before the event is made, so that it carries the new screen size.
        resize_to_window();
        out.push_back(user::InputEvent{user::ResizeEvent{screen_size()}, moment.now});
        break;
    case SdlWindowChange::exposed:
        // The canvas still holds the picture, so it is shown again at once without asking the
        // program to draw.
        pixel_canvas().damage().add_all(screen_size());
        present();
        break;
    case SdlWindowChange::none: break;
    }
}

void SdlWindowDriver::wait_input(std::chrono::milliseconds timeout,
                                 std::vector<user::InputEvent>& events) {
    // Handed over without waiting, so that input from a busy stretch comes before anything still
    // in SDL's queue.
    if (!held_.empty()) {
        events.insert(events.end(), held_.begin(), held_.end());
        held_.clear();
        return;
    }
    const SdlLibrary& sdl = *host_->sdl;
    SDL_Event e;
    // Sleeps in the host until something happens or the timeout ends: no wake-ups while idle.
    if (sdl.SDL_WaitEventTimeout(&e,
                                 static_cast<int>(std::max<std::int64_t>(0, timeout.count()))) == 0)
        return;
    // The rest of the queue is taken too, so one wake-up delivers all that has arrived.
    take(e, events);
    while (sdl.SDL_PollEvent(&e) != 0)
        take(e, events);
    // Only after the queue is empty, since the text that a waiting key typed may be a later event
    // in it.
    flush_pending_key(keys_, sdl.SDL_GetTicks(), events);
}

void SdlWindowDriver::busy_tick() {
    PixelDisplay::busy_tick();
    const SdlLibrary& sdl = *host_->sdl;
    std::uint32_t now = sdl.SDL_GetTicks();
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x20 is 48 ms,
    // still too soon.
    if (now - last_tick_ < busy_tick_ms)
        return;
    last_tick_ = now;
    // Keep the window alive for the desktop: take its events, keep the input for when the
    // program asks again, redraw what was exposed.
    SDL_Event e;
    while (sdl.SDL_PollEvent(&e) != 0)
        take(e, held_);
    // Done here too, so that a key whose text didn't come is held in its place before later input.
    flush_pending_key(keys_, sdl.SDL_GetTicks(), held_);
    present();
}

} // namespace win16::display
