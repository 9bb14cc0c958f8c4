// Activation of MDI children by the mouse: a press in a child that is not the active one,
// on its frame or on anything inside it, makes it active before the press arrives, so a
// click on a list of an inactive window both activates that window and works the list.
#include "win16/user/mdi/mdi_client.h"
#include "win16/user/system.h"

namespace win16::user {

void mdi_activate_on_press(System& s, Window& target) {
    // Every MDI child on the way up, should clients nest; the outermost comes up first.
    std::vector<HWND> children;
    for (Window* w = &target; w != nullptr && w->is_child(); w = w->parent) {
        Window* client = mdi_client_of(s, *w);
        if (client != nullptr && client->data_as<MdiClientData>()->active != w->handle)
            children.push_back(w->handle);
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        s.send(*it, WM_CHILDACTIVATE, 0, 0);
}

} // namespace win16::user
