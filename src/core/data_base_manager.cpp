/*
 * Turns CSV table text into checked, typed records and hands them out through static accessors.
 * Load fills a fresh State in two passes: the tables are read first, then the Read... functions
 * convert their columns into records. One Checker goes through both passes and keeps the first
 * problem as a message, which turns the remaining steps into no-ops. Only a State without an error
 * is moved into the single stored one, which the accessors and the text lookups read. Until the
 * first successful Load that stored State holds defaults: zeros, empty texts and tables without
 * columns.
 */
#include "core/data_base_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "platform/services/resources.h"
#include "platform/services/services.h"

namespace bs {

namespace {

// base + perLevel x (level - 1), the step truncated toward zero, worked out wide
// and held inside an int: the tables and records are range-checked when read, so
// only a caller's odd level could reach the edges.
int PriceAt(int base, double step) {
    double v = static_cast<double>(base) + std::trunc(step);
    // The clamp has to come before the cast, because converting a double outside the int range to
    // int is undefined behaviour.
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}

// Levels above the first, without overflow for any level.
long long StepsAbove1(int level) { return static_cast<long long>(level) - 1; }

}  // namespace

// The whole growth is multiplied first and truncated once, not once per level. With filling_price
// 100 and up_filling_price 1.5, level 4 adds trunc(1.5 x 3) = 4 and gives 104; dropping the
// fraction at each level would give 103. Level 1 gives the base price.
int Filling::FillingPriceAt(int level) const {
    return PriceAt(filling_price, up_filling_price * static_cast<float>(StepsAbove1(level)));
}
int Filling::SellPriceAt(int level) const {
    return PriceAt(sell_price, up_sell_price * static_cast<float>(StepsAbove1(level)));
}
// Both factors are ints but are multiplied as doubles, so the product cannot overflow before
// PriceAt holds it. With up_price 200 and up_AddPrice 50, the upgrade from level 3 costs 200 + 50
// x 2 = 300.
int Filling::UpPriceAt(int level) const {
    return PriceAt(up_price, static_cast<double>(up_AddPrice) * static_cast<double>(StepsAbove1(level)));
}

namespace {

// One table as loaded. It is kept after the typed records are built, because the column lookups
// answer from it.
struct Table {
    std::string path;
    std::vector<std::string> header;
    std::vector<CsvRow> rows;
    std::vector<int> lines;

    // Lets Column tell a column the table does not have from a single row without a cell in it;
    // the two get different messages.
    bool HasColumn(std::string_view col) const {
        for (auto& h : header)
            if (h == col) return true;
        return false;
    }
};

// Everything one Load produces, raw tables and typed values together, so both are replaced in the
// same step and cannot come from different loads.
struct State {
    Table game, pastry, guest, treasure, skill, lotto, tradeBox, shopTable;
    std::array<Filling, DataBaseManager::kFillingKinds> fillingRecords;
    std::array<Guest, DataBaseManager::kGuestCount> guests;
    std::array<Treasure, DataBaseManager::kTreasureCount> treasures;
    std::array<Skill, DataBaseManager::kSkillCount> skills;
    GameValues values;
    std::array<TradeBoxTable, DataBaseManager::kTradeBoxCount> tradeBoxes;
    ShopTable shop;
};

// One State for the whole run, filled in place by each successful Load, so a
// reference taken from an accessor stays valid across a reload of the scene.
State& Stored() {
    static State state;
    return state;
}
// Set after the first State is stored and not cleared again: a later Load that fails leaves it
// true, and the earlier tables stay in use.
bool g_loaded = false;

const State& Current() { return Stored(); }

// Collects the first problem; every later step is skipped once one is found.
class Checker {
public:
    // Empty as long as every check has passed. Steps test it before they work, so a later problem
    // does not overwrite the first. Values written before the failure may be incomplete and must
    // not be used.
    std::optional<std::string> error;

    // False means that no table was loaded, either because of an earlier error or because this one
    // failed. Load can ignore the result, since the error itself stops what follows.
    bool LoadTable(const eng::Resources& res, const char* path, Table& t) {
        if (error) return false;
        t.path = path;
        std::string readError;
        std::optional<std::string> text = res.LoadText(path, &readError);
        if (!text) {
            // No text and no read error means that the resource is not there; a filled readError
            // means that it was found but could not be read.
            error = readError.empty() ? fmt::format("{}: the table is missing (no {}.csv under {})", path, path,
                                                    res.Root().string())
                                      : fmt::format("{}: the table cannot be read: {}", path, readError);
            return false;
        }
        std::vector<std::string_view> lines = CSVReader::SplitLines(*text);
        if (!lines.empty())
            for (auto c : CSVReader::SplitCells(lines[0])) t.header.emplace_back(c);
        t.rows = CSVReader::Parse(*text, &t.lines);
        return true;
    }

