// A player's way through the lottery as a --script: from the association's lottery
// booth to the confirmation, bought for gems, the card scratched away with drags
// of the mouse, the prize paid, and the booth sold out.

#include <sstream>

#include <gtest/gtest.h>

#include "harness/managers.h"
#include "app/script_runner.h"
#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "day/association.h"
#include "harness/harness.h"
#include "harness/settlement.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "treasures/lottery_manager.h"

namespace {

// Plays a whole lottery purchase from script text alone, with the taps and drags a player would
// make. Three drags move the carousel one facility at a time, with a wait after each for it to
// settle. The seven rubbing rows lie at most 60 units apart and alternate in direction; the single
// tap after them is the touch that starts the reveal, since the cleared share is tested when a
// touch begins. The C++ part then checks what the script cannot know, the prize of the random
// card.
constexpr const char* kScript = R"(# the lottery booth, the carousel's fourth facility
tap AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn1
wait 1
drag AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/ShopBtn AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/GambleBtn
wait 1.5
drag AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/InfoBtn AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/ShopBtn
wait 1.5
drag AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/LottoBtn AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/InfoBtn
wait 1.5
expect AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/SpeechBubble/Text 인생은 한방이지!
tap AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/BtnImage/Lotto
expect PopUpCanvas/PopUpParent3/JudgePopUp/LottoArea/GemText 10
tap PopUpCanvas/PopUpParent3/JudgePopUp/YesBtn
expect UserCanvas/TopBar/GemText 20
expect-shown PopUpCanvas/PopUpParent2/LottoTicket
# rub the silver away, row by row
drag-at 120 740 960 740
drag-at 960 800 120 800
drag-at 120 860 960 860
drag-at 960 920 120 920
drag-at 120 980 960 980
drag-at 960 1040 120 1040
drag-at 120 1090 960 1090
tap-at 540 900
wait-until PopUpCanvas/PopUpParent2/LottoTicket hidden 3
print UserCanvas/TopBar/GemText
)";

TEST(LotteryScript, APlayerBuysACardAndScratchesItWithTheMouse) {
    test::Harness h;
    app::ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse(kScript, "lottery.txt", &error)) << error;
    std::ostringstream out;
    // The script moves time only through this callback, so its waits run on harness frames.
    const int code = runner.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error);
    ASSERT_EQ(code, 0) << error << "\n" << out.str();

    const bs::LottoManager& lotto = test::ManagerOf<bs::LottoManager>(h, "LottoManager");
    // The rank is still readable after the card is paid, and it is the index into the prize table.
    const int prize = bs::DataBaseManager::Values().lottoReward[static_cast<size_t>(lotto.CardRank())];
    // The script has already seen 20 gems left after the purchase, so anything above that is the
    // prize.
    EXPECT_EQ(test::Game(h).gemP(), 20 + prize);
    // The script's last print writes the balance on the top bar, so the label is compared as well
    // as the wallet.
    EXPECT_NE(out.str().find(std::to_string(20 + prize)), std::string::npos) << out.str();
    EXPECT_EQ(h.ReadJson("playerData.json")["gem"], 20 + prize);
    EXPECT_TRUE(lotto.Lottery().SoldOut());
    EXPECT_FALSE(test::Association(h.Scene())->lottoHitBox->Interactable()) << "the booth is sold out";
}

}  // namespace
