#include "core/save_records.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/services/clock.h"
#include "platform/services/json_store.h"

namespace bs {

namespace {

// A float written as the shortest decimal that reads back as the same float, so
// 0.1f is stored as 0.1 and not as 0.10000000149011612.
double JsonFloat(float f) {
    if (!std::isfinite(f)) return 0.0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, res.ptr, d);
    return d;
}

template <std::size_t N>
nlohmann::ordered_json FloatArray(const std::array<float, N>& a) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (float f : a) out.push_back(JsonFloat(f));
    return out;
}

// Reads members into a record, keeping the new-record value of each missing one.
// The first member of the wrong kind is remembered and fails the whole record.
class MemberReader {
public:
    MemberReader(const nlohmann::json& j, std::string* error) : j_(j), error_(error) {
        if (!j_.is_object()) Fail("the file does not hold a JSON object");
    }
    bool Ok() const { return ok_; }

    void Int(const char* key, int& out) {
        if (const auto* v = Member(key)) ReadInt(*v, key, out);
    }
    /// The same, within [lo, hi]: a value the game could never have saved makes
    /// the record unreadable now rather than its arithmetic wrong later.
    void Int(const char* key, int& out, int lo, int hi) {
        int value = out;
        Int(key, value);
        if (ok_ && (value < lo || value > hi)) return OutOfRange(key, std::to_string(lo), std::to_string(hi));
        out = value;
    }
    void Float(const char* key, float& out) {
        if (const auto* v = Member(key)) ReadFloat(*v, key, out);
    }
    void Float(const char* key, float& out, float lo, float hi) {
        float value = out;
        Float(key, value);
        if (ok_ && !(value >= lo && value <= hi)) return OutOfRange(key, fmt::format("{}", lo), fmt::format("{}", hi));
        out = value;
    }
    template <std::size_t N>
    void IntArray(const char* key, std::array<int, N>& out) {
        ReadArray(key, out, [this](const nlohmann::json& v, const std::string& name, int& e) { ReadInt(v, name, e); });
    }
    /// The same, each element within [lo, hi]: a value that would break the game's
    /// arithmetic later makes the record unreadable now.
    template <std::size_t N>
    void IntArray(const char* key, std::array<int, N>& out, int lo, int hi) {
        ReadArray(key, out, [this, lo, hi](const nlohmann::json& v, const std::string& name, int& e) {
            int value = e;
            ReadInt(v, name, value);
            if (ok_ && (value < lo || value > hi)) return OutOfRange(name, std::to_string(lo), std::to_string(hi));
            e = value;
        });
    }
    /// Dates as yyyymmdd, each 0 (none) or a day that exists from the year 2000 on.
    template <std::size_t N>
    void DateArray(const char* key, std::array<int, N>& out) {
        ReadArray(key, out, [this](const nlohmann::json& v, const std::string& name, int& e) {
            int value = e;
            ReadInt(v, name, value);
            if (ok_ && value != 0 && !IsDateNumber(value))
                return Fail("member \"" + name + "\" is not 0 or a date written yyyymmdd");
            e = value;
        });
    }
    template <std::size_t N>
    void FloatArray(const char* key, std::array<float, N>& out) {
        ReadArray(key, out,
                  [this](const nlohmann::json& v, const std::string& name, float& e) { ReadFloat(v, name, e); });
    }
    template <std::size_t N>
    void BoolArray(const char* key, std::array<bool, N>& out) {
        ReadArray(key, out, [this](const nlohmann::json& v, const std::string& name, bool& e) {
            if (v.is_boolean()) e = v.get<bool>();
            else Fail("member \"" + name + "\" is not true or false");
        });
    }
    void IntList(const char* key, std::vector<int>& out) {
        const auto* v = Member(key);
        if (!v) return;
        if (!v->is_array()) return Fail(std::string("member \"") + key + "\" is not an array");
        std::vector<int> list;
        for (std::size_t i = 0; i < v->size() && ok_; ++i) {
            int e = 0;
            ReadInt((*v)[i], std::string(key) + "[" + std::to_string(i) + "]", e);
            list.push_back(e);
        }
        if (ok_) out = std::move(list);
    }

private:
    static bool IsDateNumber(int v) {
        const int y = v / 10000, m = v / 100 % 100, d = v % 100;
        return y >= 2000 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= eng::DaysInMonth(y, m);
    }
    const nlohmann::json* Member(const char* key) {
        if (!ok_) return nullptr;
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    void OutOfRange(const std::string& name, const std::string& lo, const std::string& hi) {
        Fail("member \"" + name + "\" is out of range (" + lo + " to " + hi + ")");
    }
    void Fail(std::string why) {
        if (!ok_) return;
        ok_ = false;
        if (error_) *error_ = std::move(why);
    }
    void ReadInt(const nlohmann::json& v, const std::string& name, int& out) {
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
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
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return Fail("member \"" + name + "\" is out of range");
        out = static_cast<float>(d);
    }
    template <class T, std::size_t N, class Fn>
    void ReadArray(const char* key, std::array<T, N>& out, Fn readElement) {
        const auto* v = Member(key);
        if (!v) return;
        if (!v->is_array()) return Fail(std::string("member \"") + key + "\" is not an array");
        std::array<T, N> tmp = out;
        for (std::size_t i = 0; i < N && i < v->size() && ok_; ++i)
            readElement((*v)[i], std::string(key) + "[" + std::to_string(i) + "]", tmp[i]);
        if (ok_) out = tmp;
    }

    const nlohmann::json& j_;
    std::string* error_;
    bool ok_ = true;
};

template <class T>
std::optional<T> Finish(const MemberReader& r, T&& record) {
    if (!r.Ok()) return std::nullopt;
    return std::optional<T>(std::move(record));
}

}  // namespace

