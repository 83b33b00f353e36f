// The README's encyclopedia script (docs/scripts/encyclopedia.txt) played against
// the real game as `--script` plays it: each tab and a profile opened, their texts
// checked by the script's own expect steps. Its pictures are not saved here.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "harness/harness.h"
#include "platform/engine.h"

namespace {

std::string ScriptWithoutPictures() {
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../docs/scripts/encyclopedia.txt");
    EXPECT_TRUE(in.good()) << "docs/scripts/encyclopedia.txt is missing";
    std::string text, line;
    while (std::getline(in, line))
        if (line.rfind("screenshot ", 0) != 0) text += line + "\n";
    return text;
}

TEST(EncyclopediaScript, EachTabAndAProfileShowWhatTheReadmeSays) {
    test::Harness::Options o;
    o.start = false;
    o.clock = {2026, 12, 24, 9, 0, 0};
    test::Harness h(o);
    h.WriteDataFile("guestData.json", R"({"likeArr": [100, 47.9, 12]})");
    h.Start();
    h.Engine().SetDrawEveryFrame(false);

    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.Parse(ScriptWithoutPictures(), "encyclopedia.txt", &error)) << error;
    std::ostringstream out;
    ASSERT_EQ(r.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error), 0) << error;
}

}  // namespace
