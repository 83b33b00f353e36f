// The data tables: the shipped ones load whole; a broken one stops the start with
// a message naming table, column and row, and never leaves half a table behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/csv_reader.h"
#include "core/data_base_manager.h"
#include "core/save_records.h"
#include "platform/services/resources.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// DataBaseManager keeps its tables in static state shared by all tests in the program. Tests that
// read table values therefore load this set first instead of relying on what an earlier test left;
// the price tests need no tables, since they fill in a Filling by hand.
const eng::Resources kShipped{BS_SOURCE_ASSETS_DIR};

TEST(DataBaseManager, TheShippedTablesLoadWithTheirValues) {
    // Load returns nullopt on success and the error text otherwise. The test stops here on an
    // error, as everything below reads the loaded tables.
    ASSERT_EQ(DataBaseManager::Load(kShipped), std::nullopt);
    ASSERT_TRUE(DataBaseManager::IsLoaded());
    const GameValues& v = DataBaseManager::Values();
    EXPECT_EQ(v.Starting, (std::array<int, 3>{1000, 30, 0}));
    EXPECT_FLOAT_EQ(v.DrawPercent_gold[0], 2.f);  // 0.02 as a percentage
    // The four chances must make up the whole 100 once they are scaled to percentages. The
    // comparison allows for float rounding, since a rate such as 0.02 has no exact binary form.
    EXPECT_FLOAT_EQ(v.DrawPercent_gold[0] + v.DrawPercent_gold[1] + v.DrawPercent_gold[2] +
                        v.DrawPercent_gold[3],
                    100.f);
    EXPECT_EQ(DataBaseManager::Fillings()[0].name_ko, "팥");
    EXPECT_EQ(DataBaseManager::Guests()[11].name_ko, "트래버");
    EXPECT_EQ(DataBaseManager::Skills()[4].name_ko, "하드코어");
    // The trade boxes: mileage, gold and gems, each its points and their prices.
    const auto& boxes = DataBaseManager::TradeBoxes();
    EXPECT_EQ(boxes[0].spMax, 10);
    EXPECT_EQ(boxes[1].spMax, 20);
    EXPECT_EQ(boxes[2].spMax, 20);
    EXPECT_EQ(boxes[1].priceTableArr.front(), 1000);
    EXPECT_EQ(boxes[1].priceTableArr.back(), 150000);
    EXPECT_EQ(boxes[0].priceTableArr.size(), 10u) << "a shorter column's empty cells are not read";
    // The shop: exchanges, ad rewards, the daily bonus (a shorter column) and the royal offers.
    const ShopTable& shop = DataBaseManager::Shop();
    EXPECT_EQ(shop.changeGem[1], 30);
    EXPECT_EQ(shop.changeGold[1], 3000);
    EXPECT_EQ(shop.dailyGold, 500);
    EXPECT_EQ(shop.dailyGem, 10);
    // The table spells each offer's kind as text, and loading turns it into a number; a spelling
    // it does not know is refused, as the GEMZ case further down shows.
    EXPECT_EQ(shop.royalType, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));

    // The lookups hand cells back as text, numbers in their plain form.
    EXPECT_EQ(DataBaseManager::SetGame(3, "Starting"), (std::vector<std::string>{"1000", "30", "0"}));
    EXPECT_EQ(DataBaseManager::SetPastry(0).size(), 8u);
    // The argument is the column's heading, not its position: the guest table has a column named
    // "100".
    EXPECT_EQ(DataBaseManager::SetGuest(100)[0], "치즈");
    EXPECT_EQ(DataBaseManager::SetTreasrueGrade().size(), 4u);
    EXPECT_EQ(DataBaseManager::SetLotto("Reward")[0], "300");
    // Asking for more than the table holds gives nothing rather than part of it.
    EXPECT_TRUE(DataBaseManager::SetGame(4, "Starting").empty());
    // SetGame's first argument is how many cells to take, not a row: 3 gives the three starting
    // amounts, while 4 is one more than can be had and gives an empty list. An unknown column ends
    // the same way, so a caller must check for empty before indexing.
    EXPECT_TRUE(DataBaseManager::SetGame(1, "NoSuchColumn").empty());
    EXPECT_TRUE(DataBaseManager::SetPastry(12).empty());
}

