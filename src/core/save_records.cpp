/*
 * Converts the seven save records to ordered JSON and back, checking values on the way in. Both
 * directions walk the same tuple of members, so a member's key, its place in the file and its
 * permitted values are stated once. Reading parses the text, then lets a MemberReader fill a
 * default-constructed record member by member. The first failure is latched in the reader: later
 * members are skipped and the caller gets no record, never a half-filled one. The rules are
 * applied on reading only; writing just tidies floats.
 */
#include "core/save_records.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

#include <fmt/format.h>

#include "platform/services/clock.h"
#include "platform/services/json_store.h"

namespace bs {

namespace {

using Json = nlohmann::json;

// A float written as the shortest decimal that reads back as the same float, so
// 0.1f is stored as 0.1 and not as 0.10000000149011612.
double JsonFloat(float f) {
    // JSON has no NaN or infinity: nlohmann-json would write null, which the reader refuses as
    // "not a number" and the whole record with it. Zero keeps the file readable.
    if (!std::isfinite(f)) return 0.0;
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that round-trip. 64 characters hold
    // any float in this form, so the result carries no error to test.
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    // Starts as the plain widened value, so d is usable even if from_chars stores nothing.
    double d = f;
    std::from_chars(buf, res.ptr, d);
    return d;
}

// ---- what a member may hold ---------------------------------------------------

/// A number (or each element of an array or a list) within [lo, hi]; a date is 0 or
/// a real yyyymmdd; a list keeps its `newest` last entries. A value the game could
/// never have saved makes the record unreadable now rather than its arithmetic
/// wrong later.
struct Rule {
    // Infinite bounds by default, so a rule that sets no range lets every int and every finite
    // float through.
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    // Looked at for int members only.
    bool date = false;
    // Looked at for lists only; the default is larger than any list, so nothing is dropped.
    std::size_t newest = std::numeric_limits<std::size_t>::max();
};

// Both ends are allowed. The bounds are doubles because a double holds every int exactly; a float
// would round 2147483647 up to 2147483648.
constexpr Rule Within(double lo, double hi) { return Rule{lo, hi}; }
constexpr Rule kAnyValue{};
constexpr Rule kLevel = Within(0, kMaxLevel);
/// A bank balance or debt is never below 0.
constexpr Rule kAmount = Within(0, std::numeric_limits<int>::max());
/// A rate is a percentage a day.
constexpr Rule kRate = Within(0, kMaxBankRate);
// Leaves the range infinite, so the calendar test alone decides.
constexpr Rule kDate{.date = true};
// The cut comes after every entry has been read, so a bad entry fails the record even if it is old
// enough to be dropped.
constexpr Rule Newest(std::size_t n) { return Rule{.newest = n}; }

/// One member of a record: its name in the file, where it lives, what it may hold.
template <class R, class T>
struct Field {
    // Lets Field{"gold", &R::gold} deduce both the record and the member type, which keeps types
    // out of the tables. Only the pointer to the name is kept, so pass a string literal.
    constexpr Field(const char* n, T R::*m, Rule r = kAnyValue) : name(n), member(m), rule(r) {}
    const char* name;
    T R::*member;
    Rule rule;
};

// ---- the records, one table each, members in file order -------------------------

template <class R>
struct Fields;

// The keys "loyalGold" and "loyalBuyArr" differ from the fields royalGold and royalBuyArr. The key
// is what existing files are matched by: change it and the stored value is ignored as unknown
// while the field silently falls back to its new-record value.
template <>
struct Fields<PlayerData> {
    using R = PlayerData;
    // Tuple order is the order in the file. With a new-record freeCount of 3 the file may hold 0
    // to 3, and a 4 refuses the record; lowering that default also narrows what older files may
    // contain.
    static constexpr auto all = std::tuple{
        Field{"gold", &R::gold},
        Field{"gem", &R::gem},
        Field{"mileage", &R::mileage},
        Field{"goldTicket", &R::goldTicket},
        Field{"gemTicket", &R::gemTicket},
        Field{"lotTicket", &R::lotTicket},
        Field{"loyalGold", &R::royalGold},
        Field{"loyalBuyArr", &R::royalBuyArr},
        // The countdown starts at the new record's value and only goes down from there.
        Field{"freeCount", &R::freeCount, Within(0, PlayerData{}.freeCount)},
        Field{"lottoCard", &R::lottoCard},
    };
};

// Here too the keys ("matArr", "matLvArr") are not the field names. Ownership and level are
// checked separately, not against each other.
template <>
struct Fields<FillingData> {
    using R = FillingData;
    static constexpr auto all = std::tuple{
        Field{"matArr", &R::fillingArr},
        Field{"matLvArr", &R::fillingLvArr, kLevel},
    };
};

template <>
struct Fields<GuestData> {
    using R = GuestData;
    static constexpr auto all = std::tuple{
        Field{"likeArr", &R::likeArr},
        Field{"heartDateArr", &R::heartDateArr, kDate},
    };
};

template <>
struct Fields<TreasureData> {
    using R = TreasureData;
    static constexpr auto all = std::tuple{
        Field{"getArr", &R::getArr},
        Field{"lvArr", &R::lvArr, kLevel},
        Field{"piecesArr", &R::piecesArr},
    };
};

template <>
struct Fields<DayData> {
    using R = DayData;
    // With kMaxDays at 7, a file of 9 days loses its first 2, the oldest.
    static constexpr auto all = std::tuple{
        Field{"dayGoldList", &R::dayGoldList, Newest(DayData::kMaxDays)},
    };
};

// Keys are case-sensitive: "gemSP" ends in a capital P, unlike "goldSp" and "mileSp".
template <>
struct Fields<SkillData> {
    using R = SkillData;
    static constexpr auto all = std::tuple{
        Field{"sp", &R::sp},
        Field{"mileSp", &R::mileSp},
        Field{"goldSp", &R::goldSp},
        Field{"gemSP", &R::gemSP},
        Field{"getSPArr", &R::getSPArr},
    };
};

template <>
struct Fields<BankData> {
    using R = BankData;
    static constexpr auto all = std::tuple{
        Field{"bankGold", &R::bankGold, kAmount},
        Field{"inout_Rate", &R::inout_Rate, kRate},
        Field{"loanGold", &R::loanGold, kAmount},
        Field{"loan_Rate", &R::loan_Rate, kRate},
    };
};

// ---- writing ----------------------------------------------------------------------

// What nlohmann-json writes for a member: the value itself, except floats, which
// go through JsonFloat.
template <class T>
const T& JsonValue(const T& v) {
    // Returns a reference, so arrays and lists are not copied before nlohmann-json converts them.
    // Use the result within the same expression.
    return v;
}
// A float matches this and the template above equally well, and the language then prefers the
// non-template.
double JsonValue(float f) { return JsonFloat(f); }
// More specialized than the generic template, so float arrays such as likeArr come here instead of
// having their elements widened with all their extra digits.
template <std::size_t N>
nlohmann::ordered_json JsonValue(const std::array<float, N>& a) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (float f : a) out.push_back(JsonFloat(f));
    return out;
}

// ---- reading ----------------------------------------------------------------------

// Reads members into a record, keeping the new-record value of each missing one.
// The first member of the wrong kind is remembered and fails the whole record.
class MemberReader {
public:
    // Keeps a reference to j, which must outlive the reader. Without this test a file holding []
    // would have no members to find and would pass as a new player's record.
    MemberReader(const nlohmann::json& j, std::string* error) : j_(j), error_(error) {
        if (!j_.is_object()) Fail("the file does not hold a JSON object");
    }
    bool Ok() const { return ok_; }

