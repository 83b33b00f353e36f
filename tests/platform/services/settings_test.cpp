/*
 * Checks how settings are layered: built-in values at the bottom, then a defaults file that must
 * exist, then an optional user file. Most tests write small JSON files to a temp folder and pass
 * them to Settings::Load, while others call MergeText or Set on a Settings object directly. Bad
 * input has to come back as a failed result with a one-line message, and a rejected merge must
 * leave the object as it was. Unknown keys are no failure; they end up as warnings.
 */
#include "platform/services/settings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::TempDir;

// This is the real settings.json instead of a temp copy, so editing that file can make the next
// test fail.
const std::filesystem::path kShippedDefaults = std::filesystem::path(BS_SOURCE_ASSETS_DIR) / "settings.json";

TEST(Settings, TheShippedDefaultsLoadAndAgreeWithTheBuiltInOnes)
{
    std::string error;
    const std::optional<Settings> settings = Settings::Load(kShippedDefaults, {}, &error);
    ASSERT_TRUE(settings) << error;
    // Compares the whole set of values, so a key added on one side and forgotten on the other
    // fails too.
    EXPECT_EQ(settings->Values(), Settings().Values())
        << "assets/settings.json and the built-in defaults must name the same keys and values";
    EXPECT_EQ(settings->VersionUrl(), "") << "no version request by default";
    EXPECT_EQ(settings->AdPrimaryMode(), AdMode::Ready);
    EXPECT_EQ(settings->AdFallbackMode(), AdMode::Ready);
    EXPECT_FLOAT_EQ(settings->WindowScale(), 0.5f);
}

TEST(Settings, TheUserFileOverridesOnlyTheKeysItNames)
{
    TempDir dir;
    // Each key plays a part: storeUrl stands in this file alone, the next three are overridden by
    // the user file, and adFallbackMode and couponCode are in neither.
    dir.Write("defaults.json", R"({"storeUrl": "https://shop.example/bungeo", "windowScale": 0.5,
                                   "adPrimaryMode": "ready", "musicVolume": 1})");
    dir.Write("user.json", R"({"windowScale": 1, "adPrimaryMode": "noad", "musicVolume": 0.25})");

    std::string error;
    const std::optional<Settings> settings = Settings::Load(dir / "defaults.json", dir / "user.json", &error);
    ASSERT_TRUE(settings) << error;

    EXPECT_EQ(settings->StoreUrl(), "https://shop.example/bungeo");
    EXPECT_FLOAT_EQ(settings->WindowScale(), 1.0f);
    EXPECT_EQ(settings->AdPrimaryMode(), AdMode::NoAd);
    EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.25f);
    EXPECT_EQ(settings->AdFallbackMode(), AdMode::Ready) << "named in neither file: the built-in default";
    EXPECT_EQ(settings->CouponCode(), Settings().CouponCode());
}

TEST(Settings, AMissingUserFileIsFineButMissingDefaultsAreNot)
{
    TempDir dir;
    dir.Write("defaults.json", "{}");
    std::string error;
    EXPECT_TRUE(Settings::Load(dir / "defaults.json", dir / "nobody.json", &error)) << error;

    EXPECT_FALSE(Settings::Load(dir / "gone.json", {}, &error));
    EXPECT_NE(error.find("gone.json"), std::string::npos) << error;
}

