/*
 * Checks that EDACS agency-fleet-subfleet text and its word convert both ways, e.g. 01-023 is 147
 * = 1×128 + 2×8 + 3, and rejects malformed text.
 */
#include "document/edacs.h"

#include <gtest/gtest.h>

using namespace uvo;

TEST(Edacs, AgencyFleetSubfleetRoundTrip) {
    EXPECT_EQ(edacs::fromAfs("01-023"), 147);
    EXPECT_EQ(edacs::toAfs(147), "01-023");
    EXPECT_EQ(edacs::toAfs(0), "00-000");
    EXPECT_EQ(edacs::toAfs(2047), "15-157");
    EXPECT_EQ(edacs::fromAfs("15-157"), 2047);
    EXPECT_EQ(edacs::toWord("147"), 147);
    EXPECT_EQ(edacs::toWord("01-023"), 147);
    EXPECT_FALSE(edacs::fromAfs("1-2").has_value());
    EXPECT_FALSE(edacs::toWord("abc").has_value());
}
