// The balance simulator plays real days: its CSV has one row a day with the
// columns every part gives, the wallet adds up, one seed gives one file, the
// greedy player spends through the parts, and the chart shows the run.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/app_context.h"
#include "app/sim/sim_console.h"
#include "app/sim/sim_parts.h"
#include "app/sim/sim_range.h"
#include "app/sim/sim_stall.h"
#include "app/sim/simulator.h"
#include "bank/bank_manager.h"
#include "bank/bank_rules.h"
#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "day/association.h"
#include "harness/fake_links.h"
#include "upgrades/upgrade_rules.h"
#include "platform/fs/atomic_file.h"
#include "platform/node.h"

namespace {

namespace fs = std::filesystem;

/// A temporary folder for one test's output.
struct TempDir {
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "bungeo-simtest-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::vector<std::string>> Rows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        size_t b = 0;
        for (size_t e; (e = line.find(',', b)) != std::string::npos; b = e + 1) cells.push_back(line.substr(b, e - b));
        cells.push_back(line.substr(b));
        rows.push_back(std::move(cells));
    }
    return rows;
}

app::SimConfig Config(int days, const fs::path& out, uint32_t seed = 5) {
    app::SimConfig c;
    c.days = days;
    c.seed = seed;
    std::string error;
    c.assetsDir = *app::FindAssetsDir("", &error);
    c.outDir = out;
    return c;
}

// A day's cells are packed into one string: empty cells, cells that CSV must quote,
// and a row shorter than the header all come back and print as they went in.
TEST(Simulator, PackedCellsComeBackAsTheyWereAndPrintAsCsv) {
    app::SimResult r;
    r.columns = {"day", "a", "b", "c", "d"};
    r.firstPartColumn = 1;
    struct Case {
        std::vector<std::string> cells;
        std::string row;  // the day's line of days.csv, after the core columns' zeros
    };
    const Case cases[] = {
        {{}, ""},
        {{""}, ","},
        {{"", "", "7"}, ",,,7"},
        {{"1.5", "x,y", "say \"hi\"", ""}, ",1.5,\"x,y\",\"say \"\"hi\"\"\","},
    };
    for (const Case& c : cases) {
        app::SimDay d;
        d.partCells = app::SimCells(c.cells);
        EXPECT_EQ(d.partCells.Unpacked(), c.cells);
        const char* names[] = {"a", "b", "c", "d"};
        for (size_t i = 0; i < 4; ++i) {
            std::optional<std::string> cell = r.PartCell(d, names[i]);
            if (i < c.cells.size()) {
                ASSERT_TRUE(cell) << names[i];
                EXPECT_EQ(*cell, c.cells[i]);
            } else {
                EXPECT_FALSE(cell) << names[i] << " lies past the row";
            }
        }
        EXPECT_FALSE(r.PartCell(d, "day")) << "a core column is no part's cell";
        EXPECT_FALSE(r.PartCell(d, "missing"));
        r.days = {d};
        const std::string csv = app::SimCsv(r);
        const std::string line = csv.substr(csv.find('\n') + 1);
        EXPECT_EQ(line, "0,0,0,0,0,0,0,0,0,0,0,0,0," + c.row + ",\n") << c.row;
    }
}

