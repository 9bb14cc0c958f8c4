// The engine's own help on using help, written in the help text format and built in, so it
// is there whatever folders the engine finds.
#include "win16/help/help_engine.h"

namespace win16::help {

namespace {

// The text follows the rules its own last topic states, so its layout matters. The tables are
// indented to be shown line by line, while lines at the margin are wrapped to the window. When
// refilling a paragraph, keep a mention of @topic or @title away from the start of a line, where
// it would count as a directive.
constexpr std::string_view help_on_help_text = R"(@title How to Use Help
A help window shows one help file: its title, its contents and then every topic of the
file, one after another. Programs open their help windows from their Help menus; a help
window stays open beside the program until you close it or the program ends.

@topic Reading a topic
The contents list every topic of the file; each name is underlined. Click a topic's name
to bring that topic to the top of the window, or press Tab until its name is highlighted
and then press Enter. Shift+Tab goes back through the names.

@topic The buttons
A row of buttons stands over the text. Alt with the underlined letter presses one.
  Contents   back to the title and the contents
  Search     a list of every topic's name: type the start of a name, or select one,
             then choose Show Topic
  Back       back to where you were before the last jump, one jump at a time
  History    a list of the places you have been, the latest first; choose Go To

@topic Scrolling
  Up, Down           one line
  PageUp, PageDown   one window
  Home               back to the title and the contents
  End                the end of the file

The scroll bar and the mouse wheel scroll as well.

@topic Closing help
Choose Exit from the File menu, close the window from its system menu, or press Alt+F4.
A program closes its help windows when it ends.

@topic Help files
A help file is a plain text file. Lines that begin with @topic start a topic and name it;
a line that begins with @title names the file. Text that starts at the margin is wrapped
to the window, and a line that starts with a blank is shown as it stands.
)";

} // namespace

// Parses the built-in text afresh on each call and touches no engine state, which is why it can be
// static.
HelpContent HelpEngine::help_on_help() {
    HelpContent content;
    // Names are kept in upper case, and this one is what a quit request would give to mean these
    // windows.
    content.name = "WINHELP.HLP";
    content.document = parse_help_text(help_on_help_text);
    // The title comes from the text's @title line, so it can be read only after parsing.
    content.title = content.document.title;
    return content;
}

} // namespace win16::help
