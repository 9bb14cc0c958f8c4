// A list box's items: an insert or a delete keeps the selection on its entry, and an index
// past the end is refused.
#include <gtest/gtest.h>

#include "tests/support/headless.h"

namespace {

TEST(ListItems, InsertingAndDeletingKeepTheSelectionOnItsEntry) {
    win16::test::Headless env;
    HWND host = CreateWindow("static", "w", WS_POPUP | WS_VISIBLE, 0, 0, 80, 32, 0, 0,
                             env.instance(), nullptr);
    HWND list =
        CreateWindow("listbox", nullptr, WS_CHILD, 0, 0, 80, 64, host, 0, env.instance(), nullptr);
    for (const char* s : {"a", "b", "c"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessage(list, LB_SETCURSEL, 1, 0);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first")), 0);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2) << "\"b\" moved down with the insert";
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 2, 0), 3);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR) << "the selected entry went";
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 9, 0), LB_ERR);
    char text[8];
    SendMessage(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "c");
}

} // namespace