TEST(Simulator, WritesOneRowADayWithEveryColumnAndTheWalletAddsUp) {
    TempDir out;
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(Config(3, out.path), {}, &r, &error)) << error;
    auto rows = Rows(Read(out.path / "days.csv"));
    ASSERT_EQ(rows.size(), 4u) << "the header and three days";

    std::vector<std::string> header{"day", "gold", "gems", "royal_gold", "mileage", "net", "guests", "sold", "takings",
                                    "purchases", "paid", "range_bonus", "skill_bonus", "date", "fillings_owned"};
    for (int k = 0; k < 12; ++k) header.push_back(fmt::format("filling{}_level", k));
    header.insert(header.end(), {"range_step", "range_bonus_percent"});
    header.push_back("treasures_owned");
    for (int k = 0; k < 12; ++k) header.push_back(fmt::format("treasure{}_level", k));
    header.insert(header.end(), {"draws_ad", "draws_gem", "draws_gold"});
    header.push_back("skill_points");
    for (int k = 0; k < 5; ++k) header.push_back(fmt::format("skill{}_points", k));
    header.insert(header.end(), {"skill_pool", "sp_bought_mile", "sp_bought_gold", "sp_bought_gem"});
    header.insert(header.end(), {"bank_balance", "bank_debt", "bank_deposit_rate", "bank_loan_rate", "bank_interest",
                                 "bank_loan_interest"});
    header.insert(header.end(), {"lotto_cards", "lotto_rank", "lotto_gems_won", "lot_tickets"});
    header.insert(header.end(), {"daily_bonuses", "ads_watched", "royal_offers_bought", "gold_tickets", "gem_tickets"});
    header.push_back("gained");
    EXPECT_EQ(rows[0], header);

    auto col = [&](const std::string& name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    int gold = r.startGold;
    EXPECT_EQ(gold, 1000);
    for (size_t d = 1; d < rows.size(); ++d) {
        const auto& row = rows[d];
        ASSERT_EQ(row.size(), header.size()) << "day " << d;
        EXPECT_EQ(row[col("day")], std::to_string(d));
        // No skill, no bank, nothing bought: each settlement pays exactly its net.
        gold += std::stoi(row[col("net")]);
        EXPECT_EQ(std::stoi(row[col("gold")]), gold) << "day " << d;
        EXPECT_GT(std::stoi(row[col("guests")]), 5);
        EXPECT_GT(std::stoi(row[col("sold")]), 10);
        EXPECT_GT(std::stoi(row[col("net")]), 0) << "a casual player's day pays";
        // The third day end gives the second filling free; a casual player buys nothing.
        EXPECT_EQ(row[col("fillings_owned")], d < 3 ? "1" : "2") << "day " << d;
        EXPECT_EQ(row[col("filling0_level")], "1");
        EXPECT_EQ(row[col("filling1_level")], d < 3 ? "0" : "1") << "day " << d;
        EXPECT_EQ(row[col("treasures_owned")], "0") << "the casual player draws nothing";
        EXPECT_EQ(row[col("treasure0_level")], "0");
        EXPECT_EQ(row[col("skill_points")], "0") << "the casual player buys no skill point";
        EXPECT_EQ(row[col("sp_bought_gem")], "0");
        EXPECT_EQ(row[col("lotto_cards")], "0") << "nor a lottery card";
        EXPECT_EQ(row[col("purchases")], "0");
        EXPECT_EQ(row[col("bank_balance")], "0") << "the casual player leaves the bank alone";
        EXPECT_EQ(row[col("bank_interest")], "0");
        EXPECT_GE(std::stof(row[col("bank_deposit_rate")]), 0.3f);
        EXPECT_EQ(row[col("daily_bonuses")], "0") << "the casual player leaves the shop alone";
        EXPECT_EQ(row[col("ads_watched")], "0");
    }
    EXPECT_GT(r.gameSeconds, 3 * 180) << "three whole days of play";

    std::string summary = app::SimConsole::Summary(Config(3, out.path), r);
    EXPECT_NE(summary.find(fmt::format("gold 1,000 -> {}", bs::UIManager::GetThousandCommaText(gold))), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("second filling: day 3"), std::string::npos) << summary;
}

