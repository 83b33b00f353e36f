#include "frontend/save_backup.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <system_error>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "core/save_load_manager.h"
#include "core/save_records.h"
#include "core/ui_manager.h"
#include "platform/fs/atomic_file.h"
#include "platform/services/clock.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/services/system.h"

namespace bs::backup {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// One kind of record file: checked with the game's own reader and written with
// its own save, so a backup holds exactly what the game would load.
struct RecordKind {
    const char* file;
    std::function<std::optional<ordered_json>(const json&, std::string*)> check;
    std::function<bool(const json&)> save;
};

template <class T, class Parse, class Save>
RecordKind Kind(const char* file, Parse parse, Save save) {
    return {file,
            [parse](const json& j, std::string* why) -> std::optional<ordered_json> {
                std::optional<T> r = parse(j, why);
                if (!r) return std::nullopt;
                return ToJson(*r);
            },
            [parse, save](const json& j) {
                std::string why;
                std::optional<T> r = parse(j, &why);
                return r && save(*r);
            }};
}

const std::vector<RecordKind>& Kinds() {
    using S = SaveLoadManager;
    static const std::vector<RecordKind> kinds = {
        Kind<PlayerData>(S::kPlayerFile, PlayerDataFromJson, S::SavePlayerDataToJson),
        Kind<BurnData>(S::kBurnFile, BurnDataFromJson, S::SaveBurnDataToJson),
        Kind<GuestData>(S::kGuestFile, GuestDataFromJson, S::SaveGuestDataToJson),
        Kind<TreasureData>(S::kTreasureFile, TreasureDataFromJson, S::SaveTreasureDataToJson),
        Kind<DayData>(S::kDayGoldFile, DayDataFromJson, S::SaveDayGoldDataToJson),
        Kind<SkillData>(S::kSkillFile, SkillDataFromJson, S::SaveSPDataToJson),
        Kind<BankData>(S::kBankFile, BankDataFromJson, S::SaveBankDataToJson),
    };
    return kinds;
}

eng::JsonStore* Files() { return eng::GetServices().files; }

// Deep nesting would take the recursive JSON reader down; a backup is four levels deep.
bool NestedTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

bool IsOurBackup(const json& j) { return j.is_object() && j.value("format", std::string{}) == kFormat; }

/// The preferences as three JSON objects, or no value when the store cannot list them.
std::optional<json> PrefsToJson() {
    const auto* prefs = dynamic_cast<const eng::MemoryPrefs*>(eng::GetServices().prefs);
    if (!prefs) return std::nullopt;
    json ints = json::object(), floats = json::object(), strings = json::object();
    for (const auto& [key, value] : prefs->Values()) {
        if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) floats[key] = static_cast<double>(*f);
        else strings[key] = std::get<std::string>(value);
    }
    return json{{"ints", ints}, {"floats", floats}, {"strings", strings}};
}

bool FitsInt(const json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    long long x = v.get<long long>();
    return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
}

bool FitsFloat(const json& v) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

/// Checks the "prefs" part; "" when fine, else the key that is wrong.
std::string CheckPrefs(const json& p) {
    if (!p.is_object()) return "prefs";
    for (const char* part : {"ints", "floats", "strings"}) {
        auto it = p.find(part);
        if (it == p.end()) continue;
        if (!it->is_object()) return part;
        for (const auto& [key, v] : it->items()) {
            bool fine = part[0] == 'i' ? FitsInt(v) : part[0] == 'f' ? FitsFloat(v) : v.is_string();
            if (!fine || key.empty()) return key.empty() ? std::string(part) : key;
        }
    }
    return {};
}

Summary Summarise(const json& root, const json& records, const json& prefs) {
    Summary s;
    s.gameVersion = root.value("gameVersion", std::string{});
    s.exportedAt = root.value("exportedAt", std::string{});
    if (auto ints = prefs.find("ints"); ints != prefs.end() && ints->is_object())
        if (auto d = ints->find("OpenDay"); d != ints->end() && d->is_number_integer()) s.day = d->get<int>();
    std::string why;
    if (auto p = records.find(SaveLoadManager::kPlayerFile); p != records.end())
        if (auto wallet = PlayerDataFromJson(*p, &why)) {
            s.gold = wallet->gold;
            s.gem = wallet->gem;
        }
    return s;
}