    // The first `count` cells of a column as text, or nothing (and the error).
    std::vector<std::string> Column(const Table& t, std::string_view col, int count) {
        // The checks go from the whole column to the single cell: column present, enough rows,
        // then a cell in each row. A failure returns an empty list, not the cells gathered so far,
        // so callers must look at error before they index the result. Rows beyond count are not
        // looked at.
        std::vector<std::string> out;
        if (error) return out;
        if (!t.HasColumn(col)) {
            error = fmt::format("{}: column \"{}\" is missing", t.path, col);
            return {};
        }
        if (static_cast<int>(t.rows.size()) < count) {
            error = fmt::format("{}: column \"{}\" has {} row{}, {} are needed", t.path, col, t.rows.size(),
                                t.rows.size() == 1 ? "" : "s", count);
            return {};
        }
        for (int i = 0; i < count; ++i) {
            auto it = t.rows[i].find(col);
            if (it == t.rows[i].end()) {
                error = fmt::format("{}: column \"{}\", row {} (line {}) has no cell", t.path, col, i, t.lines[i]);
                return {};
            }
            // The cell has already been typed by the parser and is turned back into text here, so
            // a number arrives in its plain form: 1.50 in the table comes out as "1.5".
            out.push_back(CSVReader::CellText(it->second));
        }
        return out;
    }

    // Every number of the tables is an amount, a count, a time, a rate or a chance:
    // none is negative, and these caps keep every price formula and every day's sum
    // far inside an int, so a typo of a few digits stops the start instead.
    static constexpr int kMaxWhole = 10'000'000;
    static constexpr float kMaxNumber = 1'000'000.f;

    // Accepts a cell only if the number uses up the entire text: "12abc" parses as 12 but stops
    // before the end and is refused. from_chars takes no leading spaces and no plus sign. A value
    // outside the range is already in out when it is refused, so out counts only while error is
    // empty.
    void Int(const Table& t, std::string_view col, int row, const std::string& text, const char* field, int& out) {
        if (error) return;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (ec != std::errc() || p != text.data() + text.size() || text.empty() || out < 0 || out > kMaxWhole)
            Bad(t, col, row, field, text, "a whole number from 0 to 10,000,000");
    }
    void Float(const Table& t, std::string_view col, int row, const std::string& text, const char* field,
               float& out) {
        if (error) return;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // from_chars also reads "nan" and "inf". NaN makes both range comparisons false and would
        // pass them, so isfinite is what refuses it.
        if (ec != std::errc() || p != text.data() + text.size() || text.empty() || !std::isfinite(out) || out < 0 ||
            out > kMaxNumber)
            Bad(t, col, row, field, text, "a number from 0 to 1,000,000");
    }

    /// A whole number of at least `least`.
    void AtLeast(const Table& t, std::string_view col, int row, const std::string& text, const char* field, int least,
                 int& out) {
        // Int runs first, so a cell that is no number gets the message about whole numbers, and
        // only a readable one is compared with least. With least 1, a cell of "0" passes Int and
        // is then reported as below 1.
        Int(t, col, row, text, field, out);
        if (!error && out < least)
            error = fmt::format("{}: column \"{}\", row {} ({}, line {}): {} is below {}", t.path, col, row, field,
                                t.lines[static_cast<std::size_t>(row)], out, least);
    }

