#pragma once
// The player's saved progress: one plain record per file, fields named and ordered
// as they appear in the JSON files. A default-constructed record is the new-player
// record. The owner of a record changes it and saves it right away through
// SaveLoadManager; nothing here touches the disk.
//
// Each record is described once, by its table of members in save_records.cpp (the
// name in the file, the field, what it may hold); that table writes the file, reads
// it back and checks it, for the game and for the save backup alike. A new field is
// a line in its record's table.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bs {

/// The wallet ("playerData.json", owned by GameManager).
struct PlayerData {
    int gold = 0;       ///< may be negative: a debt
    int gem = 0;
    int mileage = 0;    ///< earned by draws
    int goldTicket = 0;
    int gemTicket = 0;
    int lotTicket = 0;  ///< scratch-lottery tickets
    int royalGold = 0;  ///< royal gold, the royal-coin shop's currency
    std::array<int, 6> royalBuyArr{};  ///< 1 once that royal-coin offer was bought today
    int freeCount = 3;  ///< association openings left until the next free filling
    /// Rank index (0 is the first rank) of a scratch card bought and not yet
    /// revealed, -1 for none: its prize is paid on revealing, so it waits here
    /// across a quit.
    int lottoCard = -1;

    bool operator==(const PlayerData&) const = default;
};

/// Owned fillings ("burnData.json", owned by PastryManager). Index k is filling k.
struct FillingData {
    std::array<bool, 12> fillingArr{true};
    std::array<int, 12> fillingLvArr{1};  ///< 0 = not owned

    bool operator==(const FillingData&) const = default;
};

/// Affinity with each guest ("guestData.json", owned by GuestManager).
struct GuestData {
    std::array<float, 12> likeArr{};
    /// The day each guest's memento card was earned (affinity reached 100), as
    /// yyyymmdd of the local calendar; 0 while not earned.
    std::array<int, 12> heartDateArr{};

    bool operator==(const GuestData&) const = default;
};

/// The treasure collection ("treasureData.json", owned by TreasureManager).
struct TreasureData {
    std::array<bool, 12> getArr{};
    std::array<int, 12> lvArr{};
    std::array<int, 12> piecesArr{};

    bool operator==(const TreasureData&) const = default;
};

/// The daily gold graph ("daygoldData.json", owned by DayGraph): oldest first.
struct DayData {
    static constexpr std::size_t kMaxDays = 7;
    std::vector<int> dayGoldList;

    bool operator==(const DayData&) const = default;
};

/// Skill points ("skillData.json", owned by SkillManager).
struct SkillData {
    int sp = 0;
    int mileSp = 0;
    int goldSp = 0;
    int gemSP = 0;
    std::array<int, 5> getSPArr{};

    bool operator==(const SkillData&) const = default;
};

/// The royal bank ("bankData.json", owned by BankManager).
struct BankData {
    int bankGold = 0;
    float inout_Rate = 0;
    int loanGold = 0;
    float loan_Rate = 0;

    bool operator==(const BankData&) const = default;
};

// JSON text of a record, members in field order (ordered_json keeps the order).
nlohmann::ordered_json ToJson(const PlayerData& r);
nlohmann::ordered_json ToJson(const FillingData& r);
nlohmann::ordered_json ToJson(const GuestData& r);
nlohmann::ordered_json ToJson(const TreasureData& r);
nlohmann::ordered_json ToJson(const DayData& r);
nlohmann::ordered_json ToJson(const SkillData& r);
nlohmann::ordered_json ToJson(const BankData& r);

/// The highest level of a filling or a treasure.
inline constexpr int kMaxLevel = 120;
/// The highest bank rate a record may hold, percent a day.
inline constexpr float kMaxBankRate = 100;

// Builds a record from parsed JSON. A missing member keeps its new-record value,
// unknown members are ignored, a short array keeps the new-record values of the
// elements it lacks and a long one has its extra elements ignored. A member of the
// wrong kind (text where a number belongs, a number out of the int range...) makes
// the whole record unreadable: no value, and `*error` names the member. Levels
// (`fillingLvArr`, `lvArr`) must lie within 0 to kMaxLevel; a memento date
// (`heartDateArr`) is 0 or a real calendar date yyyymmdd from the year 2000 on; the
// bank's balance and debt are never negative and its rates lie within 0 to kMaxBankRate.
std::optional<PlayerData> PlayerDataFromJson(const nlohmann::json& j, std::string* error);
std::optional<FillingData> FillingDataFromJson(const nlohmann::json& j, std::string* error);
std::optional<GuestData> GuestDataFromJson(const nlohmann::json& j, std::string* error);
std::optional<TreasureData> TreasureDataFromJson(const nlohmann::json& j, std::string* error);
/// Keeps the newest kMaxDays entries when a file holds more.
std::optional<DayData> DayDataFromJson(const nlohmann::json& j, std::string* error);
std::optional<SkillData> SkillDataFromJson(const nlohmann::json& j, std::string* error);
std::optional<BankData> BankDataFromJson(const nlohmann::json& j, std::string* error);
/// The reader of any of the seven records by its type, for code that treats them
/// alike: RecordFromJson<BankData> is BankDataFromJson.
template <class R>
std::optional<R> RecordFromJson(const nlohmann::json& j, std::string* error);

// The same readers over the bytes of a file: the JSON is parsed first (nesting
// deeper than eng::kMaxJsonDepth is refused). Never throws.
std::optional<PlayerData> PlayerDataFromText(std::string_view text, std::string* error);
std::optional<FillingData> FillingDataFromText(std::string_view text, std::string* error);
std::optional<GuestData> GuestDataFromText(std::string_view text, std::string* error);
std::optional<TreasureData> TreasureDataFromText(std::string_view text, std::string* error);
std::optional<DayData> DayDataFromText(std::string_view text, std::string* error);
std::optional<SkillData> SkillDataFromText(std::string_view text, std::string* error);
std::optional<BankData> BankDataFromText(std::string_view text, std::string* error);

}  // namespace bs
