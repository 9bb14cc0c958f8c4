// The options a user can give are the options the documents describe: every option the
// parser accepts is in `zelvan --help` and in the manual page, and each of them lists only
// options the parser accepts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "win16/boot/options.h"

namespace win16::boot {
namespace {

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string source_dir() {
    const char* dir = std::getenv("ZELVAN_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

// What `zelvan --help` prints, from the real binary.
std::string help_output() {
    const char* binary = std::getenv("ZELVAN_BINARY");
    if (binary == nullptr)
        return {};
    std::string command = std::string("'") + binary + "' --help";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (!pipe)
        return out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        out.append(buffer, n);
    return out;
}

// The manual page as it reads: "\-" is a hyphen, "\e" a backslash, font changes dropped.
std::string manual_page_text() {
    std::string page = read_text(source_dir() + "/docs/zelvan.1");
    page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    page = std::regex_replace(page, std::regex(R"(\\e)"), "\\");
    return page;
}

// Every word of the text that looks like an option: --name, or -x standing alone.
std::set<std::string> option_words(const std::string& text) {
    std::set<std::string> words;
    std::regex option(R"((^|[^A-Za-z0-9-])(--[a-z][a-z0-9-]*[a-z0-9]|-[a-zA-Z])(?![A-Za-z0-9-]))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        words.insert((*it)[2].str());
    return words;
}

bool accepted(const std::string& option) {
    auto parsed = parse_options({option});
    return !parsed.error || parsed.error->rfind("unknown option", 0) != 0;
}

// The options the parser accepts, found among the option-like words of its own source.
std::set<std::string> parser_options() {
    std::set<std::string> options;
    for (const std::string& word :
         option_words(read_text(source_dir() + "/win16/boot/options.cpp"))) {
        if (accepted(word))
            options.insert(word);
    }
    return options;
}

TEST(ManualPage, EveryOptionTheParserAcceptsIsDocumented) {
    std::set<std::string> options = parser_options();
    // The probe itself must see the parser's options, or the checks below check nothing.
    ASSERT_TRUE(options.count("--drive") && options.count("--script") && options.count("-h"))
        << "found " << options.size() << " options";
    ASSERT_FALSE(accepted("--no-such-option"));

    std::set<std::string> help = option_words(help_output());
    std::set<std::string> page = option_words(manual_page_text());
    ASSERT_FALSE(help.empty()) << "zelvan --help printed nothing";
    for (const std::string& option : options) {
        EXPECT_TRUE(help.count(option)) << option << " is missing from zelvan --help";
        EXPECT_TRUE(page.count(option))
            << option << " is missing from the manual page docs/zelvan.1";
    }
}

TEST(ManualPage, DocumentsNoOptionTheParserRefuses) {
    struct Document {
        const char* name;
        std::string text;
    };
    const Document documents[] = {{"zelvan --help", help_output()},
                                  {"the manual page", manual_page_text()}};
    for (const Document& d : documents) {
        for (const std::string& option : option_words(d.text))
            EXPECT_TRUE(accepted(option))
                << d.name << " names " << option << ", which zelvan refuses";
    }
}

// The paragraph of --display in the manual page, which names each display in bold.
std::set<std::string> displays_of_page() {
    std::string page = read_text(source_dir() + "/docs/zelvan.1");
    std::size_t start = page.find(".BI \\-\\-display");
    if (start == std::string::npos)
        return {};
    std::string paragraph = page.substr(start, page.find(".TP", start) - start);
    std::set<std::string> displays;
    std::regex bold(R"(\n\.B ([a-z]+))");
    for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), bold);
         it != std::sregex_iterator(); ++it)
        displays.insert((*it)[1].str());
    return displays;
}

bool display_accepted(const std::string& display) {
    return !parse_options({"--display", display, "--script", "s"}).error;
}

TEST(ManualPage, EveryDisplayIsDocumentedAndEveryDocumentedDisplayStarts) {
    // The displays the parser takes, found among the one-word strings of its source.
    std::string source = read_text(source_dir() + "/win16/boot/options.cpp");
    std::set<std::string> displays;
    std::regex word(R"re("([a-z]+)")re");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), word);
         it != std::sregex_iterator(); ++it) {
        if (display_accepted((*it)[1].str()))
            displays.insert((*it)[1].str());
    }
    ASSERT_TRUE(displays.count("tty") && displays.count("headless")) << displays.size();
    ASSERT_FALSE(display_accepted("nowhere"));

    std::set<std::string> page = displays_of_page();
    // The entry of --display in zelvan --help, up to the next option.
    std::string help = help_output();
    std::size_t entry = help.find("  --display");
    ASSERT_NE(entry, std::string::npos) << help;
    help = help.substr(entry, help.find("\n  --", entry + 1) - entry);
    for (const std::string& display : displays) {
        EXPECT_TRUE(page.count(display)) << "the manual page's --display names no " << display;
        EXPECT_TRUE(std::regex_search(help, std::regex("(^|[^a-z])" + display + "([^a-z]|$)")))
            << "zelvan --help names no display " << display << " in: " << help;
    }
    for (const std::string& display : page)
        EXPECT_TRUE(display_accepted(display))
            << "the manual page names the display " << display << ", which zelvan refuses";
}

} // namespace
} // namespace win16::boot