TEST(Simulator, TheGreedyPlayerPicksTheFillingCountWithTheBestNetAPastry) {
    using F = app::OfferedFilling;
    // The first five fillings at level 1, as the table prices them.
    const std::vector<F> fresh{{100, 20}, {125, 25}, {155, 31}, {190, 38}, {230, 46}};
    std::vector<F> twelve = fresh;
    for (F f : {F{275, 55}, F{330, 66}, F{390, 78}, F{455, 91}, F{530, 106}, F{615, 123}, F{710, 142}}) twelve.push_back(f);
    // Three fillings raised far above two new ones: the narrow choice's -20 % costs
    // less than the cheap pastries the wider ones would sell.
    const std::vector<F> topHeavy{{2000, 400}, {2000, 400}, {2000, 400}, {100, 20}, {100, 20}};
    struct Case {
        const char* what;
        std::vector<F> owned;
        int best;
    };
    for (const Case& c : {Case{"five new fillings", fresh, 5}, Case{"all twelve new", twelve, 12},
                          Case{"three raised, two new", topHeavy, 3}})
        EXPECT_EQ(app::BestFillingCount(c.owned), c.best) << c.what;
    // A pastry pays its price less the 13.5 % fee and its filling, raised by the step's bonus.
    EXPECT_NEAR(app::FillingCountValue(topHeavy, 3), (2000 * 0.865 - 400) * 0.8, 0.01);
    EXPECT_EQ(app::FillingCountValue(fresh, 6), 0) << "more than is owned is not on offer";
    EXPECT_EQ(app::FillingCountValue(fresh, 2), 0) << "nor fewer than three";
}

TEST(Simulator, TheSummaryAddsUpFromDaysCsvAndTheCalendarMovesEveryFewDays) {
    TempDir out;
    app::SimConfig c = Config(10, out.path, 1);
    c.player = "greedy";
    c.daysPerCalendarDay = 4;
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
    auto rows = Rows(Read(out.path / "days.csv"));
    ASSERT_EQ(rows.size(), 11u);
    const auto& header = rows[0];
    auto at = [&](const std::vector<std::string>& row, const std::string& name) {
        auto i = static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
        return i < row.size() ? row[i] : std::string("?");
    };
    auto num = [&](const std::vector<std::string>& row, const std::string& name) {
        const std::string cell = at(row, name);
        return cell.empty() ? 0.0 : std::stod(cell);
    };
    long long paid = 0, net = 0, range = 0, skills = 0, guests = 0, sold = 0;
    size_t best = 1, worst = 1;
    bool offered = false;
    for (size_t d = 1; d < rows.size(); ++d) {
        const auto& row = rows[d];
        // What the close paid is the net with its bonuses, nothing left out.
        EXPECT_EQ(num(row, "paid"), num(row, "net") + num(row, "range_bonus") + num(row, "skill_bonus")) << "day " << d;
        // Four business days to a calendar day: the day's bonus comes back with it.
        EXPECT_EQ(at(row, "date"), fmt::format("2026-12-{}", 24 + (d - 1) / 4)) << "day " << d;
        EXPECT_EQ(num(row, "daily_bonuses"), static_cast<double>((d + 3) / 4)) << "day " << d;
        // The count chosen after a day is the one the next day's close pays on.
        if (d > 1 && !at(rows[d - 1], "range_step").empty()) {
            offered = true;
            EXPECT_NEAR(num(row, "range_bonus"), num(row, "net") * num(rows[d - 1], "range_bonus_percent") / 100, 1)
                << "day " << d;
        }
        if (num(row, "fillings_owned") >= 6 && !at(row, "range_step").empty()) {
            EXPECT_GT(num(row, "range_step"), 3) << "day " << d << ": six new fillings pay more than three";
        }
        paid += static_cast<long long>(num(row, "paid"));
        net += static_cast<long long>(num(row, "net"));
        range += static_cast<long long>(num(row, "range_bonus"));
        skills += static_cast<long long>(num(row, "skill_bonus"));
        guests += static_cast<long long>(num(row, "guests"));
        sold += static_cast<long long>(num(row, "sold"));
        if (num(row, "paid") > num(rows[best], "paid")) best = d;
        if (num(row, "paid") < num(rows[worst], "paid")) worst = d;
    }
    EXPECT_TRUE(offered) << "ten greedy days reach the five fillings that open the choice";
    auto sign = [](long long v) { return (v > 0 ? "+" : "") + bs::UIManager::GetThousandCommaText(static_cast<int>(v)); };
    auto mean = [](long long sum) { return std::llround(static_cast<double>(sum) / 10); };
    const std::string summary = app::SimConsole::Summary(c, r);
    for (const std::string& line :
         {fmt::format("paid per day {} on average, best {} (day {}), worst {} (day {})", sign(mean(paid)),
                      sign(static_cast<long long>(num(rows[best], "paid"))), best,
                      sign(static_cast<long long>(num(rows[worst], "paid"))), worst),
          fmt::format("of which net {}, filling-count bonus {}, skills {} a day", sign(mean(net)), sign(mean(range)),
                      sign(mean(skills))),
          fmt::format("guests {:.1f} and pastries sold {:.1f} a day", guests / 10.0, sold / 10.0),
          fmt::format("gold 1,000 -> {}", bs::UIManager::GetThousandCommaText(static_cast<int>(num(rows[10], "gold"))))})
        EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
}

