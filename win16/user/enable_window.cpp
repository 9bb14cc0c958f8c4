// EnableWindow: a disabled window loses the focus and the capture it holds, and is painted
// again, frame and all, to show it.
#include "win16/user/system.h"

namespace win16::user {

bool System::enable_window(Window& w, bool enable) {
    bool was_disabled = !w.enabled();
    if (was_disabled == !enable)
        return was_disabled;
    HWND hwnd = w.handle;
    if (enable)
        w.style &= ~static_cast<DWORD>(WS_DISABLED);
    else
        w.style |= WS_DISABLED;
    if (!enable && focus_.focus() != nullptr && tree_.is_descendant(&w, focus_.focus()))
        focus_.drop_focus();
    if (!enable && focus_.capture() == &w)
        focus_.release_capture();
    send(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (Window* again = tree_.window(hwnd)) {
        painter_.invalidate(*again, nullptr, true);
        painter_.invalidate_frame(*again);
    }
    return was_disabled;
}

} // namespace win16::user
