// How windows, menus and controls look on a pixel display: the classic three-dimensional
// look in the colours of the current scheme, with the system font's measured text.
#pragma once

#include "win16/display/pixel/pixel_canvas.h"
#include "win16/user/driver.h"
#include "win16/user/style.h"

namespace win16::display {

class PixelStyle final : public user::Style {
public:
    PixelStyle(PixelCanvas& canvas, const user::Metrics& metrics)
        : canvas_(canvas), metrics_(metrics) {}

    user::FrameParts layout_frame(const user::FrameSpec& spec) const override;
    int hit_test_frame(const user::FrameSpec& spec, const user::FrameParts& parts,
                       Point at) const override;
    void paint_frame(gdi::Canvas& canvas, const Rect& clip, const user::FrameSpec& spec,
                     const user::FrameParts& parts, const user::FrameLook& look) override;
    Size minimized_size() const override;

    std::vector<Rect> layout_menu_bar(const Rect& bar,
                                      std::span<const user::MenuItemLook> items) const override;
    int menu_bar_height(int width, std::span<const user::MenuItemLook> items) const override;
    void paint_menu_bar(gdi::Canvas& canvas, const Rect& clip, const Rect& bar,
                        std::span<const user::MenuItemLook> items,
                        std::span<const Rect> item_rects) override;
    Size popup_size(std::span<const user::MenuItemLook> items) const override;
    std::vector<Rect> layout_popup(const Rect& popup,
                                   std::span<const user::MenuItemLook> items) const override;
    void paint_popup(gdi::Canvas& canvas, const Rect& clip, const Rect& popup,
                     std::span<const user::MenuItemLook> items,
                     std::span<const Rect> item_rects) override;

    void paint_button(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                      const user::ButtonLook& look) override;
    void paint_static(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                      const user::StaticLook& look) override;
    void paint_edit(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                    const user::EditLook& look) override;
    Rect edit_text_area(const Rect& rect) const override;
    int edit_caret_width() const override;
    int edit_index_at(const Rect& rect, int scroll, std::string_view text, Point at) const override;
    void paint_list_background(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                               bool enabled) override;
    void paint_list_item(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                         const user::ListItemLook& look) override;
    user::ScrollParts layout_scroll_bar(const Rect& rect,
                                        const user::ScrollBarLook& look) const override;
    void paint_scroll_bar(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                          const user::ScrollBarLook& look) override;

    void paint_message_icon(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                            user::MessageBoxIcon icon) override;
    Size message_icon_size() const override;
    std::vector<std::string> wrap_text(std::string_view text, int width) const override;
    void paint_link(gdi::Canvas& canvas, const Rect& clip, Point at, std::string_view text,
                    COLORREF foreground, COLORREF background) override;
    Size tip_size(std::string_view utf8) const override;
    void paint_tip(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                   std::string_view utf8) override;

    // The width of a text as shown, its '&' prefixes dropped.
    int shown_width(std::string_view text, bool with_prefix = true) const;

private:
    // Text with its '&' mnemonic underlined; greyed text is etched (a light copy one pixel
    // down and right under the grey). Returns the x after it.
    int mnemonic_text(PixelCanvas& out, Point at, std::string_view text, COLORREF foreground,
                      const Rect& clip, bool show_prefix = true, bool etched = false);
    // A caption box (system menu, minimize, maximize, restore) in its rectangle.
    enum class Box { system, system_child, minimize, maximize, restore };
    void paint_box(PixelCanvas& out, const Rect& rect, Box box, const Rect& clip,
                   bool pressed = false);
    // A solid triangle pointing up, down, left or right, centred in the rectangle.
    enum class Arrow { up, down, left, right };
    void arrow(PixelCanvas& out, const Rect& rect, Arrow direction, int size, COLORREF colour,
               const Rect& clip);

    // The display's canvas, for measuring text; drawing goes to the canvas handed.
    PixelCanvas& canvas_;
    const user::Metrics& metrics_;
};

// The pixel canvas that a pixel style is handed to draw on.
PixelCanvas& pixel_canvas(gdi::Canvas& canvas);

} // namespace win16::display