TEST(Simulator, PlayersWhoBakeWithoutAnOrderLoseTheFirstDay) {
    struct Case {
        const char* player;
        bool serves;
    };
    for (const Case& c : {Case{"ahead", true}, Case{"early", true}, Case{"idle", false}}) {
        TempDir out;
        app::SimConfig config = Config(1, out.path, 1);
        config.player = c.player;
        app::SimResult r;
        std::string error;
        ASSERT_TRUE(app::RunSimulation(config, {}, &r, &error)) << c.player << ": " << error;
        ASSERT_EQ(r.days.size(), 1u);
        const app::SimDay& d = r.days[0];
        EXPECT_LT(d.net, 0) << c.player << ": a day of pastries nobody ordered costs more than it sells";
        EXPECT_EQ(d.sold > 0, c.serves) << c.player;
        EXPECT_EQ(d.gold, r.startGold + d.paid) << c.player << ": the loss comes out of the purse";
    }
}

TEST(Simulator, OneSeedGivesOneFile) {
    TempDir a, b, c;
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(Config(2, a.path), {}, &r, &error)) << error;
    ASSERT_TRUE(app::RunSimulation(Config(2, b.path), {}, &r, &error)) << error;
    ASSERT_TRUE(app::RunSimulation(Config(2, c.path, 6), {}, &r, &error)) << error;
    EXPECT_EQ(Read(a.path / "days.csv"), Read(b.path / "days.csv"));
    EXPECT_NE(Read(a.path / "days.csv"), Read(c.path / "days.csv")) << "another seed, other guests";
}

/// A stand-in for a part the greedy player spends on: "buys" for 2,000 gold through
/// the wallet whenever the association screen is open and the gold is there.
class ShopStandIn final : public app::SimPart {
public:
    std::string_view Name() const override { return "stand-in"; }
    std::vector<std::string> Columns() const override { return {"stand_in_bought"}; }
    void AppendCells(app::SimStall&, std::vector<std::string>& row) const override { row.push_back(std::to_string(bought)); }
    bool SpendOnce(app::SimStall& stall) override {
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        eng::Node* association = stall.Find("Managers/AssoPopUpController");
        EXPECT_TRUE(association && association->GetComponent<bs::AssociationPopUpController>()->IsOpen()) << "spending happens between days";
        if (gm->goldP() < 2000) return false;
        gm->AddGold(-2000);
        ++bought;
        stall.Frame();
        return true;
    }
    int bought = 0;
};

TEST(Simulator, TheGreedyPlayerSpendsThroughEveryPartUntilNothingIsAffordable) {
    TempDir out;
    for (const char* player : {"casual", "greedy"}) {
        app::SimConfig c = Config(2, out.path);
        c.player = player;
        c.makeParts = [] {
            std::vector<std::unique_ptr<app::SimPart>> parts;
            parts.push_back(std::make_unique<ShopStandIn>());
            return parts;
        };
        app::SimResult r;
        std::string error;
        ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
        ASSERT_EQ(r.days.size(), 2u);
        for (const app::SimDay& d : r.days) {
            if (std::string(player) == "casual") {
                EXPECT_EQ(d.purchases, 0);
                EXPECT_GE(d.gold, 2000) << "the casual player keeps its gold";
            } else {
                EXPECT_GT(d.purchases, 0) << "day " << d.day;
                EXPECT_LT(d.gold, 2000) << "the greedy player bought until it could not";
                EXPECT_GE(d.gold, 0);
            }
        }
        EXPECT_EQ(r.columns[r.firstPartColumn], "stand_in_bought");
        const auto cell = r.PartCell(r.days.back(), "stand_in_bought");
        ASSERT_TRUE(cell);
        EXPECT_EQ(*cell, std::to_string(r.days[0].purchases + r.days[1].purchases));
    }
}

