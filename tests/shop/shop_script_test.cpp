// A player's way through the shop as a --script: the daily bonus, one rewarded
// video and a royal offer, each through its tab.

#include <sstream>

#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "core/game_manager.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "platform/engine.h"

namespace {

constexpr const char* kScript = R"(# open the day, then the shop from the top bar
tap AssoCanvas/PopUpParent/AssoPopUp/ExitBtn
tap UserCanvas/TopBar/ShopBtn
# the daily bonus
wait 0.6
tap PopUpCanvas/PopUpParent2/ShopPopUp/TabGroup/TabBtn2
tap PopUpCanvas/PopUpParent2/ShopPopUp/Scroll2/DailyBonusBtn
print UserCanvas/TopBar/GoldText
print UserCanvas/TopBar/GemText
expect-shown PopUpCanvas/PopUpParent2/ShopPopUp/Scroll2/DailyBonusBtn/DontBox
# one rewarded video
wait 0.6
tap PopUpCanvas/PopUpParent2/ShopPopUp/TabGroup/TabBtn3
expect PopUpCanvas/PopUpParent2/ShopPopUp/Scroll3/ADBtn/Text "보석 or 금화\n <size=33>(10/10)</size>"
tap PopUpCanvas/PopUpParent2/ShopPopUp/Scroll3/ADBtn
wait-text PopUpCanvas/PopUpParent2/ShopPopUp/Scroll3/ADBtn/Text 04:58 3
# a gold-draw ticket for royal gold
wait 0.6
tap PopUpCanvas/PopUpParent2/ShopPopUp/TabGroup/TabBtn4
tap PopUpCanvas/PopUpParent2/ShopPopUp/Scroll4/LoyalGroup/LoyalBtn1
print PopUpCanvas/PopUpParent2/LoyalPopUp/LoyalText
print PopUpCanvas/PopUpParent2/LoyalPopUp/TicketText
tap PopUpCanvas/PopUpParent2/LoyalPopUp/YesBtn
print PopUpCanvas/PopUpParent4/NoticePopUp/Text
print UserCanvas/TopBar/GoldTicketText
print UserCanvas/TopBar/LoyalText
expect-shown PopUpCanvas/PopUpParent2/ShopPopUp/Scroll4/LoyalGroup/LoyalBtn1/SoldOut
)";

TEST(ShopScript, APlayerTakesTheBonusWatchesAnAdAndBuysARoyalOffer) {
    test::Harness h;
    bs::GameManager& gm = test::Game(h);
    gm.AddRoyalGold(100);  // exchanged at the bank earlier
    app::ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse(kScript, "shop.txt", &error)) << error;
    std::ostringstream out;
    const int code = runner.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error);
    ASSERT_EQ(code, 0) << error;
    EXPECT_EQ(out.str(),
              "1,500\n"  // 1,000 and the bonus
              "40\n"
              "40\n"     // the gold-draw ticket's price and count
              "1\n"
              "구매가 완료되었습니다.\n"
              "1\n"
              "60\n");
    // The video paid one reward on top of the bonus, and the day's count went down.
    EXPECT_GT(gm.goldP() + gm.gemP(), 1500 + 40);
    EXPECT_EQ(gm.Stall().ads.Left(), 9);
    EXPECT_EQ(h.ReadJson("playerData.json")["goldTicket"], 1);
    EXPECT_EQ(h.ReadJson("playerData.json")["loyalBuyArr"][1], 1);
}

}  // namespace
