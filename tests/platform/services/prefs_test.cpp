/*
 * Covers typed key-value preferences, first in memory and then in prefs.json. FilePrefs loads in
 * its constructor and writes only in Save(), so the tests build a second object on the same folder
 * to stand for a restart. A file that cannot be used as a whole is moved aside, and the values
 * come from the backup of the previous save or start empty. Such events go to the log and, if one
 * was passed in, to a FileNotices list.
 */
#include "platform/services/prefs.h"

#include <cmath>

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::LogCapture;
using testing::TempDir;

TEST(MemoryPrefs, AKeyAnswersOnlyToTheTypeItHolds)
{
    MemoryPrefs prefs;
    prefs.SetInt("OpenDay", 3);
    prefs.SetFloat("AdTimer", 120.5f);
    prefs.SetString("Name", "붕어빵");

    EXPECT_EQ(prefs.GetInt("OpenDay", -1), 3);
    // A key of another type answers with the caller's default, without converting: 3 is not
    // returned as 3.0. Without a default the answer could not be told from a stored value.
    EXPECT_EQ(prefs.GetFloat("OpenDay", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("OpenDay", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("AdTimer"), 120.5f);
    EXPECT_EQ(prefs.GetInt("AdTimer", -1), -1);
    EXPECT_EQ(prefs.GetString("Name"), "붕어빵");
    EXPECT_EQ(prefs.GetInt("Name", 7), 7);
    EXPECT_EQ(prefs.GetInt("Missing", 9), 9);

    prefs.SetFloat("OpenDay", 2.0f);
    EXPECT_EQ(prefs.GetInt("OpenDay", -1), -1) << "setting another type replaces the value";
    EXPECT_EQ(prefs.GetFloat("OpenDay"), 2.0f);
}

TEST(MemoryPrefs, DeleteKeyAndDeleteAllRemoveValues)
{
    MemoryPrefs prefs;
    prefs.SetInt("DontSee", 1);
    prefs.SetInt("DontMon", 12);
    prefs.DeleteKey("DontSee");
    // Deleting an absent key is allowed and changes nothing.
    prefs.DeleteKey("NeverThere");
    EXPECT_FALSE(prefs.HasKey("DontSee"));
    EXPECT_TRUE(prefs.HasKey("DontMon"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("DontMon"));
}

TEST(FilePrefs, ValuesSurviveARestartWithTheirTypes)
{
    TempDir dir;
    {
        FilePrefs prefs(dir.path);
        prefs.SetInt("FirstPlaying", 1);
        // The smallest int has to be spelt this way, because 2147483648 does not fit an int before
        // the minus sign is applied.
        prefs.SetInt("Negative", -2147483647 - 1);
        prefs.SetFloat("AdTimer", 0.1f);
        prefs.SetFloat("OutTime", 3600.0f); // a whole number must stay a float
        prefs.SetString("Greeting", "어서 오세요\n\"손님\"");
        prefs.SetInt("Deleted", 5);
        prefs.DeleteKey("Deleted");
        ASSERT_TRUE(prefs.Save());
    }
    FilePrefs again(dir.path);
    EXPECT_EQ(again.GetInt("FirstPlaying"), 1);
    EXPECT_EQ(again.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("AdTimer"), 0.1f);
    EXPECT_EQ(again.GetFloat("OutTime"), 3600.0f);
    EXPECT_EQ(again.GetInt("OutTime", -1), -1);
    EXPECT_EQ(again.GetString("Greeting"), "어서 오세요\n\"손님\"");
    EXPECT_FALSE(again.HasKey("Deleted"));
    // Widened to double, 0.1f would print as 0.10000000149011612; the short form must still read
    // back as the same float.
    EXPECT_NE(dir.Read("prefs.json").find("\"AdTimer\": 0.1"), std::string::npos)
        << "floats are written in their shortest form:\n" << dir.Read("prefs.json");
}

TEST(FilePrefs, ChangesAreOnlyDurableAfterSave)
{
    TempDir dir;
    {
        FilePrefs prefs(dir.path);
        prefs.SetInt("Saved", 1);
        prefs.Save();
        // The destructor does not save, so this value goes away with the object.
        prefs.SetInt("NotSaved", 1);
    }
    FilePrefs again(dir.path);
    EXPECT_TRUE(again.HasKey("Saved"));
    EXPECT_FALSE(again.HasKey("NotSaved"));
}

TEST(FilePrefs, NonFiniteFloatsAreDroppedNotTurnedIntoACorruptFile)
{
    TempDir dir;
    {
        FilePrefs prefs(dir.path);
        // JSON has no way to write NaN, and nlohmann would put null in its place. The key is left
        // out instead, and the next load finds nothing to complain about.
        prefs.SetFloat("Broken", std::nanf(""));
        prefs.SetInt("Kept", 4);
        prefs.Save();
    }
    LogCapture log;
    FilePrefs again(dir.path);
    EXPECT_FALSE(again.HasKey("Broken"));
    EXPECT_EQ(again.GetInt("Kept"), 4);
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

class FilePrefsUnreadable : public ::testing::TestWithParam<const char*> {};

// Well-formed, but nested deeper than any file of ours may be.
const char* DeeplyNested()
{
    // Static, because the returned pointer is stored as a test parameter and read long after this
    // function has returned. The 100 arrays lie within two objects, which makes 102 levels against
    // a cap of 64.
    static const std::string text =
        "{\"strings\": {\"x\": " + std::string(100, '[') + std::string(100, ']') + "}}";
    return text.c_str();
}

TEST_P(FilePrefsUnreadable, IsKeptAsideAndThePrefsStartEmpty)
{
    TempDir dir;
    dir.Write("prefs.json", GetParam());
    LogCapture log;

    FilePrefs prefs(dir.path);

    // One bad entry rejects the whole file; nothing is picked out of the remains.
    EXPECT_TRUE(prefs.Values().empty());
    EXPECT_EQ(dir.Read("prefs.json.corrupt"), GetParam()) << "the unreadable bytes are kept";
    EXPECT_FALSE(dir.Has("prefs.json"));
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("prefs.json.corrupt"), std::string::npos) << log.lines[0];

    // The bad file has been moved away, so saving under the usual name works again at once.
    prefs.SetInt("FirstPlaying", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePrefs(dir.path).GetInt("FirstPlaying"), 1);
}

// The rows cover broken JSON, a wrong outer type, an unknown section and values of the wrong type.
// Whole numbers must fit an int: 2147483648 is one more than the largest and is refused, not cut
// down.
INSTANTIATE_TEST_SUITE_P(Contents, FilePrefsUnreadable,
                         ::testing::Values("", "{\"ints\": {\"a\": 1}", "[1, 2]", "{\"ints\": {\"a\": \"one\"}}",
                                           "{\"ints\": {\"a\": 1.5}}", "{\"ints\": {\"a\": 99999999999}}",
                                           "{\"strings\": {\"a\": 3}}", "{\"ints\": []}", "{\"colours\": {}}",
                                           // Past the signed 64-bit range and one that would wrap to -1.
                                           "{\"ints\": {\"OpenDay\": 9223372036854775808}}",
                                           "{\"ints\": {\"OpenDay\": 18446744073709551615}}",
                                           "{\"ints\": {\"OpenDay\": 2147483648}}",
                                           DeeplyNested()));

TEST(FilePrefs, AnUnreadableFileComesBackFromTheBackupWithANotice)
{
    TempDir dir;
    FileNotices notices;
    {
        FilePrefs prefs(dir.path, &notices);
        prefs.SetInt("TutorialEnd", 1);
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("OpenDay", 9);
        // The second save turns the first file into prefs.json.bak, which holds TutorialEnd but
        // not yet OpenDay.
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_TRUE(notices.Take().empty());
    dir.Write("prefs.json", "{\"ints\": {\"OpenDay\": 1");
    LogCapture log;

    FilePrefs prefs(dir.path, &notices);

    EXPECT_EQ(prefs.LoadedFrom(), RecordSource::Backup);
    EXPECT_EQ(prefs.GetInt("TutorialEnd"), 1) << "the first-run keys are back";
    EXPECT_FALSE(prefs.HasKey("OpenDay")) << "the backup is one save behind";
    EXPECT_TRUE(dir.Has("prefs.json.corrupt"));
    // A new object without the notices list reads the restored file, so the recovery does not
    // depend on the first object saving.
    EXPECT_EQ(FilePrefs(dir.path).GetInt("TutorialEnd"), 1) << "written back as prefs.json";
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].find("restored it from prefs.json.bak"), std::string::npos) << log.lines[0];
    const std::vector<FileNotice> told = notices.Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, FileNotice::Kind::RestoredFromBackup);
    EXPECT_EQ(told[0].name, "prefs.json");

    // Both unreadable: empty preferences, and the player is told that too.
    dir.Write("prefs.json", "x");
    dir.Write("prefs.json.bak", "y");
    FilePrefs fresh(dir.path, &notices);
    EXPECT_TRUE(fresh.Values().empty());
    // One notice covers both bad files, as the load is a single event for the player.
    ASSERT_EQ(notices.Take().size(), 1u);
    // A first start has neither file, and nothing to tell.
    TempDir empty;
    FilePrefs first(empty.path, &notices);
    // With neither file present FilePrefs reports Fresh, where a JsonStore record in the same
    // state reports Missing.
    EXPECT_EQ(first.LoadedFrom(), RecordSource::Fresh);
    EXPECT_TRUE(notices.Take().empty());
}

TEST(FilePrefs, AFailedSaveIsReportedAndKeepsTheValues)
{
    TempDir dir;
    const std::filesystem::path dataDir = dir / "data";
    std::filesystem::create_directory(dataDir);
    FilePrefs prefs(dataDir);
    // Removed only after loading, so the constructor succeeds and the later saves have no folder
    // to write to.
    std::filesystem::remove(dataDir);
    LogCapture log;

    prefs.SetInt("IsBGM", 0);
    EXPECT_FALSE(prefs.Save());

    prefs.SetInt("IsSFX", 0);
    EXPECT_FALSE(prefs.Save());

    EXPECT_EQ(log.lines.size(), 1u) << "said once: " << log.All();
    // A failed save must leave the values marked as unsaved, or the later Save() might see nothing
    // to write.
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_EQ(prefs.GetInt("IsBGM", 1), 0);
    std::filesystem::create_directory(dataDir);
    EXPECT_TRUE(prefs.Save()) << "the next save writes what the failed one could not";
    // The stored 0 differs from the default 1, so a lost key would show.
    EXPECT_EQ(FilePrefs(dataDir).GetInt("IsBGM", 1), 0);
}

} // namespace
} // namespace eng
