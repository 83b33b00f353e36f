/*
 * Covers the JSON record files from plain saving and loading up to recovery after damage. LoadJson
 * only reports a file as ok, missing or corrupt, while LoadRecord acts on that: it tries the file,
 * then its .bak copy, and sets unusable ones aside under a .corrupt name. A record that could be
 * neither read nor set aside is closed to later saves, so that its bytes survive. What happened
 * reaches the outside twice, as log lines and as notices collected with Take(), and the tests
 * count both, because repeated failures must not flood either. Each test works in its own TempDir.
 */
#include "platform/services/json_store.h"

#include <ctime>
#include <fstream>

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::LogCapture;
using testing::TempDir;

TEST(JsonStore, SavesPrettyPrintedAndLoadsTheSameRecord)
{
    TempDir dir;
    JsonStore store(dir.path);
    const nlohmann::json record = {{"gold", -50}, {"likeArr", {0.5, 1.0}}, {"name", "팥"}};

    ASSERT_TRUE(store.SaveJson("playerData.json", record));
    const JsonLoadResult loaded = store.LoadJson("playerData.json");

    EXPECT_EQ(loaded.status, JsonStatus::Ok);
    EXPECT_EQ(loaded.json, record);
    EXPECT_TRUE(store.Exists("playerData.json"));
    EXPECT_EQ(dir.Read("playerData.json"),
              "{\n    \"gold\": -50,\n    \"likeArr\": [\n        0.5,\n        1.0\n    ],\n"
              "    \"name\": \"팥\"\n}\n");
}

struct StatusCase {
    // Becomes the end of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* contents; // nullptr: no file
    JsonStatus status;
};

class JsonStoreStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(JsonStoreStatus, TellsMissingFromCorruptFromOk)
{
    TempDir dir;
    // A null pointer and "" are different cases: no file is Missing, but an empty file is Corrupt.
    if (GetParam().contents != nullptr) {
        dir.Write("burnData.json", GetParam().contents);
    }
    const JsonLoadResult loaded = JsonStore(dir.path).LoadJson("burnData.json");
    EXPECT_EQ(loaded.status, GetParam().status);
    // An error text is present exactly when the status is not Ok, so a missing file has one too.
    EXPECT_EQ(loaded.Ok(), loaded.error.empty()) << loaded.error;
}