TEST(Simulator, TheGreedyPlayerBuysTheNextFillingThenUpgradesUntilNothingIsAffordable) {
    TempDir out;
    app::SimConfig c = Config(2, out.path);
    c.player = "greedy";
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
    ASSERT_EQ(r.days.size(), 2u);
    const auto& fillingRecords = bs::DataBaseManager::Fillings();
    for (const app::SimDay& d : r.days) {
        const int owned = std::stoi(*r.PartCell(d, "fillings_owned"));
        EXPECT_GE(owned, 2) << "day " << d.day << ": the first day pays for the second filling";
        // At least the filling; a day whose takings the next filling nearly takes whole
        // leaves nothing for an upgrade.
        EXPECT_GE(d.purchases, 1) << "day " << d.day;
        // Whatever is left buys nothing more: neither the next filling nor any upgrade.
        // It waits in the bank for the next day.
        const int left = d.gold + std::stoi(*r.PartCell(d, "bank_balance"));
        if (owned < 12) {
            EXPECT_LT(left, fillingRecords[static_cast<size_t>(owned)].buy_price) << "day " << d.day;
        }
        for (int k = 0; k < owned; ++k) {
            const int level = std::stoi(*r.PartCell(d, fmt::format("filling{}_level", k)));
            EXPECT_LT(left, bs::upgrade::GoldPrice(fillingRecords[static_cast<size_t>(k)], level)) << "day " << d.day << ", filling " << k;
        }
    }
    EXPECT_GT(r.days.front().purchases, 1) << "the first day's spare gold went into upgrades";
    EXPECT_GT(std::stoi(*r.PartCell(r.days.back(), "filling0_level")), 1) << "the spare gold went into upgrades";
}

TEST(Simulator, TheGreedyPlayerDrawsAndUpgradesTreasuresThroughTheirScreens) {
    TempDir out;
    app::SimConfig c = Config(2, out.path);
    c.player = "greedy";
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
    ASSERT_EQ(r.days.size(), 2u);
    const app::SimDay& first = r.days[0];
    auto treasureGains = [](const app::SimDay& d) {
        std::vector<app::SimGain> t;
        for (const app::SimGain& g : d.gains)
            if (g.kind == app::SimGain::Kind::Treasure) t.push_back(g);
        return t;
    };
    // After the first day: the free ad draw (the starting gems went to skill points,
    // whose trade box is asked in the same round, before a gem draw could be afforded).
    EXPECT_LT(first.gems, bs::DataBaseManager::Values().Draw_gem) << "no gem draw was left affordable";
    const auto gained = treasureGains(first);
    ASSERT_FALSE(gained.empty()) << "the ad draw";
    EXPECT_EQ(*r.PartCell(first, "treasures_owned"), std::to_string(gained.size()));
    int levels = 0;
    for (int k = 0; k < 12; ++k) levels += std::stoi(*r.PartCell(first, fmt::format("treasure{}_level", k)));
    EXPECT_EQ(levels, static_cast<int>(gained.size())) << "each new treasure at level 1";
    for (const app::SimGain& g : gained) {
        EXPECT_EQ(g.name, bs::DataBaseManager::Treasures()[static_cast<size_t>(g.index)].name_ko);
        EXPECT_NE(g.icon.find("Sprite/Treasure/Treasure/"), std::string::npos);
    }
    EXPECT_TRUE(treasureGains(r.days[1]).empty()) << "no other draw affordable on day 2";
    // The draws by kind: the one ad draw, and nothing else on either day.
    for (const app::SimDay& d : r.days) {
        EXPECT_EQ(*r.PartCell(d, "draws_ad"), "1") << "day " << d.day;
        EXPECT_EQ(*r.PartCell(d, "draws_gem"), "0") << "day " << d.day;
        EXPECT_EQ(*r.PartCell(d, "draws_gold"), "0") << "day " << d.day;
    }
    auto rows = Rows(Read(out.path / "days.csv"));
    EXPECT_NE(rows[1].back().find(gained[0].name), std::string::npos) << "the gained column names them";
}

