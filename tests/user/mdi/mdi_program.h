// A small MDI program for the tests: a frame ("Frame") whose MDI client numbers its
// children from 200, and document windows of class "Doc" that note what they hear.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/headless.h"

namespace mdi_test {

constexpr UINT first_child_id = 200;

struct Notes {
    // "B+ B,A": the title, the activation flag (+ TRUE, - FALSE, else its value), then the
    // titles of lParam's windows: the one activated, the one deactivated ("0" for none).
    std::vector<std::string> activations;
    // "B 2 624x368": a child's WM_SIZE, its kind and the client's size.
    std::vector<std::string> sizes;
    std::vector<std::string> destroyed;
    // The title each child found through its CREATESTRUCT's MDICREATESTRUCT.
    std::vector<std::string> created;
    int frame_sizes = 0;
};

class MdiProgram {
public:
    // With a list, each Doc gets a list box (id 5) holding "one" and "two".
    explicit MdiProgram(win16::test::Headless& env, bool with_lists = false);
    ~MdiProgram();
    MdiProgram(const MdiProgram&) = delete;
    MdiProgram& operator=(const MdiProgram&) = delete;

    // Creates the frame (full screen) and its client, and shows it.
    void start();
    HWND open(const char* title, LONG style = 0, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT,
              int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT);
    // The message loop of an MDI program, until WM_QUIT; returns its code.
    int loop();
    // The same loop over what is waiting now, without idling (so no script step runs).
    void pump();
    // start(), then opens the children (and tiles them), then loop(): a program function
    // for run_script.
    int run(const std::vector<const char*>& titles, bool tile = false);

    HWND frame() const { return frame_; }
    HWND client() const { return client_; }
    HWND active() const;
    bool active_maximized() const;
    std::string text(HWND hwnd) const;
    // A window's rectangle in its parent's client coordinates.
    RECT rect_in_parent(HWND hwnd) const;
    Notes& notes() { return notes_; }

    static MdiProgram* current;

private:
    friend LRESULT frame_proc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT doc_proc(HWND, UINT, WPARAM, LPARAM);

    win16::test::Headless& env_;
    bool with_lists_;
    HWND frame_ = 0;
    HWND client_ = 0;
    Notes notes_;
};

LRESULT frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT doc_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace mdi_test