    /// A number or a boolean.
    template <class T>
    void Read(const char* key, T& out, const Rule& rule) {
        // A missing key leaves out untouched. An explicit null is not missing: it reaches Element
        // and fails the record.
        if (const auto* v = Member(key)) Element(*v, key, out, rule);
    }
    /// A short array keeps the new-record values of the elements it lacks; a long
    /// one has its extra elements ignored.
    template <class T, std::size_t N>
    void Read(const char* key, std::array<T, N>& out, const Rule& rule) {
        const auto* v = Array(key);
        if (!v) return;
        // Filled on a copy that starts from the current values, so out changes only when every
        // element has passed. For fillingLvArr, whose default begins with 1, the file's [] leaves
        // that 1 in place and [5, 2] gives 5, 2 and then zeros.
        std::array<T, N> tmp = out;
        for (std::size_t i = 0; i < N && i < v->size() && ok_; ++i) Element((*v)[i], ElementName(key, i), tmp[i], rule);
        if (ok_) out = tmp;
    }
    /// A list is as long as the file's, up to the rule's newest entries.
    template <class T>
    void Read(const char* key, std::vector<T>& out, const Rule& rule) {
        const auto* v = Array(key);
        if (!v) return;
        // Starts empty, unlike the fixed arrays: the file's [] gives an empty list.
        std::vector<T> list;
        for (std::size_t i = 0; i < v->size() && ok_; ++i) {
            T e{};
            Element((*v)[i], ElementName(key, i), e, rule);
            list.push_back(e);
        }
        if (!ok_) return;
        // The size test comes first, so the cast is made only when newest is below the list's
        // size; the huge default never becomes an offset.
        if (list.size() > rule.newest) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(rule.newest));
        out = std::move(list);
    }

private:
    static std::string ElementName(const char* key, std::size_t i) {
        return std::string(key) + "[" + std::to_string(i) + "]";
    }
    // Splits by decimal places: 20240229 gives 2024, 2 and 29 and passes in a leap year, while
    // 20230229 fails. The month is tested before DaysInMonth is called, so that only ever sees 1
    // to 12. Negative numbers fail on the year.
    static bool IsDateNumber(int v) {
        const int y = v / 10000, m = v / 100 % 100, d = v % 100;
        return y >= 2000 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= eng::DaysInMonth(y, m);
    }
    /// A bound as an int member's message shows it.
    static std::string IntBound(double b) {
        // Converting an infinite or too large double to int is undefined, so such bounds are shown
        // as the int limits instead.
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        return std::to_string(b <= lo ? std::numeric_limits<int>::min()
                                      : b >= hi ? std::numeric_limits<int>::max() : static_cast<int>(b));
    }
    const nlohmann::json* Member(const char* key) {
        // After a failure every lookup finds nothing, which turns all later Read calls into
        // no-ops.
        if (!ok_) return nullptr;
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // Null means absent, already failed or of the wrong kind; Read stops for all three, and ok_
    // tells a failure from an absence.
    const nlohmann::json* Array(const char* key) {
        const auto* v = Member(key);
        if (v && !v->is_array()) {
            Fail(std::string("member \"") + key + "\" is not an array");
            return nullptr;
        }
        return v;
    }
    void OutOfRange(const std::string& name, const std::string& lo, const std::string& hi) {
        Fail("member \"" + name + "\" is out of range (" + lo + " to " + hi + ")");
    }
    void Fail(std::string why) {
        // The first reason is kept, so the message names the member that started the failure.
        if (!ok_) return;
        ok_ = false;
        if (error_) *error_ = std::move(why);
    }

    // Strict: the numbers 0 and 1 are refused for a boolean.
    void Element(const nlohmann::json& v, const std::string& name, bool& out, const Rule&) {
        if (v.is_boolean()) out = v.get<bool>();
        else Fail("member \"" + name + "\" is not true or false");
    }
    // Works on a local value and stores it last, so a refused number never reaches the record.
    void Element(const nlohmann::json& v, const std::string& name, int& out, const Rule& rule) {
        int value = out;
        ReadInt(v, name, value);
        if (!ok_) return;
        // Zero means "no date" and skips the calendar test.
        if (rule.date && value != 0 && !IsDateNumber(value))
            return Fail("member \"" + name + "\" is not 0 or a date written yyyymmdd");
        if (value < rule.lo || value > rule.hi) return OutOfRange(name, IntBound(rule.lo), IntBound(rule.hi));
        out = value;
    }
    void Element(const nlohmann::json& v, const std::string& name, float& out, const Rule& rule) {
        float value = out;
        ReadFloat(v, name, value);
        if (!ok_) return;
        // Phrased as "not inside" so that a NaN, which fails every comparison, would count as out
        // of range.
        if (!(value >= rule.lo && value <= rule.hi))
            return OutOfRange(name, fmt::format("{}", static_cast<float>(rule.lo)),
                              fmt::format("{}", static_cast<float>(rule.hi)));
        out = value;
    }

    // Accepts any JSON number whose whole part fits an int; fractions are cut toward zero, so 12.9
    // reads as 12 and -0.5 as 0.
    void ReadInt(const nlohmann::json& v, const std::string& name, int& out) {
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        // Must be tested before is_number_integer, which is also true for unsigned values; a large
        // one read as int64 could turn negative.
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return Fail("member \"" + name + "\" is out of range");
            out = static_cast<int>(u);
        } else if (v.is_number_integer()) {
            auto i = v.get<std::int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
                return Fail("member \"" + name + "\" is out of range");
            out = static_cast<int>(i);
        } else if (v.is_number_float()) {
            // Truncated before the test, so 2147483647.9 still fits. The test must precede the
            // cast, which is undefined for a double outside the int range.
            double d = std::trunc(v.get<double>());
            if (!(d >= lo && d <= hi)) return Fail("member \"" + name + "\" is out of range");
            out = static_cast<int>(d);
        } else {
            Fail("member \"" + name + "\" is not a number");
        }
    }
    void ReadFloat(const nlohmann::json& v, const std::string& name, float& out) {
        if (!v.is_number()) return Fail("member \"" + name + "\" is not a number");
        double d = v.get<double>();
        // Tested as a double, before narrowing: 1e39 is refused here, while 1e-50 passes and
        // becomes 0.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return Fail("member \"" + name + "\" is out of range");
        out = static_cast<float>(d);
    }