// Any JSON value counts as Ok at this level, the array included; whether it suits a record is for
// LoadRecord's check. "{} {}" is corrupt because a complete value must be all there is in the
// file.
INSTANTIATE_TEST_SUITE_P(Files, JsonStoreStatus,
                         ::testing::Values(StatusCase{"NoFile", nullptr, JsonStatus::Missing},
                                           StatusCase{"Object", "{\"matArr\": [true]}", JsonStatus::Ok},
                                           StatusCase{"Array", "[1, 2]", JsonStatus::Ok},
                                           StatusCase{"Empty", "", JsonStatus::Corrupt},
                                           StatusCase{"CutShort", "{\"matArr\": [tr", JsonStatus::Corrupt},
                                           StatusCase{"TrailingJunk", "{} {}", JsonStatus::Corrupt},
                                           StatusCase{"BadUtf8", "\"\xff\xfe\"", JsonStatus::Corrupt},
                                           StatusCase{"NestedTooDeep", "{\"x\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                                                                       "[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]"
                                                                       "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
                                                      JsonStatus::Corrupt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonStore, ACorruptRecordIsKeptAsideAndLogged)
{
    TempDir dir;
    dir.Write("bankData.json", "{\"bankGold\": ");
    JsonStore store(dir.path);
    LogCapture log;

    ASSERT_EQ(store.LoadJson("bankData.json").status, JsonStatus::Corrupt);
    // Loading alone leaves the corrupt file where it is and logs nothing. This call moves it away,
    // which is why the next load finds it missing and the log holds one line.
    EXPECT_TRUE(store.KeepAsideCorrupt("bankData.json"));

    EXPECT_EQ(store.LoadJson("bankData.json").status, JsonStatus::Missing);
    EXPECT_EQ(dir.Read("bankData.json.corrupt"), "{\"bankGold\": ");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bankData.json.corrupt"), std::string::npos) << log.lines[0];
}

TEST(JsonStore, RefusesNamesThatLeaveTheDataFolder)
{
    TempDir dir;
    // The store gets a folder one level down, so a file escaping through "../" would land in
    // `dir`, where Names() shows it.
    std::filesystem::create_directory(dir / "data");
    JsonStore store(dir / "data");
    LogCapture log;

    for (const char* name : {"", ".", "..", "../escape.json", "sub/x.json", "/tmp/x.json"}) {
        EXPECT_FALSE(store.SaveJson(name, 1)) << name;
        EXPECT_EQ(store.LoadJson(name).status, JsonStatus::Missing) << name;
        EXPECT_FALSE(store.Exists(name)) << name;
        EXPECT_FALSE(store.KeepAsideCorrupt(name)) << name;
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"data"});
    EXPECT_TRUE(std::filesystem::is_empty(dir / "data"));
    // Six names, each refused by SaveJson and by KeepAsideCorrupt, make 12 lines; LoadJson and
    // Exists refuse silently.
    EXPECT_EQ(log.lines.size(), 12u) << "each refused save and keep-aside says so once";
}

TEST(JsonStore, AFailedSaveLogsOneLineAndKeepsTheOldFile)
{
    TempDir dir;
    JsonStore store(dir.path);
    ASSERT_TRUE(store.SaveJson("skillData.json", {{"sp", 3}}));
    // A data folder that has gone missing makes the write fail.
    JsonStore blocked(dir / "missing-folder");
    LogCapture log;

    // The store does not create its missing folder on a save; it returns false and names the
    // record in the log.
    EXPECT_FALSE(blocked.SaveJson("skillData.json", {{"sp", 4}}));

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("skillData.json"), std::string::npos) << log.lines[0];
    EXPECT_EQ(store.LoadJson("skillData.json").json, nlohmann::json({{"sp", 3}}));
}

TEST(JsonStore, InvalidUtf8InAStringIsReplacedInsteadOfThrowing)
{
    TempDir dir;
    JsonStore store(dir.path);
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump() throws on it by default.
    // Replacing it costs one character instead of the whole save, and the file stays loadable.
    EXPECT_TRUE(store.SaveJson("x.json", {{"text", std::string("a\xff")}}));
    EXPECT_EQ(store.LoadJson("x.json").status, JsonStatus::Ok);
}

TEST(JsonStore, NestingIsCappedBeforeTheParserSeesIt)
{
    // The brackets are balanced, so depth is the sole reason to refuse this text.
    const std::string deep = std::string(150000, '[') + std::string(150000, ']');
    EXPECT_TRUE(JsonNestsDeeperThan(deep));
    std::string error;
    EXPECT_FALSE(ParseJsonText("{\"x\": " + deep + "}", &error));
    EXPECT_NE(error.find("nested more than 64 levels"), std::string::npos) << error;
    // Exactly the cap is fine, and brackets inside strings do not count.
    EXPECT_TRUE(ParseJsonText(std::string(64, '[') + std::string(64, ']'), &error));
    // The string holds 100 brackets, an escaped quote and a brace. The depth scan must not take
    // the escaped quote for the end of the string.
    EXPECT_TRUE(ParseJsonText("{\"a\": \"" + std::string(100, '[') + "\\\"{\"}", &error)) << error;
}

// Files before a load, as (name, contents); nullptr: no such file.
struct RecoveryCase {
    const char* name;
    const char* file;
    const char* backup;
    RecordSource source;
    int gold;                        // what the record holds (Fresh: none)
    // Compared with Names() as an ordered list, so the rows give the names alphabetically.
    std::vector<std::string> after;  // the folder afterwards
    const char* logMentions;         // "": nothing logged
};

class JsonStoreRecovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(JsonStoreRecovery, UsesTheFileElseItsBackupElseStartsAfresh)
{
    const RecoveryCase& c = GetParam();
    TempDir dir;
    if (c.file != nullptr) {
        dir.Write("playerData.json", c.file);
    }
    if (c.backup != nullptr) {
        dir.Write("playerData.json.bak", c.backup);
    }
    JsonStore store(dir.path);
    LogCapture log;
    // The caller's own check: here, a record must hold a number of gold.
    const RecordLoad loaded = store.LoadRecord("playerData.json", [](const nlohmann::json& j, std::string* why) {
        // contains() has to come before the lookup, because operator[] on a const object must not
        // be used with an absent key. The text put into `why` turns up in the log in brackets, as
        // "(no gold)".
        if (j.is_object() && j.contains("gold") && j["gold"].is_number_integer()) {
            return true;
        }
        *why = "no gold";
        return false;
    });

    EXPECT_EQ(loaded.source, c.source);
    if (c.source == RecordSource::File || c.source == RecordSource::Backup) {
        EXPECT_EQ(loaded.json["gold"], c.gold);
    }
    EXPECT_EQ(dir.Names(), c.after);
    if (*c.logMentions == '\0') {
        EXPECT_TRUE(log.lines.empty()) << log.All();
    } else {
        // One line tells the whole story of a load, even when both the file and its backup were
        // bad.
        ASSERT_EQ(log.lines.size(), 1u) << log.All();
        EXPECT_NE(log.lines[0].find(c.logMentions), std::string::npos) << log.lines[0];
    }
    const std::vector<FileNotice> notices = store.Notices().Take();
    // The player is told only if something was restored or lost. Missing gives no notice here.
    if (c.source == RecordSource::File || c.source == RecordSource::Missing) {
        EXPECT_TRUE(notices.empty());
    } else {
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, c.source == RecordSource::Backup ? FileNotice::Kind::RestoredFromBackup
                                                                    : FileNotice::Kind::StartedAfresh);
        EXPECT_EQ(notices[0].name, "playerData.json");
    }
    // The backup stays in place as well, so the folder holds two equal copies after a restore.
    if (c.source == RecordSource::Backup) {
        EXPECT_EQ(dir.Read("playerData.json"), c.backup) << "the backup is written back as the file";
    }
}

