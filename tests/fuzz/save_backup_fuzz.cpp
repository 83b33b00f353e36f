// The save backup a player imports from the title (frontend/save_backup.h): the
// input is the backup file. It is refused with one line for the player, or it
// passes, and then every record it holds is one of the seven record files and
// reads with that record's own reader.

#include <map>

#include "core/save_load_manager.h"
#include "core/save_records.h"
#include "frontend/save_backup.h"
#include "fuzz_support.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace {

using RecordCheck = bool (*)(const nlohmann::json&);

template <class T, std::optional<T> (*Read)(const nlohmann::json&, std::string*)>
bool Reads(const nlohmann::json& j) {
    return Read(j, nullptr).has_value();
}

const std::map<std::string, RecordCheck>& Readers() {
    using SLM = bs::SaveLoadManager;
    static const std::map<std::string, RecordCheck> readers = {
        {SLM::kPlayerFile, &Reads<bs::PlayerData, bs::PlayerDataFromJson>},
        {SLM::kFillingFile, &Reads<bs::FillingData, bs::FillingDataFromJson>},
        {SLM::kGuestFile, &Reads<bs::GuestData, bs::GuestDataFromJson>},
        {SLM::kTreasureFile, &Reads<bs::TreasureData, bs::TreasureDataFromJson>},
        {SLM::kDayGoldFile, &Reads<bs::DayData, bs::DayDataFromJson>},
        {SLM::kSkillFile, &Reads<bs::SkillData, bs::SkillDataFromJson>},
        {SLM::kBankFile, &Reads<bs::BankData, bs::BankDataFromJson>},
    };
    return readers;
}

}  // namespace

BS_FUZZ_TARGET(save_backup) {
    static eng::Logger quiet{{}, false};
    static const eng::ScopedServices installed([] {
        eng::Services s;
        s.log = &quiet;
        return s;
    }());
    const std::filesystem::path file = fuzz::ScratchDir() / "backup.json";
    fuzz::WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    std::string message;
    const std::optional<bs::backup::Backup> backup = bs::backup::Read(file, &message);
    if (!backup) {
        BS_FUZZ_CHECK(!message.empty() && message.find('\n') == std::string::npos, message);
        return 0;
    }
    BS_FUZZ_CHECK(backup->records.is_object(), "records");
    for (const auto& [name, record] : backup->records.items()) {
        auto reader = Readers().find(name);
        BS_FUZZ_CHECK(reader != Readers().end(), name);
        BS_FUZZ_CHECK(reader->second(record), name + " passed the backup's check but not its reader");
    }
    (void)bs::backup::Describe(backup->summary);
    return 0;
}
