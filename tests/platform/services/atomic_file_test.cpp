/*
 * Drives the atomic file functions against real entries in a fresh temporary folder for each test,
 * and judges them by what is on disk afterwards as well as by the returned result. Faults passed
 * to WriteFileAtomic stop a save at a chosen stage, so the tests can show that the previous file
 * and its backup survive. Other tests put pipes, sockets, links, folders and devices where a file
 * is expected. Two rules run through them: a failure comes back as a result with an error text,
 * and no temporary file stays behind.
 */
#include "platform/fs/atomic_file.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace eng {
namespace {

using testing::RunWithoutRootRights;
using testing::TempDir;

TEST(AtomicFile, WritesReplaceTheWholeFileAndReadBackByteForByte)
{
    TempDir dir;
    // The explicit length 5 is needed because the bytes contain a NUL: built from the bare
    // literal, the string would end after "a". The \xff byte is not valid UTF-8 and the last byte
    // is a newline, so a conversion of text or line ends on either path would show up.
    const std::string binary("a\0b\xff\n", 5);
    // The first version is longer than the 5 bytes that follow, so a write that went over the old
    // file without cutting it would leave a tail of the old text.
    ASSERT_TRUE(WriteFileAtomic(dir / "save.json", "a much longer first version of the file"));
    ASSERT_TRUE(WriteFileAtomic(dir / "save.json", binary));

    EXPECT_EQ(ReadFile(dir / "save.json"), binary);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.json"}) << "no temporary file may be left behind";
}

// One stage at which a save is broken off. The name becomes the suffix of the test's name, so it
// may hold only letters, digits and underscores and must differ from the others.
struct Interruption {
    const char* name;
    WriteFault fault;
};

class AtomicFileInterrupted : public ::testing::TestWithParam<Interruption> {};

// The old content is 13 bytes and the new one 26, so a cut after 7 bytes falls inside the new
// content, and any mix of the two differs from the expected text. The listing of the folder shows
// that the partly written temporary file was removed on the failing path too.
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

// The first number of a fault is how many bytes get written before the failure. With kNever every
// byte is written, and the flag then makes the save fail just before the rename, the last moment
// at which the old file is still in place.
INSTANTIATE_TEST_SUITE_P(AtEveryStage, AtomicFileInterrupted,
                         ::testing::Values(Interruption{"BeforeAnyByte", {0, false}},
                                           Interruption{"HalfWay", {7, false}},
                                           Interruption{"BeforeRename", {WriteFault::kNever, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no earlier file to fall back on, a write cut after 3 of its 5 bytes must leave the folder
// empty, not a short new.json. The null error pointer also shows that a caller may decline the
// error text.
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
    // The folder in the middle of the path does not exist and is not created for the caller. The
    // error has to name the path, because the text is all a log or a message would have to go on.
    EXPECT_FALSE(WriteFileAtomic(dir / "no-such-folder" / "x.json", "x", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(ReadFile(dir / "missing.json", &error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    error.clear();
    // A folder can be opened for reading on POSIX systems although its bytes cannot be read, so
    // success at opening is not enough to call the read a success.
    EXPECT_FALSE(ReadFile(dir.path, &error).has_value()) << "a folder is not a readable file";
    EXPECT_FALSE(error.empty());
}

TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierCopy)
{
    TempDir dir;
    dir.Write("prefs.json", "first");
    // KeepAside moves the file and returns the new path. The first copy gets the bare suffix and
    // the numbering starts at 2, so the second call gives prefs.json.corrupt.2.
    EXPECT_EQ(KeepAside(dir / "prefs.json"), dir / "prefs.json.corrupt");
    dir.Write("prefs.json", "second");
    EXPECT_EQ(KeepAside(dir / "prefs.json"), dir / "prefs.json.corrupt.2");

    EXPECT_EQ(dir.Read("prefs.json.corrupt"), "first");
    EXPECT_EQ(dir.Read("prefs.json.corrupt.2"), "second");
    EXPECT_FALSE(dir.Has("prefs.json"));

    std::string error;
    // Both copies were moves, so prefs.json is gone by now and a third call has no source. It
    // gives back an empty result and an error.
    EXPECT_FALSE(KeepAside(dir / "prefs.json", ".corrupt", &error).has_value()) << "nothing left to move";
    EXPECT_FALSE(error.empty());
}

TEST(AtomicFile, EverySaveKeepsTheFileItReplacesAsTheBackup)
{
    TempDir dir;
    // The default-built fault lets the save run through; KeepBackup::Yes is what makes the
    // replaced file survive as playerData.json.bak.
    const auto save = [&](const std::string& bytes) {
        return WriteFileAtomic(dir / "playerData.json", bytes, nullptr, {}, KeepBackup::Yes);
    };
    ASSERT_TRUE(save("one"));
    EXPECT_FALSE(dir.Has("playerData.json.bak")) << "nothing to keep at the first save";
    ASSERT_TRUE(save("two"));
    ASSERT_TRUE(save("three"));
    EXPECT_EQ(dir.Read("playerData.json"), "three");
    // There is one backup, a single step behind: saving "three" moved "two" into it, and "one" is
    // gone.
    EXPECT_EQ(dir.Read("playerData.json.bak"), "two");

    // A save that fails at any stage leaves both as they were.
    for (const WriteFault fault : {WriteFault{0, false}, WriteFault{2, false}, WriteFault{WriteFault::kNever, true}}) {
        // The backup is checked along with the file because a save that renewed the backup first
        // and then failed would leave "three" in both and lose "two". The cuts come before the
        // first byte, after 2 of the 4 bytes, and before the rename.
        EXPECT_FALSE(WriteFileAtomic(dir / "playerData.json", "four", nullptr, fault, KeepBackup::Yes));
        EXPECT_EQ(dir.Read("playerData.json"), "three");
        EXPECT_EQ(dir.Read("playerData.json.bak"), "two");
    }
    // The vectors are compared in order, so this also relies on Names() listing playerData.json
    // ahead of its backup.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"playerData.json", "playerData.json.bak"}));

    // Without a file (kept aside after a bad read) the backup stays as it is.
    std::filesystem::remove(dir / "playerData.json");
    // No current file exists to become the backup here, and the old backup may be the last good
    // copy, so this save must neither delete nor replace it.
    ASSERT_TRUE(save("five"));
    EXPECT_EQ(dir.Read("playerData.json.bak"), "two");
}

TEST(AtomicFile, ReadsOnlyRegularFilesOfBoundedSize)
{
    TempDir dir;
    dir.Write("ok.json", "12345");
    dir.Write("big.json", std::string(2000, 'x'));
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0644), 0);
    // The link is followed to a device that yields bytes without end, so a read that waited for
    // the end of the file would never finish.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    std::filesystem::create_directory(dir / "folder.json");
    struct Case {
        const char* name;
        ReadStatus status;
        const char* mentions;
    };
    // Only the first row spells out Case. It fixes the element type of the list, and the plain
    // braces after it are converted to that type.
    for (const Case c : {Case{"ok.json", ReadStatus::Ok, ""}, {"missing.json", ReadStatus::Missing, "missing.json"},
                         {"big.json", ReadStatus::Refused, "larger than 1000 bytes"},
                         {"pipe.json", ReadStatus::Refused, "not a regular file"},
                         {"zero.json", ReadStatus::Refused, "not a regular file"},
                         {"folder.json", ReadStatus::Refused, "is a folder"}}) {
        // A pipe without a writer must not block the read: it runs in a thread the
        // test gives up on after a few seconds.
        FileRead read;
        std::atomic<bool> done{false};
        std::thread reader([&] {
            read = ReadRegularFile(dir / c.name, 1000);
            done = true;
        });
        // Waits for at most 300 steps of 10 ms, about 3 seconds, and stops early once the read is
        // done.
        for (int i = 0; i < 300 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!done) {
            ADD_FAILURE() << c.name << " blocks the read";
            reader.detach();
            // The stuck thread still refers to read, done and dir on this stack, so the test
            // cannot simply return. _Exit ends the process without running destructors or waiting
            // for the thread.
            std::_Exit(1);
        }
        // Joining comes before read is looked at: after it, the thread's writes are complete and
        // visible here.
        reader.join();
        EXPECT_EQ(read.status, c.status) << c.name << ": " << read.error;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
        if (read.Ok()) {
            EXPECT_EQ(read.bytes, "12345");
        } else {
            EXPECT_TRUE(read.bytes.empty());
        }
    }
    // The limit is inclusive: 2000 bytes pass with a limit of 2000, while the same file was
    // refused at 1000 above.
    EXPECT_EQ(ReadRegularFile(dir / "big.json", 2000).status, ReadStatus::Ok) << "a file of exactly the limit";
}

TEST(AtomicFile, WritesOverRegularFilesAndLinksOnlyNeverOverWhatElseIsThere)
{
    TempDir dir;
    dir.Write("old.png", "old");
    dir.Write("target.txt", "pointed at");
    std::filesystem::create_symlink(dir / "target.txt", dir / "link.png");
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "empty.png");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sockPath = (dir / "sock.png").string();
    // The check is strict so that at least one byte of the zeroed sun_path stays free after the
    // copy and ends the path with a NUL.
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::copy(sockPath.begin(), sockPath.end(), addr.sun_path);
    // Binding is what creates the socket's entry in the folder. The descriptor stays open until
    // the cases have run.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // A device node of our own (the same as /dev/null) can only be made with root rights.
    const bool device = ::mknod((dir / "null.png").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        const char* name;
        const char* refusal; // nullptr: written
    };
    std::vector<Case> cases = {{"new.png", nullptr},
                               {"old.png", nullptr},
                               {"link.png", nullptr},
                               {"pipe.png", "it is a named pipe"},
                               {"empty.png", "it is a folder"},
                               {"sock.png", "it is a socket"}};
    if (device) {
        cases.push_back({"null.png", "it is a device"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = dir / c.name;
        // symlink_status looks at the entry itself and does not follow a link. With status,
        // link.png would count as a regular file before the write and prove nothing afterwards.
        const auto before = std::filesystem::symlink_status(path).type();
        std::string error;
        EXPECT_EQ(WriteFileAtomic(path, "\x89PNG", &error), c.refusal == nullptr) << error;
        if (c.refusal == nullptr) {
            EXPECT_EQ(ReadFile(path), "\x89PNG");
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
            continue;
        }
        // The whole message is compared, so the wording, the full path and the reason for each
        // kind of entry are fixed by this line.
        EXPECT_EQ(error, "cannot write to " + path.string() + ": " + c.refusal + ", and only a file is written over");
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << "left as it was";
        // The check that can be made ahead of a write has to agree with the refusal of the write
        // itself.
        EXPECT_FALSE(CheckReplaceable(path));
    }
    // The link itself was replaced, not the file it pointed at.
    EXPECT_EQ(ReadFile(dir / "target.txt"), "pointed at");
    ::close(sock);
    for (const std::string& name : dir.Names()) {
        EXPECT_FALSE(IsTemporaryFileName(name)) << name;
    }
}

TEST(AtomicFile, KeepAsideFallsBackToADatedNameWhenTheNumberedOnesAreTaken)
{
    TempDir dir;
    // Takes every numbered name: playerData.json.corrupt for n = 1, then .corrupt.2 up to
    // .corrupt.1000. Each stream is a temporary that closes at the end of its statement, so the
    // contents are on disk before KeepAside runs.
    for (int n = 1; n <= 1000; ++n) {
        std::ofstream(dir / ("playerData.json.corrupt" + (n == 1 ? "" : "." + std::to_string(n))))
            << "old " << n;
    }
    dir.Write("playerData.json", "the unreadable original");

    std::string error;
    const auto kept = KeepAside(dir / "playerData.json", ".corrupt", &error);
    ASSERT_TRUE(kept) << error;
    // rfind with position 0 can only match at the start, so this tests for the prefix. The rest of
    // the name varies with the time and is left open.
    EXPECT_EQ(kept->filename().string().rfind("playerData.json.corrupt-", 0), 0u) << *kept;
    EXPECT_EQ(dir.Read(kept->filename().string()), "the unreadable original");
    EXPECT_EQ(dir.Read("playerData.json.corrupt"), "old 1");
    EXPECT_EQ(dir.Read("playerData.json.corrupt.1000"), "old 1000");
    EXPECT_FALSE(dir.Has("playerData.json"));
}

TEST(AtomicFile, StaleTemporaryFilesOfOurOwnNamingAreRemoved)
{
    TempDir dir;
    // Names that must go: a file name, ".tmp-", exactly six letters or digits, and optionally
    // "-bak".
    const std::vector<std::string> ours = {"playerData.json.tmp-a1B2c3", "prefs.json.tmp-XXXXXX",
                                           "burnData.json.tmp-Zz9Zz9-bak", "shot.png.tmp-000000"};
    // Near misses that must stay: three or seven characters instead of six, nothing in front of
    // ".tmp-", a "!" among the six, and "-b" in place of "-bak". A looser pattern would delete
    // files that belong to somebody else.
    const std::vector<std::string> others = {"playerData.json",     "playerData.json.bak", "notes.tmp-abc",
                                             "x.json.tmp-abcdefg",  ".tmp-abcdef",         "x.json.tmp-abc!ef",
                                             "x.json.tmp-abcdef-b", "log.txt"};
    for (const auto& name : ours) {
        dir.Write(name, "partial");
    }
    for (const auto& name : others) {
        dir.Write(name, "keep");
    }
    std::filesystem::create_directory(dir / "folder.json.tmp-abcdef");

    // The result counts the files removed. The folder with a matching name is not among them, so
    // the count is 4.
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path), static_cast<int>(ours.size()));
    for (const auto& name : ours) {
        EXPECT_FALSE(dir.Has(name)) << name;
    }
    for (const auto& name : others) {
        EXPECT_EQ(dir.Read(name), "keep") << name;
    }
    EXPECT_TRUE(dir.Has("folder.json.tmp-abcdef")) << "only regular files go";
}

TEST(AtomicFile, AFolderThatCannotBeListedOrWrittenIsNotUsable)
{
    TempDir dir;
    // Reachable by the unprivileged child, but the folders inside are not usable.
    std::filesystem::permissions(dir.path, std::filesystem::perms(0755));
    for (const char* name : {"usable", "locked", "readonly"}) {
        std::filesystem::create_directory(dir / name);
    }
    // Permissions are set after creation because the process's umask takes bits away from the mode
    // a new folder gets.
    std::filesystem::permissions(dir / "usable", std::filesystem::perms(0777));
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    std::filesystem::permissions(dir / "readonly", std::filesystem::perms(0555));

    // Permission bits do not hold root back, so the check runs without root rights; otherwise
    // "locked" and "readonly" would pass when the tests run as root. The answer comes back as a
    // number, 0 for usable and 1 for not.
    const auto usable = [&](const char* name) {
        return RunWithoutRootRights([&] { return CheckFolderUsable(dir / name, nullptr) ? 0 : 1; });
    };
    EXPECT_EQ(usable("usable"), 0);
    EXPECT_EQ(usable("locked"), 1);
    EXPECT_EQ(usable("readonly"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "usable")) << "the write check leaves nothing behind";
    // Gives the owner access again, so that the folder can be listed and removed when the test is
    // over.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);

    std::string error;
    EXPECT_FALSE(CheckFolderUsable(dir / "gone", &error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
}

} // namespace
} // namespace eng
