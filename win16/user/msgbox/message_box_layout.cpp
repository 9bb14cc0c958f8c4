/*
 * Works out a message box from its style bits and texts: which buttons and icon it has, and where
 * everything goes in client coordinates. The sizes come first, from the button labels, the wrapped
 * text and the caption, held to what the screen allows; the places follow from them. Widths and
 * positions are mostly rounded to whole characters. Nothing is drawn or created here, and the
 * result is returned by value.
 */
#include "win16/user/msgbox/message_box_layout.h"

#include <algorithm>

#include "win16/user/mnemonic.h"

namespace win16::user {

namespace {

// Both helpers leave the value alone when the step is not positive. With a step of 8, 20 goes down
// to 16 and up to 24.
int round_down(int value, int step) { return step > 0 ? value / step * step : value; }

int round_up(int value, int step) { return step > 0 ? (value + step - 1) / step * step : value; }

} // namespace

// The order is both the order on screen, left to right, and the one the default button is counted
// in. An unknown type gives a lone OK, so the list is never empty.
std::vector<MessageBoxButton> message_box_buttons(UINT style) {
    auto make = [](std::initializer_list<std::pair<int, const char*>> list) {
        std::vector<MessageBoxButton> buttons;
        for (const auto& [id, text] : list)
            buttons.push_back(MessageBoxButton{id, text, {}});
        return buttons;
    };
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return make({{IDOK, "OK"}, {IDCANCEL, "Cancel"}});
    case MB_ABORTRETRYIGNORE:
        return make({{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}});
    case MB_YESNOCANCEL: return make({{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}});
    case MB_YESNO: return make({{IDYES, "&Yes"}, {IDNO, "&No"}});
    case MB_RETRYCANCEL: return make({{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}});
    default: return make({{IDOK, "OK"}});
    }
}

MessageBoxIcon message_box_icon(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return MessageBoxIcon::hand;
    case MB_ICONQUESTION: return MessageBoxIcon::question;
    case MB_ICONEXCLAMATION: return MessageBoxIcon::exclamation;
    case MB_ICONASTERISK: return MessageBoxIcon::asterisk;
    default: return MessageBoxIcon::none;
    }
}

MessageBoxLayout layout_message_box(const Style& style, const gdi::Canvas& canvas,
                                    const Metrics& metrics, Size screen, std::string_view text,
                                    std::string_view caption, UINT box_style) {
    // At least 1, since the row count below divides by the character height.
    const int cw = std::max(1, metrics.char_size.width);
    const int ch = std::max(1, metrics.char_size.height);
    const int margin_x = 2 * cw;
    const int margin_y = ch;
    const int frame_width = 2 * metrics.dlgframe_width;
    const int frame_height = metrics.caption_height + metrics.dlgframe_height;

    MessageBoxLayout out;
    out.icon = message_box_icon(box_style);
    Size icon = out.icon != MessageBoxIcon::none ? style.message_icon_size() : Size{};
    int icon_gap = out.icon != MessageBoxIcon::none ? 2 * cw : 0;

    out.buttons = message_box_buttons(box_style);
    int label = 0;
    // Measured without the '&' marks, which take no room on screen; the widest label sets the
    // width of every button.
    for (const MessageBoxButton& b : out.buttons)
        label = std::max(label, canvas.text_extent(without_mnemonic(b.text)).width);
    // With cw 8 and a widest label of 50, this is 56 + 32 = 88; short labels get the minimum of
    // 80.
    const int button_width = std::max(10 * cw, round_up(label, cw) + 4 * cw);
    const int button_gap = 2 * cw;
    // 14 dialog units, as a dialog's push buttons: room for the label, its mnemonic's
    // underline and the focus rectangle around them; on a grid (a display of cells), the
    // whole squares of that, one row.
    const int button_height = std::max(ch, round_down(14 * ch / 8, style.grid().height));
    const int count = static_cast<int>(out.buttons.size());
    const int buttons_width = count * button_width + (count - 1) * button_gap;
    std::size_t default_index = 0;
    if ((box_style & MB_DEFMASK) == MB_DEFBUTTON2)
        default_index = 1;
    else if ((box_style & MB_DEFMASK) == MB_DEFBUTTON3)
        default_index = 2;
    // A default beyond the last button falls back to the first, as with MB_DEFBUTTON3 in a Yes/No
    // box.
    if (default_index >= out.buttons.size())
        default_index = 0;
    out.default_id = out.buttons[default_index].id;

    // The widest box leaves a column of the screen on each side; the tallest fills it.
    const int max_client_width = round_down(screen.width - frame_width - 2 * cw, cw);
    const int max_client_height = round_down(screen.height - frame_height, ch);
    const int max_text_width =
        std::max(cw, max_client_width - 2 * margin_x - icon.width - icon_gap);
    std::vector<std::string> lines = style.wrap_text(text, max_text_width);
    int text_width = cw;
    for (const std::string& line : lines)
        text_width = std::max(text_width, round_up(canvas.text_extent(line).width, cw));
    // Rounding a line up may pass the limit: with cw 8 and a limit of 100, 104 comes back to 96.
    text_width = std::min(text_width, round_down(max_text_width, cw));
    // With a client limit of 400 and ch 16 this is (400 - 32 - 32) / 16 = 21 rows. Longer text
    // does not make the box taller.
    int max_rows = std::max(1, (max_client_height - 2 * margin_y - 2 * ch) / ch);
    int rows = std::clamp(static_cast<int>(lines.size()), 1, max_rows);
    int text_height = rows * ch;
    int content_width = icon.width + icon_gap + text_width;
    int content_height = std::max(icon.height, text_height);

    // Wide enough for the caption beside the system-menu box.
    int caption_width = round_up(canvas.text_extent(caption).width, cw) + 6 * cw;
    int client_width =
        std::max({content_width + 2 * margin_x, buttons_width + 2 * margin_x, caption_width});
    // The row of buttons wins over the screen limit, while a long caption or text does not widen
    // the box past it.
    client_width = std::min(round_up(client_width, cw), std::max(max_client_width, buttons_width));
    out.client = Size{client_width, margin_y + content_height + ch + button_height + margin_y};

    int content_left = std::max(0, round_down((client_width - content_width) / 2, cw));
    if (out.icon != MessageBoxIcon::none)
        out.icon_rect = Rect::from_size(content_left, margin_y, icon.width, icon.height);
    // Centred beside a taller icon, but on whole rows: one row of 16 beside an icon of 32 leaves
    // 8, which rounds down to 0, so the text stays level with the icon's top.
    int text_top = margin_y + round_down((content_height - text_height) / 2, ch);
    out.text_rect =
        Rect::from_size(content_left + icon.width + icon_gap, text_top, text_width, text_height);
    // Two buttons of 80 with a gap of 16 take 176; in a client width of 400 they start at 112 and
    // 208.
    int x = std::max(0, round_down((client_width - buttons_width) / 2, cw));
    // The same terms as in the client height above, so a change to one needs the other.
    int y = margin_y + content_height + ch;
    for (MessageBoxButton& b : out.buttons) {
        b.rect = Rect::from_size(x, y, button_width, button_height);
        x += button_width + button_gap;
    }
    return out;
}

} // namespace win16::user
