// Rich-text markup: which tags style the text, and what is shown as written.

#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using eng::RichText;

/// "plain|run;run" where a run is "text[#RRGGBBAA][ sN][ b]".
std::string Describe(const RichText& t) {
    std::string out = t.plain + "|";
    for (size_t i = 0; i < t.spans.size(); ++i) {
        const auto& s = t.spans[i];
        if (i) out += ";";
        // Spans are half-open ranges into the plain text, with the tags already removed, so the
        // length is end minus begin.
        out += t.plain.substr(s.begin, s.end - s.begin);
        if (s.hasColor) {
            // Nine characters and the terminator fit. Adding 0.5 rounds to the nearest byte, so a
            // channel parsed from 80 prints as 80 even if the float falls slightly short of 128.
            char hex[16];
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", int(s.color.r * 255 + 0.5f), int(s.color.g * 255 + 0.5f),
                          int(s.color.b * 255 + 0.5f), int(s.color.a * 255 + 0.5f));
            out += hex;
        }
        // Size 0 means that no size tag applies to the run, so nothing is printed for it.
        if (s.size) out += " s" + std::to_string(s.size);
        if (s.bold) out += " b";
    }
    return out;
}

struct Case {
    const char* raw;
    const char* expected;
};

TEST(RichText, TagsStyleTheirRunsAndEverythingElseIsShownAsWritten) {
    // A closing tag returns to the enclosing style: in the nested size case the text in the inner
    // tag gets 33 and the x after it goes back to 45. Empty input gives empty text and no runs,
    // hence the lone bar.
    const Case cases[] = {
        {"붕어빵", "붕어빵|붕어빵"},
        {"", "|"},
        {"<color=#FFCA47>3개</color>", "3개|3개#FFCA47FF"},
        {"<color=#ff000080>반</color>투명", "반투명|반#FF000080;투명"},
        {"<color=\"#00FF00\">q</color>", "q|q#00FF00FF"},
        // Nesting: the innermost colour wins, sizes and colours stack independently.
        {"a<color=#FF0000>b<color=#0000FF>c</color>d</color>e", "abcde|a;b#FF0000FF;c#0000FFFF;d#FF0000FF;e"},
        {"<size=50>v.1 <color=#7F7796>업데이트</color></size>\n",
         "v.1 업데이트\n|v.1  s50;업데이트#7F7796FF s50;\n"},
        {"<size=45><size=33>(1/5)</size>x</size>", "(1/5)x|(1/5) s33;x s45"},
        {"<b>굵게</b> 보통", "굵게 보통|굵게 b; 보통"},
        // A tag left open runs to the end; a closer with nothing open is dropped.
        {"<color=#DD413B> -500", " -500| -500#DD413BFF"},
        {"</size>1. 게임 최적화", "1. 게임 최적화|1. 게임 최적화"},
        {"x</color></b>y", "xy|xy"},
        // Not tags: shown as written.
        {"<color=red>x</color>", "<color=red>x|<color=red>x"},
        {"<color=#12345>x", "<color=#12345>x|<color=#12345>x"},
        {"<color=FF0000>x", "<color=FF0000>x|<color=FF0000>x"},
        {"<size=abc>x</size>", "<size=abc>x|<size=abc>x"},
        {"<size=0>x", "<size=0>x|<size=0>x"},
        {"<i>기울임</i>", "<i>기울임</i>|<i>기울임</i>"},
        {"a < b <size=20>c</size>", "a < b c|a < b ;c s20"},
        {"<3 >_<", "<3 >_<|<3 >_<"},
        {"끝<", "끝<|끝<"},
        // Same style on both sides of tags: one run.
        {"<color=#FFFFFF>a</color><color=#FFFFFF>b</color>", "ab|ab#FFFFFFFF"},
    };
    // One object serves the whole table, so parsing has to replace the earlier text and runs;
    // leftovers would show up in the next description.
    RichText t;
    for (const Case& c : cases) {
        eng::ParseRichText(c.raw, t);
        EXPECT_EQ(Describe(t), c.expected) << "raw: " << c.raw;
    }
}

TEST(RichText, StripKeepsOnlyWhatIsRead) {
    // Spaces and line breaks outside the tags survive, and so do those inside a styled run.
    EXPECT_EQ(eng::StripRichText("보석 or 금화\n <size=33>(3/5)</size>"), "보석 or 금화\n (3/5)");
    EXPECT_EQ(eng::StripRichText("<color=#f39814> 운명 </color>"), " 운명 ");
}

TEST(RichText, HexColoursTakeSixOrEightDigits) {
    struct HexCase {
        const char* text;
        bool ok;
        eng::Color color;
    };
    // The hash is optional. Six digits give an opaque colour, and eight zeros are a valid, fully
    // transparent one, so the return value and not the colour tells success from failure.
    const HexCase cases[] = {
        {"#F39814", true, eng::Color::FromBytes(0xF3, 0x98, 0x14)},
        {"6427b4", true, eng::Color::FromBytes(0x64, 0x27, 0xB4)},
        {"#00000000", true, eng::Color::FromBytes(0, 0, 0, 0)},
        {"#FFF", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"#1234567", false, {}},
    };
    for (const HexCase& c : cases) {
        // A starting colour that none of the valid cases produces, so a failed parse that writes
        // to its output is noticed.
        eng::Color out{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_EQ(eng::ParseHexColor(c.text, out), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(out, c.color) << c.text;
        else
            EXPECT_EQ(out, (eng::Color{0.5f, 0.5f, 0.5f, 0.5f})) << "untouched on failure: " << c.text;
    }
}

}  // namespace
