#include "frontend/save_backup.h"
#include "model/calendar.h"

#include <algorithm>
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
#include "platform/ui/utf8.h"

namespace bs::backup {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// One kind of record file: checked with the record's own table (the reader the
// game loads it with) and written with its own save, so a backup holds exactly
// what the game would load.
struct RecordKind {
    // Serves both as the file name in the store and as the key inside the backup's "records".
    const char* file;
    // Parses the record and turns it back into JSON, so the result is what the parser understood,
    // not the raw input. No value, with the reason in the string, when parsing fails.
    std::function<std::optional<ordered_json>(const json&, std::string*)> check;
    // Parses again and saves; false when either step fails.
    std::function<bool(const json&)> save;
};

template <class T>
RecordKind Kind(const char* file, bool (*save)(const T&)) {
    return {file,
            [](const json& j, std::string* why) -> std::optional<ordered_json> {
                std::optional<T> r = RecordFromJson<T>(j, why);
                if (!r) return std::nullopt;
                return ToJson(*r);
            },
            [save](const json& j) {
                std::string why;
                std::optional<T> r = RecordFromJson<T>(j, &why);
                return r && save(*r);
            }};
}

const std::vector<RecordKind>& Kinds() {
    using S = SaveLoadManager;
    static const std::vector<RecordKind> kinds = {
        Kind(S::kPlayerFile, S::SavePlayerDataToJson),
        Kind(S::kFillingFile, S::SaveFillingDataToJson),
        Kind(S::kGuestFile, S::SaveGuestDataToJson),
        Kind(S::kTreasureFile, S::SaveTreasureDataToJson),
        Kind(S::kDayGoldFile, S::SaveDayGoldDataToJson),
        Kind(S::kSkillFile, S::SaveSPDataToJson),
        Kind(S::kBankFile, S::SaveBankDataToJson),
    };
    return kinds;
}

// May be null, so callers test the result before use.
eng::JsonStore* Files() { return eng::GetServices().files; }

/// The member as text; none when it is missing or not a text (json::value would throw).
std::string TextOf(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// Looks at the format mark only; the format version is left to Read.
bool IsOurBackup(const json& j) { return j.is_object() && TextOf(j, "format") == kFormat; }

/// The preferences as three JSON objects, or no value when the store cannot list them.
std::optional<json> PrefsToJson() {
    // Only a MemoryPrefs can list its values. The cast gives null for another kind of store and
    // for a missing one alike.
    const auto* prefs = dynamic_cast<const eng::MemoryPrefs*>(eng::GetServices().prefs);
    if (!prefs) return std::nullopt;
    // One object per type, so that Import can pick the matching setter. Starting from
    // json::object() makes an empty group come out as {} and not as null.
    json ints = json::object(), floats = json::object(), strings = json::object();
    for (const auto& [key, value] : prefs->Values()) {
        if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) floats[key] = static_cast<double>(*f);
        else strings[key] = std::get<std::string>(value);
    }
    return json{{"ints", ints}, {"floats", floats}, {"strings", strings}};
}

// Guards get<int>(), which would cut a larger number down without an error. Unsigned values are
// compared first, as the largest of them do not fit a long long either. So 2147483647 passes,
// while 2147483648 and 3.0 do not.
bool FitsInt(const json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    long long x = v.get<long long>();
    return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
}

/// A file of ours as JSON, read as the game reads its records: regular files only,
/// at most kMaxBytes, nesting capped. No value, and `*why` (Korean) when not.
std::optional<json> ReadJsonFile(const fs::path& file, std::string* why) {
    eng::FileRead read = eng::ReadRegularFile(file, kMaxBytes);
    switch (read.status) {
        case eng::ReadStatus::Ok: break;
        case eng::ReadStatus::Missing: *why = "파일이 없습니다: " + file.string(); return std::nullopt;
        case eng::ReadStatus::Refused: {
            // Refused: a regular file only for its size; else a folder, a pipe, a device.
            std::error_code ec;
            *why = fs::is_regular_file(file, ec) ? std::string("백업 파일이라기엔 너무 큰 파일입니다.")
                                                 : "읽을 수 있는 파일이 아닙니다: " + file.string();
            return std::nullopt;
        }
        case eng::ReadStatus::Failed:
            // The system's own words go to the log, for a bug report; the player reads ours.
            eng::Log("backup not read: {}", read.error);
            *why = "파일을 읽지 못했습니다: " + file.string();
            return std::nullopt;
    }
    std::string error;
    std::optional<json> parsed = eng::ParseJsonText(read.bytes, &error);
    if (!parsed) *why = "백업 파일이 손상되었습니다 (JSON 형식이 아닙니다).";
    return parsed;
}

/// The prefs' own reader takes every number of "floats" as a float: one past a
/// float's range is refused here first. False with the key in `*why`.
bool FloatsFit(const json& prefs, std::string* why) {
    auto floats = prefs.is_object() ? prefs.find("floats") : prefs.end();
    if (!prefs.is_object() || floats == prefs.end() || !floats->is_object()) return true;
    for (const auto& [key, v] : floats->items()) {
        if (!v.is_number()) continue;  // the reader says what is wrong with it
        double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            *why = "\"" + key + "\" 의 값이 너무 큽니다";
            return false;
        }
    }
    return true;
}

