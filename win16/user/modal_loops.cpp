// The stack of modal loops (dialogs, message boxes, menus, move and size): the innermost
// has the input. Each loop runs on the message queue's next_message.
#include "win16/user/system.h"

namespace win16::user {

ModalLoop& System::push_modal(HWND window) {
    modal_.push_back(std::make_unique<ModalLoop>());
    modal_.back()->window = window;
    return *modal_.back();
}

void System::pop_modal() {
    if (!modal_.empty())
        modal_.pop_back();
}

HWND System::input_window() const {
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
        if (tree_.window((*it)->window) != nullptr)
            return (*it)->window;
    }
    return focus_.active_handle();
}

} // namespace win16::user
