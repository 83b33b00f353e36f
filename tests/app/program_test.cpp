// The real program against hostile files and odd command lines: each run ends
// with a clear line and a fitting exit code, never hangs or crashes, and writes
// nothing when it refuses to start. Saves come back from their backups with the
// notice the player sees.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run_program.h"
#include "harness/paths.h"
#include "platform/services/services_test_support.h"

namespace {

using namespace test::path;

namespace fs = std::filesystem;
using eng::testing::TempDir;
using test::ProgramOptions;
using test::ProgramRun;
using test::RunProgram;


// A home of its own for each test, so no run reads the developer's settings or saves.
struct Home {
    // A run started with withoutRootRights drops to user 65534 when the tests run as root. That
    // user must be able to pass through this folder to reach the data folder inside it, so others
    // get read and enter rights here.
    Home() { fs::permissions(dir.path, fs::perms(0755)); }
    // RunProgram hands execve only these entries plus its own PATH and SDL drivers, so nothing
    // leaks in from the shell that started the tests. XDG_DATA_HOME points at "share", which lets
    // a test tell the default data folder from the one given by --data-dir.
    std::vector<std::string> Env() const {
        return {"HOME=" + dir.path.string(), "XDG_CONFIG_HOME=" + (dir / "config").string(),
                "XDG_DATA_HOME=" + (dir / "share").string()};
    }
    // Only a path: the folder is not created here. Tests that expect a refused run rely on its
    // absence to prove that nothing was written.
    fs::path Data() const { return dir / "data"; }
    // A missing file reads as an empty string rather than an error, so a caller that compares two
    // reads must first make sure that one is not empty. Do not use it on a named pipe: the open
    // would wait for a writer. Tests check those with symlink_status.
    std::string Read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Creates missing parent folders, which some tests use to prepare a folder before calling
    // mkfifo. The stream is a temporary, so it is closed at the end of the statement and the next
    // program run sees the full content.
    void Write(const fs::path& file, const std::string& bytes) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The arguments exclude the program path, which RunProgram puts in front.
    ProgramRun Run(std::vector<std::string> args, bool withoutRootRights = false) const {
        ProgramOptions options;
        options.env = Env();
        options.withoutRootRights = withoutRootRights;
        return RunProgram(args, options);
    }
    TempDir dir;
};

// Failure text for the assertions. Standard output is cut at 2,000 characters because a tree dump
// can be long, while standard error stays whole since it holds the reason. "exit -1" without the
// timed-out note means the program died from a signal or could not be launched.
std::string Describe(const ProgramRun& run) {
    return "exit " + std::to_string(run.exitCode) + (run.timedOut ? " (timed out)" : "") + "\nstdout:\n" +
           run.out.substr(0, 2000) + "\nstderr:\n" + run.err;
}

TEST(Program, RefusedRunsSayWhyInOneLineAndWriteNothing) {
    Home home;
    fs::create_directories(home.dir / "a-folder");
    home.Write(home.dir / "long-wait.txt", "wait 1e30\n");
    // Valid, empty settings keep the refusals below tied to the command line. Writing them also
    // creates the config folder that the later mkfifo call needs.
    home.Write(home.dir / "config/bungeo-stall/settings.json", "{}");
    const std::string data = home.Data().string(), shot = (home.dir / "shot.png").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* mentions;
    };
    // These are all faults in the command line and expect exit code 2. Settings that cannot be
    // used, further down, expect 1.
    const Case cases[] = {
        {{"--data-dir", data, "--scene", "Bogus", "--dump-tree"}, 2, "there is no scene named 'Bogus'"},
        {{"--data-dir", data, "--script", (home.dir / "a-folder").string()}, 2, "a-folder is a folder"},
        {{"--data-dir", data, "--script", (home.dir / "long-wait.txt").string()}, 2, "long-wait.txt:1: 'wait'"},
        {{"--data-dir", data, "--after", "nan", "--screenshot", shot}, 2, "--after"},
        {{"--data-dir", "", "--dump-tree"}, 2, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = home.Run(c.args);
        // The third argument names the option under test in the first four cases. A new case
        // therefore needs at least three arguments.
        SCOPED_TRACE(c.args[2]);
        EXPECT_EQ(run.exitCode, c.code) << Describe(run);
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << Describe(run);
        // Exactly one newline means one complete line: neither an unfinished message nor a second
        // one after it passes.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << Describe(run);
        EXPECT_FALSE(fs::exists(home.Data())) << "nothing is written before the run is refused";
        EXPECT_FALSE(fs::exists(home.dir / "share")) << "nor in the default data folder";
        EXPECT_FALSE(fs::exists(shot));
    }

    // Settings that are not a file, too large, or nested beyond reason.
    const fs::path settings = home.dir / "config/bungeo-stall/settings.json";
    // Removes the old settings, lets make() put the hostile ones in place, then starts the
    // program. The removal has to come first because mkfifo fails if the name is taken. The
    // message must begin with the full path of the file, so the player can find it.
    const auto hostileSettings = [&](const char* what, const std::function<void()>& make, const char* mentions) {
        SCOPED_TRACE(what);
        fs::remove(settings);
        make();
        const ProgramRun run = home.Run({"--data-dir", data, "--dump-tree"});
        EXPECT_EQ(run.exitCode, 1) << Describe(run);
        EXPECT_NE(run.err.find(settings.string() + ": the settings file " + mentions), std::string::npos)
            << Describe(run);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << Describe(run);
        EXPECT_FALSE(fs::exists(home.Data()));
    };
    // Opening a pipe that has no writer normally blocks, so a program that opened it like a plain
    // file would run into the time limit instead of giving this message.
    hostileSettings("a pipe", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0); }, "is not a regular file");
    // 150,000 opening and 150,000 closing brackets plus 7 other bytes make 300,007 bytes, above
    // the limit of 262,144. The size is reported here, not the depth.
    hostileSettings(
        "150,000 levels", [&] { home.Write(settings, "{\"x\": " + std::string(150000, '[') + std::string(150000, ']') + "}"); },
        "is larger than 256 KiB");
    // With 100,000 levels the file has 200,007 bytes, which fits in 256 KiB, so this case gets
    // past the size limit and reaches the depth limit.
    hostileSettings(
        "100,000 levels", [&] { home.Write(settings, "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}"); },
        "nests values more than 64 levels deep");
}