TEST(DataBaseManager, WhatAReaderHoldsStaysValidWhenTheScenesReloadTheTables) {
    ASSERT_EQ(DataBaseManager::Load(kShipped), std::nullopt);
    // Both references are taken before the second Load and read after it. They stay good only if
    // Load refills the same storage; building new tables elsewhere and dropping the old ones would
    // leave every holder with a dangling reference.
    const GameValues& values = DataBaseManager::Values();
    const Filling& redBean = DataBaseManager::Fillings()[0];
    // A scene reload reads the tables again while the old scene still holds these.
    ASSERT_EQ(DataBaseManager::Load(kShipped), std::nullopt);
    EXPECT_EQ(&values, &DataBaseManager::Values());
    EXPECT_EQ(values.Starting[0], 1000);
    EXPECT_EQ(redBean.name_ko, "팥");
}

TEST(DataBaseManager, PricesAtAnyLevelStayInsideAnInt) {
    // The largest values the tables and records let through, and levels no record
    // holds: no overflow, the price stops at the int's edge.
    Filling b;
    // These are the upper limits the loader accepts, 10,000,000 for a price and 1,000,000 for a
    // rate. Raising a limit there means checking the sums here again.
    b.filling_price = b.sell_price = b.up_price = 10'000'000;
    b.up_AddPrice = 10'000'000;
    b.up_filling_price = b.up_sell_price = 1'000'000.f;
    // Level 1 is the base price, so level 120 adds 119 steps: 119 x 1,000,000 for the filling and
    // 119 x 10,000,000 for the upgrade. The larger total, 1,200,000,000, still fits an int, so no
    // real level is cut off.
    EXPECT_EQ(b.FillingPriceAt(kMaxLevel), 10'000'000 + 119'000'000);
    EXPECT_EQ(b.UpPriceAt(kMaxLevel), 10'000'000 + 1'190'000'000);
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int. At
    // that level even counting the steps from level 1 leaves the int range, so the formulas need a
    // wider type from the first subtraction on.
    for (int level : {2147483647, -2147483647 - 1}) {
        const int edge = level > 0 ? 2147483647 : -2147483647 - 1;
        EXPECT_EQ(b.FillingPriceAt(level), edge) << level;
        EXPECT_EQ(b.SellPriceAt(level), edge) << level;
        EXPECT_EQ(b.UpPriceAt(level), edge) << level;
    }
}

TEST(DataBaseManager, FillingPricesFollowTheLevelFormulas) {
    Filling b;
    b.filling_price = 20;
    b.sell_price = 100;
    b.up_price = 400;
    b.up_AddPrice = 60;
    b.up_filling_price = 1.25f;
    b.up_sell_price = 6.f;
    struct Case { int level, filling, sell, up; };
    // Each price is base + rate x (level - 1), with any fraction cut off. At level 4 the filling
    // costs 20 + 1.25 x 3 = 23.75, giving 23 where rounding would give 24; selling gives 100 + 6 x
    // 3 = 118 and the upgrade 400 + 60 x 3 = 580.
    for (Case c : {Case{1, 20, 100, 400}, {2, 21, 106, 460}, {4, 23, 118, 580}, {5, 25, 124, 640}})
        EXPECT_EQ((std::array<int, 3>{b.FillingPriceAt(c.level), b.SellPriceAt(c.level), b.UpPriceAt(c.level)}),
                  (std::array<int, 3>{c.filling, c.sell, c.up}))
            << "level " << c.level;
}

// A copy of the shipped tables in a temporary folder that a case may break.
class BrokenTables : public ::testing::Test {
protected:
    BrokenTables() {
        std::string pattern = (fs::temp_directory_path() / "bs-tables-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in pattern and returns that same buffer, so
        // the string must be writable. root takes its own copy and outlives it.
        root = ::mkdtemp(pattern.data());
        // The copy keeps the "Csv" folder level, so a table name such as "Csv/Burn/Burn_data"
        // resolves from root just as it does from the shipped assets.
        fs::copy(fs::path(BS_SOURCE_ASSETS_DIR) / "Csv", root / "Csv", fs::copy_options::recursive);
    }
    ~BrokenTables() override {
        // The error_code form reports a failed removal instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Tables are named without ".csv", as in the loader's messages, so one name serves for both
    // the file and the expected text.
    fs::path File(const std::string& table) const { return root / (table + ".csv"); }
    std::vector<std::string> ReadLines(const std::string& table) const {
        std::ifstream in(File(table));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    void WriteLines(const std::string& table, const std::vector<std::string>& lines) const {
        std::ofstream out(File(table), std::ios::trunc);
        for (auto& l : lines) out << l << '\n';
    }
    // Replaces cell `col` of text line `line` (0 = header).
    void SetCell(const std::string& table, std::size_t line, std::size_t col, const std::string& value) const {
        auto lines = ReadLines(table);
        // The new line is put together completely before it replaces lines[line], so the cells are
        // never read after the text they were split from has changed.
        auto cells = CSVReader::SplitCells(lines[line]);
        std::string out;
        // Cells are joined with bare commas and no quoting, so a value must not contain a comma or
        // the columns after it shift. A col past the last cell changes nothing.
        for (std::size_t i = 0; i < cells.size(); ++i)
            out += (i ? "," : "") + (i == col ? value : std::string(cells[i]));
        lines[line] = out;
        WriteLines(table, lines);
    }
    fs::path root;
};

TEST_F(BrokenTables, ABrokenTableStopsTheStartNamingTableColumnAndRow) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::string message;
    };
    const std::string pastry = "Csv/Burn/Burn_data";
    std::vector<Case> cases{
        {"missing table", [&] { fs::remove(File("Csv/Skill/Skill_data")); },
         "Csv/Skill/Skill_data: the table is missing"},
        {"missing column", [&] { SetCell(pastry, 0, 11, "eleven"); }, "Csv/Burn/Burn_data: column \"11\" is missing"},
        {"too few rows",
         [&] {
             auto lines = ReadLines("Csv/Guest/Guest_data");
             // Eleven lines are the header and ten rows, hence the 10 in the message.
             lines.resize(11);
             WriteLines("Csv/Guest/Guest_data", lines);
         },
         "Csv/Guest/Guest_data: column \"100\" has 10 rows, 17 are needed"},
        {"text in a whole-number cell", [&] { SetCell(pastry, 3, 2, "abc"); },
         "Csv/Burn/Burn_data: column \"2\", row 2 (sell_price, line 4): \"abc\" is not a whole number"},
        {"fraction in a whole-number cell", [&] { SetCell(pastry, 2, 0, "20.5"); },
         "Csv/Burn/Burn_data: column \"0\", row 1 (mat_price, line 3): \"20.5\" is not a whole number"},
        {"text in a number cell", [&] { SetCell("Csv/Common/Game_data", 1, 3, "soon"); },
         "Csv/Common/Game_data: column \"DayTime\", row 0 (DayTime, line 2): \"soon\" is not a number"},
        // Values that parse but would break the arithmetic later.
        {"a price no sum survives", [&] { SetCell(pastry, 2, 0, "2147483647"); },
         "Csv/Burn/Burn_data: column \"0\", row 1 (mat_price, line 3): \"2147483647\" is not a whole number from 0 "
         "to 10,000,000"},
        {"a negative price", [&] { SetCell(pastry, 3, 5, "-100"); },
         "Csv/Burn/Burn_data: column \"5\", row 2 (sell_price, line 4): \"-100\" is not a whole number"},
        {"a huge rate", [&] { SetCell(pastry, 7, 1, "2500000"); },
         "Csv/Burn/Burn_data: column \"1\", row 6 (up_mat_price, line 8): \"2500000\" is not a number from 0 to "
         "1,000,000"},
        {"a trade box selling more points than it prices",
         [&] { SetCell("Csv/Skill/TradeBox_data", 1, 1, "11"); },
         "Csv/Skill/TradeBox_data: column \"MILE\", row 11 (price, line 13): \"\" is not a whole number"},
        {"a trade box selling nothing", [&] { SetCell("Csv/Skill/TradeBox_data", 1, 2, "0"); },
         "Csv/Skill/TradeBox_data: column \"GOLD\", row 0 (spMax, line 2): 0 is below 1"},
        {"a negative trade-box price", [&] { SetCell("Csv/Skill/TradeBox_data", 4, 3, "-20"); },
         "Csv/Skill/TradeBox_data: column \"GEM\", row 3 (price, line 5): \"-20\" is not a whole number"},
        {"a trade box longer than the table", [&] { SetCell("Csv/Skill/TradeBox_data", 1, 3, "5000"); },
         "Csv/Skill/TradeBox_data: column \"GEM\" has 21 rows, 5001 are needed"},
        // The message stays one line when the cell holds a line break ("\n" in the table).
        {"line break in a number cell", [&] { SetCell(pastry, 3, 2, "1\\n2"); },
         "Csv/Burn/Burn_data: column \"2\", row 2 (sell_price, line 4): \"1\\n2\" is not a whole number"},
        {"an exchange for no gems", [&] { SetCell("Csv/Shop/Shop_data", 2, 0, "0"); },
         "Csv/Shop/Shop_data: column \"ChangeGem\", row 1 (ChangeGem, line 3): 0 is below 1"},
        {"an ad reward of nothing", [&] { SetCell("Csv/Shop/Shop_data", 6, 3, "0"); },
         "Csv/Shop/Shop_data: column \"GemReward\", row 5 (GemReward, line 7): 0 is below 1"},
        {"a royal offer of an unknown kind", [&] { SetCell("Csv/Shop/Shop_data", 3, 4, "GEMZ"); },
         "Csv/Shop/Shop_data: column \"LoyalType\", row 2 (LoyalType, line 4): \"GEMZ\" is not one of LOT, GOL, GEM, "
         "LOTS, GOLS, GEMS"},
        {"a line break in a royal offer's kind", [&] { SetCell("Csv/Shop/Shop_data", 1, 4, "LOT\\nS"); },
         "Csv/Shop/Shop_data: column \"LoyalType\", row 0 (LoyalType, line 2): \"LOT\\nS\" is not one of"},
        {"a daily bonus without its gems",
         [&] {
             auto lines = ReadLines("Csv/Shop/Shop_data");
             // Cutting from the last comma removes the cell itself, which is reported as "has no
             // cell"; an empty cell keeps its comma and gets a different message.
             lines[2] = lines[2].substr(0, lines[2].rfind(','));
             WriteLines("Csv/Shop/Shop_data", lines);
         },
         "Csv/Shop/Shop_data: column \"DailyBonus\", row 1 (line 3) has no cell"},
        {"a missing shop table", [&] { fs::remove(File("Csv/Shop/Shop_data")); },
         "Csv/Shop/Shop_data: the table is missing"},
        {"a row without the cell",
         [&] {
             auto lines = ReadLines(pastry);
             lines[5] = lines[5].substr(0, lines[5].rfind(','));
             WriteLines(pastry, lines);
         },
         "Csv/Burn/Burn_data: column \"11\", row 4 (line 6) has no cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy; otherwise the damage of earlier cases would pile up
        // and the first broken table would hide the one under test.
        fs::remove_all(root / "Csv");
        fs::copy(fs::path(BS_SOURCE_ASSETS_DIR) / "Csv", root / "Csv", fs::copy_options::recursive);
        // The good tables go in again before each failing load, so the checks at the end of the
        // loop compare against a known state.
        ASSERT_EQ(DataBaseManager::Load(kShipped), std::nullopt);
        c.breakIt();
        auto error = DataBaseManager::Load(eng::Resources(root));
        ASSERT_TRUE(error.has_value());
        // Only the start of the message is compared, so a case may leave out the tail, such as the
        // allowed range after "is not a whole number".
        EXPECT_EQ(error->substr(0, c.message.size()), c.message) << *error;
        // The good tables loaded before are still the ones in use.
        EXPECT_EQ(DataBaseManager::Fillings()[0].name_ko, "팥");
        EXPECT_EQ(DataBaseManager::Values().Starting[0], 1000);
    }
}

}  // namespace
}  // namespace bs
