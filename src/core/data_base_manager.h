#pragma once
// The game's balancing numbers and texts, read once at start-up from the six CSV
// tables and checked as a whole. A table that lacks a column, has too few rows or
// holds a cell that does not parse stops the start with one message naming the
// table, the column and the row, so the game never runs on half a table.
//
// Record tables hold one record per column (named by its number: fillings "0".."11",
// guests "100".."111", treasures "200".."211", skills "1000".."1004") and its fields
// as rows in field order. Every other value sits in a named column; the trade boxes'
// table has one column per box.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv_reader.h"

namespace eng {
class Resources;
}

namespace bs {

/// One filling (table "Csv/Burn/Burn_data"). Filling index k is column "k".
struct Filling {
    std::string name_ko;
    int filling_price = 0;   ///< cost per pastry at level 1
    int sell_price = 0;  ///< pastry price at level 1
    int buy_price = 0;   ///< first purchase
    int up_price = 0;    ///< upgrade from level 1
    int up_AddPrice = 0; ///< upgrade price increase per further level
    float up_filling_price = 0;
    float up_sell_price = 0;

    /// Cost per pastry at level L >= 1 (the fraction is dropped).
    int FillingPriceAt(int level) const;
    /// Price of a pastry at level L >= 1.
    int SellPriceAt(int level) const;
    /// Price of the upgrade from level L >= 1.
    int UpPriceAt(int level) const;
};

/// One guest (table "Csv/Guest/Guest_data"). Guest index k is column "100 + k".
struct Guest {
    std::string name_ko;
    int wantedMin = 0;
    int wantedMax = 0;            ///< inclusive
    float addOrderPercent = 0;    ///< as written in the table (a fraction)
    float waitSecond = 0;
    std::string order_ko;         ///< "N" stands for the number ordered
    std::string wait_ko1;
    std::string wait_ko2;
    std::string no_ko;
    std::string yes_ko;
    int age_cat = 0;
    int age_human = 0;
    std::string kind_ko;
    std::string job_ko;
    std::string characteric_ko;
    float textSpeed = 0;
    std::string characteric_ko2;
};

/// One treasure (table "Csv/Treasure/Treasure_data"). Index k is column "200 + k".
struct Treasure {
    std::string name_ko;
    int gradeNum = 0;  ///< 1 to 4
    float powerNum = 0;
    float powerAddNum = 0;
    std::string powerStr;  ///< "N" stands for the power
    std::string treasureStr;
};

/// One skill (table "Csv/Skill/Skill_data"). Index k is column "1000 + k".
struct Skill {
    std::string name_ko;
    std::string skillStr_ko;
    std::string skillPower_ko;
    float skillPower = 0;
    float skillPowerAdd = 0;
    int hardCorePower = 0;
    int hardCorePowerAdd = 0;
};

/// One trade box that sells skill points (table "Csv/Skill/TradeBox_data", one
/// column per box: "MILE", "GOLD", "GEM"). Row 0 is spMax, row n the price of the
/// n-th point.
struct TradeBoxTable {
    int spMax = 0;                   ///< most points the box sells
    std::vector<int> priceTableArr;  ///< price of point n (0 .. spMax - 1), in the box's currency
};

/// The shop's numbers (table "Csv/Shop/Shop_data", one named column each): the six
/// gem-for-gold exchanges, the ad reward's six gold and six gem amounts, the daily
/// bonus, and the six royal-coin offers. Every amount is 1 or more.
struct ShopTable {
    static constexpr int kCount = 6;
    std::array<int, kCount> changeGem{};     ///< "ChangeGem": gems an exchange takes
    std::array<int, kCount> changeGold{};    ///< "ChangeGold": gold it gives
    std::array<int, kCount> goldReward{};    ///< "GoldReward": an ad's gold rewards
    std::array<int, kCount> gemReward{};     ///< "GemReward": an ad's gem rewards
    int dailyGold = 0, dailyGem = 0;         ///< "DailyBonus": row 0 gold, row 1 gems
    /// "LoyalType": the kind of each royal offer, its index in kRoyalTypeNames.
    std::array<int, kCount> royalType{};
    std::array<int, kCount> targetRoyal{};   ///< "TargetLoyal": its price in royal gold
    std::array<int, kCount> targetTicket{};  ///< "TargetTicket": the tickets it gives
};

/// The named values of "Csv/Common/Game_data", "Guest_data" ("Like"),
/// "Treasure_data" ("GradeName") and "Csv/Lotto/Lotto_data".
struct GameValues {
    std::array<int, 3> Starting{};                   ///< starting gold, gems, mileage
    float DayTime = 0;                               ///< business day, seconds
    std::array<std::array<float, 2>, 5> PastryTime{};  ///< "BurnTime_0".."BurnTime_4"
    std::array<float, 3> PastryPrice{};
    std::array<float, 3> PastryValue{};
    float VisitSec = 0;
    float AddSec = 0;
    float AddPrice = 0;
    int Draw_gold = 0;
    int Draw_gem = 0;
    std::array<float, 4> DrawPercent_gold{};  ///< percent (the table's fractions x 100)
    std::array<float, 4> DrawPercent_gem{};   ///< percent
    std::array<float, 2> Like{};
    std::array<std::string, 4> GradeName{};
    std::array<float, 6> lottoPercent{};  ///< "Persent", percent
    std::array<int, 6> lottoReward{};     ///< "Reward", gems
    int lottoPrice = 0;                   ///< "Price_Gem", first row
};

class DataBaseManager {
public:
    static constexpr const char* kGameTable = "Csv/Common/Game_data";
    static constexpr const char* kFillingTable = "Csv/Burn/Burn_data";
    static constexpr const char* kGuestTable = "Csv/Guest/Guest_data";
    static constexpr const char* kTreasureTable = "Csv/Treasure/Treasure_data";
    static constexpr const char* kSkillTable = "Csv/Skill/Skill_data";
    static constexpr const char* kLottoTable = "Csv/Lotto/Lotto_data";
    static constexpr const char* kTradeBoxTable = "Csv/Skill/TradeBox_data";
    static constexpr const char* kShopTable = "Csv/Shop/Shop_data";

