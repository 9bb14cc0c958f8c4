// Invalid areas and painting: which windows have something to paint (an invalid area or a
// dirty frame), which of them paints next, and what a window drawing over an area exposes
// of the windows above it.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include <windows.h>

#include "win16/user/window.h"

namespace win16::user {

class System;

class Painter {
public:
    explicit Painter(System& system) : system_(system) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void invalidate(Window& w, const Rect* client_rect, bool erase);
    void invalidate_frame(Window& w);
    // Marks every window whose area meets the screen rectangle, from the window after
    // `after` in painting order on (all windows when null).
    void invalidate_screen(const Rect& screen, const Window* after = nullptr);
    void validate(Window& w, const Rect* client_rect);
    // Paints what is pending right now (frames, and WM_PAINT sent to each window needing it).
    void update_window(Window& w);
    void paint_all_pending();
    // The window that paints next: the first in painting order with something to paint.
    Window* next_target() const;
    bool has_pending_paint() const { return next_target() != nullptr; }
    // Called by BeginPaint before a window draws over an area: everything above it that
    // meets the area will be painted again afterwards.
    void before_drawing(const Window& w, const Rect& screen_area);
    void paint_frame(Window& w);
    // A window made with something to paint already.
    void note_pending(const Window& w) { pending_.insert(w.handle); }

private:
    // Whether a paints before b: an ancestor before its descendants, a lower sibling's
    // tree before a higher one's.
    bool paints_before(const Window& a, const Window& b) const;
    // Marks invalid, from the top down, the children of `level` (and theirs) where they
    // show in what is still open of an area, cutting out of it what each window that hides
    // the ones below it covers. A stop window ends the walk: the windows that paint after
    // it are the ones marked, its children among them or not. True once the walk is over.
    struct Exposure {
        const Window* stop = nullptr;
        bool with_descendants = true;
    };
    bool mark_shown(Window& level, const Rect& clip, std::vector<Rect>& open, const Exposure& how);
    // After a top-level window's frame is painted: the display learns the frame's caption
    // when it has changed.
    void tell_caption();

    System& system_;
    // The windows that may have something to paint; kept so that finding the next one to
    // paint does not walk every window.
    mutable std::unordered_set<HWND> pending_;
    std::string caption_; // the frame's caption as the display was last told it
};

} // namespace win16::user
