// The window services: classes and windows, messages, input, painting, menus, dialogs,
// message boxes, the multiple-document interface and help.
#pragma once

#include "win16api/types.h"

// cbClsExtra and cbWndExtra ask for extra bytes, shared by the class and held by each window;
// non-negative offsets in GetClassWord and GetWindowWord count into them.
struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// Holds the arguments of CreateWindowEx in reverse order, so cy comes before cx and y before x.
// The style is signed here but a DWORD there: test its bits, since 0x80000000 reads as negative.
struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Passed as the creation parameter of the MDI client window. Children take identifiers upwards
// from idFirstChild, 100 then 101, so the frame's menu commands must stay out of that range.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild;
};

// Travels by pointer in the lParam of WM_MDICREATE, which works because LPARAM is as wide as a
// host pointer.
struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    LONG style;
    LPARAM lParam;
};
using LPMDICREATESTRUCT = MDICREATESTRUCT*;

// BeginPaint fills this and EndPaint needs the same one back; hdc is good only between the two
// calls. A nonzero fErase leaves the background to the painter.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

// Arrives with the defaults already filled in, so a handler of WM_GETMINMAXINFO changes just the
// members it wants different.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

// On entry rgrc[0] is the proposed window rectangle; the handler leaves the client rectangle in
// its place.
struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
    WINDOWPOS* lppos;
};

// Classes and windows.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, WNDCLASS* wc);
int GetClassName(HWND hwnd, LPSTR buffer, int maximum);
WORD GetClassWord(HWND hwnd, int offset);
WORD SetClassWord(HWND hwnd, int offset, WORD value);
LONG GetClassLong(HWND hwnd, int offset);
// A LONG is 32 bits, so on a 64-bit host a pointer cast to it loses its upper half; numbers and
// handles fit.
LONG SetClassLong(HWND hwnd, int offset, LONG value);
HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsChild(HWND parent, HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND new_parent);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND hwnd);
HWND GetDesktopWindow();
HWND FindWindow(LPCSTR class_name, LPCSTR window_name);
int GetDlgCtrlID(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
void UpdateWindow(HWND hwnd);
// Takes a size, not a far corner: a RECT from 10 to 110 across needs a width of 100.
void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags);
void BringWindowToTop(HWND hwnd);
void GetClientRect(HWND hwnd, LPRECT rect);
void GetWindowRect(HWND hwnd, LPRECT rect);
void ClientToScreen(HWND hwnd, LPPOINT point);
void ScreenToClient(HWND hwnd, LPPOINT point);
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);
WORD GetWindowWord(HWND hwnd, int offset);
WORD SetWindowWord(HWND hwnd, int offset, WORD value);
LONG GetWindowLong(HWND hwnd, int offset);
LONG SetWindowLong(HWND hwnd, int offset, LONG value);
void SetWindowText(HWND hwnd, LPCSTR text);
// The maximum counts the terminating zero, so a buffer for the whole text needs
// GetWindowTextLength plus one.
int GetWindowText(HWND hwnd, LPSTR buffer, int maximum);
int GetWindowTextLength(HWND hwnd);
int GetSystemMetrics(int index);
DWORD GetSysColor(int index);

// Messages.
BOOL GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove);
// Returns before the message is handled, so whatever lParam points to must outlive the call;
// SendMessage waits for the result instead.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TranslateMessage(const MSG* msg);
LONG DispatchMessage(const MSG* msg);
void PostQuitMessage(int exit_code);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A procedure that replaced another passes on what it does not handle through here, naming the one
// it replaced; calling DefWindowProc would skip that one's behaviour.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL InSendMessage();
DWORD GetMessageTime();
// Screen position with x in the low word and y in the high word. Unpack it with MAKEPOINT, which
// keeps the sign: 0xFFF6 is -10, where LOWORD alone gives 65526.
DWORD GetMessagePos();
// Milliseconds in 32 bits, wrapping after about 49.7 days. Subtract two readings as DWORD and the
// difference stays right across the wrap.
DWORD GetTickCount();
BOOL WaitMessage();

