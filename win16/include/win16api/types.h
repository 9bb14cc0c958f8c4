// Basic types of the platform interface. Handles are 16-bit, as on the platform. A long
// parameter is wide enough to carry a pointer on this host; the packing macros keep the
// platform's 16-bit halves. A word parameter is 32 bits wide, as on the platform's 32-bit
// successors, so that a list box's item index passes whole past 65,535 items.
#pragma once

#include <cstddef>
#include <cstdint>

#define FAR
#define NEAR
#define PASCAL
#define WINAPI
#define CALLBACK
#define EXPORT

// Handles are numbers here, as on the platform, so NULL is the number 0 that programs
// pass for "no window" or "no menu"; pointers take nullptr.
#undef NULL
#define NULL 0
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint16_t;
using LONG = std::int32_t;
using BOOL = int;
using WPARAM = std::uint32_t;
using LPARAM = std::intptr_t;
using LRESULT = std::int32_t;
using ATOM = std::uint16_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPBYTE = BYTE*;

using HANDLE = std::uint16_t;
using HWND = HANDLE;
using HMENU = HANDLE;
using HINSTANCE = HANDLE;
using HMODULE = HANDLE;
using HTASK = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HBRUSH = HANDLE;
using HPEN = HANDLE;
using HFONT = HANDLE;
using HBITMAP = HANDLE;
using HGDIOBJ = HANDLE;
using HDC = HANDLE;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;

using COLORREF = DWORD;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);
using FARPROC = std::intptr_t (*)();

struct POINT {
    int x;
    int y;
};
using LPPOINT = POINT*;

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};
using LPRECT = RECT*;

struct SIZE {
    int cx;
    int cy;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD>(l) & 0xFFFF))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD>(l) >> 16) & 0xFFFF))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<WORD>(w) & 0xFF))
#define HIBYTE(w) (static_cast<BYTE>((static_cast<WORD>(w) >> 8) & 0xFF))
#define MAKELONG(lo, hi)                                                                           \
    (static_cast<LONG>(static_cast<DWORD>(static_cast<WORD>(lo)) |                                 \
                       (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))
#define MAKELPARAM(lo, hi) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))))
#define MAKELRESULT(lo, hi) MAKELONG(lo, hi)
#define MAKEPOINT(l)                                                                               \
    (POINT{static_cast<std::int16_t>(LOWORD(l)), static_cast<std::int16_t>(HIWORD(l))})
#define RGB(r, g, b)                                                                               \
    (static_cast<COLORREF>(static_cast<DWORD>(static_cast<BYTE>(r)) |                              \
                           (static_cast<DWORD>(static_cast<BYTE>(g)) << 8) |                       \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>(c))
#define GetGValue(c) (static_cast<BYTE>(static_cast<WORD>(c) >> 8))
#define GetBValue(c) (static_cast<BYTE>((c) >> 16))

// A resource named by number rather than by text travels in the low word of the pointer.
#define MAKEINTRESOURCE(i)                                                                         \
    (reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)
