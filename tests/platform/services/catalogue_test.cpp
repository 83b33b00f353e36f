/*
 * Parses translation files in the PO format and checks the lookups made on them, first on the
 * Catalogue alone and then through the language in use and the labels on screen. Korean text is
 * the key throughout: a lookup either gives the translation or nothing, and on nothing the Korean
 * stays visible. One sample text, kPo, feeds most tests, so a change to an entry there can alter
 * results in several of them. The language in use is shared by the whole process, which is why the
 * tests that set it go through a fixture that puts Korean back.
 */
#include "platform/services/catalogue.h"

#include <gtest/gtest.h>

#include "platform/services/language.h"
#include "platform/ui/label.h"

namespace eng {
namespace {

// A raw string, so \n and \" reach the parser as a backslash and a letter or quote, and the parser
// has to resolve them itself. The entry with the empty msgid is the PO header, not a text to
// translate.
constexpr const char* kPo = R"po(# a translator's note
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#: src/options_screen.cpp
msgid "설정"
msgstr "Settings"

msgctxt "filling"
msgid "팥"
msgstr "Red bean"

msgctxt "skill"
msgid "팥"
msgstr "Bean power"

msgid "치즈"
msgstr "Cheese"

msgctxt "guest"
msgid "치즈"
msgstr "Ginger"

msgctxt "guest"
msgid "{0}의 추억"
msgstr "{0}'s keepsake"

msgid "{0}개"
msgid_plural "{0}개"
msgstr[0] "{0} pastry"
msgstr[1] "{0} pastries"

msgid "{0}개 남음"
msgstr "{0} left"

msgid "{0} 붕어빵 {1}개 주세요"
msgid_plural "{0} 붕어빵 {1}개 주세요"
msgstr[0] "One {0} pastry, please"
msgstr[1] "{1} {0} pastries, please"

msgid "골드 {0} → {1}"
msgstr "Gold {0} → {1}"

msgid "두 줄\n"
"이어서"
msgstr "Two lines\n"
"and \"more\""

msgid "아직 못 옮김"
msgstr ""
)po";

Catalogue Read(const char* text) {
    Catalogue c;
    std::string error;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a Catalogue.
    EXPECT_TRUE(c.Parse(text, &error)) << error;
    return c;
}

TEST(Catalogue, FindsTextsByContextPlacesAndPlurals) {
    Catalogue c = Read(kPo);
    struct Case {
        const char* context;
        const char* korean;
        // nullopt means that no translation was found, which is different from a translation that
        // happens to equal the Korean.
        std::optional<std::string> shown;
    };
    // For "치즈 붕어빵 1개 주세요" the entry's places catch "치즈" and "1". The first whole number caught is
    // 1, so msgstr[0] is taken, and "치즈" is looked up in turn as "Cheese": "One Cheese pastry,
    // please". For "1,200개" the count is 1200, so the plural form is taken, but the number is put
    // in as it was written, comma included. 0 takes the plural form as well.
    const Case cases[] = {
        {"", "설정", "Settings"},
        {"filling", "팥", "Red bean"},
        {"skill", "팥", "Bean power"},
        {"", "팥", std::nullopt},                    // a context-only text has no plain entry
        {"guest", "치즈", "Ginger"},
        {"guest", "치즈의 추억", "Ginger's keepsake"},  // caught in the entry's context
        {"guest", "설정", "Settings"},                // no entry in the context: the plain one
        {"", "치즈의 추억", std::nullopt},
        {"", "1개", "1 pastry"},
        {"", "3개", "3 pastries"},
        {"", "1,200개", "1,200 pastries"},
        {"", "0개", "0 pastries"},
        {"", "5개 남음", "5 left"},                  // the entry saying more of the text wins
        {"", "치즈 붕어빵 1개 주세요", "One Cheese pastry, please"},  // a caught name is translated too
        {"", "치즈 붕어빵 2개 주세요", "2 Cheese pastries, please"},
        {"", "고구마 붕어빵 2개 주세요", "2 고구마 pastries, please"},  // an unknown name stays
        {"", "골드 1,000 → 2,500", "Gold 1,000 → 2,500"},
        {"", "두 줄\n이어서", "Two lines\nand \"more\""},
        {"", "아직 못 옮김", std::nullopt},          // not translated yet: stays Korean
        {"", "", std::nullopt},
        {"", "개", std::nullopt},                    // a place catches at least one letter
        {"", "설정 ", std::nullopt},
        // A rich-text block with no entry of its own is read run by run, its tags,
        // breaks, spaces and item numbers kept.
        {"", "<size=50> 설정\n</size>\n1. 3개\n<color=#808080> 5개 남음</color>", "<size=50> Settings\n</size>\n1. 3 pastries\n<color=#808080> 5 left</color>"},
        {"", "<b>2%</b>\n", "<b>2%</b>\n"},                  // no words: as it is
        {"", "설정\n아직 못 옮김", std::nullopt},           // one run untranslated: the block stays Korean
        {"", "<b>고구마 붕어빵 2개 주세요</b>", std::nullopt},  // nor half English
        {"", "<size=40 설정", std::nullopt},                  // a tag left open
    };
    for (const Case& k : cases) EXPECT_EQ(c.Find(k.context, k.korean), k.shown) << k.korean;
}

// Each row is the smallest text that shows one mistake, paired with the complete message, so that
// a translator is led to the right line.
TEST(Catalogue, RefusesABrokenFileWithItsLine) {
    struct Case {
        const char* po;
        const char* error;
    };
    const Case cases[] = {
        {"msgid \"가\"\n", "line 1: msgid without a msgstr"},
        {"msgid \"가\nmsgstr \"A\"\n", "line 1: the closing quote is missing"},
        {"msgid \"가\"\nmsgstr \"A\" x\n", "line 2: something follows the closing quote"},
        {"msgid \"가\"\nmsgstr A\n", "line 2: a text in double quotes was expected"},
        {"msgid \"가\"\nmsgstr \"\\q\"\n", "line 2: unknown escape \\q"},
        {"msgstr \"A\"\n", "line 1: msgstr without a msgid"},
        {"\"A\"\n", "line 1: a continued text with nothing before it"},
        {"msgid \"가\"\nmsgtxt \"A\"\n", "line 2: unknown keyword 'msgtxt'"},
        {"msgid \"가\"\nmsgstr \"A\"\nmsgstr \"B\"\n", "line 3: a second msgstr for one msgid"},
        {"msgid \"가\"\nmsgstr \"A\"\n\nmsgid \"가\"\nmsgstr \"B\"\n",
         "line 4: the msgid is there twice (first on line 1); give one a msgctxt"},
        {"msgid \"{0}개\"\nmsgid_plural \"{0}개\"\nmsgstr[0] \"{0} one\"\n",
         "line 1: a plural entry needs msgstr[0] and msgstr[1]"},
        {"msgid \"{0}개\"\nmsgid_plural \"{0}개\"\nmsgstr[1] \"x\"\n",
         "line 3: plural forms must come in order from msgstr[0]"},
        {"msgid \"가\"\nmsgstr[0] \"A\"\n", "line 2: msgstr[n] belongs to an entry with msgid_plural"},
        {"msgid \"{0}개\"\nmsgstr \"{1} left\"\n", "line 1: the msgstr uses {1}, which the msgid does not have"},
        {"msgid \"{x}개\"\nmsgstr \"x\"\n", "line 1: a '{' in the msgid is not a place like {0}"},
        {"msgid \"{0}{1}\"\nmsgstr \"{0}\"\n", "line 1: two places need some text between them"},
        {"msgid \"\xff\"\nmsgstr \"A\"\n", "line 1: the text is not UTF-8"},
        {"msgctxt \"a\"\n", "line 1: msgctxt without a msgid"},
    };
    for (const Case& k : cases) {
        // Starts from a filled catalogue on purpose. Parse must drop what was there before,
        // otherwise a failed reload would leave a mix of old and new texts.
        Catalogue c = Read(kPo);
        std::string error;
        EXPECT_FALSE(c.Parse(k.po, &error)) << k.po;
        EXPECT_EQ(error, k.error) << k.po;
        EXPECT_TRUE(c.Empty()) << "a broken file keeps nothing: " << k.po;
        EXPECT_EQ(c.Find("", "설정"), std::nullopt);
    }
}

TEST(Catalogue, ReadsWindowsLineEndsAndObsoleteEntries) {
    // The lines marked #~ are retired entries and are skipped, so one entry remains. Its text goes
    // on over a second line, "Set" and "tings", and a carriage return kept from either line would
    // break the comparison.
    Catalogue c = Read("#~ msgid \"old\"\r\n#~ msgstr \"gone\"\r\nmsgid \"설정\"\r\nmsgstr \"Set\"\r\n\"tings\"\r\n");
    EXPECT_EQ(c.Find("", "설정"), "Settings");
    EXPECT_EQ(c.Entries().size(), 1u);
}

TEST(Catalogue, CountsTheFirstWholeNumberCaught) {
    using V = std::vector<std::string>;
    // Catches that are not whole numbers are passed over, so a name in front of the number does no
    // harm. Commas may group digits, as in "12,500", but not lead, as in ",5", and "1.5" is not
    // whole. With no number at all there is no count.
    EXPECT_EQ(Catalogue::CountOf(V{"치즈", "1"}), 1);
    EXPECT_EQ(Catalogue::CountOf(V{"12,500"}), 12500);
    EXPECT_EQ(Catalogue::CountOf(V{"-1"}), -1);
    EXPECT_EQ(Catalogue::CountOf(V{"1.5", "x"}), std::nullopt);
    EXPECT_EQ(Catalogue::CountOf(V{",5"}), std::nullopt);
}

// Puts a language in use for one test and Korean back afterwards.
class LanguageInUse : public ::testing::Test {
protected:
    // An ASSERT in a helper leaves only the helper, so after a text that does not parse the test
    // goes on, with the language unchanged and the failure recorded.
    void Use(const char* po) {
        auto c = std::make_shared<Catalogue>();
        std::string error;
        ASSERT_TRUE(c->Parse(po, &error)) << error;
        language::Use("en", c);
    }
    // Runs even when a test stops at a fatal assertion. Without it the English catalogue would
    // stay in use for whatever test comes next in the same process.
    void TearDown() override { language::Use(language::kKorean, nullptr); }
};

TEST_F(LanguageInUse, ALabelShowsTheTranslationAndTakesItAgainWhenTheLanguageChanges) {
    Label before;
    // Set while Korean is in use. The label has to keep the Korean source and not just the shown
    // text, or it could not follow a later change of language.
    before.SetText("설정");
    Use(kPo);
    EXPECT_EQ(before.GetText(), "Settings") << "a label set earlier changes at once";
    Label after;
    after.SetText("3개");
    EXPECT_EQ(after.Text(), "3 pastries");
    EXPECT_EQ(after.Source(), "3개");
    Label ctx;
    // The context decides between the two entries for this word: "skill" gives "Bean power",
    // "filling" would give "Red bean", and without one there is no entry at all.
    ctx.SetContext("skill");
    ctx.SetText("팥");
    EXPECT_EQ(ctx.GetText(), "Bean power");
    // No label is touched after this line, so the Korean must come back from the stored source,
    // through GetText and PlainText alike.
    language::Use(language::kKorean, nullptr);
    EXPECT_EQ(before.GetText(), "설정");
    EXPECT_EQ(after.PlainText(), "3개");
    EXPECT_EQ(ctx.GetText(), "팥");
}

TEST_F(LanguageInUse, KoreanShowsTheTextAsSetWithoutACatalogue) {
    // Holds only if every earlier test in the process has put Korean back.
    EXPECT_TRUE(language::Korean());
    EXPECT_EQ(language::Text("설정"), "설정");
    Use(kPo);
    EXPECT_FALSE(language::Korean());
    EXPECT_TRUE(language::Latin());
    EXPECT_EQ(language::Text("설정"), "Settings");
    // Text falls back to its argument where the catalogue has no entry, so a gap in the
    // translation shows Korean and not an empty string.
    EXPECT_EQ(language::Text("없는 말"), "없는 말");
}

}  // namespace
}  // namespace eng