    const nlohmann::json& j_;
    std::string* error_;
    // Goes from true to false once and is never set back.
    bool ok_ = true;
};

}  // namespace

// The fold calls Read in table order, with the overload picked by each member's type. When several
// members are bad, the error therefore names the first in the table, not the first in the file.
template <class R>
std::optional<R> RecordFromJson(const nlohmann::json& j, std::string* error) {
    R record;
    MemberReader reader(j, error);
    std::apply([&](const auto&... f) { (reader.Read(f.name, record.*f.member, f.rule), ...); }, Fields<R>::all);
    if (!reader.Ok()) return std::nullopt;
    return record;
}

// The header only declares the template and its body is here, so each record type needs its own
// instantiation. Without one, callers elsewhere compile but do not link.
template std::optional<PlayerData> RecordFromJson(const nlohmann::json&, std::string*);
template std::optional<FillingData> RecordFromJson(const nlohmann::json&, std::string*);
template std::optional<GuestData> RecordFromJson(const nlohmann::json&, std::string*);
template std::optional<TreasureData> RecordFromJson(const nlohmann::json&, std::string*);
template std::optional<DayData> RecordFromJson(const nlohmann::json&, std::string*);
template std::optional<SkillData> RecordFromJson(const nlohmann::json&, std::string*);
template std::optional<BankData> RecordFromJson(const nlohmann::json&, std::string*);

