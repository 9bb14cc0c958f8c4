// The 16-bit handle space shared by every kind of object the environment hands out, so a
// handle of one kind is never mistaken for a live handle of another.
#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

namespace win16::kernel {

enum class HandleKind : std::uint8_t {
    free,
    window,
    menu,
    instance,
    proc_instance,
    brush,
    pen,
    font,
    icon,
    cursor,
    dc,
    timer,
};

class HandleTable {
public:
    static constexpr HANDLE first_handle = 0x0100;

    HandleTable();

    // A fresh handle of the kind, never 0. Released handles come back only after the rest
    // of the space has been used, so a stale handle stays invalid for as long as possible.
    // Returns 0 when every handle is in use. Values below first_handle are never handed out:
    // the platform gives small numbers other meanings where a handle could stand (a class
    // background of a system colour plus one, say).
    HANDLE allocate(HandleKind kind);
    void release(HANDLE handle);
    HandleKind kind(HANDLE handle) const { return kinds_[handle]; }
    bool is(HANDLE handle, HandleKind kind) const { return handle != 0 && kinds_[handle] == kind; }

private:
    std::vector<HandleKind> kinds_;
    HANDLE next_ = first_handle;
};

} // namespace win16::kernel
