#include "platform/fs/atomic_file.h"

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::TempDir;

TEST(AtomicFile, WritesReplaceTheWholeFileAndReadBackByteForByte)
{
    TempDir dir;
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(WriteFileAtomic(dir / "save.json", "a much longer first version of the file"));
    ASSERT_TRUE(WriteFileAtomic(dir / "save.json", binary));

    EXPECT_EQ(ReadFile(dir / "save.json"), binary);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.json"}) << "no temporary file may be left behind";
}

struct Interruption {
    const char* name;
    WriteFault fault;
};

class AtomicFileInterrupted : public ::testing::TestWithParam<Interruption> {};

TEST_P(AtomicFileInterrupted, LeavesThePreviousFileIntactAndNoTemporaryFile)
{
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomic(dir / "playerData.json", "{\"gold\": 100}"));

    std::string error;
    EXPECT_FALSE(WriteFileAtomic(dir / "playerData.json", "{\"gold\": 999999, \"gem\": 5}", &error, GetParam().fault));

    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.Read("playerData.json"), "{\"gold\": 100}");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"playerData.json"});
}

INSTANTIATE_TEST_SUITE_P(AtEveryStage, AtomicFileInterrupted,
                         ::testing::Values(Interruption{"BeforeAnyByte", {0, false}},
                                           Interruption{"HalfWay", {7, false}},
                                           Interruption{"BeforeRename", {WriteFault::kNever, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFile, InterruptedFirstWriteLeavesNoFileAtAll)
{
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomic(dir / "new.json", "12345", nullptr, {3, false}));
    EXPECT_TRUE(dir.Names().empty());
}

TEST(AtomicFile, ReportsFailuresInsteadOfThrowing)
{
    TempDir dir;
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(dir / "no-such-folder" / "x.json", "x", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(ReadFile(dir / "missing.json", &error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(ReadFile(dir.path, &error).has_value()) << "a folder is not a readable file";
    EXPECT_FALSE(error.empty());
}

TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierCopy)
{
    TempDir dir;
    dir.Write("prefs.json", "first");
    EXPECT_EQ(KeepAside(dir / "prefs.json"), dir / "prefs.json.corrupt");
    dir.Write("prefs.json", "second");
    EXPECT_EQ(KeepAside(dir / "prefs.json"), dir / "prefs.json.corrupt.2");

    EXPECT_EQ(dir.Read("prefs.json.corrupt"), "first");
    EXPECT_EQ(dir.Read("prefs.json.corrupt.2"), "second");
    EXPECT_FALSE(dir.Has("prefs.json"));

    std::string error;
    EXPECT_FALSE(KeepAside(dir / "prefs.json", ".corrupt", &error).has_value()) << "nothing left to move";
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace eng