// Input.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
void GetCursorPos(LPPOINT point);
void SetCursorPos(int x, int y);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
// Moves a display count up or down rather than setting a state, so every hide needs its own show.
int ShowCursor(BOOL show);
int GetKeyState(int virtual_key);
// The interval is a 16-bit UINT, at most 65535 ms: 70000 would arrive as 4464.
UINT SetTimer(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT id);
void MessageBeep(UINT type);
UINT GetDoubleClickTime();

// Painting.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
// Gives back what GetDC or GetWindowDC lent; a DC from BeginPaint goes back through EndPaint
// instead.
int ReleaseDC(HWND hwnd, HDC hdc);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);

// Scroll bars of a window (SB_VERT, SB_HORZ) or of a scroll bar control (SB_CTL).
int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
void SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND hwnd, int bar, int* minimum, int* maximum);
void ShowScrollBar(HWND hwnd, int bar, BOOL show);

// Rectangles.
void SetRect(LPRECT rect, int left, int top, int right, int bottom);
void SetRectEmpty(LPRECT rect);
BOOL IsRectEmpty(const RECT* rect);
// The right and bottom edges lie outside: in a rectangle from 0 to 10, x = 9 is inside and x = 10
// is not.
BOOL PtInRect(const RECT* rect, POINT point);
// Rectangles that merely touch do not overlap: 0 to 10 and 10 to 20 give an empty result and
// FALSE.
BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b);
BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b);
void OffsetRect(LPRECT rect, int dx, int dy);
void InflateRect(LPRECT rect, int dx, int dy);
BOOL EqualRect(const RECT* a, const RECT* b);
void CopyRect(LPRECT out, const RECT* in);

// Menus.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
void DrawMenuBar(HWND hwnd);
HMENU GetSubMenu(HMENU menu, int position);
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
int GetMenuItemCount(HMENU menu);
// A pop-up has no identifier and gives -1, which is 65535 in a UINT; compare with
// static_cast<UINT>(-1), as a plain -1 never matches.
UINT GetMenuItemID(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int maximum, UINT flags);
// With MF_POPUP the id carries the handle of the pop-up menu, which fits because UINT and HMENU
// are both 16 bits.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Detaches a pop-up without destroying it, so its handle can be used again; DeleteMenu destroys it
// too.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable);
BOOL CheckMenuItem(HMENU menu, UINT id, UINT check);
BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT id, UINT hilite);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

// Dialogs.
int DialogBox(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc);
int DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc,
                   LPARAM init_param);
HWND CreateDialog(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc);
// Ends a dialog run by DialogBox, which then returns the result. One made by CreateDialog is
// closed with DestroyWindow.
void EndDialog(HWND dialog, int result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Called in the message loop for a modeless dialog; when it returns TRUE the message is already
// dealt with and must not be translated or dispatched.
BOOL IsDialogMessage(HWND dialog, LPMSG msg);
HWND GetDlgItem(HWND dialog, int id);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maximum);
// The value travels as 16 bits either way: -5 arrives as 65531, and is_signed decides which of the
// two is shown.
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
// A result of 0 may be a real zero or text that is no number; *translated tells them apart.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
void MapDialogRect(HWND dialog, LPRECT rect);
LONG GetDialogBaseUnits();
// The path is not const because the call rewrites it, so pass a writable buffer, never a literal.
int DlgDirList(HWND dialog, LPSTR path_spec, int list_id, int static_id, UINT attributes);
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_id);

// Message boxes.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

// The multiple-document interface.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
// Stands in for DefWindowProc in an MDI child, which also needs it for messages it handles itself,
// such as WM_SIZE and WM_MDIACTIVATE.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TranslateMDISysAccel(HWND client, LPMSG msg);
void ArrangeIconicWindows(HWND hwnd);

// Help.
BOOL WinHelp(HWND hwnd, LPCSTR help_file, UINT command, DWORD data);
