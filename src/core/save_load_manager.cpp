#include "core/save_load_manager.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs {

namespace {

bool SaveRecord(const char* name, const nlohmann::ordered_json& j) {
    if (CloseCommit* close = CloseCommit::Open()) {
        std::string text = j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
        text += '\n';
        close->PutFile(name, std::move(text));
        return true;
    }
    eng::JsonStore* files = eng::GetServices().files;
    if (!files) {
        eng::Log("could not save {}: no data folder; the game goes on unsaved", name);
        return false;
    }
    // Same layout as the engine's JSON files (indent 4), but with the members in
    // the record's own order, which the plain json type would sort. The store keeps
    // the replaced file as the backup and says once when saving fails.
    std::string text = j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    return files->SaveText(name, text);
}

/// Reads one record: its file, else its backup (the store keeps whatever could not
/// be read aside, logs one line and tells the player), or nothing when neither is
/// there or usable. `logMissing`: a record expected on disk (its key is there) that
/// has neither file nor backup is logged and told as a fresh start.
template <class T, class Parse>
std::optional<T> ReadRecord(const char* name, Parse parse, bool logMissing) {
    eng::JsonStore* files = eng::GetServices().files;
    if (!files) return std::nullopt;
    std::optional<T> record;
    eng::RecordLoad loaded = files->LoadRecord(name, [&](const nlohmann::json& j, std::string* why) {
        record = parse(j, why);
        return record.has_value();
    });
    if (loaded.source == eng::RecordSource::Missing && logMissing) {
        eng::Log("{} is missing; started a new record", name);
        files->Notices().Add(eng::FileNotice::Kind::StartedAfresh, name);
    }
    if (loaded.source != eng::RecordSource::File && loaded.source != eng::RecordSource::Backup) return std::nullopt;
    return record;
}

template <class T, class Parse>
T LoadRecord(const char* name, Parse parse) {
    return ReadRecord<T>(name, parse, true).value_or(T{});
}

/// The file or its backup holds a readable record.
template <class T, class Parse>
bool IsReadableRecord(const char* name, Parse parse) {
    return ReadRecord<T>(name, parse, false).has_value();
}

}  // namespace

bool SaveLoadManager::SavePlayerDataToJson(const PlayerData& d) { return SaveRecord(kPlayerFile, ToJson(d)); }
PlayerData SaveLoadManager::LoadDataPlayerToJson() { return LoadRecord<PlayerData>(kPlayerFile, PlayerDataFromJson); }

bool SaveLoadManager::SaveFillingDataToJson(const FillingData& d) { return SaveRecord(kFillingFile, ToJson(d)); }
FillingData SaveLoadManager::LoadFillingDataToJson() { return LoadRecord<FillingData>(kFillingFile, FillingDataFromJson); }

bool SaveLoadManager::SaveGuestDataToJson(const GuestData& d) { return SaveRecord(kGuestFile, ToJson(d)); }
GuestData SaveLoadManager::LoadDataGuestToJson() { return LoadRecord<GuestData>(kGuestFile, GuestDataFromJson); }

bool SaveLoadManager::SaveTreasureDataToJson(const TreasureData& d) { return SaveRecord(kTreasureFile, ToJson(d)); }
TreasureData SaveLoadManager::LoadDataTreasureToJson() {
    return LoadRecord<TreasureData>(kTreasureFile, TreasureDataFromJson);
}

bool SaveLoadManager::SaveDayGoldDataToJson(const DayData& d) { return SaveRecord(kDayGoldFile, ToJson(d)); }
DayData SaveLoadManager::LoadDayGoldDataToJson() { return LoadRecord<DayData>(kDayGoldFile, DayDataFromJson); }

bool SaveLoadManager::SaveSPDataToJson(const SkillData& d) { return SaveRecord(kSkillFile, ToJson(d)); }
SkillData SaveLoadManager::LoadSPDataToJson() { return LoadRecord<SkillData>(kSkillFile, SkillDataFromJson); }

bool SaveLoadManager::SaveBankDataToJson(const BankData& d) { return SaveRecord(kBankFile, ToJson(d)); }
BankData SaveLoadManager::LoadBankDataToJson() { return LoadRecord<BankData>(kBankFile, BankDataFromJson); }

bool SaveLoadManager::RepairFillingData(FillingData& d) {
    bool changed = false;
    for (std::size_t i = 0; i < d.fillingArr.size(); ++i) {
        if (d.fillingArr[i] && d.fillingLvArr[i] <= 0) {
            d.fillingLvArr[i] = 1;
            changed = true;
        }
    }
    return changed;
}

FillingData SaveLoadManager::LoadFillingDataAtStart() {
    FillingData d;
    if (HasKey(PrefKey::FirstFilling)) {
        d = LoadFillingDataToJson();
        RepairFillingData(d);
    }
    SaveFillingDataToJson(d);
    return d;
}

