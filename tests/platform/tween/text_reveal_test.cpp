/*
 * Tests revealing a rich text one visible character at a time, where tags cost nothing and must
 * never be cut in half. The first tests compare counts and prefixes with tables of literal
 * strings. The scramble test cannot know which digits come up, so it strips the tags with a
 * separate walker and compares position by position. The last test covers the step from a progress
 * value to a character count.
 */
#include "platform/tween/text_reveal.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/random.h"

namespace eng {
namespace {

TEST(TextReveal, CountsVisibleCodePointsOnly) {
    struct Case { const char* text; int visible; };
    // A line break counts as a character: the fourth text has the 1, the break and the five of "(+
    // 5)", which makes 7.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"붕어빵", 3},
        {"<color=#FF0000>붕어</color>빵", 3},
        {"<size=40>1</size>\n<color=#BBDA4C>(+ 5)</color>", 7},
        {"3<5 <b", 6},         // a '<' that opens no tag is a character
        {"a<color=#FF0000", 15},  // an unclosed tag is plain text
        {"<b>굵게</b>", 2},
        {"<i>x</i>", 8},          // labels draw unknown tags as written
        {"<color=red>x", 12},     // and bad values
        {"<size=0>x", 9},
        {"<color=\"#FF000080\">x</color></size>", 1},  // quoted value; a stray closer is dropped
        {"\xE2\x82", 1},       // a cut-off UTF-8 sequence is one character
    };
    for (const Case& c : cases) EXPECT_EQ(TextReveal(c.text).VisibleCount(), c.visible) << c.text;
}

TEST(TextReveal, PrefixesKeepWholeTagsAndCloseWhatIsOpen) {
    struct Case { const char* text; int revealed; const char* expected; };
    // The rows for 2 and 3 show that a tag appears only with its first character, so no empty pair
    // is built at the border. In the nested text, two characters leave size open, and it is closed
    // after color, innermost first. A count past the end, such as 99, gives the whole text.
    const Case cases[] = {
        {"안녕<color=#FF0000>하세요</color>!", 0, ""},
        {"안녕<color=#FF0000>하세요</color>!", 1, "안"},
        {"안녕<color=#FF0000>하세요</color>!", 2, "안녕"},
        {"안녕<color=#FF0000>하세요</color>!", 3, "안녕<color=#FF0000>하</color>"},
        {"안녕<color=#FF0000>하세요</color>!", 5, "안녕<color=#FF0000>하세요</color>"},
        {"안녕<color=#FF0000>하세요</color>!", 6, "안녕<color=#FF0000>하세요</color>!"},
        {"안녕<color=#FF0000>하세요</color>!", 99, "안녕<color=#FF0000>하세요</color>!"},
        {"<size=40>A<color=#00FF00AA>B</color>C</size>", 2, "<size=40>A<color=#00FF00AA>B</color></size>"},
        {"<size=40>A<color=#00FF00AA>B</color>C</size>", 3, "<size=40>A<color=#00FF00AA>B</color>C</size>"},
        {"가\n나", 2, "가\n"},
        {"3<5", 2, "3<"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextReveal(c.text).Build(c.revealed), c.expected) << c.text << " @ " << c.revealed;
}

// The visible characters of a string, one per code point, tags dropped: a plain
// walk that knows nothing of TextReveal.
std::vector<std::string> Visible(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            // Takes anything longer than "<>" for a tag without looking at its name or value, so
            // this walk suits only texts whose tags are all real ones.
            if (close != std::string::npos && (close + 1 - i) > 2) { i = close + 1; continue; }
        }
        // The first byte of a UTF-8 sequence tells its length: 가 starts with 0xEA, which is at
        // least 0xE0 and below 0xF0, so three bytes are taken.
        size_t len = (static_cast<unsigned char>(s[i]) >= 0xF0) ? 4
                     : (static_cast<unsigned char>(s[i]) >= 0xE0) ? 3
                     : (static_cast<unsigned char>(s[i]) >= 0xC0) ? 2 : 1;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

TEST(TextReveal, ScrambledCharactersAreDigitsAfterTheFixedPrefixAndKeepTheLinesShape) {
    const std::string text = "<color=#DD413B> -12,345</color> <color=#BBDA4C>\n(+ 300) </color>";
    TextReveal reveal(text);
    const std::vector<std::string> final = Visible(text);
    // Stops the test if the two walks disagree, since the loop below uses positions in one as
    // positions in the other.
    ASSERT_EQ(static_cast<int>(final.size()), reveal.VisibleCount());
    Random rng(3);
    for (int revealed = 0; revealed < reveal.VisibleCount(); ++revealed) {
        SCOPED_TRACE(revealed);
        // The fixed and the rolling part always add up to the full count of 18, so the line never
        // changes length: with 2 revealed, " -" is fixed and 16 characters are handed to the
        // scramble.
        std::string built = reveal.Build(revealed, reveal.VisibleCount() - revealed, &rng);
        std::vector<std::string> shown = Visible(built);
        ASSERT_EQ(shown.size(), final.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            // Blanks and line breaks stay even in the rolling part, or words and lines would shift
            // on each roll. Signs are not spared: the comma in 12,345 becomes a digit too until it
            // is revealed.
            if (static_cast<int>(i) < revealed || final[i] == " " || final[i] == "\n") {
                EXPECT_EQ(shown[i], final[i]) << i;
            } else {
                // Makes sure the character is a single byte, so that looking at shown[i][0] judges
                // all of it.
                ASSERT_EQ(shown[i].size(), 1u) << i;
                EXPECT_TRUE(shown[i][0] >= '0' && shown[i][0] <= '9') << i << ": " << shown[i];
            }
        }
        // Tags stay in place around the rolling digits.
        EXPECT_EQ(built.rfind("<color=#DD413B> ", 0), 0u) << built;
    }
    // With everything revealed and nothing left to roll, the source must come back byte for byte,
    // tags included.
    EXPECT_EQ(reveal.Build(reveal.VisibleCount(), 0, &rng), text);
}

TEST(TextReveal, ProgressRevealsWholeCharactersAndOnlyTheEndShowsAll) {
    TextReveal reveal("가나다라");
    struct Case { float p; int revealed; };
    // The product is rounded down: 0.74 * 4 = 2.96 shows 2 characters and 0.99 * 4 = 3.96 shows 3,
    // so the last one waits for a progress of 1. Values outside 0 to 1 are clamped.
    const Case cases[] = {{0, 0}, {0.2f, 0}, {0.25f, 1}, {0.74f, 2}, {0.99f, 3}, {1, 4}, {1.3f, 4}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(reveal.RevealedAt(c.p), c.revealed) << c.p;
}

}  // namespace
}  // namespace eng