nlohmann::ordered_json ToJson(const PlayerData& r) {
    nlohmann::ordered_json j;
    j["gold"] = r.gold;
    j["gem"] = r.gem;
    j["mileage"] = r.mileage;
    j["goldTicket"] = r.goldTicket;
    j["gemTicket"] = r.gemTicket;
    j["lotTicket"] = r.lotTicket;
    j["loyalGold"] = r.loyalGold;
    j["loyalBuyArr"] = r.loyalBuyArr;
    j["freeCount"] = r.freeCount;
    j["lottoCard"] = r.lottoCard;
    return j;
}

nlohmann::ordered_json ToJson(const BurnData& r) {
    nlohmann::ordered_json j;
    j["matArr"] = r.matArr;
    j["matLvArr"] = r.matLvArr;
    return j;
}

nlohmann::ordered_json ToJson(const GuestData& r) {
    nlohmann::ordered_json j;
    j["likeArr"] = FloatArray(r.likeArr);
    j["heartDateArr"] = r.heartDateArr;
    return j;
}

nlohmann::ordered_json ToJson(const TreasureData& r) {
    nlohmann::ordered_json j;
    j["getArr"] = r.getArr;
    j["lvArr"] = r.lvArr;
    j["piecesArr"] = r.piecesArr;
    return j;
}

nlohmann::ordered_json ToJson(const DayData& r) {
    nlohmann::ordered_json j;
    j["dayGoldList"] = r.dayGoldList;
    return j;
}

nlohmann::ordered_json ToJson(const SkillData& r) {
    nlohmann::ordered_json j;
    j["sp"] = r.sp;
    j["mileSp"] = r.mileSp;
    j["goldSp"] = r.goldSp;
    j["gemSP"] = r.gemSP;
    j["getSPArr"] = r.getSPArr;
    return j;
}

nlohmann::ordered_json ToJson(const BankData& r) {
    nlohmann::ordered_json j;
    j["bankGold"] = r.bankGold;
    j["inout_Rate"] = JsonFloat(r.inout_Rate);
    j["loanGold"] = r.loanGold;
    j["loan_Rate"] = JsonFloat(r.loan_Rate);
    return j;
}

std::optional<PlayerData> PlayerDataFromJson(const nlohmann::json& j, std::string* error) {
    PlayerData d;
    MemberReader r(j, error);
    r.Int("gold", d.gold);
    r.Int("gem", d.gem);
    r.Int("mileage", d.mileage);
    r.Int("goldTicket", d.goldTicket);
    r.Int("gemTicket", d.gemTicket);
    r.Int("lotTicket", d.lotTicket);
    r.Int("loyalGold", d.loyalGold);
    r.IntArray("loyalBuyArr", d.loyalBuyArr);
    // The countdown starts at the new record's value and only goes down from there.
    r.Int("freeCount", d.freeCount, 0, PlayerData{}.freeCount);
    r.Int("lottoCard", d.lottoCard);
    return Finish(r, std::move(d));
}