namespace {

// Each assignment appends a new key, so table order becomes file order.
template <class R>
nlohmann::ordered_json Write(const R& record) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    std::apply([&](const auto&... f) { ((j[f.name] = JsonValue(record.*f.member)), ...); }, Fields<R>::all);
    return j;
}

// Text that does not parse and a record that is refused look alike to the caller: no value.
template <class R>
std::optional<R> FromText(std::string_view text, std::string* error) {
    std::optional<nlohmann::json> j = eng::ParseJsonText(text, error);
    if (!j) return std::nullopt;
    return RecordFromJson<R>(*j, error);
}

}  // namespace

// Plain overloads, because the tables they rely on are private to this file. A new record needs a
// line here and in each group below.
nlohmann::ordered_json ToJson(const PlayerData& r) { return Write(r); }
nlohmann::ordered_json ToJson(const FillingData& r) { return Write(r); }
nlohmann::ordered_json ToJson(const GuestData& r) { return Write(r); }
nlohmann::ordered_json ToJson(const TreasureData& r) { return Write(r); }
nlohmann::ordered_json ToJson(const DayData& r) { return Write(r); }
nlohmann::ordered_json ToJson(const SkillData& r) { return Write(r); }
nlohmann::ordered_json ToJson(const BankData& r) { return Write(r); }

std::optional<PlayerData> PlayerDataFromJson(const Json& j, std::string* e) { return RecordFromJson<PlayerData>(j, e); }
std::optional<FillingData> FillingDataFromJson(const Json& j, std::string* e) { return RecordFromJson<FillingData>(j, e); }
std::optional<GuestData> GuestDataFromJson(const Json& j, std::string* e) { return RecordFromJson<GuestData>(j, e); }
std::optional<TreasureData> TreasureDataFromJson(const Json& j, std::string* e) {
    return RecordFromJson<TreasureData>(j, e);
}
std::optional<DayData> DayDataFromJson(const Json& j, std::string* e) { return RecordFromJson<DayData>(j, e); }
std::optional<SkillData> SkillDataFromJson(const Json& j, std::string* e) { return RecordFromJson<SkillData>(j, e); }
std::optional<BankData> BankDataFromJson(const Json& j, std::string* e) { return RecordFromJson<BankData>(j, e); }

std::optional<PlayerData> PlayerDataFromText(std::string_view t, std::string* e) { return FromText<PlayerData>(t, e); }
std::optional<FillingData> FillingDataFromText(std::string_view t, std::string* e) { return FromText<FillingData>(t, e); }
std::optional<GuestData> GuestDataFromText(std::string_view t, std::string* e) { return FromText<GuestData>(t, e); }
std::optional<TreasureData> TreasureDataFromText(std::string_view t, std::string* e) {
    return FromText<TreasureData>(t, e);
}
std::optional<DayData> DayDataFromText(std::string_view t, std::string* e) { return FromText<DayData>(t, e); }
std::optional<SkillData> SkillDataFromText(std::string_view t, std::string* e) { return FromText<SkillData>(t, e); }
std::optional<BankData> BankDataFromText(std::string_view t, std::string* e) { return FromText<BankData>(t, e); }

}  // namespace bs
