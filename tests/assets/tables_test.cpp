// The shipped data tables, read through the game's own reader, must make a
// sensible game: every record the game looks up is there, chances add up, the
// doneness windows follow one another, and no treasure's chance reaches certainty.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/data_base_manager.h"
#include "platform/services/resources.h"

namespace bs {
namespace {

class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(DataBaseManager::Load(eng::Resources{BS_SOURCE_ASSETS_DIR}), std::nullopt); }
};

TEST_F(ShippedTables, ChancesAddUpToCertainty) {
    const GameValues& v = DataBaseManager::Values();
    struct Case {
        const char* name;
        float sum;
    };
    auto sum = [](const auto& arr) {
        float s = 0;
        for (float x : arr) s += x;
        return s;
    };
    const Case cases[] = {{"gold draw grades", sum(v.DrawPercent_gold)},
                          {"gem draw grades", sum(v.DrawPercent_gem)},
                          {"lottery prizes", sum(v.lottoPercent)}};
    for (const Case& c : cases) EXPECT_NEAR(c.sum, 100.f, 0.01f) << c.name;
    for (float p : v.lottoPercent) EXPECT_GT(p, 0.f);
    EXPECT_GT(v.lottoPrice, 0);
}

TEST_F(ShippedTables, DonenessWindowsFollowOneAnotherWithoutGapsOrOverlaps) {
    const GameValues& v = DataBaseManager::Values();
    EXPECT_FLOAT_EQ(v.PastryTime[0][0], 0.f) << "a fresh pastry is in the first window";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        if (i < 4) {
            EXPECT_LT(v.PastryTime[i][0], v.PastryTime[i][1]);
            EXPECT_FLOAT_EQ(v.PastryTime[i][1], v.PastryTime[i + 1][0]);
        }
    }
    // The good window must be wide enough to hit on purpose on the fastest pan.
    float fastest = std::max({v.PastryValue[0], v.PastryValue[1], v.PastryValue[2]});
    float goodWindow = v.PastryTime[2][1] - v.PastryTime[2][0];
    EXPECT_GE(goodWindow / fastest, 1.0f);
    for (float rate : v.PastryValue) EXPECT_GT(rate, 0.f);
    EXPECT_LT(v.PastryPrice[0], v.PastryPrice[1]);
    EXPECT_GT(v.PastryPrice[2], 1.f) << "golden pastries sell above the plain price";
}

TEST_F(ShippedTables, RecordsHoldWhatTheirReadersNeed) {
    for (const Filling& b : DataBaseManager::Fillings()) {
        SCOPED_TRACE(b.name_ko);
        EXPECT_FALSE(b.name_ko.empty());
        EXPECT_GT(b.sell_price, b.filling_price) << "a plain pastry must earn more than its filling costs";
    }
    for (size_t k = 1; k < DataBaseManager::Fillings().size(); ++k)
        EXPECT_GT(DataBaseManager::Fillings()[k].sell_price, DataBaseManager::Fillings()[k - 1].sell_price)
            << "each new filling sells for more";
    for (const Guest& g : DataBaseManager::Guests()) {
        SCOPED_TRACE(g.name_ko);
        EXPECT_GE(g.wantedMin, 1);
        EXPECT_LE(g.wantedMin, g.wantedMax);
        EXPECT_GT(g.waitSecond, 0.f);
        EXPECT_GT(g.textSpeed, 0.f);
        for (const std::string* line : {&g.order_ko, &g.wait_ko1, &g.wait_ko2, &g.no_ko, &g.yes_ko})
            EXPECT_FALSE(line->empty());
    }
    for (const Skill& s : DataBaseManager::Skills()) EXPECT_FALSE(s.name_ko.empty());
    // The trade boxes' prices rise point by point, and together the boxes sell
    // enough points to fill every skill.
    int sold = 0;
    for (const TradeBoxTable& box : DataBaseManager::TradeBoxes()) {
        sold += box.spMax;
        ASSERT_EQ(static_cast<int>(box.priceTableArr.size()), box.spMax);
        EXPECT_GT(box.priceTableArr.front(), 0);
        for (size_t n = 1; n < box.priceTableArr.size(); ++n) EXPECT_GE(box.priceTableArr[n], box.priceTableArr[n - 1]) << n;
    }
    EXPECT_EQ(sold, DataBaseManager::kSkillCount * 10);
    for (const std::string& grade : DataBaseManager::Values().GradeName) EXPECT_FALSE(grade.empty());
    // The shop: a bigger exchange never pays less gold per gem, and the bigger royal
    // offer of a kind gives more tickets than the smaller one.
    const ShopTable& shop = DataBaseManager::Shop();
    for (size_t k = 1; k < shop.changeGem.size(); ++k)
        EXPECT_GE(static_cast<double>(shop.changeGold[k]) / shop.changeGem[k],
                  static_cast<double>(shop.changeGold[k - 1]) / shop.changeGem[k - 1])
            << k;
    for (size_t a = 0; a < shop.royalType.size(); ++a)
        for (size_t b = 0; b < shop.royalType.size(); ++b)
            if (shop.royalType[a] + 3 == shop.royalType[b]) {
                EXPECT_GT(shop.targetTicket[b], shop.targetTicket[a]) << a;
            }
}

TEST_F(ShippedTables, NoTreasureChanceReachesCertaintyAtTheTopLevel) {
    for (const Treasure& t : DataBaseManager::Treasures()) {
        SCOPED_TRACE(t.name_ko);
        EXPECT_GE(t.gradeNum, 1);
        EXPECT_LE(t.gradeNum, 4);
        EXPECT_NE(t.powerStr.find('N'), std::string::npos) << "the power text shows the power";
        float top = t.powerNum + t.powerAddNum * 120.f;
        // A chance ("확률") must stay far from certain; a cut ("-N%") must leave
        // something of the time or fee it cuts.
        if (t.powerStr.find("확률") != std::string::npos) {
            EXPECT_LT(top, 50.f) << "a chance at level 120";
        }
        if (t.powerStr.find("-N%") != std::string::npos) {
            EXPECT_LT(top, 75.f) << "a cut at level 120";
        }
    }
    EXPECT_NE(DataBaseManager::Treasures()[11].powerStr.find('B'), std::string::npos);
}

}  // namespace
}  // namespace bs
