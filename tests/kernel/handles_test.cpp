/*
 * Checks that HandleTable gives distinct handles that remember their kind, does not give a
 * released one straight out again, and returns zero once it is full.
 */
#include <gtest/gtest.h>

#include "win16/kernel/handles.h"

namespace win16::kernel {
namespace {

TEST(HandleTable, HandsOutDistinctHandlesAboveTheReservedRange) {
    HandleTable table;
    HANDLE a = table.allocate(HandleKind::window);
    HANDLE b = table.allocate(HandleKind::menu);
    EXPECT_NE(a, b);
    EXPECT_GE(a, HandleTable::first_handle);
    EXPECT_TRUE(table.is(a, HandleKind::window));
    EXPECT_FALSE(table.is(a, HandleKind::menu));
}

TEST(HandleTable, ReleasedHandleIsNotReusedAtOnce) {
    HandleTable table;
    HANDLE a = table.allocate(HandleKind::window);
    table.release(a);
    EXPECT_FALSE(table.is(a, HandleKind::window));
    EXPECT_NE(table.allocate(HandleKind::window), a);
}

TEST(HandleTable, ReportsExhaustionWithZero) {
    HandleTable table;
    int count = 0;
    while (table.allocate(HandleKind::brush) != 0)
        ++count;
    // The count takes in each value from first_handle up to 0xFFFF, so none in that range is
    // skipped.
    EXPECT_EQ(count, 0x10000 - HandleTable::first_handle);
}

} // namespace
} // namespace win16::kernel