TEST(Simulator, TheGreedyPlayerBuysSkillPointsAndSpendsThemOnTheMoneySkills) {
    TempDir out;
    app::SimConfig c = Config(2, out.path, 1);
    c.player = "greedy";
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
    ASSERT_EQ(r.days.size(), 2u);
    for (const app::SimDay& day : r.days) {
        auto cell = [&](const char* name) { return std::stoi(*r.PartCell(day, name)); };
        const int bought = cell("sp_bought_mile") + cell("sp_bought_gold") + cell("sp_bought_gem");
        EXPECT_GT(bought, 0);
        EXPECT_EQ(cell("skill_points"), bought) << "every point bought is spent at once";
        EXPECT_EQ(cell("skill_pool"), 0);
        EXPECT_LE(std::abs(cell("skill0_points") - cell("skill1_points")), 1) << "the two money skills evenly";
        EXPECT_EQ(cell("skill4_points"), 0) << "never hard mode";
    }
    // The starting 30 gems and the daily bonus's 10 (with a video's, if it paid gems) go
    // into gem points, the day's lottery card and gem draws, asked in the same rounds,
    // until what is left pays for neither the next point nor a draw.
    const int gemPoints = std::stoi(*r.PartCell(r.days[0], "sp_bought_gem"));
    EXPECT_GE(gemPoints, 1);
    EXPECT_LT(r.days[0].gems, bs::DataBaseManager::TradeBoxes()[2].priceTableArr[static_cast<size_t>(gemPoints)]);
    EXPECT_LT(r.days[0].gems, bs::DataBaseManager::Values().Draw_gem);
}

TEST(Simulator, TheGreedyPlayerScratchesTheDaysLotteryCardWhenItCanPay) {
    TempDir out;
    for (const char* player : {"greedy", "casual"}) {
        SCOPED_TRACE(player);
        app::SimConfig c = Config(2, out.path, 1);
        c.player = player;
        app::SimResult r;
        std::string error;
        ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
        ASSERT_EQ(r.days.size(), 2u);
        auto cell = [&](int d, const char* name) { return *r.PartCell(r.days[static_cast<size_t>(d)], name); };
        if (std::string_view(player) == "casual") {
            EXPECT_EQ(cell(1, "lotto_cards"), "0");
            EXPECT_EQ(cell(1, "lotto_rank"), "");
            continue;
        }
        // Day 1: the card is bought with the gems the skill points left, scratched open
        // through the screen, and its prize paid.
        EXPECT_EQ(cell(0, "lotto_cards"), "1");
        const int rank = std::stoi(cell(0, "lotto_rank"));
        ASSERT_GE(rank, 1);
        ASSERT_LE(rank, 6);
        EXPECT_EQ(std::stoi(cell(0, "lotto_gems_won")),
                  bs::DataBaseManager::Values().lottoReward[static_cast<size_t>(rank - 1)]);
        EXPECT_EQ(cell(0, "lot_tickets"), "0");
        // Day 2: fewer gems than a card costs, so none that evening.
        ASSERT_LT(r.days[1].gems, bs::DataBaseManager::Values().lottoPrice);
        EXPECT_EQ(cell(1, "lotto_cards"), "1");
        EXPECT_EQ(cell(1, "lotto_rank"), "");
    }
}

/// A stand-in for the bank's exchange: 100 royal gold once, as a purchase.
class RoyalStandIn final : public app::SimPart {
public:
    std::string_view Name() const override { return "royal stand-in"; }
    std::vector<std::string> Columns() const override { return {}; }
    void AppendCells(app::SimStall&, std::vector<std::string>&) const override {}
    bool SpendOnce(app::SimStall& stall) override {
        if (given) return false;
        given = true;
        stall.Manager<bs::GameManager>("GameManager")->AddRoyalGold(100);
        return true;
    }
    bool given = false;
};

