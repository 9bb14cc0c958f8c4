// MessageBeep: the display sounds it and the observers (a scripted user's transcript) hear it.
#include "win16/user/environment.h"
#include "win16/user/system.h"

namespace win16::user {

void System::beep(UINT type) {
    driver_.beep();
    environment_.notify([&](EventObserver& o) { o.on_beep(type); });
}

} // namespace win16::user
