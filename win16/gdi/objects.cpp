/*
 * Keeps the graphics objects behind the handles that programs hold. Handle numbers come from the
 * kernel's table, while the objects live in maps here, keyed by handle. The constructor fills in
 * the stock objects, icons, cursors and default colours, and later calls add to the same maps,
 * look things up or remove them. Removal erases the map entry and releases the handle with it.
 * Lookups return pointers into the maps, which hold until that entry is removed. A handle of 0
 * means a failed allocation and is not stored.
 */
#include "win16/gdi/objects.h"

#include <cctype>

#include "win16/kernel/handles.h"

namespace win16::gdi {

using kernel::HandleKind;

Objects::Objects(kernel::HandleTable& handles) : handles_(handles) {
    auto brush = [&](COLORREF c, bool hollow = false) {
        return add(handles_.allocate(HandleKind::brush), Brush{c, hollow});
    };
    auto pen = [&](COLORREF c, bool hollow = false) {
        return add(handles_.allocate(HandleKind::pen), Pen{c, hollow});
    };
    auto font = [&](bool fixed) { return add(handles_.allocate(HandleKind::font), Font{fixed}); };
    stock_[WHITE_BRUSH] = brush(RGB(255, 255, 255));
    stock_[LTGRAY_BRUSH] = brush(RGB(192, 192, 192));
    stock_[GRAY_BRUSH] = brush(RGB(128, 128, 128));
    stock_[DKGRAY_BRUSH] = brush(RGB(64, 64, 64));
    stock_[BLACK_BRUSH] = brush(RGB(0, 0, 0));
    // The flag, not the colour, tells this brush from a black one, since both have colour 0.
    stock_[NULL_BRUSH] = brush(0, true);
    stock_[WHITE_PEN] = pen(RGB(255, 255, 255));
    stock_[BLACK_PEN] = pen(RGB(0, 0, 0));
    stock_[NULL_PEN] = pen(0, true);
    stock_[OEM_FIXED_FONT] = font(true);
    stock_[ANSI_FIXED_FONT] = font(true);
    stock_[ANSI_VAR_FONT] = font(false);
    stock_[SYSTEM_FONT] = font(false);
    stock_[DEVICE_DEFAULT_FONT] = font(false);
    stock_[SYSTEM_FIXED_FONT] = font(true);
    // The position in the array is the StockIcon value, which the accessor uses as its index. The
    // gdi:: prefix is needed because the member of the same name hides the free function.
    for (std::size_t i = 0; i < stock_icons_.size(); ++i)
        stock_icons_[i] = add_icon(gdi::stock_icon(static_cast<StockIcon>(i)));
    // A cursor has no stored object: its position in the array is its CursorShape.
    for (auto& cursor : cursors_)
        cursor = handles_.allocate(HandleKind::cursor);
    for (int i = 0; i < system_colour_count; ++i)
        system_colours_[static_cast<std::size_t>(i)] = default_system_colour(i);
}

// The handle table is held by reference and used here, so it must outlive this object. Stock
// objects and icons sit in the same maps as the others and go with them; cursors have only their
// array.
Objects::~Objects() {
    for (auto& [handle, object] : objects_)
        handles_.release(handle);
    for (auto& [handle, icon] : icons_)
        handles_.release(handle);
    for (auto& [handle, dc] : dcs_)
        handles_.release(handle);
    for (HCURSOR cursor : cursors_)
        handles_.release(cursor);
}

HGDIOBJ Objects::add(HGDIOBJ handle, Object object) {
    if (handle != 0)
        objects_.emplace(handle, std::move(object));
    return handle;
}

// A slot that the constructor did not fill gives 0, just as an index out of range does.
HGDIOBJ Objects::stock_object(int index) const {
    if (index < 0 || index >= static_cast<int>(stock_.size()))
        return 0;
    return stock_[static_cast<std::size_t>(index)];
}

HBRUSH Objects::create_brush(COLORREF colour) {
    return add(handles_.allocate(HandleKind::brush), Brush{colour, false});
}

bool Objects::delete_object(HGDIOBJ object) {
    // Stock handles are in objects_ too, so this test must come before the lookup, or a program
    // could delete a brush that others share. The test against 0 stops handle 0 from matching an
    // empty slot and reporting success.
    for (HGDIOBJ stock : stock_) {
        if (stock != 0 && stock == object)
            return true;
    }
    auto it = objects_.find(object);
    if (it == objects_.end())
        return false;
    objects_.erase(it);
    handles_.release(object);
    return true;
}

const Brush* Objects::brush(HBRUSH handle) const {
    auto it = objects_.find(handle);
    if (it == objects_.end())
        return nullptr;
    // Gives null when the handle names a pen or a font.
    return std::get_if<Brush>(&it->second);
}

HICON Objects::add_icon(Icon icon) {
    HICON handle = handles_.allocate(HandleKind::icon);
    if (handle != 0)
        icons_.emplace(handle, std::move(icon));
    return handle;
}

HICON Objects::resource_icon(HINSTANCE instance, std::string_view name,
                             const ICONRESOURCE& resource) {
    std::string key(name);
    // Lower case makes "Main" and "MAIN" one key. The cast is needed because tolower is undefined
    // for negative char values.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto cached = resource_icons_.find({instance, key});
    if (cached != resource_icons_.end())
        return cached->second;
    // An unreadable resource is not cached, so the next call tries it again.
    auto image = icon_from_resource(resource);
    if (!image)
        return 0;
    HICON handle = add_icon(std::move(*image));
    resource_icons_.emplace(std::make_pair(instance, std::move(key)), handle);
    return handle;
}

const Icon* Objects::icon(HICON handle) const {
    auto it = icons_.find(handle);
    return it == icons_.end() ? nullptr : &it->second;
}

// Stock icons are shared and stay. For others the erase count decides, so an unknown or already
// destroyed handle is not released.
void Objects::destroy_icon(HICON handle) {
    for (HICON stock : stock_icons_) {
        if (stock == handle)
            return;
    }
    if (icons_.erase(handle) != 0)
        handles_.release(handle);
}

std::optional<CursorShape> Objects::cursor_shape(HCURSOR handle) const {
    for (std::size_t i = 0; i < cursors_.size(); ++i) {
        // Without the test against 0, a null handle would match a cursor whose allocation failed.
        if (handle != 0 && cursors_[i] == handle)
            return static_cast<CursorShape>(i);
    }
    return std::nullopt;
}

// Stores a copy, so later changes must go through the pointer from dc(), not the caller's context.
HDC Objects::create_dc(const DeviceContext& dc) {
    HDC handle = handles_.allocate(HandleKind::dc);
    if (handle != 0)
        dcs_.emplace(handle, dc);
    return handle;
}

DeviceContext* Objects::dc(HDC handle) {
    auto it = dcs_.find(handle);
    return it == dcs_.end() ? nullptr : &it->second;
}

void Objects::release_dc(HDC handle) {
    if (dcs_.erase(handle) != 0)
        handles_.release(handle);
}

COLORREF Objects::system_colour(int index) const {
    if (index < 0 || index >= system_colour_count)
        return 0;
    return system_colours_[static_cast<std::size_t>(index)];
}

void Objects::set_system_colour(int index, COLORREF colour) {
    if (index >= 0 && index < system_colour_count)
        system_colours_[static_cast<std::size_t>(index)] = colour;
}

} // namespace win16::gdi