TEST(Simulator, TheGreedyPlayerTakesTheBonusAndTheVideosAndBuysTheRoyalOffersItCanPay) {
    TempDir out;
    app::SimConfig c = Config(3, out.path, 1);
    c.player = "greedy";
    c.makeParts = [] {
        auto parts = app::MakeSimParts();
        parts.insert(parts.begin(), std::make_unique<RoyalStandIn>());
        return parts;
    };
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
    ASSERT_EQ(r.days.size(), 3u);
    auto cell = [&](const app::SimDay& d, const char* name) { return std::stoi(*r.PartCell(d, name)); };
    // One calendar afternoon: one bonus; a video whenever the 300 s cooldown is over.
    for (const app::SimDay& d : r.days) EXPECT_EQ(cell(d, "daily_bonuses"), 1) << "day " << d.day;
    EXPECT_EQ(cell(r.days[0], "ads_watched"), 1);
    EXPECT_GE(cell(r.days[2], "ads_watched"), 2);
    EXPECT_LE(cell(r.days[2], "ads_watched"), 3);
    // 100 royal gold: the dearest offer it covers (a gem-draw ticket, 60), then the
    // gold-draw ticket (40); sold out for the rest of the day. The gem-draw ticket pays
    // a gem draw at once; the gold-draw ticket waits for nine more (gold draws go by ten).
    EXPECT_EQ(cell(r.days[0], "royal_offers_bought"), 2);
    EXPECT_EQ(cell(r.days[0], "gem_tickets"), 0);
    EXPECT_EQ(cell(r.days[0], "gold_tickets"), 1);
    EXPECT_EQ(r.days[0].royalGold, 0);
}

/// Puts savings in the bank before the first day's spending, as a thrifty past would.
class BankGift final : public app::SimPart {
public:
    std::string_view Name() const override { return "bank gift"; }
    std::vector<std::string> Columns() const override { return {}; }
    void AppendCells(app::SimStall&, std::vector<std::string>&) const override {}
    void BeforeSpending(app::SimStall& stall) override {
        if (given) return;
        given = true;
        stall.Find("Managers/BankManager")->GetComponent<bs::BankManager>()->SetBankGold(kGift);
    }
    static constexpr int kGift = 20'000;
    bool given = false;
};

TEST(Simulator, TheGreedyPlayerBanksWhatItCannotSpendAndTakesItOutTheNextDay) {
    TempDir out;
    app::SimConfig c = Config(4, out.path, 2);
    c.player = "greedy";
    c.makeParts = [] {
        std::vector<std::unique_ptr<app::SimPart>> parts;
        parts.push_back(std::make_unique<BankGift>());
        for (auto& p : app::MakeSimParts()) parts.push_back(std::move(p));
        return parts;
    };
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
    ASSERT_EQ(r.days.size(), 4u);
    const auto& fillingRecords = bs::DataBaseManager::Fillings();
    // The savings were taken out and spent with the day's takings.
    EXPECT_LT(std::stoi(*r.PartCell(r.days[0], "bank_balance")), BankGift::kGift);
    EXPECT_GE(std::stoi(*r.PartCell(r.days[0], "fillings_owned")), 3) << "20,000 more buys more fillings";
    int banked = 0;
    for (size_t i = 0; i < r.days.size(); ++i) {
        const app::SimDay& d = r.days[i];
        auto cell = [&](const char* name) { return *r.PartCell(d, name); };
        const int balance = std::stoi(cell("bank_balance"));
        EXPECT_EQ(d.gold, 0) << "day " << d.day << ": the rest went into the bank";
        // Taken out before spending, so the savings never pile up past what would buy something.
        const int owned = std::stoi(cell("fillings_owned"));
        if (owned < 12) {
            EXPECT_LT(balance, fillingRecords[static_cast<size_t>(owned)].buy_price) << "day " << d.day;
        }
        EXPECT_EQ(cell("bank_debt"), "0");
        if (i > 0) {
            // The settlement paid interest on the last day's deposit at the last day's rate.
            const app::SimDay& before = r.days[i - 1];
            const int previous = std::stoi(*r.PartCell(before, "bank_balance"));
            const float rate = std::stof(*r.PartCell(before, "bank_deposit_rate"));
            EXPECT_NEAR(std::stoi(cell("bank_interest")), bs::bank::Interest(rate, previous), 1) << "day " << d.day;
        }
        banked += balance > 0 ? 1 : 0;
    }
    EXPECT_GT(banked, 0) << "some day left gold over";
}

