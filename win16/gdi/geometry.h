// Points, sizes and rectangles in pixels, with the arithmetic the window system needs.
// Rectangles are half-open: right and bottom lie just outside.
#pragma once

#include <algorithm>

#include <windows.h>

namespace win16::gdi {

// Integer division rounding towards negative or positive infinity, for negative numbers
// too: a position in pixels to the cell that holds it, or to the first cell at or after it.
constexpr int floor_div(int value, int divisor) {
    int q = value / divisor;
    if (value % divisor != 0 && (value < 0) != (divisor < 0))
        --q;
    return q;
}
constexpr int ceil_div(int value, int divisor) {
    int q = value / divisor;
    if (value % divisor != 0 && (value < 0) == (divisor < 0))
        ++q;
    return q;
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect from_size(int x, int y, int width, int height) {
        return {x, y, x + width, y + height};
    }
    static Rect from(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    RECT to_RECT() const { return RECT{left, top, right, bottom}; }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Size size() const { return {width(), height()}; }
    Point origin() const { return {left, top}; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    bool contains(const Rect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    bool intersects(const Rect& r) const { return !intersect(r).empty(); }

    Rect intersect(const Rect& r) const {
        Rect out{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                 std::min(bottom, r.bottom)};
        if (out.empty())
            return {};
        return out;
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect unite(const Rect& r) const {
        if (empty())
            return r;
        if (r.empty())
            return *this;
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                std::max(bottom, r.bottom)};
    }
    Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect offset(Point p) const { return offset(p.x, p.y); }
    Rect inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    Rect inset(int l, int t, int r, int b) const {
        return {left + l, top + t, right - r, bottom - b};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace win16::gdi
