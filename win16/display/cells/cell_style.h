// How windows, menus and controls look in character cells. Frames are drawn with box
// characters, captions as coloured bars, buttons as coloured fields; a one-row field with a
// border shows its border as brackets. Scroll bars take the place of the border they run
// along, so a bordered list loses no column to its scroll bar.
#pragma once

#include "win16/display/cells/cell_canvas.h"
#include "win16/user/driver.h"
#include "win16/user/style.h"

namespace win16::display {

class CellStyle final : public user::Style {
public:
    CellStyle(Size cell, const user::Metrics& metrics) : geometry_(cell), metrics_(metrics) {}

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

    Rect shown_rect(const Rect& rect) const override;
    Point hit_point(Point at) const override;
    Point middle_point(const Rect& rect) const override;
    Size grid() const override { return geometry_.cell_size(); }
    Point on_grid(Point point) const override;
    Size whole_squares(Size size) const override;
    void fit_dialog(const Rect& client,
                    std::vector<user::DialogControlLook>& controls) const override;

private:
    // Writes a text with its '&' mnemonic shown underlined; returns the column after it.
    static int put_mnemonic_text(CellCanvas& out, int column, int row, std::string_view text,
                                 COLORREF foreground, COLORREF background, std::uint8_t attributes,
                                 const Rect& clip, bool show_prefix = true);

    CellGeometry geometry_;
    const user::Metrics& metrics_;
};

// The cells of the canvas a cell style is handed: a cell display's canvas.
CellCanvas& cell_canvas(gdi::Canvas& canvas);
// A text's length as shown: '&' prefixes dropped ("&&" shows one '&').
int shown_length(std::string_view text, bool with_prefix = true);

} // namespace win16::display
