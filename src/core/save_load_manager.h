#pragma once
// The seven record files in the data folder. Each owner keeps its live record,
// changes it and calls the matching Save right after the change; it calls the Load
// at start only when its first-run key (core/pref_keys.h) is present.
//
// Saving is atomic (temporary file, fsync, rename) and keeps the replaced file as
// "<name>.bak": a crash or a full disk leaves the previous file whole. A failed
// save returns false and is said once (a log line and a notice); the game goes on
// with its live record and the next save tries again.
//
// Loading never fails: a file that is missing, unreadable or not a record of ours
// is kept beside as "<name>.corrupt" (nothing is destroyed) and the backup is used;
// only when that cannot be used either does the record start afresh. One log line
// says what happened and the player sees a notice (eng::FileNotices).
//
// A first-run key that is missing while its file (or its backup) is there and
// readable (the preferences were lost) is set again from the file at the scene's
// start, so no record is ever overwritten only because the preferences forgot it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_records.h"
#include "platform/fs/atomic_file.h"

namespace bs {

class SaveLoadManager {
public:
    static constexpr const char* kPlayerFile = "playerData.json";
    static constexpr const char* kFillingFile = "burnData.json";
    static constexpr const char* kGuestFile = "guestData.json";
    static constexpr const char* kTreasureFile = "treasureData.json";
    static constexpr const char* kDayGoldFile = "daygoldData.json";
    static constexpr const char* kSkillFile = "skillData.json";
    static constexpr const char* kBankFile = "bankData.json";

    static bool SavePlayerDataToJson(const PlayerData& playerData);
    static PlayerData LoadDataPlayerToJson();
    static bool SaveFillingDataToJson(const FillingData& fillingData);
    static FillingData LoadFillingDataToJson();
    static bool SaveGuestDataToJson(const GuestData& guestData);
    static GuestData LoadDataGuestToJson();
    static bool SaveTreasureDataToJson(const TreasureData& treasureData);
    static TreasureData LoadDataTreasureToJson();
    static bool SaveDayGoldDataToJson(const DayData& dayData);
    static DayData LoadDayGoldDataToJson();
    static bool SaveSPDataToJson(const SkillData& skillData);
    static SkillData LoadSPDataToJson();
    static bool SaveBankDataToJson(const BankData& bankData);
    static BankData LoadBankDataToJson();

    /// The filling record as a start-up finds it: with "FirstMat" the saved record,
    /// repaired; without it the new record. Saved in both cases. PastryManager copies
    /// the result into its live owned flags and levels.
    static FillingData LoadFillingDataAtStart();
    /// An owned filling always has level 1 or more (a level of 0 on an owned filling
    /// is raised to 1). True when something changed.
    static bool RepairFillingData(FillingData& fillingData);

    /// Run once at the start of the main scene, before any owner reads its key: a
    /// record file that is on disk and readable while its first-run key is missing
    /// (a lost or unreadable prefs.json) sets that key again, so the owner loads the
    /// file rather than writing a new record over it (the filling record, written at
    /// every start, only when it holds more than the defaults). Also rebuilds "TutorialEnd"
    /// once a day was settled, and "OpenDay" from the gold graph's days. An
    /// unreadable record is kept aside as usual. Returns the keys it set (logged and
    /// flushed when any).
    static std::vector<std::string_view> RebuildKeysFromRecords();

    /// The highest business day the game counts to; a stored day beyond it (or below
    /// 0) is a damaged value.
    static constexpr int kMaxOpenDay = 1'000'000;
    /// "OpenDay" when present and within 0 to kMaxOpenDay. A value out of that range
    /// reads as absent (day 1), with one log line.
    static std::optional<int> StoredOpenDay();

    /// Sets a first-run flag to 1 and flushes the preferences at once.
    static void SetFirstRunKey(std::string_view key);
    static bool HasKey(std::string_view key);

    /// Tests only: every following save through the installed store fails the given
    /// way (no value: saves work).
    static void SetWriteFaultForTesting(std::optional<eng::WriteFault> fault);

    /// The journal of a day's close that has not been fully written yet.
    static constexpr const char* kCloseJournal = "dayclose.journal";
    /// At start, before anything is read: a close whose journal is complete is
    /// written out (its files and preferences), and the journal removed; one that
    /// cannot be read is kept aside. True when a close was finished.
    static bool FinishInterruptedClose();
};

/// A day's close saved all or nothing. While one is open, every record save and
/// every first-run key goes into it instead of the disk; `Commit` writes the journal
/// (every new file whole, synced), then each file and the preferences, then removes
/// the journal. A kill before the journal is in place leaves the day unsettled on
/// disk; a kill after it is finished by the next start.
class CloseCommit {
public:
    CloseCommit();
    /// Commits what is still open.
    ~CloseCommit();
    CloseCommit(const CloseCommit&) = delete;
    CloseCommit& operator=(const CloseCommit&) = delete;

    /// A preference the close changes (the day number, a first-run key).
    void SetInt(std::string_view key, int value);
    /// Writes everything; false when the journal or a file could not be written (each
    /// said as a save failure is). Once only.
    bool Commit();

    /// The close being collected, if any.
    static CloseCommit* Open() { return open_; }
    /// Saves and keys of the open close (SaveLoadManager's savers add to them).
    void PutFile(std::string_view name, std::string text) { files_[std::string(name)] = std::move(text); }
    bool HasInt(std::string_view key) const { return ints_.count(std::string(key)) != 0; }

private:
    std::map<std::string, std::string> files_;
    std::map<std::string, int> ints_;
    bool done_ = false;
    CloseCommit* outer_ = nullptr;
    static CloseCommit* open_;
};

}  // namespace bs
