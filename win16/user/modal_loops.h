// The stack of modal loops (dialogs, message boxes, menus, move and size): the innermost
// has the input. Each loop runs on the message queue's next_message and asks here whether it
// is done.
#pragma once

#include <memory>
#include <vector>

#include <windows.h>

namespace win16::user {

class Focus;
class WindowTree;

// A modal loop's own state, so a nested loop knows when to end.
struct ModalLoop {
    HWND window = 0; // the dialog, box or menu that has the input
    bool done = false;
    int result = 0;
};

class ModalLoops {
public:
    ModalLoops(const WindowTree& tree, const Focus& focus) : tree_(tree), focus_(focus) {}
    ModalLoops(const ModalLoops&) = delete;
    ModalLoops& operator=(const ModalLoops&) = delete;

    // A loop begins for a window; it stays where it is until it is popped.
    ModalLoop& push(HWND window);
    // The innermost loop ends.
    void pop();
    // Null when no loop runs.
    const ModalLoop* innermost() const { return loops_.empty() ? nullptr : loops_.back().get(); }

    // Every loop of the window is done with the result (EndDialog).
    void end(HWND window, int result);
    // Whether a loop runs for the window.
    bool runs_for(HWND window) const;

    // The window of the innermost loop whose window is still there; 0 when none is.
    HWND innermost_window() const;
    // The window whose input the user is giving right now: the innermost modal window,
    // else the active top-level window.
    HWND input_window() const;

private:
    const WindowTree& tree_;
    const Focus& focus_;
    // Each loop keeps its place while loops inside it come and go.
    std::vector<std::unique_ptr<ModalLoop>> loops_;
};

} // namespace win16::user
