/*
 * Keeps the running modal loops as a stack, newest at the back, where end only marks entries and
 * pop removes them.
 */
#include "win16/user/modal_loops.h"

#include "win16/user/focus.h"
#include "win16/user/window_tree.h"

namespace win16::user {

ModalLoop& ModalLoops::push(HWND window) {
    // Allocated singly, so the returned reference survives growth of the vector until its own pop.
    loops_.push_back(std::make_unique<ModalLoop>());
    loops_.back()->window = window;
    return *loops_.back();
}

void ModalLoops::pop() {
    if (!loops_.empty())
        loops_.pop_back();
}

void ModalLoops::end(HWND window, int result) {
    for (const auto& loop : loops_) {
        if (loop->window == window) {
            loop->done = true;
            loop->result = result;
        }
    }
}

bool ModalLoops::runs_for(HWND window) const {
    for (const auto& loop : loops_) {
        if (loop->window == window)
            return true;
    }
    return false;
}

HWND ModalLoops::innermost_window() const {
    // Searches from the newest, passing over loops whose window is gone but which are still on the
    // stack.
    for (auto it = loops_.rbegin(); it != loops_.rend(); ++it) {
        if (tree_.window((*it)->window) != nullptr)
            return (*it)->window;
    }
    return 0;
}

HWND ModalLoops::input_window() const {
    if (HWND window = innermost_window(); window != 0)
        return window;
    return focus_.active_handle();
}

} // namespace win16::user