    static constexpr int kFillingKinds = 12, kGuestCount = 12, kTreasureCount = 12, kSkillCount = 5;
    /// The trade boxes in their type order: mileage, gold, gems.
    static constexpr int kTradeBoxCount = 3;
    static constexpr const char* kTradeBoxColumns[kTradeBoxCount] = {"MILE", "GOLD", "GEM"};
    /// The royal offers' kinds as the shop table writes them: lottery, gold-draw and
    /// gem-draw tickets, then the same three as the bigger offer of their kind.
    static constexpr const char* kRoyalTypeNames[ShopTable::kCount] = {"LOT", "GOL", "GEM", "LOTS", "GOLS", "GEMS"};

    /// Reads and checks every table through the installed resources (or `res`).
    /// No value on success; otherwise one line such as
    /// "Csv/Burn/Burn_data: column "3", row 2 (sell_price, line 4): "abc" is not a whole number".
    /// On failure the tables loaded before (if any) are kept as they were.
    static std::optional<std::string> Load();
    static std::optional<std::string> Load(const eng::Resources& res);
    static bool IsLoaded();

    // ---- the typed records and values (valid after a successful Load) --------------
    static const std::array<Filling, kFillingKinds>& Fillings();
    static const std::array<Guest, kGuestCount>& Guests();
    static const std::array<Treasure, kTreasureCount>& Treasures();
    static const std::array<Skill, kSkillCount>& Skills();
    static const GameValues& Values();
    static const std::array<TradeBoxTable, kTradeBoxCount>& TradeBoxes();
    static const ShopTable& Shop();

    // ---- column lookups: element i is the text of row i ------------------------------
    // They read the tables checked at Load; a column or row count that was not
    // checked there gives the empty list (never part of a column).
    static std::vector<std::string> SetPastry(int pastryIdx);          ///< 8 rows
    static std::vector<std::string> SetGuest(int guestIdx);        ///< 17 rows
    static std::vector<std::string> SetTreasure(int treasureIdx);  ///< 6 rows
    static std::vector<std::string> SetSkill(int idx);             ///< 7 rows
    static std::vector<std::string> SetGame(int arrSize, std::string_view idx);
    static std::vector<std::string> SetGuestLike(int arrSize, std::string_view idx);
    static std::vector<std::string> SetLotto(std::string_view idx);  ///< 6 rows
    static std::vector<std::string> SetTreasrueGrade();              ///< "GradeName", 4 rows
};

}  // namespace bs