TEST(Program, HostileSaveFilesNeitherHangNorCrashTheStart) {
    Home home;
    const fs::path player = home.Data() / "playerData.json";
    // A returning player: the wallet record is read at start.
    const std::string prefs = R"({"ints": {"FirstPlaying": 1, "IsBGM": 1, "IsSFX": 1}})";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(player.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", player); }},
        {"50 MB", [&] {
             // resize_file needs an existing file, hence the empty one first. The growth to
             // 52,428,800 bytes reads back as zeros and normally takes no real disk space.
             std::ofstream(player).close();
             fs::resize_file(player, 50u * 1024 * 1024);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a symbolic link itself and not its target, so /dev/zero is untouched.
        // Starting from nothing also drops the log and the .corrupt file of the case before, which
        // would otherwise satisfy the checks.
        fs::remove_all(home.Data());
        // Must come before make(): it creates the data folder in which the pipe, link or large
        // file is placed.
        home.Write(home.Data() / "prefs.json", prefs);
        c.make();
        const ProgramRun run = home.Run({"--scene", "GameScene", "--data-dir", home.Data().string(), "--dump-tree"});
        EXPECT_EQ(run.exitCode, 0) << Describe(run);
        // symlink_status looks at the entry itself, so the link to /dev/zero counts as kept
        // because the link was moved, whatever it points to.
        EXPECT_TRUE(fs::exists(fs::symlink_status(home.Data() / "playerData.json.corrupt"))) << "kept aside";
        EXPECT_NE(home.Read(home.Data() / "log.txt").find("playerData.json could not be read"), std::string::npos)
            << home.Read(home.Data() / "log.txt");
    }
    // The preferences as a pipe: kept aside too, and the game starts.
    fs::remove_all(home.Data());
    // No file is written first in this case, and mkfifo does not create parent folders.
    fs::create_directories(home.Data());
    ASSERT_EQ(::mkfifo((home.Data() / "prefs.json").c_str(), 0644), 0);
    const ProgramRun run = home.Run({"--scene", "GameScene", "--data-dir", home.Data().string(), "--dump-tree"});
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_TRUE(fs::exists(fs::symlink_status(home.Data() / "prefs.json.corrupt")));
}

// A copy of the assets whose filling table holds a price no int sum survives.
struct BrokenAssets {
    // Sprite and Sound are only linked, which saves copying them, while Csv is truly copied
    // because one of its tables is changed below. Never edit through the two links: that would
    // alter the source assets. The link targets are used as given, so the source path has to be
    // absolute.
    explicit BrokenAssets(const TempDir& dir) : root(dir / "assets") {
        const fs::path source = BS_SOURCE_ASSETS_DIR;
        fs::create_directories(root);
        fs::create_directory_symlink(source / "Sprite", root / "Sprite");
        fs::create_directory_symlink(source / "Sound", root / "Sound");
        fs::copy_file(source / "settings.json", root / "settings.json");
        fs::copy(source / "Csv", root / "Csv", fs::copy_options::recursive);
        const fs::path pastry = root / "Csv/Burn/Burn_data.csv";
        std::ifstream in(pastry);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        in.close();
        lines[2] = "2147483647" + lines[2].substr(lines[2].find(','));  // filling_price of filling 0
        std::ofstream out(pastry, std::ios::trunc);
        for (auto& l : lines) out << l << '\n';
    }
    fs::path root;
};

TEST(Program, AStartUpErrorEndsEveryHeadlessRunNonZero) {
    Home home;
    BrokenAssets assets(home.dir);
    home.Write(home.dir / "short.txt", "wait 0.1\n");
    const std::string shot = (home.dir / "error.png").string();
    // The title, where a run starts by default, checks the tables as the main scene does.
    for (const std::string scene : {"GameScene", "TitleScene"})
    for (std::vector<std::string> mode : {std::vector<std::string>{"--dump-tree"}, {"--screenshot", shot},
                                          {"--script", (home.dir / "short.txt").string()}}) {
        // Two scenes times three headless modes give six runs, and this trace tells which one
        // failed.
        SCOPED_TRACE(scene + " " + mode[0]);
        std::vector<std::string> args{"--assets", assets.root.string(), "--data-dir", home.Data().string()};
        // TitleScene gets no --scene argument, so those runs also cover the default start.
        if (scene == "GameScene") args.insert(args.begin(), {"--scene", scene});
        args.insert(args.end(), mode.begin(), mode.end());
        const ProgramRun run = home.Run(args);
        EXPECT_EQ(run.exitCode, 1) << Describe(run);
        EXPECT_NE(run.err.find("bungeo-stall: the game could not start: Csv/Burn/Burn_data: column \"0\", row 1 "
                               "(mat_price, line 3): \"2147483647\" is not a whole number from 0 to 10,000,000"),
                  std::string::npos)
            << Describe(run);
    }
    // Both screenshot runs write to this same path, and it is checked once after the loop. Exit
    // code 1 does not mean that no picture was made.
    EXPECT_TRUE(fs::exists(shot)) << "the error screen is still there to look at";
}

TEST(Program, AFolderThatCannotBeReadOrWrittenIsRefusedBeforeAnythingIsWritten) {
    Home home;
    // Mode 0000 blocks listing and entering the folder. Mode 0555 allows reading but no new files,
    // so the saves could be loaded but never stored.
    for (const auto& [name, mode] : {std::pair{"locked", fs::perms::none}, std::pair{"readonly", fs::perms(0555)}}) {
        SCOPED_TRACE(name);
        const fs::path data = home.dir / name;
        home.Write(data / "playerData.json", "{\"gold\": 123456}");
        home.Write(data / "prefs.json", "{\"ints\": {\"FirstPlaying\": 1}}");
        // Comes after the two writes above, which an ordinary user could not do in a locked
        // folder.
        fs::permissions(data, mode);
        // Root ignores permission bits, so the run gives up root rights; otherwise both folders
        // would look usable.
        const ProgramRun run = home.Run({"--data-dir", data.string(), "--dump-tree"}, true);
        // Restored straight after the run, before the first check, because the listing and reads
        // below need access when the tests do not run as root.
        fs::permissions(data, fs::perms::owner_all);
        EXPECT_EQ(run.exitCode, 1) << Describe(run);
        EXPECT_NE(run.err.find("cannot use the data folder '" + data.string() + "'"), std::string::npos)
            << Describe(run);
        EXPECT_EQ(run.out.find("GoldText"), std::string::npos) << "no new game is shown over the saves";
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(data)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        // The exact list shows that no log, temporary or .corrupt file was added. It is sorted
        // first because directory_iterator promises no order.
        EXPECT_EQ(names, (std::vector<std::string>{"playerData.json", "prefs.json"}));
        EXPECT_EQ(home.Read(data / "playerData.json"), "{\"gold\": 123456}");
    }
}

TEST(Program, ADamagedWalletComesBackFromItsBackupWithTheNotice) {
    Home home;
    const std::string data = home.Data().string();
    home.Write(home.dir / "quit.txt", "quit\n");
    // This run makes the program write a complete save of its own. It is an ASSERT because the
    // JSON parsed below comes from that file.
    ASSERT_EQ(home.Run({"--scene", "GameScene", "--data-dir", data, "--script", (home.dir / "quit.txt").string()}).exitCode, 0);

    // The backup holds a wallet of 4,321 gold; the file itself is cut short.
    nlohmann::json wallet = nlohmann::json::parse(home.Read(home.Data() / "playerData.json"));
    // Only the gold changes and the other fields stay as the program wrote them, so the backup is
    // a save it accepts.
    wallet["gold"] = 4321;
    home.Write(home.Data() / "playerData.json.bak", wallet.dump(4));
    // The cut falls inside the number, leaving 43 of 4321. A reader that accepted the fragment
    // would show 43, which the check on 4,321 would catch.
    home.Write(home.Data() / "playerData.json", "{\n    \"gold\": 43");
    // The script lets two frames pass, then asks whether the notice is visible, what it says and
    // what the gold label shows. Each answer is one line of output, so the tests can compare the
    // whole of it.
    const std::string look = std::string("frames 2\nvisible ") + kNotice + "\nprint " + kNotice +
                             "/Text\nprint UserCanvas/TopBar/GoldText\n";
    home.Write(home.dir / "look.txt", look);

    ProgramRun run = home.Run({"--scene", "GameScene", "--data-dir", data, "--script", (home.dir / "look.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_EQ(run.out, "shown\n저장 파일이 손상되어 백업에서 복구했습니다.\n4,321\n") << Describe(run);
    // The damaged bytes are kept unchanged.
    EXPECT_EQ(home.Read(home.Data() / "playerData.json.corrupt"), "{\n    \"gold\": 43");
    EXPECT_NE(home.Read(home.Data() / "log.txt")
                  .find("playerData.json could not be read (not valid JSON); kept it as playerData.json.corrupt; "
                        "restored it from playerData.json.bak"),
              std::string::npos);

    // The next start finds a good file again: no notice.
    run = home.Run({"--scene", "GameScene", "--data-dir", data, "--script", (home.dir / "look.txt").string()});
    // This works only because the run before put the restored wallet back as playerData.json. The
    // empty middle line is the text of a notice that was never filled in.
    EXPECT_EQ(run.out, "hidden\n\n4,321\n") << Describe(run);
}

// A new data folder's first start runs the tutorial; --skip-tutorial starts past it,
// also on a folder whose tutorial was quit midway, and what it stored stays.
TEST(Program, SkipTutorialStartsANewGameAtTheAssociationScreen) {
    Home home;
    const std::string data = home.Data().string();
    // The first answer is about the tutorial's text box, the second about the association pop-up.
    // One of the two is expected to show in each run, which gives the two outputs compared below.
    home.Write(home.dir / "look.txt", "frames 2\nvisible TutorialCanvas/TextBox\nvisible AssoCanvas/PopUpParent/AssoPopUp\n");
    const std::string look = (home.dir / "look.txt").string();
    const std::string tutorial = "shown\nhidden\n", association = "hidden\nshown\n";

    ProgramRun run = home.Run({"--scene", "GameScene", "--data-dir", data, "--script", look});
    EXPECT_EQ(run.out, tutorial) << Describe(run);
    // The runs share one data folder and their order matters: this one starts from what the first
    // run left when its script ended.
    run = home.Run({"--scene", "GameScene", "--data-dir", data, "--script", look});
    EXPECT_EQ(run.out, tutorial) << "quit midway, it starts again: " << Describe(run);
    run = home.Run({"--scene", "GameScene", "--skip-tutorial", "--data-dir", data, "--script", look});
    EXPECT_EQ(run.out, association) << Describe(run);
    // Without the flag the association screen can appear only because the run before stored that
    // the tutorial is past.
    run = home.Run({"--scene", "GameScene", "--data-dir", data, "--script", look});
    EXPECT_EQ(run.out, association) << "stored: " << Describe(run);

    fs::remove_all(home.Data());
    // Here the flag comes before --scene, so the test also covers the other argument order.
    run = home.Run({"--skip-tutorial", "--scene", "GameScene", "--data-dir", data, "--script", look});
    EXPECT_EQ(run.out, association) << "a new folder: " << Describe(run);
}

TEST(Program, WhatTheStartFindsReachesTheLogFile) {
    Home home;
    home.Write(home.Data() / "prefs.json", "{\"ints\": ");
    home.Write(home.Data() / "playerData.json.tmp-Ab12Cd", "{\"gold\": 1");  // a save killed half-way
    // A misspelt key is reported and ignored. The run still has to exit with 0, unlike settings
    // that cannot be read at all.
    home.Write(home.dir / "config/bungeo-stall/settings.json", "{\"windowScal\": 1}");
    const ProgramRun run = home.Run({"--data-dir", home.Data().string(), "--dump-tree"});
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    const std::string log = home.Read(home.Data() / "log.txt");
    for (const char* line : {"prefs.json could not be read (not valid JSON); kept it as prefs.json.corrupt",
                             "unknown setting \"windowScal\" ignored",
                             "removed 1 temporary file left by an interrupted save"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " missing from\n" << log;
    // The log line alone would not prove the removal, so the folder is checked as well.
    EXPECT_FALSE(fs::exists(home.Data() / "playerData.json.tmp-Ab12Cd"));
}

// A small tmpfs of the test's own, unmounted at the end; mounting needs root.
struct SmallDisk {
    explicit SmallDisk(fs::path where) : path(std::move(where)) {
        fs::create_directories(path);
        // Without the right to mount, this stays false and the test skips itself. The 512 KiB is
        // enough for the first saves and quick to fill.
        mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=512k,mode=0755") == 0;
    }
    // MNT_DETACH takes the mount away even if something still uses it. In the test the disk is
    // declared after the home, so it is destroyed first and unmounted while the home folder still
    // exists.
    ~SmallDisk() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    }
    // Writes a filler file until the disk is full.
    void Fill() const {
        // The loop ends at the first write that stores nothing, normally when the disk is full. At
        // 4,096 bytes a block, 512 KiB holds at most 128 blocks. A failed open ends it too, since
        // writing to descriptor -1 returns -1.
        const int fd = ::open((path / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    fs::path path;
    bool mounted = false;
};

TEST(Program, OnAFullDiskSavesFailOnceAndKeepThePreviousFileAndItsBackup) {
    Home home;
    SmallDisk disk(home.dir / "disk");
    if (!disk.mounted) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
    const fs::path data = disk.path / "data";
    home.Write(home.dir / "quit.txt", "quit\n");
    ASSERT_EQ(home.Run({"--scene", "GameScene", "--data-dir", data.string(), "--script", (home.dir / "quit.txt").string()}).exitCode, 0);
    const std::string file = home.Read(data / "playerData.json"), backup = home.Read(data / "playerData.json.bak");
    // A missing backup also reads as empty, and the comparison after the full-disk run would then
    // match empty with empty and prove nothing.
    ASSERT_FALSE(backup.empty());

    disk.Fill();
    // The script lies in the home folder, outside the small disk, because no room is left there.
    // After the wait of 3 seconds the notice must be gone, which the last answer checks.
    home.Write(home.dir / "look.txt", std::string("frames 2\nvisible ") + kNotice + "\nprint " + kNotice +
                                          "/Text\nwait 3\nvisible " + kNotice + "\n");
    ProgramRun run = home.Run({"--scene", "GameScene", "--data-dir", data.string(), "--script", (home.dir / "look.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_EQ(run.out, "shown\n저장하지 못했습니다. 저장 공간을 확인해 주세요.\nhidden\n") << Describe(run);
    // Counts how often a text occurs in the standard error of the current run. It reads run by
    // reference, so it must be used before run is assigned again.
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = run.err.find(what); at != std::string::npos; at = run.err.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("could not save playerData.json: "), 1u) << "said once: " << Describe(run);
    // Equal counts mean that the failure is reported with the system's text for a full disk and
    // not with some other error.
    EXPECT_EQ(count("No space left on device"), count("could not save")) << Describe(run);
    EXPECT_EQ(home.Read(data / "playerData.json"), file);
    EXPECT_EQ(home.Read(data / "playerData.json.bak"), backup);
    // A save that failed half-way must remove its temporary file, or it would keep taking up the
    // space that is short.
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();

    // With room again, the game saves as before.
    fs::remove(disk.path / "filler");
    // The same folder is used again, so this also shows that the failed saves left it in a state
    // the program can start from.
    run = home.Run({"--scene", "GameScene", "--data-dir", data.string(), "--script", (home.dir / "quit.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_EQ(run.err.find("could not save"), std::string::npos) << Describe(run);
}

TEST(Program, AScreenshotDoesNotFollowAPlantedLinkAndReportsTheRealError) {
    Home home;
    const fs::path victim = home.dir / "victim.txt", shot = home.dir / "shot.png";
    home.Write(victim, "precious");
    // The link sits at the name a simple "write to .tmp, then rename" would use. Writing through
    // it would replace the content of victim.txt.
    fs::create_symlink(victim, home.dir / "shot.png.tmp");
    ProgramRun run = home.Run({"--data-dir", home.Data().string(), "--screenshot", shot.string()});
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_EQ(home.Read(victim), "precious");
    // The four bytes open the PNG signature, so the picture was really written and not just an
    // empty file. The hex escape ends before the P, which is not a hex digit.
    EXPECT_EQ(home.Read(shot).substr(0, 4), "\x89PNG");

    // A folder or a named pipe where the picture should go (as /dev/null would be,
    // which root could otherwise replace): refused in one line saying what is
    // there, not "Success", and left as it was.
    fs::create_directory(home.dir / "taken.png");
    ASSERT_EQ(::mkfifo((home.dir / "pipe.png").c_str(), 0644), 0);
    for (auto [name, what] : {std::pair{"taken.png", "it is a folder"}, {"pipe.png", "it is a named pipe"}}) {
        SCOPED_TRACE(name);
        const fs::path target = home.dir / name;
        // Taken before the run and without following links, so the check at the end of the loop
        // notices if the pipe or folder was replaced by a regular file.
        const fs::file_type before = fs::symlink_status(target).type();
        run = home.Run({"--data-dir", home.Data().string(), "--screenshot", target.string()});
        EXPECT_EQ(run.exitCode, 1) << Describe(run);
        EXPECT_NE(run.err.find(what), std::string::npos) << Describe(run);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << Describe(run);
        // "Success" is the system's text for error number 0, which appears when a message is built
        // from errno though no system call failed.
        EXPECT_EQ(run.err.find("Success"), std::string::npos) << Describe(run);
        EXPECT_EQ(fs::symlink_status(target).type(), before);
    }
    // The link made above ends in ".tmp" without a dash, so it does not match. Only leftovers
    // named like "shot.png.tmp-Ab12Cd" do.
    for (const auto& e : fs::directory_iterator(home.dir.path))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST(Program, ARecordingIsWrittenOnlyByASessionThatStartedAndOnlyOverAFile) {
    Home home;
    const fs::path old = home.dir / "old.txt", pipe = home.dir / "pipe.txt", notAFolder = home.dir / "file";
    // The old recording has known content, so a run that truncated the file before being refused
    // would show up in the comparison below.
    home.Write(old, "wait 1\nquit\n");
    home.Write(notAFolder, "x");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
        const char* mentions;
    };
    // The first two cases name a good recording target but fail for another reason, so they test
    // when the file is touched. The last two have a target that cannot be used. Only the unknown
    // scene is a command-line fault with code 2.
    const Case cases[] = {
        {"a data folder that is a file", {"--record", old.string(), "--data-dir", notAFolder.string()}, 1, "file"},
        {"an unknown scene", {"--record", old.string(), "--data-dir", home.Data().string(), "--scene", "Bogus"}, 2,
         "there is no scene named 'Bogus'"},
        {"a named pipe to record to", {"--record", pipe.string(), "--data-dir", home.Data().string()}, 1,
         "cannot write the recording"},
        {"a folder that is not there", {"--record", (home.dir / "none/r.txt").string(), "--data-dir", home.Data().string()},
         1, "there is no folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = home.Run(c.args);
        // Opening a pipe for writing normally waits for a reader, and none exists here, so a plain
        // open would end at the time limit.
        EXPECT_FALSE(run.timedOut) << Describe(run);
        EXPECT_EQ(run.exitCode, c.code) << Describe(run);
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << Describe(run);
        // One line says why (a window opened on the way may log how it draws).
        size_t says = 0;
        // Counts the program's own prefix instead of newlines, so other lines in standard error do
        // not matter here.
        for (size_t at = run.err.find("bungeo-stall: "); at != std::string::npos; at = run.err.find("bungeo-stall: ", at + 1))
            ++says;
        EXPECT_EQ(says, 1u) << Describe(run);
        EXPECT_EQ(home.Read(old), "wait 1\nquit\n") << "the earlier recording is kept";
        // Renaming a finished file over the pipe would succeed and leave a regular file, so the
        // type is checked after each case.
        EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
    }
    for (const auto& e : fs::directory_iterator(home.dir.path))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
