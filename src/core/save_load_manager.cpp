#include "core/save_load_manager.h"

#include <string>

#include "core/pref_keys.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs {

namespace {

std::optional<eng::WriteFault> g_testFault;

bool SaveRecord(const char* name, const nlohmann::ordered_json& j) {
    eng::JsonStore* files = eng::GetServices().files;
    if (!files) {
        eng::Log("could not save {}: no data folder; the game goes on unsaved", name);
        return false;
    }
    // Same layout as the engine's JSON files (indent 4), but with the members in
    // the record's own order, which the plain json type would sort.
    std::string text = j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!eng::WriteFileAtomic(files->PathOf(name), text, &error, g_testFault.value_or(eng::WriteFault{}))) {
        eng::Log("could not save {}: {}; the previous file is kept and the game goes on", name, error);
        return false;
    }
    return true;
}

template <class T, class Parse>
T LoadRecord(const char* name, Parse parse) {
    eng::JsonStore* files = eng::GetServices().files;
    if (!files) return T{};
    eng::JsonLoadResult res = files->LoadJson(name);
    std::string why;
    if (res.status == eng::JsonStatus::Missing) {
        eng::Log("{} is missing; started a new record", name);
        return T{};
    }
    if (res.status == eng::JsonStatus::Ok) {
        if (std::optional<T> r = parse(res.json, &why)) return *r;
    } else {
        why = res.error;
    }
    std::string keepError;
    auto kept = eng::KeepAside(files->PathOf(name), ".corrupt", &keepError);
    if (kept)
        eng::Log("{} could not be read ({}); kept it as {} and started a new record", name, why,
                 kept->filename().string());
    else
        eng::Log("{} could not be read ({}) nor kept aside ({}); started a new record", name, why, keepError);
    return T{};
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

void SaveLoadManager::SetWriteFaultForTesting(std::optional<eng::WriteFault> fault) { g_testFault = fault; }

}  // namespace bs