    /// One of `names`: `out` becomes its index.
    void OneOf(const Table& t, std::string_view col, int row, const std::string& text, const char* field,
               const char* const* names, int count, int& out) {
        if (error) return;
        // The whole text must match, including case, so "GOL" is not taken for "GOLS". If no name
        // fits, out keeps its old value.
        for (int i = 0; i < count; ++i) {
            if (text == names[i]) {
                out = i;
                return;
            }
        }
        // Builds the end of the message from the names themselves, such as "one of LOT, GOL, GEM",
        // so it follows the list when that changes.
        std::string wanted = "one of";
        for (int i = 0; i < count; ++i) wanted += (i ? ", " : " ") + std::string(names[i]);
        Bad(t, col, row, field, text, wanted.c_str());
    }

private:
    // Sets error without testing it, so callers must have made sure that it is still empty;
    // otherwise the first problem would be lost.
    void Bad(const Table& t, std::string_view col, int row, const char* field, const std::string& text,
             const char* wanted) {
        // The cell is shown as the table writes it, so a line break in it ("\n")
        // cannot split the one-line message.
        std::string shown;
        for (char c : text) {
            if (c == '\n') shown += "\\n";
            else if (c == '\r') shown += "\\r";
            else shown += c;
        }
        error = fmt::format("{}: column \"{}\", row {} ({}, line {}): \"{}\" is not {}", t.path, col, row, field,
                            t.lines[static_cast<std::size_t>(row)], shown, wanted);
    }
};

// Reads the fields of one record column in row order.
class RecordReader {
public:
    // Fetches the whole column at once. If that fails, cells_ is empty and the checker holds the
    // error, which is why each read tests error before it indexes cells_. The checker and the
    // table are held by reference and must outlive the reader.
    RecordReader(Checker& c, const Table& t, std::string col, int rows)
        : c_(c), t_(t), col_(std::move(col)), cells_(c.Column(t, col_, rows)) {}