// Falls back to the system clock when no clock service is set.
std::string Now() {
    if (eng::IClock* c = eng::GetServices().clock) return c->Now().ToString();
    return eng::SystemClock().Now().ToString();
}

/// What an import would write must be what the next start reads back: each record
/// file and prefs.json within the size a load takes. False with the file in `*why`.
bool FitsOnDisk(const std::string& file, std::size_t bytes, std::string* why) {
    if (bytes <= eng::kMaxRecordBytes) return true;
    *why = fmt::format("{} 이(가) {} 를 넘게 되어 다시 읽을 수 없습니다", file, eng::DescribeSize(eng::kMaxRecordBytes));
    return false;
}

/// A reason shown on one line of the panel: a key typed into a backup by hand may
/// carry line breaks or other control characters, which become spaces.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return text;
}

/// The preferences of a backup as the store would hold them, checked to be written
/// and read back whole. No value, and `*why`, when not.
std::optional<eng::MemoryPrefs::Table> PrefsTable(const json& prefs, std::string* why) {
    if (!FloatsFit(prefs, why)) return std::nullopt;
    std::string parseWhy;
    std::optional<eng::MemoryPrefs::Table> table = eng::FilePrefs::ParseText(prefs.dump(), &parseWhy);
    if (!table) {
        // The reader's own words go to the log, for a bug report.
        eng::Log("backup preferences refused: {}", parseWhy);
        // The player still learns which value it is: the reader quotes its key.
        const size_t open = parseWhy.find('"'), close = open == std::string::npos ? open : parseWhy.find('"', open + 1);
        *why = close == std::string::npos ? std::string("값의 종류가 맞지 않습니다")
                                          : parseWhy.substr(open, close - open + 1) + " 의 값이 맞지 않습니다";
        return std::nullopt;
    }
    if ( !FitsOnDisk(eng::FilePrefs::kFileName, eng::FilePrefs::ToText(*table).size(), why)) return std::nullopt;
    return table;
}

/// A new name for the copy an import keeps, never one already there.
fs::path BeforeImportPath(const fs::path& dir) {
    std::string stamp;
    for (char c : Now())
        if (c >= '0' && c <= '9') stamp += c;
        else if (c == 'T') stamp += '-';
    std::error_code ec;
    fs::path path = dir / (std::string(kBeforeImportPrefix) + stamp + ".json");
    for (int n = 2; fs::exists(fs::symlink_status(path, ec)); ++n)
        path = dir / fmt::format("{}{}-{}.json", kBeforeImportPrefix, stamp, n);
    return path;
}

/// Keeps the newest kBeforeImportKept copies an import kept and removes the rest.
void PruneBeforeImportCopies(const fs::path& dir) {
    std::vector<std::pair<fs::file_time_type, fs::path>> copies;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kBeforeImportPrefix, 0) != 0 || name.size() < 5 || name.substr(name.size() - 5) != ".json") continue;
        if (!e.is_regular_file(ec)) continue;
        copies.emplace_back(e.last_write_time(ec), e.path());
    }
    if (copies.size() <= static_cast<std::size_t>(kBeforeImportKept)) return;
    std::sort(copies.begin(), copies.end());
    for (std::size_t i = 0; i + kBeforeImportKept < copies.size(); ++i) {
        fs::remove(copies[i].second, ec);
        eng::Log("an old copy of the progress before an import was removed: {}", copies[i].second.filename().string());
    }
}

// Missing parts leave the Summary's defaults in place. The day comes from the preferences, gold
// and gems from the player record.
Summary Summarise(const json& root, const json& records, const json& prefs) {
    Summary s;
    s.gameVersion = TextOf(root, "gameVersion");
    s.exportedAt = TextOf(root, "exportedAt");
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

}  // namespace

// Without a store this is the bare name, relative to the working directory.
fs::path DefaultPath() {
    eng::JsonStore* files = Files();
    return files ? files->DataDir() / kDefaultName : fs::path(kDefaultName);
}

