/*
 * Turns the text of a help file into a title, a preface and topics in one pass over its lines.
 * parse_help_text cuts the text at each newline and hands the pieces to a Reader, which keeps the
 * paragraph it is gathering apart from the blocks already stored. Blocks go to the preface until
 * the first @topic and to the latest topic from then on. The call to finish comes last: it stores
 * the open paragraph and moves the document out, so a Reader serves for one text.
 */
#include "win16/help/help_document.h"

namespace win16::help {

namespace {

constexpr int tab_width = 8;

// Tabs to the next multiple of eight columns, the line ending's CR dropped.
std::string expand_tabs(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::string out;
    for (char c : line) {
        // With 3 columns written a tab adds 5 blanks; at column 8 it adds a full 8.
        if (c == '\t')
            out.append(
                static_cast<std::size_t>(tab_width - static_cast<int>(out.size()) % tab_width),
                ' ');
        else
            out += c;
    }
    return out;
}

bool blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

std::string_view trimmed(std::string_view s) {
    std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    std::size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The directive's argument, when the line is that directive: "@topic Keys" gives "Keys".
bool directive(std::string_view line, std::string_view name, std::string& argument) {
    if (line.size() < name.size() + 1 || line[0] != '@' || line.substr(1, name.size()) != name)
        return false;
    std::string_view rest = line.substr(name.size() + 1);
    // The name must end where the word does: "@topics" leaves "s" here and is not the topic
    // directive.
    if (!rest.empty() && rest.front() != ' ')
        return false;
    argument = std::string(trimmed(rest));
    return true;
}

class Reader {
public:
    void line(std::string_view raw) {
        std::string text = expand_tabs(raw);
        std::string argument;
        if (!text.empty() && text[0] == '@') {
            if (text.size() >= 2 && text[1] == '@') {
                text.erase(0, 1); // "@@" stands for a text line that starts with '@'
            } else {
                if (directive(text, "topic", argument)) {
                    // Both calls work on the block list that is current now; once the new topic is
                    // pushed, blocks() means the new topic's list, and the open paragraph would
                    // land under the wrong heading.
                    end_paragraph();
                    trim_blanks();
                    document_.topics.push_back(HelpTopic{argument, {}});
                } else if (directive(text, "title", argument) && document_.title.empty()) {
                    // The first title with any text wins; a later one is dropped like an unknown
                    // directive.
                    document_.title = argument;
                }
                // Comments ("@#") and directives this engine does not know show nothing.
                return;
            }
        }
        // Tested before the leading blank below, so a line of nothing but blanks separates
        // paragraphs and is not kept as verbatim text.
        if (blank(text)) {
            end_paragraph();
            // One blank line stands for any run of them, and none opens a topic.
            if (!blocks().empty() && blocks().back().kind != HelpBlock::Kind::blank)
                blocks().push_back(HelpBlock{HelpBlock::Kind::blank, {}});
        } else if (text[0] == ' ') {
            end_paragraph();
            blocks().push_back(HelpBlock{HelpBlock::Kind::verbatim, text});
        } else {
            if (!paragraph_.empty())
                paragraph_ += ' ';
            paragraph_ += trimmed(text);
        }
    }

    HelpDocument finish() {
        end_paragraph();
        trim_blanks();
        return std::move(document_);
    }

private:
    std::vector<HelpBlock>& blocks() {
        return document_.topics.empty() ? document_.preface : document_.topics.back().blocks;
    }

    void end_paragraph() {
        if (paragraph_.empty())
            return;
        blocks().push_back(HelpBlock{HelpBlock::Kind::paragraph, std::move(paragraph_)});
        // A moved-from string has no guaranteed value, and the next text line appends to this one.
        paragraph_.clear();
    }

    // A topic ends without the blank lines before the next heading.
    void trim_blanks() {
        while (!blocks().empty() && blocks().back().kind == HelpBlock::Kind::blank)
            blocks().pop_back();
    }

    HelpDocument document_;
    std::string paragraph_;
};

} // namespace

HelpDocument parse_help_text(std::string_view text) {
    Reader reader;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        reader.line(text.substr(start, end - start));
        // Steps over the newline, so a text that ends in one gives no extra empty line, while a
        // last line without one is still read.
        start = end + 1;
    }
    return reader.finish();
}

bool is_help_text(std::string_view text) { return text.find('\0') == std::string_view::npos; }

} // namespace win16::help
