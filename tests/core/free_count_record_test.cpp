// The free-filling countdown in playerData.json: only the values the countdown can
// take are read back; anything else makes the record unreadable, so the
// association screen's countdown never starts from a number it cannot count down.

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "core/save_records.h"

namespace bs {
namespace {

TEST(FreeCountRecord, OnlyTheCountdownsOwnValuesAreRead) {
    struct Case {
        long long stored;
        bool accepted;
    };
    for (Case c : {Case{0, true}, {1, true}, {3, true}, {4, false}, {-1, false}, {INT_MIN, false},
                   {INT_MAX, false}}) {
        SCOPED_TRACE(c.stored);
        std::string why;
        auto read = PlayerDataFromJson(nlohmann::json{{"gold", 10}, {"freeCount", c.stored}}, &why);
        ASSERT_EQ(read.has_value(), c.accepted) << why;
        if (c.accepted) {
            EXPECT_EQ(read->freeCount, c.stored);
            EXPECT_EQ(read->gold, 10);
        } else {
            EXPECT_NE(why.find("\"freeCount\" is out of range"), std::string::npos) << why;
        }
    }
}

}  // namespace
}  // namespace bs
