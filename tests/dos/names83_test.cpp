#include <gtest/gtest.h>

#include "win16/dos/names83.h"

namespace win16::dos {
namespace {

struct NameCase {
    const char* written;
    const char* canonical; // nullptr: not a DOS name
};

// Each name also as a host name: one that keeps its name shows as that same canonical form,
// made straight into a short name; a trailing dot keeps no name of its own.
TEST(DosNames, CanonicalFormOrRefusal) {
    const NameCase cases[] = {
        {"readme.txt", "README.TXT"},
        {"ReadMe.Txt", "README.TXT"},
        {"A", "A"},
        {"ABCDEFGH.XYZ", "ABCDEFGH.XYZ"},
        {"foo.", "FOO"},
        {"$%'-_@~`!.(){}", nullptr},      // extension of more than three
        {"$%'-_@~`.!()", "$%'-_@~`.!()"}, // every punctuation DOS takes
        {"ABCDEFGHI", nullptr},           // base of nine
        {"A.ABCD", nullptr},              // extension of four
        {".profile", nullptr},            // no base
        {"a.b.c", nullptr},               // two dots
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
        {"my file", nullptr},
        {"a+b", nullptr},
        {"a*", nullptr},
        {"a?", nullptr},
        {"caf\xC3\xA9", nullptr}, // not ASCII
        {"a\\b", nullptr},
    };
    for (const NameCase& c : cases) {
        std::optional<std::string> name = canonical_name(c.written);
        if (c.canonical == nullptr)
            EXPECT_FALSE(name.has_value()) << c.written << " gave " << name.value_or("");
        else
            EXPECT_EQ(name.value_or("(refused)"), c.canonical) << c.written;
        std::string_view written = c.written;
        bool keeps = c.canonical != nullptr && !written.ends_with('.');
        std::optional<ShortName> own = own_short_name(written);
        EXPECT_EQ(own.has_value(), keeps) << c.written;
        if (own && keeps) {
            EXPECT_EQ(own->view(), c.canonical) << c.written;
        }
        EXPECT_EQ(keeps_its_name(written), keeps) << c.written;
    }
}

// Case does not count as a change of name, but a trailing dot does: "foo." has the valid form FOO,
// yet the dot is lost on the way. A name being created drops that dot and keeps its case.
TEST(DosNames, HostNamesThatKeepTheirNameExcludeATrailingDot) {
    EXPECT_TRUE(keeps_its_name("autoexec.bat"));
    EXPECT_TRUE(keeps_its_name("MixedUp.TxT"));
    EXPECT_FALSE(keeps_its_name("foo."));
    EXPECT_FALSE(keeps_its_name("longfilename.txt"));
    EXPECT_EQ(created_host_name("NewDir."), "NewDir");
    EXPECT_EQ(created_host_name("newdir"), "newdir");
}

struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(DosNames, PatternsMatchFieldByField) {
    const PatternCase cases[] = {
        {"*.*", "README.TXT", true},
        {"*.*", "README", true},
        {"*.*", ".", true},
        {"*.*", "..", true},
        {"*", "README", true},
        {"*", "README.TXT", false}, // "*" leaves the extension blank
        {"*.TXT", "README.TXT", true},
        {"*.txt", "README.TXT", true},
        {"*.TXT", "README.DOC", false},
        {"R*.*", "README.TXT", true},
        {"R*.*", "AREADME.TXT", false},
        {"READ????.TXT", "README.TXT", true}, // "?" also matches the padding
        {"READ?.TXT", "README.TXT", false},
        {"?.*", "A.B", true},
        {"A*X.TXT", "ABC.TXT", true}, // what follows "*" in a field does not count
        {"README.TXT", "README.TXT", true},
        {"README.TXT", "README.TX", false},
        {"*.", "README", true},
        {"*.", "README.TXT", false},
    };
    for (const PatternCase& c : cases) {
        std::optional<NamePattern> pattern = NamePattern::parse(c.pattern);
        // Reading an empty optional is undefined, so a pattern that fails to parse ends the whole
        // test here and the rows after it do not run.
        ASSERT_TRUE(pattern.has_value()) << c.pattern;
        EXPECT_EQ(pattern->matches(c.name), c.matches) << c.pattern << " on " << c.name;
    }
    // A wildcard in the extension does not excuse a base of eleven characters.
    EXPECT_FALSE(NamePattern::parse("toolongname.*").has_value());
    EXPECT_FALSE(NamePattern::parse("a+b.*").has_value());
    EXPECT_TRUE(NamePattern::parse("*.*")->has_wildcards());
    EXPECT_FALSE(NamePattern::parse("A.B")->has_wildcards());
}

} // namespace
} // namespace win16::dos