    // Text is taken as it is, so there is nothing to report and the field name goes unused.
    void Text(const char* /*field*/, std::string& out) {
        if (!c_.error) out = cells_[next_];
        ++next_;
    }
    // The field name serves only the error message. Which cell is read depends on next_, that is,
    // on how many reads came before.
    void Int(const char* field, int& out) {
        if (!c_.error) c_.Int(t_, col_, next_, cells_[next_], field, out);
        ++next_;
    }
    void Float(const char* field, float& out) {
        if (!c_.error) c_.Float(t_, col_, next_, cells_[next_], field, out);
        ++next_;
    }

private:
    Checker& c_;
    const Table& t_;
    std::string col_;
    // Must stay declared after col_: members are initialised in declaration order, and the
    // constructor passes col_ to Column to fill this list.
    std::vector<std::string> cells_;
    // The row the next read takes. It moves on by one with each read and is not checked against
    // the size of cells_, so a reader must not make more reads than the row count given to its
    // constructor.
    int next_ = 0;
};

// The size of the array decides how many rows the column must have. The factor is applied after
// the range check, so the limits hold for the number in the table: 0.25 with factor 100 is checked
// as 0.25 and stored as 25.
template <std::size_t N>
void FloatColumn(Checker& c, const Table& t, const std::string& col, std::array<float, N>& out, float factor = 1) {
    std::vector<std::string> cells = c.Column(t, col, static_cast<int>(N));
    for (std::size_t i = 0; i < N && !c.error; ++i) {
        c.Float(t, col, static_cast<int>(i), cells[i], col.c_str(), out[i]);
        out[i] *= factor;
    }
}

template <std::size_t N>
void IntColumn(Checker& c, const Table& t, const std::string& col, std::array<int, N>& out) {
    std::vector<std::string> cells = c.Column(t, col, static_cast<int>(N));
    for (std::size_t i = 0; i < N && !c.error; ++i) c.Int(t, col, static_cast<int>(i), cells[i], col.c_str(), out[i]);
}

// The order of the reads is the row order of the tables, and the last argument of each reader
// equals the number of reads after it. A new field therefore needs its read at the matching place
// and a higher count; otherwise the fields after it take their neighbour's cell.
void ReadRecords(Checker& c, State& s) {
    for (int k = 0; k < DataBaseManager::kFillingKinds && !c.error; ++k) {
        Filling& b = s.fillingRecords[k];
        RecordReader r(c, s.pastry, std::to_string(k), 8);
        r.Text("name_ko", b.name_ko);
        r.Int("mat_price", b.filling_price);
        r.Int("sell_price", b.sell_price);
        r.Int("buy_price", b.buy_price);
        r.Int("up_price", b.up_price);
        r.Int("up_AddPrice", b.up_AddPrice);
        r.Float("up_mat_price", b.up_filling_price);
        r.Float("up_sell_price", b.up_sell_price);
    }
    for (int k = 0; k < DataBaseManager::kGuestCount && !c.error; ++k) {
        Guest& g = s.guests[k];
        // Index k becomes the column name by adding the table's offset: guest 0 is column "100"
        // and guest 11 is "111". Treasures start at 200 and skills at 1000.
        RecordReader r(c, s.guest, std::to_string(100 + k), 17);
        r.Text("name_ko", g.name_ko);
        r.Int("wantedMin", g.wantedMin);
        r.Int("wantedMax", g.wantedMax);
        r.Float("addOrderPersent", g.addOrderPercent);
        r.Float("waitSecond", g.waitSecond);
        r.Text("order_ko", g.order_ko);
        r.Text("wait_ko1", g.wait_ko1);
        r.Text("wait_ko2", g.wait_ko2);
        r.Text("no_ko", g.no_ko);
        r.Text("yes_ko", g.yes_ko);
        r.Int("age_cat", g.age_cat);
        r.Int("age_human", g.age_human);
        r.Text("kind_ko", g.kind_ko);
        r.Text("job_ko", g.job_ko);
        r.Text("characteric_ko", g.characteric_ko);
        r.Float("textSpeed", g.textSpeed);
        r.Text("characteric_ko2", g.characteric_ko2);
    }
    for (int k = 0; k < DataBaseManager::kTreasureCount && !c.error; ++k) {
        Treasure& t = s.treasures[k];
        RecordReader r(c, s.treasure, std::to_string(200 + k), 6);
        r.Text("name_ko", t.name_ko);
        r.Int("gradeNum", t.gradeNum);
        r.Float("powerNum", t.powerNum);
        r.Float("powerAddNum", t.powerAddNum);
        r.Text("powerStr", t.powerStr);
        r.Text("treasureStr", t.treasureStr);
    }
    for (int k = 0; k < DataBaseManager::kSkillCount && !c.error; ++k) {
        Skill& sk = s.skills[k];
        RecordReader r(c, s.skill, std::to_string(1000 + k), 7);
        r.Text("name_ko", sk.name_ko);
        r.Text("skillStr_ko", sk.skillStr_ko);
        r.Text("skillPower_ko", sk.skillPower_ko);
        r.Float("skillPower", sk.skillPower);
        r.Float("skillPowerAdd", sk.skillPowerAdd);
        r.Int("hardCorePower", sk.hardCorePower);
        r.Int("hardCorePowerAdd", sk.hardCorePowerAdd);
    }
}

void ReadValues(Checker& c, State& s) {
    GameValues& v = s.values;
    const Table& g = s.game;
    IntColumn(c, g, "Starting", v.Starting);
    // Single values go through the same column reader as an array of one element, which is reused
    // and so must be copied out before the next read.
    std::array<float, 1> one{};
    FloatColumn(c, g, "DayTime", one);
    v.DayTime = one[0];
    for (int i = 0; i < 5; ++i) FloatColumn(c, g, "BurnTime_" + std::to_string(i), v.PastryTime[i]);
    FloatColumn(c, g, "BurnPrice", v.PastryPrice);
    FloatColumn(c, g, "BurnValue", v.PastryValue);
    FloatColumn(c, g, "VisitSec", one);
    v.VisitSec = one[0];
    FloatColumn(c, g, "AddSec", one);
    v.AddSec = one[0];
    FloatColumn(c, g, "AddPrice", one);
    v.AddPrice = one[0];
    std::array<int, 1> oneInt{};
    IntColumn(c, g, "Gamble_gold", oneInt);
    v.Draw_gold = oneInt[0];
    IntColumn(c, g, "Gamble_gem", oneInt);
    v.Draw_gem = oneInt[0];
    // The table holds the draw chances as fractions; the game works in percent.
    FloatColumn(c, g, "GamblePersent_gold", v.DrawPercent_gold, 100.f);
    FloatColumn(c, g, "GamblePersent_gem", v.DrawPercent_gem, 100.f);
    FloatColumn(c, s.guest, "Like", v.Like);
    // An error leaves this list empty, so the loop below is bounded by its real size instead of a
    // fixed four.
    std::vector<std::string> grades = c.Column(s.treasure, "GradeName", 4);
    for (std::size_t i = 0; i < grades.size() && !c.error; ++i) v.GradeName[i] = grades[i];
    // No factor here, unlike the draw chances above: this column is used as the table writes it.
    FloatColumn(c, s.lotto, "Persent", v.lottoPercent);
    IntColumn(c, s.lotto, "Reward", v.lottoReward);
    // Asks for one row only, while Reward needs six, so the price has to stand in the first row
    // and the rest of its column is not checked.
    IntColumn(c, s.lotto, "Price_Gem", oneInt);
    v.lottoPrice = oneInt[0];
}

// Each box: its number of points in row 0, then one price per point.
void ReadTradeBoxes(Checker& c, State& s) {
    for (int b = 0; b < DataBaseManager::kTradeBoxCount && !c.error; ++b) {
        const char* col = DataBaseManager::kTradeBoxColumns[b];
        TradeBoxTable& box = s.tradeBoxes[static_cast<std::size_t>(b)];
        // The number of rows needed is itself in the table, so the first cell is fetched and
        // checked alone before the full column can be asked for.
        std::vector<std::string> head = c.Column(s.tradeBox, col, 1);
        if (c.error) return;
        c.AtLeast(s.tradeBox, col, 0, head[0], "spMax", 1, box.spMax);
        if (c.error) return;
        // A column shorter than its spMax stops here, before anything is sized by it.
        std::vector<std::string> cells = c.Column(s.tradeBox, col, box.spMax + 1);
        if (c.error) return;
        box.priceTableArr.assign(static_cast<std::size_t>(box.spMax), 0);
        for (int n = 0; n < box.spMax && !c.error; ++n)
            c.Int(s.tradeBox, col, n + 1, cells[static_cast<std::size_t>(n + 1)], "price",
                  box.priceTableArr[static_cast<std::size_t>(n)]);
    }
}

// The shop's columns: every amount and price at least 1 (an exchange for no gems or
// an offer for no royal gold would give something for nothing), the daily bonus 0
// or more, and each royal offer's kind one of the six names.
void ReadShop(Checker& c, State& s) {
    const Table& t = s.shopTable;
    ShopTable& shop = s.shop;
    // Handles one column of six values. The column name doubles as the field name in messages.
    auto atLeastOne = [&](const char* col, std::array<int, ShopTable::kCount>& out) {
        std::vector<std::string> cells = c.Column(t, col, ShopTable::kCount);
        for (int i = 0; i < ShopTable::kCount && !c.error; ++i)
            c.AtLeast(t, col, i, cells[static_cast<std::size_t>(i)], col, 1, out[static_cast<std::size_t>(i)]);
    };
    atLeastOne("ChangeGem", shop.changeGem);
    atLeastOne("ChangeGold", shop.changeGold);
    atLeastOne("GoldReward", shop.goldReward);
    atLeastOne("GemReward", shop.gemReward);
    atLeastOne("TargetLoyal", shop.targetRoyal);
    atLeastOne("TargetTicket", shop.targetTicket);
    // Read with IntColumn and not with atLeastOne, because a bonus of 0 is allowed.
    std::array<int, 2> daily{};
    IntColumn(c, t, "DailyBonus", daily);
    shop.dailyGold = daily[0];
    shop.dailyGem = daily[1];
    // Each text is stored as its position in kRoyalTypeNames, so "GOL" becomes 1 and reordering
    // the names changes the stored numbers. Two offers may share a kind; nothing here asks for six
    // different ones.
    std::vector<std::string> kinds = c.Column(t, "LoyalType", ShopTable::kCount);
    for (int i = 0; i < ShopTable::kCount && !c.error; ++i)
        c.OneOf(t, "LoyalType", i, kinds[static_cast<std::size_t>(i)], "LoyalType", DataBaseManager::kRoyalTypeNames,
                ShopTable::kCount, shop.royalType[static_cast<std::size_t>(i)]);
}

// The comparison is by text, not by pointer, so any string with the same path finds its table. An
// unknown path gives null, which Lookup answers with an empty list.
const Table* TableFor(const State& s, std::string_view path) {
    if (path == DataBaseManager::kGameTable) return &s.game;
    if (path == DataBaseManager::kFillingTable) return &s.pastry;
    if (path == DataBaseManager::kGuestTable) return &s.guest;
    if (path == DataBaseManager::kTreasureTable) return &s.treasure;
    if (path == DataBaseManager::kSkillTable) return &s.skill;
    if (path == DataBaseManager::kLottoTable) return &s.lotto;
    if (path == DataBaseManager::kTradeBoxTable) return &s.tradeBox;
    if (path == DataBaseManager::kShopTable) return &s.shopTable;
    return nullptr;
}

// The shared lookup: the whole first `size` cells of a column, or nothing.
std::vector<std::string> Lookup(const char* path, std::string_view col, int size) {
    const Table* t = TableFor(Current(), path);
    if (!t || size < 0) return {};
    // A checker of its own keeps a failed lookup local: its message is dropped, and the caller
    // sees only an empty list. Before the first successful Load the tables have no header, so
    // every lookup ends this way.
    Checker c;
    std::vector<std::string> cells = c.Column(*t, col, size);
    return c.error ? std::vector<std::string>{} : cells;
}

}  // namespace

std::optional<std::string> DataBaseManager::Load() {
    eng::Resources* res = eng::GetServices().resources;
    if (!res) return std::string("the game's data tables cannot be read: no assets folder");
    return Load(*res);
}

std::optional<std::string> DataBaseManager::Load(const eng::Resources& res) {
    // Built apart from the stored State, so a failure at any point below can simply return and
    // leave the tables in use untouched.
    auto s = std::make_unique<State>();
    Checker c;
    c.LoadTable(res, kGameTable, s->game);
    c.LoadTable(res, kFillingTable, s->pastry);
    c.LoadTable(res, kGuestTable, s->guest);
    c.LoadTable(res, kTreasureTable, s->treasure);
    c.LoadTable(res, kSkillTable, s->skill);
    c.LoadTable(res, kLottoTable, s->lotto);
    c.LoadTable(res, kTradeBoxTable, s->tradeBox);
    c.LoadTable(res, kShopTable, s->shopTable);
    // The readers need their tables in place, and some use more than one: ReadValues also takes
    // columns from the guest, treasure and lotto tables.
    ReadRecords(c, *s);
    ReadValues(c, *s);
    ReadTradeBoxes(c, *s);
    ReadShop(c, *s);
    if (c.error) return c.error;
    // Moves into the existing object, so references to its records stay valid and show the new
    // values. Pointers or views into a record's text or into priceTableArr do not have that
    // guarantee, as their storage may be replaced.
    Stored() = std::move(*s);
    g_loaded = true;
    // No value means success, so a caller that tests the result like a bool gets true on failure.
    return std::nullopt;
}

bool DataBaseManager::IsLoaded() { return g_loaded; }

// This and the accessors below do not test g_loaded: called too early, they return default records
// instead of reporting an error.
const std::array<Filling, DataBaseManager::kFillingKinds>& DataBaseManager::Fillings() { return Current().fillingRecords; }
const std::array<Guest, DataBaseManager::kGuestCount>& DataBaseManager::Guests() { return Current().guests; }
const std::array<Treasure, DataBaseManager::kTreasureCount>& DataBaseManager::Treasures() {
    return Current().treasures;
}
const std::array<Skill, DataBaseManager::kSkillCount>& DataBaseManager::Skills() { return Current().skills; }
const GameValues& DataBaseManager::Values() { return Current().values; }
const std::array<TradeBoxTable, DataBaseManager::kTradeBoxCount>& DataBaseManager::TradeBoxes() {
    return Current().tradeBoxes;
}

const ShopTable& DataBaseManager::Shop() { return Current().shop; }

// Changes nothing despite its name: it returns the column's cells as text. A number without a
// column gives an empty list.
std::vector<std::string> DataBaseManager::SetPastry(int pastryIdx) { return Lookup(kFillingTable, std::to_string(pastryIdx), 8); }
// The argument is the column number, not the array index: the guest at index 3 of Guests() is
// asked for as 103. Treasures and skills below work the same way, with 200 and 1000 added.
std::vector<std::string> DataBaseManager::SetGuest(int guestIdx) {
    return Lookup(kGuestTable, std::to_string(guestIdx), 17);
}
std::vector<std::string> DataBaseManager::SetTreasure(int treasureIdx) {
    return Lookup(kTreasureTable, std::to_string(treasureIdx), 6);
}
std::vector<std::string> DataBaseManager::SetSkill(int idx) { return Lookup(kSkillTable, std::to_string(idx), 7); }
// Returns the table's own text, before any conversion: a draw chance stored as 25 in Values()
// still reads "0.25" here.
std::vector<std::string> DataBaseManager::SetGame(int arrSize, std::string_view idx) {
    return Lookup(kGameTable, idx, arrSize);
}
// Despite the name, any column of the guest table can be asked for, not just "Like".
std::vector<std::string> DataBaseManager::SetGuestLike(int arrSize, std::string_view idx) {
    return Lookup(kGuestTable, idx, arrSize);
}
// Always asks for six rows, so a column with a cell missing in one of them gives an empty list,
// even if its first row was enough for Load.
std::vector<std::string> DataBaseManager::SetLotto(std::string_view idx) { return Lookup(kLottoTable, idx, 6); }
std::vector<std::string> DataBaseManager::SetTreasrueGrade() { return Lookup(kTreasureTable, "GradeName", 4); }

}  // namespace bs
