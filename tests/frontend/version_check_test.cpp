// What the published version text means for the title, and the update list's
// own table format.

#include <gtest/gtest.h>

#include "frontend/patch_notes.h"
#include "frontend/update_list.h"
#include "frontend/version_check.h"
#include "platform/services/http.h"

namespace {

using bs::VersionVerdict;

// Each row feeds JudgeVersion a hand-built download result and the running version 1.5.0, so no
// network is involved. The latest field is the published text once trimmed, in its own spelling:
// "1.5" stays "1.5" and is not padded to "1.5.0". It is filled for Current as well as
// UpdateAvailable, and empty for Unknown.
TEST(VersionCheck, OnlyAWellFormedNewerVersionMeansAnUpdate) {
    struct Case {
        eng::HttpResult download;
        VersionVerdict verdict;
        const char* latest;
    };
    const Case cases[] = {
        {{true, 200, "1.6.0", {}}, VersionVerdict::UpdateAvailable, "1.6.0"},
        {{true, 200, "1.5.1\n", {}}, VersionVerdict::UpdateAvailable, "1.5.1"},
        {{true, 200, "1.10", {}}, VersionVerdict::UpdateAvailable, "1.10"},  // numbers, not text: 10 > 5
        {{true, 200, "1.5.0", {}}, VersionVerdict::Current, "1.5.0"},
        {{true, 200, "1.5.0\r\n", {}}, VersionVerdict::Current, "1.5.0"},  // the file's own line break
        {{true, 200, "\xEF\xBB\xBF 1.5 ", {}}, VersionVerdict::Current, "1.5"},
        {{true, 200, "1.4.9", {}}, VersionVerdict::Current, "1.4.9"},  // the server is behind us
        // A failed download used to compare its empty text and announce an update.
        {{false, 0, "", "Could not resolve host"}, VersionVerdict::Unknown, ""},
        {{false, 404, "<html>Not Found</html>", "the server answered with status 404"}, VersionVerdict::Unknown, ""},
        {{true, 200, "", {}}, VersionVerdict::Unknown, ""},
        {{true, 200, "<html><body>maintenance</body></html>", {}}, VersionVerdict::Unknown, ""},
        {{true, 200, "v1.6.0", {}}, VersionVerdict::Unknown, ""},
        {{true, 200, "1..6", {}}, VersionVerdict::Unknown, ""},
        {{true, 200, "1.6.0-beta", {}}, VersionVerdict::Unknown, ""},
        {{true, 200, "1.2.3.4.5", {}}, VersionVerdict::Unknown, ""},
        {{true, 200, "99999999999.0", {}}, VersionVerdict::Unknown, ""},
        {{true, 200, std::string(100, '9'), {}}, VersionVerdict::Unknown, ""},
    };
    for (const Case& c : cases) {
        // The EXPECT checks let the loop carry on after a failure, so this trace is what tells
        // which row failed.
        SCOPED_TRACE(c.download.body + " / " + c.download.error);
        bs::VersionCheck check = bs::JudgeVersion("1.5.0", c.download);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.latest, c.latest);
        if (c.verdict == VersionVerdict::Unknown) {
            EXPECT_FALSE(check.why.empty()) << "a line for the log";
            EXPECT_EQ(check.why.find("maintenance"), std::string::npos) << "the body is not echoed";
        }
    }
}

TEST(UpdateList, RowsKeepFileOrderAndSkipShortLines) {
    // After the header come five rows and a blank line. The row with only two commas has no note
    // field and is dropped, as is the blank line, which leaves four.
    const std::string text =
        "Version,Index,Tag,Inform\n"
        "1.4.9,1,신규,새 속재료\r\n"
        "1.4.9,2,기타,쉼표, 그리고 더\n"
        "1.4.8,x,밸런스,숫자가 아닌 번호\n"
        "1.4.8,3,짧은 줄\n"
        "1.4.9,3,기타,다시 1.4.9\n"
        "\n";
    auto rows = bs::ParseUpdateList(text);
    // ASSERT rather than EXPECT, because the lines below index up to rows[2] and a shorter result
    // must stop the test here.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Inform, "새 속재료") << "a CRLF table reads the same";
    EXPECT_EQ(rows[1].Inform, "쉼표, 그리고 더") << "commas past the third belong to the note";
    // The "x" in the number column reads as 0 and the row is kept.
    EXPECT_EQ(rows[2].Index, 0);
    // Each version is listed once, where it first appears: 1.4.9 comes from rows 0, 1 and 3 but
    // takes one place, ahead of 1.4.8.
    EXPECT_EQ(bs::UpdateListVersions(rows), (std::vector<std::string>{"1.4.9", "1.4.8"}));

    std::string shown = bs::UpdateListText(rows, "1.4.9");
    // Position 0 means the text opens with the heading.
    EXPECT_EQ(shown.find(std::string(bs::versionFront) + "1.4.9 업데이트"), 0u);
    EXPECT_LT(shown.find("새 속재료"), shown.find("다시 1.4.9")) << "file order, Index is not used";
    EXPECT_EQ(shown.find("숫자가 아닌"), std::string::npos);
    // A version with no rows gives an empty text, not a heading with nothing under it.
    EXPECT_EQ(bs::UpdateListText(rows, "9.9.9"), "");
    EXPECT_TRUE(bs::ParseUpdateList("").empty());
}

TEST(PatchNotes, SixteenTextsAndNothingOutsideThem) {
    for (int v = 0; v < bs::patch::kCount; ++v) {
        auto text = bs::patch::Text(v, "1.5.0");
        // Stops the test before the next line dereferences an empty result.
        ASSERT_TRUE(text) << v;
        EXPECT_NE(text->find("v." + bs::patch::VersionOf(v, "1.5.0") + " 업데이트"), std::string::npos) << v;
    }
    // Index 0 follows the version passed in, so 2.0.1 must show up in its heading.
    EXPECT_NE(bs::patch::Text(0, "2.0.1")->find("v.2.0.1 업데이트"), std::string::npos) << "the app's own version";
    EXPECT_EQ(bs::patch::VersionOf(1, "1.5.0"), "1.4.9");
    EXPECT_EQ(bs::patch::VersionOf(15, "1.5.0"), "1.1.0");
    // -1 and 16 sit just outside the valid range 0 to 15. A seventeenth text would make 16 valid,
    // so this list and the size below change with the count.
    for (int v : {-1, 16, 1000}) EXPECT_FALSE(bs::patch::Text(v, "1.5.0")) << v;
    EXPECT_EQ(bs::patch::Options("1.5.0").size(), 16u);
}

}  // namespace
