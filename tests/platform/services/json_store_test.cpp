#include "platform/services/json_store.h"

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
    const char* name;
    const char* contents; // nullptr: no file
    JsonStatus status;
};

class JsonStoreStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(JsonStoreStatus, TellsMissingFromCorruptFromOk)
{
    TempDir dir;
    if (GetParam().contents != nullptr) {
        dir.Write("burnData.json", GetParam().contents);
    }
    const JsonLoadResult loaded = JsonStore(dir.path).LoadJson("burnData.json");
    EXPECT_EQ(loaded.status, GetParam().status);
    EXPECT_EQ(loaded.Ok(), loaded.error.empty()) << loaded.error;
}

INSTANTIATE_TEST_SUITE_P(Files, JsonStoreStatus,
                         ::testing::Values(StatusCase{"NoFile", nullptr, JsonStatus::Missing},
                                           StatusCase{"Object", "{\"matArr\": [true]}", JsonStatus::Ok},
                                           StatusCase{"Array", "[1, 2]", JsonStatus::Ok},
                                           StatusCase{"Empty", "", JsonStatus::Corrupt},
                                           StatusCase{"CutShort", "{\"matArr\": [tr", JsonStatus::Corrupt},
                                           StatusCase{"TrailingJunk", "{} {}", JsonStatus::Corrupt},
                                           StatusCase{"BadUtf8", "\"\xff\xfe\"", JsonStatus::Corrupt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonStore, ACorruptRecordIsKeptAsideAndLogged)
{
    TempDir dir;
    dir.Write("bankData.json", "{\"bankGold\": ");
    JsonStore store(dir.path);
    LogCapture log;

    ASSERT_EQ(store.LoadJson("bankData.json").status, JsonStatus::Corrupt);
    EXPECT_TRUE(store.KeepAsideCorrupt("bankData.json"));

    EXPECT_EQ(store.LoadJson("bankData.json").status, JsonStatus::Missing);
    EXPECT_EQ(dir.Read("bankData.json.corrupt"), "{\"bankGold\": ");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bankData.json.corrupt"), std::string::npos) << log.lines[0];
}

TEST(JsonStore, RefusesNamesThatLeaveTheDataFolder)
{
    TempDir dir;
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

    EXPECT_FALSE(blocked.SaveJson("skillData.json", {{"sp", 4}}));

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("skillData.json"), std::string::npos) << log.lines[0];
    EXPECT_EQ(store.LoadJson("skillData.json").json, nlohmann::json({{"sp", 3}}));
}

TEST(JsonStore, InvalidUtf8InAStringIsReplacedInsteadOfThrowing)
{
    TempDir dir;
    JsonStore store(dir.path);
    EXPECT_TRUE(store.SaveJson("x.json", {{"text", std::string("a\xff")}}));
    EXPECT_EQ(store.LoadJson("x.json").status, JsonStatus::Ok);
}

} // namespace
} // namespace eng
