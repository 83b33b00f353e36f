// A player's way through the skills as a --script: from the association's
// information booth to the skill screen, buying points in two trade boxes and
// spending them, then into a day with the buff panel showing them.

#include <sstream>

#include <gtest/gtest.h>

#include "harness/managers.h"
#include "app/script_runner.h"
#include "core/game_manager.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "skills/buff_check_manager.h"
#include "skills/skill_manager.h"
#include "skills/skill_screen.h"

namespace {

// Lines starting with # are remarks. Each print adds one line to the output, so the order of the
// six prints is the order of the expected text below. The waits let a page, a notice or the panel
// finish moving before the next step relies on it. Steps name nodes by full path, so renaming a
// node in a scene means changing it here too.
constexpr const char* kScript = R"(# to the information booth on the association's second page
tap AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn1
wait 1
drag AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/ShopBtn AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/GambleBtn
wait 1.5
drag AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/InfoBtn AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/ShopBtn
wait 1.5
tap AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/BtnImage/Info
# buy one point with gold and two with gems, in one confirmation
tap PopUpCanvas/PopUpParent2/SkillPopUp/PoolBar/SpBtn
tap PopUpCanvas/PopUpParent2/SpPopUp/BoxGroup/GoldBox/PlusBtn
tap PopUpCanvas/PopUpParent2/SpPopUp/BoxGroup/GemBox/PlusBtn
tap PopUpCanvas/PopUpParent2/SpPopUp/BoxGroup/GemBox/PlusBtn
print PopUpCanvas/PopUpParent2/SpPopUp/JudgePopUp/Rows/GemGroup/PriceText
tap PopUpCanvas/PopUpParent2/SpPopUp/JudgePopUp/OkBtn
print PopUpCanvas/PopUpParent2/SpPopUp/NoticePop/Text
wait 1.2
tap PopUpCanvas/PopUpParent2/SpPopUp/CloseBtn
# spend them
tap PopUpCanvas/PopUpParent2/SkillPopUp/SkillGroup/Skill0/UpBtn
tap PopUpCanvas/PopUpParent2/SkillPopUp/SkillGroup/Skill3/UpBtn
tap PopUpCanvas/PopUpParent2/SkillPopUp/SkillGroup/Skill3/UpBtn
print PopUpCanvas/PopUpParent2/SkillPopUp/PoolBar/PointText
print PopUpCanvas/PopUpParent2/SkillPopUp/SkillGroup/Skill3/PowerText
tap PopUpCanvas/PopUpParent2/SkillPopUp/CloseBtn
# open the day and look at the buff panel
tap AssoCanvas/PopUpParent/AssoPopUp/ExitBtn
tap BurnCanvas/BuffArea/BuffPanel/arrow
wait 0.6
print UserCanvas/TopBar/GoldText
print UserCanvas/TopBar/GemText
)";

TEST(SkillScript, APlayerBuysPointsAndSpendsThemThroughTheScreens) {
    test::Harness h;
    app::ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse(kScript, "skills.txt", &error)) << error;
    std::ostringstream out;
    // The script passes time only through this callback, so its waits run on the harness's frames.
    const int code = runner.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error);
    ASSERT_EQ(code, 0) << error;
    // The gem price is printed before OK is pressed, the notice after it. SP 0 shows that all
    // three bought points were spent, one on skill 0 and two on skill 3.
    EXPECT_EQ(out.str(),
              "25\n"                    // 10 + 15 gems for two points
              "SP 3 을 획득했습니다.\n"
              "SP 0\n"
              "보통 팬 기준 굽는 속도 +7.5%\n"
              "0\n"                     // 1,000 gold less the first gold point
              "5\n");                   // 30 gems less 25
    bs::SkillManager& skills = test::ManagerOf<bs::SkillManager>(h, "SkillManager");
    // The texts above could be right while the points behind them are not, so the manager and the
    // saved record are checked as well.
    EXPECT_EQ(skills.Skills().Points(0), 1);
    EXPECT_EQ(skills.Skills().Points(3), 2);
    EXPECT_EQ(h.ReadJson("skillData.json")["getSPArr"], nlohmann::json::array({1, 0, 0, 2, 0}));
    // gemSP counts the points bought with gems, here two; the gems left over are in the player's
    // file.
    EXPECT_EQ(h.ReadJson("skillData.json")["gemSP"], 2);
    EXPECT_EQ(h.ReadJson("playerData.json")["gem"], 5);
    EXPECT_TRUE(h.Node(bs::skillpath::kBuffPanel)->GetComponent<bs::BuffCheckManager>()->IsOpen);
}

}  // namespace