// A file that parses but fails the caller's check is treated like broken JSON: "lots" as gold
// sends the load to the backup. In BothBroken the backup "[]" is valid JSON, so its reason is "no
// gold" and not a parse error. An empty file without a backup is broken, not missing, and is kept
// aside too.
INSTANTIATE_TEST_SUITE_P(
    Files, JsonStoreRecovery,
    ::testing::Values(
        RecoveryCase{"Good", "{\"gold\": 5}", "{\"gold\": 4}", RecordSource::File, 5,
                     {"playerData.json", "playerData.json.bak"}, ""},
        RecoveryCase{"BrokenWithGoodBackup", "{\"gold\": 5", "{\"gold\": 4}", RecordSource::Backup, 4,
                     {"playerData.json", "playerData.json.bak", "playerData.json.corrupt"},
                     "playerData.json could not be read (not valid JSON); kept it as playerData.json.corrupt; "
                     "restored it from playerData.json.bak"},
        RecoveryCase{"RefusedByTheReaderWithGoodBackup", "{\"gold\": \"lots\"}", "{\"gold\": 4}",
                     RecordSource::Backup, 4, {"playerData.json", "playerData.json.bak", "playerData.json.corrupt"},
                     "(no gold)"},
        RecoveryCase{"MissingWithGoodBackup", nullptr, "{\"gold\": 4}", RecordSource::Backup, 4,
                     {"playerData.json", "playerData.json.bak"}, "playerData.json is missing; restored it"},
        RecoveryCase{"BothBroken", "{\"gold\": 5", "[]", RecordSource::Fresh, 0,
                     {"playerData.json.bak.corrupt", "playerData.json.corrupt"},
                     "its backup could not be used either (no gold), kept it as playerData.json.bak.corrupt and "
                     "started a new record"},
        RecoveryCase{"BrokenWithoutBackup", "", nullptr, RecordSource::Fresh, 0, {"playerData.json.corrupt"},
                     "kept it as playerData.json.corrupt and started a new record"},
        RecoveryCase{"MissingWithBrokenBackup", nullptr, "{", RecordSource::Fresh, 0,
                     {"playerData.json.bak.corrupt"}, "playerData.json is missing; its backup could not be used"},
        // Whether that is news (a first start, or a record the key says was saved) is
        // for the caller to say.
        RecoveryCase{"NeitherThere", nullptr, nullptr, RecordSource::Missing, 0, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonStore, ARecordThatCouldNotBeKeptAsideIsNeverOverwritten)
{
    TempDir dir;
    dir.Write("playerData.json", "the only copy, unreadable");
    // Every name the bad file could be kept under is taken: the numbered ones and
    // the dated ones of the next few seconds.
    for (int n = 1; n <= 1000; ++n) {
        std::ofstream(dir / ("playerData.json.corrupt" + (n == 1 ? "" : "." + std::to_string(n))));
    }
    const std::time_t now = std::time(nullptr);
    // The store picks its own time stamp during the load, so the names for this second and the
    // next three are taken, 100 for each. The stamp is in local time and must match the store's
    // format to the letter, or the store would find a free name.
    for (std::time_t t = now; t <= now + 3; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        for (int n = 1; n <= 100; ++n) {
            std::ofstream(dir / ("playerData.json.corrupt-" + std::string(stamp) +
                                 (n == 1 ? "" : "-" + std::to_string(n))));
        }
    }
    JsonStore store(dir.path);
    LogCapture log;
    const RecordLoad loaded =
        store.LoadRecord("playerData.json", [](const nlohmann::json&, std::string*) { return true; });
    EXPECT_EQ(loaded.source, RecordSource::Fresh);

    // Saving here would destroy the only copy of the old record, so it is refused each time the
    // caller tries.
    EXPECT_FALSE(store.SaveJson("playerData.json", {{"gold", 1000}}));
    EXPECT_FALSE(store.SaveJson("playerData.json", {{"gold", 1001}}));
    EXPECT_EQ(dir.Read("playerData.json"), "the only copy, unreadable");
    // One line comes from the load and one from the first refused save; the second refusal adds
    // neither a line nor a notice.
    ASSERT_EQ(log.lines.size(), 2u) << log.All();
    EXPECT_NE(log.lines[0].find("nor kept aside"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("not saved: playerData.json"), std::string::npos) << log.lines[1];
    std::vector<FileNotice> notices = store.Notices().Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].kind, FileNotice::Kind::SaveFailed);
    // The block applies to the one record, not to the store.
    EXPECT_TRUE(store.SaveJson("skillData.json", {{"sp", 1}})) << "other records still save";
}

TEST(JsonStore, ASaveThatFailsSaysSoOnceUntilSavingWorksAgain)
{
    TempDir dir;
    JsonStore store(dir.path);
    ASSERT_TRUE(store.SaveJson("bankData.json", {{"bankGold", 1}}));
    LogCapture log;
    // From here on writes fail as they would on a full disk, until the fault is cleared with
    // nullopt.
    store.SetWriteFault(WriteFault{0, false});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(store.SaveJson("bankData.json", {{"bankGold", 2 + i}}));
    }
    // Take() also empties the list, so the count at the end covers just the later failure.
    EXPECT_EQ(store.Notices().Take().size(), 1u);
    store.SetWriteFault(std::nullopt);
    // A save that works ends the silence: it logs that saving is back, and the next failure is
    // reported as a new one.
    EXPECT_TRUE(store.SaveJson("bankData.json", {{"bankGold", 9}}));
    store.SetWriteFault(WriteFault{0, false});
    EXPECT_FALSE(store.SaveJson("bankData.json", {{"bankGold", 10}}));

    // Five saves after the fault was first set give three lines: the first failure, the recovery
    // and the new failure. The second and third failures in a row say nothing.
    ASSERT_EQ(log.lines.size(), 3u) << log.All();
    EXPECT_NE(log.lines[0].find("could not save bankData.json: "), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("No space left on device"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("bankData.json is saved again"), std::string::npos) << log.lines[1];
    EXPECT_EQ(store.Notices().Take().size(), 1u) << "a new failure after a good save is told again";
    // The failed save of 10 left the file with the last good value, 9.
    EXPECT_EQ(store.LoadJson("bankData.json").json, nlohmann::json({{"bankGold", 9}}));
}

} // namespace
} // namespace eng