/// Notes, each day, whether the game's saves were being synced to the disk.
class SyncProbe final : public app::SimPart {
public:
    std::string_view Name() const override { return "sync-probe"; }
    std::vector<std::string> Columns() const override { return {"synced"}; }
    void AppendCells(app::SimStall&, std::vector<std::string>& row) const override {
        row.push_back(eng::SyncedWrites() ? "yes" : "no");
    }
};

// The days' saves skip the sync (a simulation's folder need not survive a power
// cut), and only while the days run: the game that runs on after a simulation, a
// test or the window, syncs its saves again.
TEST(Simulator, SavesGoUnsyncedOnlyWhileTheDaysRun) {
    TempDir out;
    app::SimConfig c = Config(2, out.path);
    c.makeParts = [] {
        std::vector<std::unique_ptr<app::SimPart>> parts;
        parts.push_back(std::make_unique<SyncProbe>());
        return parts;
    };
    ASSERT_TRUE(eng::SyncedWrites());
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(c, {}, &r, &error)) << error;
    for (const app::SimDay& d : r.days) EXPECT_EQ(r.PartCell(d, "synced"), "no") << "day " << d.day;
    EXPECT_TRUE(eng::SyncedWrites());
    EXPECT_TRUE(fs::exists(out.path / "days.csv"));
}

TEST(Simulator, RefusesADataFolderInUseAndUnknownPlayersLeavingThemAsTheyWere) {
    TempDir out, data;
    std::ofstream(data.path / "playerData.json") << "{\"gold\": 123456}";
    app::SimConfig c = Config(1, out.path);
    c.dataDir = data.path;
    app::SimResult r;
    std::string error;
    EXPECT_FALSE(app::RunSimulation(c, {}, &r, &error));
    EXPECT_EQ(error, fmt::format("the simulation starts a new game: the data folder '{}' must be empty", data.path.string()));
    EXPECT_EQ(Read(data.path / "playerData.json"), "{\"gold\": 123456}");
    EXPECT_FALSE(fs::exists(out.path / "days.csv"));

    app::SimConfig bad = Config(1, out.path);
    bad.player = "lazy";
    EXPECT_FALSE(app::RunSimulation(bad, {}, &r, &error));
    EXPECT_EQ(error, "there is no player named 'lazy' (casual, greedy, ahead, early or idle)");
}

TEST(Simulator, TheChartIsDrawnWithTheRunsGoldAndNet) {
    TempDir out;
    app::SimResult r;
    std::string error;
    ASSERT_TRUE(app::RunSimulation(Config(2, out.path), {}, &r, &error)) << error;
    SDL_Surface* loaded = IMG_Load((out.path / "progress.png").string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1080);
    EXPECT_EQ(s->h, 1920);
    // Pixels of the gold line's orange and of the net bars' green.
    int orange = 0, green = 0;
    auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = px + y * s->pitch + x * 4;
            if (std::abs(p[0] - 0xF0) < 8 && std::abs(p[1] - 0x8A) < 8 && std::abs(p[2] - 0x24) < 8) ++orange;
            if (std::abs(p[0] - 0x5B) < 8 && std::abs(p[1] - 0xA3) < 8 && std::abs(p[2] - 0x50) < 8) ++green;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(orange, 2000) << "the gold line";
    EXPECT_GT(green, 20000) << "two days of profit bars";
}

}  // namespace
