#include "core/save_load_manager.h"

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

bool SaveLoadManager::SaveBurnDataToJson(const BurnData& d) { return SaveRecord(kBurnFile, ToJson(d)); }
BurnData SaveLoadManager::LoadDataBurnToJson() { return LoadRecord<BurnData>(kBurnFile, BurnDataFromJson); }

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

bool SaveLoadManager::RepairBurnData(BurnData& d) {
    bool changed = false;
    for (std::size_t i = 0; i < d.matArr.size(); ++i) {
        if (d.matArr[i] && d.matLvArr[i] <= 0) {
            d.matLvArr[i] = 1;
            changed = true;
        }
    }
    return changed;
}

BurnData SaveLoadManager::LoadBurnDataAtStart() {
    BurnData d;
    if (HasKey(PrefKey::FirstMat)) {
        d = LoadDataBurnToJson();
        RepairBurnData(d);
    }
    SaveBurnDataToJson(d);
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
    answer(PrefKey::FirstMat, [] {
        std::optional<BurnData> d = ReadRecord<BurnData>(kBurnFile, BurnDataFromJson, false);
        return d && *d != BurnData{};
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
    eng::IPrefs* prefs = eng::GetServices().prefs;
    if (!prefs) return;
    prefs->SetInt(key, 1);
    prefs->Save();
}

bool SaveLoadManager::HasKey(std::string_view key) {
    eng::IPrefs* prefs = eng::GetServices().prefs;
    return prefs && prefs->HasKey(key);
}

void SaveLoadManager::SetWriteFaultForTesting(std::optional<eng::WriteFault> fault) {
    if (eng::JsonStore* files = eng::GetServices().files) files->SetWriteFault(fault);
}

}  // namespace bs