std::vector<std::string_view> SaveLoadManager::RebuildKeysFromRecords() {
    eng::IPrefs* prefs = eng::GetServices().prefs;
    std::vector<std::string_view> rebuilt;
    if (!prefs || !eng::GetServices().files) return rebuilt;
    // The file is only read while its key is missing.
    auto answer = [&](std::string_view key, auto fileIsThere) {
        if (prefs->HasKey(key) || !fileIsThere()) return;
        prefs->SetInt(key, 1);
        rebuilt.push_back(key);
    };
    // Each record file that is there and readable answers its own first-run key, so
    // its owner loads it instead of writing a new record over it.
    answer(PrefKey::FirstPlaying, [] { return IsReadableRecord<PlayerData>(kPlayerFile, PlayerDataFromJson); });
    // The filling record is written at every start, also before its key exists; only
    // a record that holds more than the defaults needs the key to be loaded.
    answer(PrefKey::FirstFilling, [] {
        std::optional<FillingData> d = ReadRecord<FillingData>(kFillingFile, FillingDataFromJson, false);
        return d && *d != FillingData{};
    });
    answer(PrefKey::FirstLike, [] { return IsReadableRecord<GuestData>(kGuestFile, GuestDataFromJson); });
    answer(PrefKey::FirstTreasure, [] { return IsReadableRecord<TreasureData>(kTreasureFile, TreasureDataFromJson); });
    answer(PrefKey::GetSP, [] { return IsReadableRecord<SkillData>(kSkillFile, SkillDataFromJson); });
    answer(PrefKey::FirstBank, [] { return IsReadableRecord<BankData>(kBankFile, BankDataFromJson); });

    // The graph's record is read once for its key and the day number.
    std::optional<DayData> days;
    bool needDays = !prefs->HasKey(PrefKey::DayPlaying) || !prefs->HasKey(PrefKey::OpenDay);
    if (needDays) days = ReadRecord<DayData>(kDayGoldFile, DayDataFromJson, false);
    answer(PrefKey::DayPlaying, [&] { return days.has_value(); });
    // A settled day means the tutorial was over: it ends before the first business day.
    answer(PrefKey::TutorialEnd,
           [&] { return prefs->HasKey(PrefKey::DayPlaying) || prefs->HasKey(PrefKey::FirstLike); });
    // The day number itself is in no record. The graph holds the last settled days,
    // one per day, the newest last; counted from day 1 the next day is one more
    // than their count. That is exact until the graph is full and a lower bound
    // after, and it keeps every day label of the graph at 1 or above.
    if (!prefs->HasKey(PrefKey::OpenDay) && days && !days->dayGoldList.empty()) {
        prefs->SetInt(PrefKey::OpenDay, static_cast<int>(days->dayGoldList.size()) + 1);
        rebuilt.push_back(PrefKey::OpenDay);
    }

    if (!rebuilt.empty()) {
        std::string names;
        for (std::string_view k : rebuilt) {
            if (!names.empty()) names += ", ";
            names += k;
        }
        eng::Log("preferences were missing what the saved records show; rebuilt {} from them", names);
        prefs->Save();
    }
    return rebuilt;
}

std::optional<int> SaveLoadManager::StoredOpenDay() {
    eng::IPrefs* prefs = eng::GetServices().prefs;
    if (!prefs || !prefs->HasKey(PrefKey::OpenDay)) return std::nullopt;
    const int day = prefs->GetInt(PrefKey::OpenDay, 1);
    if (day >= 0 && day <= kMaxOpenDay) return day;
    static int said = 0;  // the value already reported, so a screen redrawn says it once
    if (said != day) {
        said = day;
        eng::Log("the stored day number {} is out of range (0 to {}); counted as day 1", day, kMaxOpenDay);
    }
    return std::nullopt;
}

void SaveLoadManager::SetFirstRunKey(std::string_view key) {
    if (CloseCommit* close = CloseCommit::Open()) {
        close->SetInt(key, 1);
        return;
    }
    eng::IPrefs* prefs = eng::GetServices().prefs;
    if (!prefs) return;
    prefs->SetInt(key, 1);
    prefs->Save();
}

bool SaveLoadManager::HasKey(std::string_view key) {
    if (CloseCommit* close = CloseCommit::Open(); close && close->HasInt(key)) return true;
    eng::IPrefs* prefs = eng::GetServices().prefs;
    return prefs && prefs->HasKey(key);
}

void SaveLoadManager::SetWriteFaultForTesting(std::optional<eng::WriteFault> fault) {
    if (eng::JsonStore* files = eng::GetServices().files) files->SetWriteFault(fault);
}

// ---- the day's close, all or nothing ----------------------------------------------------