// Turns typed text into a path: blanks at the ends are cut, empty text means the default file, "~"
// means the home folder, and other relative paths start at the data folder.
fs::path ResolvePath(std::string_view typed) {
    std::string_view t = typed;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.empty()) return DefaultPath();
    // Only "~" itself or "~/..." is expanded; "~abc" is an ordinary relative name. When HOME is
    // unset or empty, the text falls through and is treated as relative too.
    if (t == "~" || t.substr(0, 2) == "~/") {
        const char* home = std::getenv("HOME");
        if (home && *home) return fs::path(home) / std::string(t.size() > 2 ? t.substr(2) : std::string_view{});
    }
    fs::path p{std::string(t)};
    if (p.is_relative()) {
        eng::JsonStore* files = Files();
        if (files) p = files->DataDir() / p;
    }
    // Works on the text alone without asking the disk: "a/../b.json" ends up as b.json in the data
    // folder.
    return p.lexically_normal();
}

Outcome Export(const fs::path& file) {
    eng::JsonStore* files = Files();
    if (!files) return {false, "저장 폴더를 쓸 수 없어 내보내지 못했습니다."};
    std::error_code ec;
    if (fs::is_directory(file, ec)) return {false, "폴더가 아니라 파일 이름을 적어 주세요."};
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, ec)) return {false, "그 폴더가 없습니다: " + folder.string()};
    if (!eng::CheckReplaceable(file)) return {false, "파일이 아닌 곳(장치, 파이프)에는 쓰지 않습니다: " + file.string()};
    if (fs::exists(file, ec)) {
        // Only one of our own backups may be written over, never some other file.
        std::string why;
        std::optional<json> old = ReadJsonFile(file, &why);
        if (!old || !IsOurBackup(*old)) return {false, "이미 있는 다른 파일은 덮어쓰지 않습니다. 다른 이름을 적어 주세요."};
    }

    ordered_json records = ordered_json::object();
    for (const RecordKind& k : Kinds()) {
        // What the next start would load: the file, else its backup. Read only: a
        // damaged file stays where the game will find it and deal with it.
        std::string why;
        std::optional<ordered_json> checked;
        bool found = false;
        for (std::string name : {std::string(k.file), eng::BackupPathOf(k.file).string()}) {
            eng::JsonLoadResult res = files->LoadJson(name);
            if (res.status == eng::JsonStatus::Missing) continue;
            found = true;
            if (res.Ok()) checked = k.check(res.json, &why);
            else why = res.error;
            if (checked) break;
        }
        if (!found) continue;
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
    if (text.size() > kMaxBytes) {
        eng::Log("backup not written: it would be larger than {}", eng::DescribeSize(kMaxBytes));
        return {false, "진행이 너무 커서 다시 읽을 수 있는 백업으로 내보낼 수 없습니다."};
    }
    std::string error;
    if (!eng::WriteFileAtomic(file, text, &error)) {
        eng::Log("backup not written: {}", error);
        return {false, "파일을 쓰지 못했습니다: " + file.string()};
    }
    return {true, "내보냈습니다: " + file.string()};
}

std::optional<Backup> Read(const fs::path& file, std::string* message) {
    auto fail = [&](std::string m) -> std::optional<Backup> {
        if (message) *message = std::move(m);
        return std::nullopt;
    };
    std::string why;
    std::optional<json> parsed = ReadJsonFile(file, &why);
    if (!parsed) return fail(why);
    const json& root = *parsed;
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
        std::optional<ordered_json> checked = k.check(*r, &recordWhy);
        if (!checked) {
            // The record reader's own words go to the log, for a bug report.
            eng::Log("backup refused: {} ({})", k.file, recordWhy);
            return fail(fmt::format("백업 안의 {} 이(가) 올바르지 않습니다.", k.file));
        }
        if (!FitsOnDisk(k.file, checked->dump(4).size() + 1, &recordWhy))
            return fail(fmt::format("백업 안의 {} 이(가) 올바르지 않습니다 ({}).", k.file, recordWhy));
        b.records[k.file] = *r;
    }
    if (!b.records.contains(SaveLoadManager::kPlayerFile))
        return fail("게임 진행(playerData.json)이 들어 있지 않은 백업입니다.");
    auto prefs = root.find("prefs");
    if (prefs == root.end()) return fail("백업 파일이 손상되었습니다 (설정 값이 없습니다).");
    std::string prefsWhy;
    if (!PrefsTable(*prefs, &prefsWhy)) return fail(fmt::format("백업 안의 설정 값이 올바르지 않습니다 ({}).", OneLine(prefsWhy)));
    b.prefs = *prefs;
    b.summary = Summarise(root, b.records, b.prefs);
    return b;
}

