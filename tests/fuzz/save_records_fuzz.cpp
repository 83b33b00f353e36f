// The seven save records, read the way the game reads them at start: the input is
// written as each record's file in a data folder and loaded through
// SaveLoadManager. Whatever the bytes, loading gives a record and loses nothing:
// a file it cannot read is kept aside unchanged as "<name>.corrupt" and the record
// starts afresh; a file it accepts saves and loads back as the same record.

#include <memory>

#include "core/save_load_manager.h"
#include "fuzz_support.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace {

namespace fs = std::filesystem;
using bs::SaveLoadManager;

struct Folder {
    fs::path dir = fuzz::ScratchDir() / "data";
    eng::Logger quiet{{}, false};
    std::unique_ptr<eng::JsonStore> store;
    std::unique_ptr<eng::ScopedServices> installed;

    Folder() {
        fs::create_directories(dir);
        store = std::make_unique<eng::JsonStore>(dir);
        eng::Services s;
        s.files = store.get();
        s.log = &quiet;
        installed = std::make_unique<eng::ScopedServices>(s);
    }
};

template <class T>
void CheckRecord(const Folder& f, const char* name, std::string_view bytes, T (*load)(),
                 bool (*save)(const T&)) {
    const fs::path file = f.dir / name;
    fuzz::WriteBytes(file, bytes);
    const T loaded = load();

    const fs::path corrupt = f.dir / (std::string(name) + ".corrupt");
    if (fs::exists(corrupt)) {
        BS_FUZZ_CHECK(fuzz::ReadBytes(corrupt) == bytes, std::string(name) + ": the unreadable file is kept as it was");
        BS_FUZZ_CHECK(loaded == T{}, std::string(name) + ": an unreadable file starts the record afresh");
    } else {
        BS_FUZZ_CHECK(fs::exists(file), std::string(name) + ": an accepted file stays where it is");
        BS_FUZZ_CHECK(save(loaded), std::string(name) + ": saving what was loaded");
        const T again = load();
        BS_FUZZ_CHECK(again == loaded, std::string(name) + ": saved and loaded back, the record is the same");
        BS_FUZZ_CHECK(!fs::exists(corrupt), std::string(name) + ": our own file reads back");
    }
    fuzz::ClearDir(f.dir);
}

}  // namespace

BS_FUZZ_TARGET(save_records) {
    static Folder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRecord(folder, SaveLoadManager::kPlayerFile, bytes, &SaveLoadManager::LoadDataPlayerToJson,
                &SaveLoadManager::SavePlayerDataToJson);
    CheckRecord(folder, SaveLoadManager::kFillingFile, bytes, &SaveLoadManager::LoadFillingDataToJson,
                &SaveLoadManager::SaveFillingDataToJson);
    CheckRecord(folder, SaveLoadManager::kGuestFile, bytes, &SaveLoadManager::LoadDataGuestToJson,
                &SaveLoadManager::SaveGuestDataToJson);
    CheckRecord(folder, SaveLoadManager::kTreasureFile, bytes, &SaveLoadManager::LoadDataTreasureToJson,
                &SaveLoadManager::SaveTreasureDataToJson);
    CheckRecord(folder, SaveLoadManager::kDayGoldFile, bytes, &SaveLoadManager::LoadDayGoldDataToJson,
                &SaveLoadManager::SaveDayGoldDataToJson);
    CheckRecord(folder, SaveLoadManager::kSkillFile, bytes, &SaveLoadManager::LoadSPDataToJson,
                &SaveLoadManager::SaveSPDataToJson);
    CheckRecord(folder, SaveLoadManager::kBankFile, bytes, &SaveLoadManager::LoadBankDataToJson,
                &SaveLoadManager::SaveBankDataToJson);
    return 0;
}
