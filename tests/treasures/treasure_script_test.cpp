// The README's treasure script (docs/scripts/treasures.txt) played against the real
// game as `--script` plays it: a gold ten-draw with enough gold, the show opened and
// closed, and a treasure upgraded. Its pictures are not saved here.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "core/game_manager.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "treasures/treasure_manager.h"

namespace {

std::string ScriptWithoutPictures() {
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../docs/scripts/treasures.txt");
    EXPECT_TRUE(in.good()) << "docs/scripts/treasures.txt is missing";
    std::string text, line;
    while (std::getline(in, line))
        if (line.rfind("screenshot ", 0) != 0) text += line + "\n";
    return text;
}

TEST(TreasureScript, ATenDrawItsShowAndAnUpgradeRunAsTheReadmeSays) {
    test::Harness::Options o;
    o.seed = 3;
    test::Harness h(o);
    h.Engine().SetDrawEveryFrame(false);
    bs::GameManager& gm = test::Game(h);
    gm.AddGold(50000 - gm.goldP());

    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.Parse(ScriptWithoutPictures(), "treasures.txt", &error)) << error;
    std::ostringstream out;
    ASSERT_EQ(r.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error), 0) << error;
    EXPECT_EQ(out.str(), "45,000\n10\nLv. 2\n") << "price of ten, mileage after them, the upgraded level";
    EXPECT_EQ(gm.goldP(), 50000 - 45000 - 25);
    EXPECT_EQ(::test::TreasureMgr()->Level(8), 2);
    EXPECT_EQ(h.ReadJson("treasureData.json")["lvArr"][8], 2);
}

}  // namespace