Outcome Import(const Backup& backup) {
    eng::JsonStore* files = Files();
    eng::IPrefs* prefs = eng::GetServices().prefs;
    if (!files || !prefs) return {false, "저장 폴더를 쓸 수 없어 가져오지 못했습니다."};
    // Everything it would write is checked before anything is.
    std::string why;
    std::optional<eng::MemoryPrefs::Table> table = PrefsTable(backup.prefs, &why);
    if (!table) return {false, fmt::format("백업 안의 설정 값이 올바르지 않습니다 ({}).", OneLine(why))};

    // A record that neither its file nor its backup can give back is nothing to
    // keep: it is set aside as the start would (".corrupt"), so that it does not
    // stand in the way of the import that rescues the save.
    std::vector<std::string> setAside;
    for (const RecordKind& k : Kinds()) {
        if (!files->Exists(k.file) && !files->Exists(eng::BackupPathOf(k.file).string())) continue;
        eng::RecordLoad load = files->LoadRecord(k.file, [&k](const json& j, std::string* recordWhy) {
            return k.check(j, recordWhy).has_value();
        });
        if (load.source == eng::RecordSource::Fresh) setAside.push_back(k.file);
    }
    if (!setAside.empty()) {
        // The import replaces them: the start's "started afresh" notice would be wrong.
        std::vector<eng::FileNotice> notices = files->Notices().Take();
        for (const eng::FileNotice& n : notices)
            if (std::find(setAside.begin(), setAside.end(), n.name) == setAside.end() ||
                n.kind != eng::FileNotice::Kind::StartedAfresh)
                files->Notices().Add(n.kind, n.name);
    }

    // The progress on disk is kept first, in a copy of its own; without that copy
    // nothing is replaced.
    bool anySaved = false;
    for (const RecordKind& k : Kinds()) anySaved = anySaved || files->Exists(k.file);
    fs::path keptPath;
    if (anySaved) {
        keptPath = BeforeImportPath(files->DataDir());
        Outcome kept = Export(keptPath);
        if (!kept.ok) return {false, "지금의 진행을 보관하지 못해 가져오지 않았습니다: " + kept.message};
        PruneBeforeImportCopies(files->DataDir());
    }
    const std::string keptName = keptPath.filename().string();

    for (const RecordKind& k : Kinds()) {
        auto r = backup.records.find(k.file);
        if (r != backup.records.end()) {
            if (!k.save(*r)) return {false, fmt::format("{} 을(를) 저장하지 못했습니다. 이전 진행은 {} 에 있습니다.", k.file, keptName)};
        } else {
            // A record the backup does not have must not stay behind: the start would
            // take its file for lost progress and load it with the imported ones.
            // Nor its backup, from which the start would bring it back.
            std::error_code ec;
            fs::remove(files->PathOf(k.file), ec);
            fs::remove(eng::BackupPathOf(files->PathOf(k.file)), ec);
        }
    }
    prefs->DeleteAll();
    for (const auto& [key, value] : *table) {
        if (const int* i = std::get_if<int>(&value)) prefs->SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) prefs->SetFloat(key, *f);
        else prefs->SetString(key, std::get<std::string>(value));
    }
    if (!prefs->Save()) return {false, fmt::format("설정 값을 저장하지 못했습니다. 이전 진행은 {} 에 있습니다.", keptName)};
    eng::Log("a save backup was imported (day {})", backup.summary.day);
    std::string message = "백업을 가져왔습니다. 게임 시작을 누르면 이어서 할 수 있어요.";
    if (!keptName.empty()) message += "\n이전 진행은 " + keptName + " 에 보관했습니다.";
    if (!setAside.empty()) {
        std::string names;
        for (const std::string& n : setAside) names += (names.empty() ? "" : ", ") + n;
        message += "\n손상된 " + names + " 은(는) .corrupt 로 옮겨 두었습니다.";
    }
    return {true, message};
}

bool HasProgress() {
    eng::JsonStore* files = Files();
    if (!files) return false;
    for (const RecordKind& k : Kinds())
        if (files->Exists(k.file)) return true;
    return false;
}

std::string Describe(const Summary& s) {
    std::string out;
    if (s.day >= 1 && s.day <= model::Calendar::kMaxDay) out = fmt::format("{}일째 · ", s.day);
    out += fmt::format("{} 골드 · 보석 {}", UIManager::GetThousandCommaText(s.gold), UIManager::GetThousandCommaText(s.gem));
    // The date: its first ten characters, never cut inside one.
    if (!s.exportedAt.empty())
        out += "\n(" + s.exportedAt.substr(0, eng::utf8::OffsetOf(s.exportedAt, 10)) + " 에 만든 백업)";
    return out;
}

}  // namespace bs::backup
