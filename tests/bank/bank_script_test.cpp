// The bank over a real business day, as docs/scripts/bank_day.txt plays it with
// the program's --script: the starting gold deposited, a day played and settled,
// and the deposit taken back with the day's interest.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run_program.h"
#include "platform/services/services_test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(BankScript, ADepositEarnsADaysInterestAndComesBackWithIt) {
    eng::testing::TempDir home;
    const fs::path script = fs::path(BS_SOURCE_ASSETS_DIR).parent_path() / "docs" / "scripts" / "bank_day.txt";
    ASSERT_TRUE(fs::exists(script)) << script;
    const std::string data = (home.path / "data").string();
    test::ProgramOptions opt;
    opt.env = {"HOME=" + home.path.string(), "XDG_CONFIG_HOME=" + (home.path / "config").string()};
    opt.timeoutSeconds = 60;
    test::ProgramRun run = test::RunProgram({"--data-dir", data, "--seed", "1", "--clock", "2026-12-24T09:00:00", "--scene", "GameScene", "--skip-tutorial", "--script", script.string()}, opt);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), 9u) << run.out;
    EXPECT_EQ(out[0], "1,000") << "the whole purse deposited";
    ASSERT_EQ(out[1].back(), '%');
    const float rate = std::stof(out[1]);
    EXPECT_GE(rate, 0.3f);
    EXPECT_LE(rate, 0.8f);

    // The settlement booked the day's interest at the rate shown during the day.
    EXPECT_EQ(out[2], "통장이자");
    ASSERT_EQ(out[3].rfind("+￦ ", 0), 0u) << out[3];
    const int interest = std::stoi(out[3].substr(std::string("+￦ ").size()));
    EXPECT_GE(interest, 3);
    EXPECT_LE(interest, 8);
    EXPECT_EQ(out[4], "1,00" + std::to_string(interest));

    // 1,003 taken out; the rest of the interest stays in the bank.
    EXPECT_EQ(out[5], "출금");
    EXPECT_EQ(out[6], "-￦ 1,003");
    EXPECT_EQ(out[7], std::to_string(interest - 3));
    EXPECT_EQ(out[8], "1,003") << "the day sold nothing: the purse is what came out of the bank";

    std::ifstream saved(fs::path(data) / "bankData.json");
    nlohmann::json bank = nlohmann::json::parse(saved, nullptr, false);
    EXPECT_EQ(bank["bankGold"], interest - 3);
}

}  // namespace
