// SendMessage: a sent message is a direct call of the window's procedure. Windows destroyed
// while a send is running are kept until every send has returned, so no procedure is left
// holding a window that is gone.
#include "win16/user/system.h"

namespace win16::user {

namespace {

// Depth of nested sends, kept across a proc that never returns normally.
class SendDepth {
public:
    explicit SendDepth(int& depth) : depth_(depth) { ++depth_; }
    ~SendDepth() { --depth_; }
    SendDepth(const SendDepth&) = delete;
    SendDepth& operator=(const SendDepth&) = delete;

private:
    int& depth_;
};

} // namespace

LRESULT System::send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = tree_.window(hwnd);
    if (w == nullptr || w->proc == nullptr)
        return 0;
    WNDPROC proc = w->proc;
    SendDepth depth(send_depth_);
    return proc(hwnd, message, wParam, lParam);
}

void System::free_destroyed_windows() {
    if (send_depth_ == 0)
        tree_.free_removed();
}

} // namespace win16::user