std::string Now() {
    if (eng::IClock* c = eng::GetServices().clock) return c->Now().ToString();
    return eng::SystemClock().Now().ToString();
}

}  // namespace

fs::path DefaultPath() {
    eng::JsonStore* files = Files();
    return files ? files->DataDir() / kDefaultName : fs::path(kDefaultName);
}

fs::path ResolvePath(std::string_view typed) {
    std::string_view t = typed;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.empty()) return DefaultPath();
    if (t == "~" || t.substr(0, 2) == "~/") {
        const char* home = std::getenv("HOME");
        if (home && *home) return fs::path(home) / std::string(t.size() > 2 ? t.substr(2) : std::string_view{});
    }
    fs::path p{std::string(t)};
    if (p.is_relative()) {
        eng::JsonStore* files = Files();
        if (files) p = files->DataDir() / p;
    }
    return p.lexically_normal();
}

Outcome Export(const fs::path& file) {
    eng::JsonStore* files = Files();
    if (!files) return {false, "저장 폴더를 쓸 수 없어 내보내지 못했습니다."};
    std::error_code ec;
    if (fs::is_directory(file, ec)) return {false, "폴더가 아니라 파일 이름을 적어 주세요."};
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, ec)) return {false, "그 폴더가 없습니다: " + folder.string()};
    if (fs::exists(file, ec)) {
        // Only one of our own backups may be written over, never some other file.
        std::string why;
        std::optional<std::string> text;
        if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) <= kMaxBytes) text = eng::ReadFile(file, &why);
        json old = text && !NestedTooDeep(*text, 64) ? json::parse(*text, nullptr, false) : json();
        if (!IsOurBackup(old)) return {false, "이미 있는 다른 파일은 덮어쓰지 않습니다. 다른 이름을 적어 주세요."};
    }

    ordered_json records = ordered_json::object();
    for (const RecordKind& k : Kinds()) {
        eng::JsonLoadResult res = files->LoadJson(k.file);
        if (res.status == eng::JsonStatus::Missing) continue;
        std::string why = res.error;
        std::optional<ordered_json> checked;
        if (res.Ok()) checked = k.check(res.json, &why);
        if (!checked) {
            eng::Log("backup not written: {} could not be read ({})", k.file, why);
            return {false, fmt::format("{} 파일이 손상되어 있어 내보내지 않았습니다.", k.file)};
        }
        records[k.file] = *checked;
    }
    if (records.empty()) return {false, "아직 저장된 진행이 없습니다. 게임을 한 번 시작한 뒤에 내보내 주세요."};
    std::optional<json> prefs = PrefsToJson();
    if (!prefs) return {false, "설정 값을 읽을 수 없어 내보내지 못했습니다."};

    ordered_json root = ordered_json::object();
    root["format"] = kFormat;
    root["formatVersion"] = kFormatVersion;
    root["gameVersion"] = std::string(eng::AppVersion());
    root["exportedAt"] = Now();
    root["records"] = records;
    root["prefs"] = *prefs;
    std::string text = root.dump(4, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!eng::WriteFileAtomic(file, text, &error)) {
        eng::Log("backup not written: {}", error);
        return {false, "파일을 쓰지 못했습니다: " + error};
    }
    return {true, "내보냈습니다: " + file.string()};
}