TEST(Settings, ABadUserFileGivesOneLineNamingTheFileAndTheProblem)
{
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"{ \"windowScale\": }", "line 1, column 18"},
        {"{\n  \"storeUrl\": \"x\",\n}", "line 3"},
        {"", "syntax error"},
        {"[1, 2]", "one JSON object"},
        {"{\"windowScale\": \"big\"}", "\"windowScale\" must be a number from 0.1 to 4"},
        {"{\"windowScale\": 0}", "\"windowScale\""},
        {"{\"musicVolume\": 1.5}", "\"musicVolume\" must be a number from 0 to 1"},
        {"{\"adFallbackMode\": \"sometimes\"}", "\"adFallbackMode\" must be one of"},
        {"{\"storeUrl\": 5}", "\"storeUrl\" must be a text"},
    };
    TempDir dir;
    // An empty object is valid, so any failure in the loop must come from the user file, which is
    // rewritten for each case.
    dir.Write("defaults.json", "{}");
    for (const auto& c : cases) {
        dir.Write("user.json", c.text);
        std::string error;
        EXPECT_FALSE(Settings::Load(dir / "defaults.json", dir / "user.json", &error)) << c.text;
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the path.
        EXPECT_EQ(error.rfind((dir / "user.json").string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(Settings, AHostileUserFileIsRefusedWithOneLineInsteadOfCrashingOrHanging)
{
    TempDir dir;
    dir.Write("defaults.json", "{}");
    // Levels under an unknown key, which the settings keep (and copy): 100,000 fit
    // in the size cap; 150,000 are only seen by a merge of the text itself.
    dir.Write("deep.json", "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    // The text below is 300,007 bytes, over the cap of 262,144 that applies to files, so it goes
    // to MergeText directly to reach the depth check.
    Settings settings;
    std::string mergeError;
    EXPECT_FALSE(settings.MergeText("{\"x\": " + std::string(150000, '[') + std::string(150000, ']') + "}",
                                    "user.json", &mergeError));
    EXPECT_EQ(mergeError, "user.json: the settings file nests values more than 64 levels deep");
    // The value alone is 307,200 bytes, past the 262,144 of the cap, while the JSON itself is well
    // formed.
    dir.Write("big.json", "{\"storeUrl\": \"" + std::string(300 * 1024, 'a') + "\"}");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so code that
    // opened it like a plain file would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0644), 0);
    const struct {
        const char* file;
        const char* mentions;
    } cases[] = {
        {"deep.json", ": the settings file nests values more than 64 levels deep"},
        {"big.json", ": the settings file is larger than 256 KiB"},
        {"pipe.json", ": the settings file is not a regular file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Settings::Load(dir / "defaults.json", dir / c.file, &error)) << c.file;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(Settings, AFailedMergeChangesNothing)
{
    Settings settings;
    std::string error;
    // One good key beside one bad one: storeUrl has to keep its empty default although its own
    // value is valid, because sfxVolume spoils the whole merge.
    EXPECT_FALSE(settings.MergeText(R"({"storeUrl": "https://a.example", "sfxVolume": -1})", "user", &error));
    EXPECT_EQ(settings.StoreUrl(), "");
    EXPECT_FLOAT_EQ(settings.SfxVolume(), 1.0f);
}

TEST(Settings, UnknownKeysAreReportedWithoutTheirValues)
{
    Settings settings;
    std::string error;
    ASSERT_TRUE(settings.MergeText(R"({"couponCod": "SECRET-CODE", "couponCode": "OTHER-SECRET"})", "user.json",
                                   &error))
        << error;
    // Kept for the app to log once the log file is open.
    ASSERT_EQ(settings.Warnings().size(), 1u);
    EXPECT_NE(settings.Warnings()[0].find("couponCod"), std::string::npos);
    // Both secret values contain this word, so a single search covers the unknown key and the
    // known one.
    EXPECT_EQ(settings.Warnings()[0].find("SECRET"), std::string::npos) << "values never reach the log";
    EXPECT_EQ(settings.CouponCode(), "OTHER-SECRET");
}

TEST(Settings, TypedGettersFallBackToTheirDefaults)
{
    Settings settings;
    settings.Set("count", 3.9);
    settings.Set("flag", true);
    settings.Set("huge", 1e30);
    // The fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(settings.GetInt("count"), 3);
    // 1e30 is far beyond any int, and casting it would be undefined behaviour, so the caller's
    // default comes back.
    EXPECT_EQ(settings.GetInt("huge", -1), -1);
    // A bool does not pass for a number: true gives the default -1, not 1.
    EXPECT_EQ(settings.GetInt("flag", -1), -1);
    EXPECT_TRUE(settings.GetBool("flag"));
    EXPECT_EQ(settings.GetString("count", "none"), "none");
    EXPECT_FLOAT_EQ(settings.GetFloat("missing", 2.5f), 2.5f);
}

} // namespace
} // namespace eng
