// The functions that reach a dialog's controls by identifier. They serve any parent
// window, dialog or not.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <windows.h>

#include "win16/user/system.h"

using win16::user::System;
using win16::user::Window;

namespace {

// Each call fetches the one window system anew, so these functions hold no state of their own.
System& sys() { return win16::user::system(); }

} // namespace

HWND GetDlgItem(HWND dialog, int id) {
    Window* d = sys().tree().window(dialog);
    if (d == nullptr)
        return 0;
    for (Window* child : d->children) {
        // The identifier is compared in both its signed 16-bit form and as stored, so a control
        // stored as 65535 is found by -1 as well as by 65535.
        if (static_cast<int>(static_cast<std::int16_t>(child->id)) == id ||
            static_cast<int>(child->id) == id)
            return child->handle;
    }
    return 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maximum) {
    HWND item = GetDlgItem(dialog, id);
    // A missing control must still leave a terminated string, because GetDlgItemInt parses its
    // buffer without looking at the returned length.
    if (item == 0) {
        if (buffer != nullptr && maximum > 0)
            buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(item, buffer, maximum);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    char text[16];
    // Only the low 16 bits count as a signed number: 65535 is written as -1 here and as 65535 in
    // the unsigned branch.
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<std::int16_t>(value)));
    else
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    char text[32];
    GetDlgItemText(dialog, id, text, sizeof text);
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // The number must reach the end of the text, so "" and "12a" fail. The range depends on the
    // sign flag: "40000" passes unsigned and fails signed.
    bool ok = end != text && *end == '\0' &&
              (is_signed ? value >= -32768 && value <= 32767 : value >= 0 && value <= 65535);
    if (translated != nullptr)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}