namespace {

// The files a close may write: the records and nothing else.
bool IsRecordName(const std::string& name) {
    for (const char* n : {SaveLoadManager::kPlayerFile, SaveLoadManager::kFillingFile, SaveLoadManager::kGuestFile,
                          SaveLoadManager::kTreasureFile, SaveLoadManager::kDayGoldFile, SaveLoadManager::kSkillFile,
                          SaveLoadManager::kBankFile})
        if (name == n) return true;
    return false;
}

// Writes a journal's contents out: each file whole (the store keeps the backups),
// then the preferences. Writing the same journal twice gives the same folder, so a
// kill in the middle is finished by doing it all again.
bool ApplyJournal(const std::map<std::string, std::string>& files, const std::map<std::string, int>& ints) {
    bool ok = true;
    eng::JsonStore* store = eng::GetServices().files;
    for (const auto& [name, text] : files) ok = (store && store->SaveText(name, text)) && ok;
    if (eng::IPrefs* prefs = eng::GetServices().prefs; prefs && !ints.empty()) {
        for (const auto& [key, value] : ints) prefs->SetInt(key, value);
        ok = prefs->Save() && ok;
    }
    return ok;
}

std::filesystem::path JournalPath() {
    eng::JsonStore* store = eng::GetServices().files;
    return store ? store->DataDir() / SaveLoadManager::kCloseJournal : std::filesystem::path();
}

}  // namespace

CloseCommit* CloseCommit::open_ = nullptr;

CloseCommit::CloseCommit() : outer_(open_) { open_ = this; }

CloseCommit::~CloseCommit() {
    if (!done_) Commit();
    if (open_ == this) open_ = outer_;
}

void CloseCommit::SetInt(std::string_view key, int value) { ints_[std::string(key)] = value; }

bool CloseCommit::Commit() {
    if (done_) return true;
    done_ = true;
    if (open_ == this) open_ = outer_;
    if (files_.empty() && ints_.empty()) return true;
    const std::filesystem::path journal = JournalPath();
    bool journaled = false;
    if (!journal.empty()) {
        nlohmann::ordered_json j;
        j["files"] = nlohmann::ordered_json::object();
        for (const auto& [name, text] : files_) j["files"][name] = text;
        j["ints"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : ints_) j["ints"][key] = value;
        std::string error;
        journaled = eng::WriteFileAtomic(journal, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                                         &error);
        // Without the journal the files are still written, one by one as before:
        // the day is not lost for a journal that could not be written.
        if (!journaled) eng::Log("could not write the day's close journal: {}; saving its files one by one", error);
    }
    const bool ok = ApplyJournal(files_, ints_);
    // A file that failed is a failed save like any other (said, and saved again with
    // the next change): the journal goes, or a later start would put this close's
    // files back over newer ones.
    if (journaled) {
        std::error_code ec;
        std::filesystem::remove(journal, ec);
    }
    return ok && journaled;
}

bool SaveLoadManager::FinishInterruptedClose() {
    const std::filesystem::path journal = JournalPath();
    if (journal.empty()) return false;
    eng::FileRead read = eng::ReadRegularFile(journal, eng::kMaxTableBytes);
    if (read.status == eng::ReadStatus::Missing) return false;
    std::string why = read.error;
    std::map<std::string, std::string> files;
    std::map<std::string, int> ints;
    if (read.Ok()) {
        std::optional<nlohmann::json> j = eng::ParseJsonText(read.bytes, &why);
        if (j && j->is_object() && j->contains("files") && (*j)["files"].is_object() && j->contains("ints") &&
            (*j)["ints"].is_object()) {
            for (const auto& [name, text] : (*j)["files"].items()) {
                if (!IsRecordName(name) || !text.is_string() || !eng::ParseJsonText(text.get<std::string>(), nullptr)) {
                    why = "it names a file that is not a record, or holds one that is not JSON";
                    files.clear();
                    break;
                }
                files[name] = text.get<std::string>();
            }
            for (const auto& [key, value] : (*j)["ints"].items()) {
                if (!value.is_number_integer()) {
                    why = "a preference in it is not a whole number";
                    files.clear();
                    break;
                }
                ints[key] = value.get<int>();
            }
            if (files.empty() && ints.empty() && why.empty()) why = "it is empty";
        } else if (why.empty()) {
            why = "it is not a close's journal";
        }
    }
    if (files.empty() && ints.empty()) {
        // Never half-applied: the files stay as the last whole save left them.
        std::string error;
        auto aside = eng::KeepAside(journal, ".corrupt", &error);
        const std::string kept = aside ? aside->filename().string() : "not kept: " + error;
        eng::Log("the day's close journal could not be used ({}); the day stays as last saved (kept as {})", why,
                 kept);
        return false;
    }
    const bool ok = ApplyJournal(files, ints);
    std::error_code ec;
    std::filesystem::remove(journal, ec);
    eng::Log("finished the day's close that was cut short ({} files{})", files.size(),
             ok ? "" : "; some could not be saved and are saved again with the next change");
    return ok;
}

}  // namespace bs
