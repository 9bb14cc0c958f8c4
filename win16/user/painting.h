// Painting for the environment's own windows: a scope that begins and ends a paint and
// gives the screen area to draw on, and the colour of a class background.
#pragma once

#include <optional>

#include <windows.h>

#include "win16/gdi/canvas.h"
#include "win16/user/style.h"
#include "win16/user/window.h"

namespace win16::user {

class System;

std::optional<COLORREF> background_colour(System& system, HBRUSH background);

class PaintScope {
public:
    explicit PaintScope(HWND hwnd);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    // The screen area that may be drawn; empty when nothing needs painting.
    const Rect& clip() const { return clip_; }
    // The client area in screen coordinates.
    const Rect& client() const { return client_; }
    gdi::Canvas& canvas();
    Style& style();
    HDC hdc() const { return paint_.hdc; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    Rect clip_;
    Rect client_;
};

} // namespace win16::user