std::optional<Backup> Read(const fs::path& file, std::string* message) {
    auto fail = [&](std::string m) -> std::optional<Backup> {
        if (message) *message = std::move(m);
        return std::nullopt;
    };
    std::error_code ec;
    if (!fs::exists(file, ec)) return fail("파일이 없습니다: " + file.string());
    if (!fs::is_regular_file(file, ec)) return fail("읽을 수 있는 파일이 아닙니다: " + file.string());
    if (fs::file_size(file, ec) > kMaxBytes) return fail("백업 파일이라기엔 너무 큰 파일입니다.");
    std::string why;
    std::optional<std::string> text = eng::ReadFile(file, &why);
    if (!text) return fail("파일을 읽지 못했습니다: " + why);
    if (NestedTooDeep(*text, 64)) return fail("이 게임의 백업 파일이 아닙니다.");
    json root = json::parse(*text, nullptr, false);
    if (root.is_discarded()) return fail("백업 파일이 손상되었습니다 (JSON 형식이 아닙니다).");
    if (!IsOurBackup(root)) return fail("이 게임의 백업 파일이 아닙니다.");
    auto version = root.find("formatVersion");
    if (version == root.end() || !FitsInt(*version)) return fail("백업 파일이 손상되었습니다 (형식 번호가 없습니다).");
    if (version->get<int>() > kFormatVersion) return fail("더 새로운 버전의 게임에서 만든 백업이라 읽을 수 없습니다.");
    if (version->get<int>() < 1) return fail("백업 파일이 손상되었습니다 (형식 번호가 올바르지 않습니다).");

    auto records = root.find("records");
    if (records == root.end() || !records->is_object()) return fail("백업 파일이 손상되었습니다 (기록이 없습니다).");
    Backup b;
    for (const RecordKind& k : Kinds()) {
        auto r = records->find(k.file);
        if (r == records->end()) continue;
        std::string recordWhy;
        if (!k.check(*r, &recordWhy)) return fail(fmt::format("백업 안의 {} 이(가) 올바르지 않습니다 ({}).", k.file, recordWhy));
        b.records[k.file] = *r;
    }
    if (!b.records.contains(SaveLoadManager::kPlayerFile))
        return fail("게임 진행(playerData.json)이 들어 있지 않은 백업입니다.");
    auto prefs = root.find("prefs");
    if (prefs == root.end()) return fail("백업 파일이 손상되었습니다 (설정 값이 없습니다).");
    if (std::string bad = CheckPrefs(*prefs); !bad.empty())
        return fail(fmt::format("백업 안의 설정 값 \"{}\" 이(가) 올바르지 않습니다.", bad));
    b.prefs = *prefs;
    b.summary = Summarise(root, b.records, b.prefs);
    return b;
}

Outcome Import(const Backup& backup) {
    eng::JsonStore* files = Files();
    eng::IPrefs* prefs = eng::GetServices().prefs;
    if (!files || !prefs) return {false, "저장 폴더를 쓸 수 없어 가져오지 못했습니다."};

    // The progress on disk is kept first; without that copy nothing is replaced.
    bool anySaved = false;
    for (const RecordKind& k : Kinds()) anySaved = anySaved || files->Exists(k.file);
    if (anySaved) {
        Outcome kept = Export(files->DataDir() / kBeforeImportName);
        if (!kept.ok) return {false, "지금의 진행을 보관하지 못해 가져오지 않았습니다: " + kept.message};
    }

    for (const RecordKind& k : Kinds()) {
        auto r = backup.records.find(k.file);
        if (r != backup.records.end()) {
            if (!k.save(*r)) return {false, fmt::format("{} 을(를) 저장하지 못했습니다. 이전 진행은 {} 에 있습니다.", k.file, kBeforeImportName)};
        } else {
            // A record the backup does not have must not stay behind: the start would
            // take its file for lost progress and load it with the imported ones.
            std::error_code ec;
            fs::remove(files->PathOf(k.file), ec);
        }
    }
    prefs->DeleteAll();
    if (auto ints = backup.prefs.find("ints"); ints != backup.prefs.end())
        for (const auto& [key, v] : ints->items()) prefs->SetInt(key, v.get<int>());
    if (auto floats = backup.prefs.find("floats"); floats != backup.prefs.end())
        for (const auto& [key, v] : floats->items()) prefs->SetFloat(key, v.get<float>());
    if (auto strings = backup.prefs.find("strings"); strings != backup.prefs.end())
        for (const auto& [key, v] : strings->items()) prefs->SetString(key, v.get<std::string>());
    if (!prefs->Save()) return {false, fmt::format("설정 값을 저장하지 못했습니다. 이전 진행은 {} 에 있습니다.", kBeforeImportName)};
    eng::Log("a save backup was imported (day {})", backup.summary.day);
    return {true, "백업을 가져왔습니다. 게임 시작을 누르면 이어서 할 수 있어요."};
}

std::string Describe(const Summary& s) {
    std::string out = fmt::format("{}일째 · {} 골드 · 보석 {}", s.day, UIManager::GetThousandCommaText(s.gold),
                                  UIManager::GetThousandCommaText(s.gem));
    if (!s.exportedAt.empty()) out += "\n(" + s.exportedAt.substr(0, 10) + " 에 만든 백업)";
    return out;
}

}  // namespace bs::backup
