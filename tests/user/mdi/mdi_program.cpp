/*
 * A small MDI application for tests, which notes what its windows are told. The constructor
 * registers the classes and sets current, through which the window procedures find the object;
 * start creates the frame, whose WM_CREATE creates the MDI client, and open then asks that client
 * for children. doc_proc writes creation, activation, sizes and destruction into notes_. Messages
 * are handled either by loop, which runs until WM_QUIT, or by pump, which returns once the queue
 * is empty.
 */
#include "tests/user/mdi/mdi_program.h"

#include <gtest/gtest.h>

namespace mdi_test {

// One object at a time can be served, since each constructor overwrites this pointer and each
// destructor clears it.
MdiProgram* MdiProgram::current = nullptr;

namespace {

// No window gives "0", as in an activation with nothing on the other side. Titles are cut at 63
// characters.
std::string title_or_zero(HWND hwnd) {
    if (hwnd == 0)
        return "0";
    char buffer[64] = "";
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

} // namespace

LRESULT frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MdiProgram* p = MdiProgram::current;
    if (p == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: {
        CLIENTCREATESTRUCT ccs{0, first_child_id};
        // The client starts with no size; DefFrameProc fits it to the frame on WM_SIZE, which is
        // why that case breaks and does not return.
        p->client_ = CreateWindow(
            "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL,
            0, 0, 0, 0, hwnd, static_cast<HMENU>(1), p->env_.instance(), &ccs);
        return 0;
    }
    case WM_SIZE: ++p->notes_.frame_sizes; break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefFrameProc(hwnd, p->client_, message, wParam, lParam);
}

LRESULT doc_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MdiProgram* p = MdiProgram::current;
    if (p == nullptr)
        return DefMDIChildProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // For a child made with WM_MDICREATE, lpCreateParams points to the MDICREATESTRUCT that
        // open filled in.
        const auto* mcs = static_cast<const MDICREATESTRUCT*>(cs->lpCreateParams);
        p->notes_.created.push_back(mcs != nullptr && mcs->szTitle != nullptr ? mcs->szTitle : "?");
        if (p->with_lists_) {
            HWND list =
                CreateWindow("listbox", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 0,
                             0, 160, 64, hwnd, static_cast<HMENU>(5), p->env_.instance(), nullptr);
            for (const char* s : {"one", "two"})
                SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        }
        return 0;
    }
    case WM_MDIACTIVATE: {
        // Any other value shows as itself.
        std::string flag = wParam == TRUE ? "+" : wParam == FALSE ? "-" : std::to_string(wParam);
        // The low word of lParam is the child being activated and the high word the one losing
        // activation, so A taking over from C logs "A+ A,C" in A. The message then goes on to
        // DefMDIChildProc.
        p->notes_.activations.push_back(title_or_zero(hwnd) + flag + " " +
                                        title_or_zero(static_cast<HWND>(LOWORD(lParam))) + "," +
                                        title_or_zero(static_cast<HWND>(HIWORD(lParam))));
        break;
    }
    case WM_SIZE:
        p->notes_.sizes.push_back(title_or_zero(hwnd) + " " + std::to_string(wParam) + " " +
                                  std::to_string(LOWORD(lParam)) + "x" +
                                  std::to_string(HIWORD(lParam)));
        break;
    // The window still exists at this point, so its title can be read.
    case WM_DESTROY: p->notes_.destroyed.push_back(title_or_zero(hwnd)); break;
    default: break;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

MdiProgram::MdiProgram(win16::test::Headless& env, bool with_lists)
    : env_(env), with_lists_(with_lists) {
    current = this;
    WNDCLASS frame{};
    frame.lpfnWndProc = frame_proc;
    frame.hInstance = env.instance();
    // A system colour serves as a class brush only as its index plus one, which keeps colour 0
    // apart from a null brush.
    frame.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frame.lpszClassName = "Frame";
    EXPECT_NE(RegisterClass(&frame), 0);
    WNDCLASS doc{};
    doc.style = CS_HREDRAW | CS_VREDRAW;
    doc.lpfnWndProc = doc_proc;
    doc.hInstance = env.instance();
    doc.cbWndExtra = 8;
    doc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    doc.lpszClassName = "Doc";
    EXPECT_NE(RegisterClass(&doc), 0);
}

MdiProgram::~MdiProgram() {
    // The frame goes while current is still set, so the children's destruction is still noted. A
    // test may have closed the frame already.
    if (IsWindow(frame_))
        DestroyWindow(frame_);
    current = nullptr;
}

void MdiProgram::start() {
    // client_ is set before CreateWindow returns, because frame_proc handles WM_CREATE during the
    // call. open, loop and pump depend on it, so start comes first.
    frame_ =
        CreateWindow("Frame", "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, env_.instance(), nullptr);
    ShowWindow(frame_, SW_SHOWNORMAL);
    UpdateWindow(frame_);
}

HWND MdiProgram::open(const char* title, LONG style, int x, int y, int cx, int cy) {
    // mcs can live on the stack because SendMessage returns only after the child has been created.
    MDICREATESTRUCT mcs{"Doc", title, env_.instance(), x, y, cx, cy, style, 0};
    return static_cast<HWND>(SendMessage(client_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
}

int MdiProgram::loop() {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // Keys such as Ctrl+F4 must be offered to the MDI client first; a message it takes is not
        // dispatched again.
        if (!TranslateMDISysAccel(client_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}

void MdiProgram::pump() {
    MSG msg;
    // The bound ends the loop even if handling messages keeps posting new ones.
    for (int guard = 0; guard < 100000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) {
            // PeekMessage has removed the quit message, so it is posted again for a later loop to
            // see. Without the break, this loop would fetch it over and over.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!TranslateMDISysAccel(client_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    env_.run_until_idle();
}

int MdiProgram::run(const std::vector<const char*>& titles, bool tile) {
    start();
    for (const char* t : titles)
        open(t);
    if (tile)
        SendMessage(client_, WM_MDITILE, 0, 0);
    return loop();
}

// The reply packs two values: the active child in the low word, 0 if there is none, and a flag for
// maximized in the high word.
HWND MdiProgram::active() const { return LOWORD(SendMessage(client_, WM_MDIGETACTIVE, 0, 0)); }

bool MdiProgram::active_maximized() const {
    return HIWORD(SendMessage(client_, WM_MDIGETACTIVE, 0, 0)) != 0;
}

std::string MdiProgram::text(HWND hwnd) const { return title_or_zero(hwnd); }

RECT MdiProgram::rect_in_parent(HWND hwnd) const {
    RECT r;
    GetWindowRect(hwnd, &r);
    // The parent's client origin in screen coordinates is subtracted. With that origin at 8,16, a
    // window at 48,48 on the screen comes out at 40,32.
    POINT origin{0, 0};
    ClientToScreen(GetParent(hwnd), &origin);
    OffsetRect(&r, -origin.x, -origin.y);
    return r;
}

} // namespace mdi_test