std::optional<BurnData> BurnDataFromJson(const nlohmann::json& j, std::string* error) {
    BurnData d;
    MemberReader r(j, error);
    r.BoolArray("matArr", d.matArr);
    r.IntArray("matLvArr", d.matLvArr, 0, kMaxLevel);
    return Finish(r, std::move(d));
}

std::optional<GuestData> GuestDataFromJson(const nlohmann::json& j, std::string* error) {
    GuestData d;
    MemberReader r(j, error);
    r.FloatArray("likeArr", d.likeArr);
    r.DateArray("heartDateArr", d.heartDateArr);
    return Finish(r, std::move(d));
}

std::optional<TreasureData> TreasureDataFromJson(const nlohmann::json& j, std::string* error) {
    TreasureData d;
    MemberReader r(j, error);
    r.BoolArray("getArr", d.getArr);
    r.IntArray("lvArr", d.lvArr, 0, kMaxLevel);
    r.IntArray("piecesArr", d.piecesArr);
    return Finish(r, std::move(d));
}

std::optional<DayData> DayDataFromJson(const nlohmann::json& j, std::string* error) {
    DayData d;
    MemberReader r(j, error);
    r.IntList("dayGoldList", d.dayGoldList);
    if (d.dayGoldList.size() > DayData::kMaxDays)
        d.dayGoldList.erase(d.dayGoldList.begin(),
                            d.dayGoldList.end() - static_cast<std::ptrdiff_t>(DayData::kMaxDays));
    return Finish(r, std::move(d));
}

std::optional<SkillData> SkillDataFromJson(const nlohmann::json& j, std::string* error) {
    SkillData d;
    MemberReader r(j, error);
    r.Int("sp", d.sp);
    r.Int("mileSp", d.mileSp);
    r.Int("goldSp", d.goldSp);
    r.Int("gemSP", d.gemSP);
    r.IntArray("getSPArr", d.getSPArr);
    return Finish(r, std::move(d));
}

std::optional<BankData> BankDataFromJson(const nlohmann::json& j, std::string* error) {
    BankData d;
    MemberReader r(j, error);
    // A balance or a debt is never below 0; a rate is a percentage a day.
    r.Int("bankGold", d.bankGold, 0, std::numeric_limits<int>::max());
    r.Float("inout_Rate", d.inout_Rate, 0, kMaxBankRate);
    r.Int("loanGold", d.loanGold, 0, std::numeric_limits<int>::max());
    r.Float("loan_Rate", d.loan_Rate, 0, kMaxBankRate);
    return Finish(r, std::move(d));
}

namespace {

template <class T>
std::optional<T> FromText(std::string_view text, std::string* error,
                          std::optional<T> (*read)(const nlohmann::json&, std::string*)) {
    std::optional<nlohmann::json> j = eng::ParseJsonText(text, error);
    if (!j) return std::nullopt;
    return read(*j, error);
}

}  // namespace

std::optional<PlayerData> PlayerDataFromText(std::string_view text, std::string* error) {
    return FromText(text, error, PlayerDataFromJson);
}
std::optional<BurnData> BurnDataFromText(std::string_view text, std::string* error) {
    return FromText(text, error, BurnDataFromJson);
}
std::optional<GuestData> GuestDataFromText(std::string_view text, std::string* error) {
    return FromText(text, error, GuestDataFromJson);
}
std::optional<TreasureData> TreasureDataFromText(std::string_view text, std::string* error) {
    return FromText(text, error, TreasureDataFromJson);
}
std::optional<DayData> DayDataFromText(std::string_view text, std::string* error) {
    return FromText(text, error, DayDataFromJson);
}
std::optional<SkillData> SkillDataFromText(std::string_view text, std::string* error) {
    return FromText(text, error, SkillDataFromJson);
}
std::optional<BankData> BankDataFromText(std::string_view text, std::string* error) {
    return FromText(text, error, BankDataFromJson);
}

}  // namespace bs
