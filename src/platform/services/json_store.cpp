/*
 * Loads and saves JSON records as files in one folder, with a backup behind each record. A load
 * runs from LoadRecord into ReadWithBackup, which reads the file, hands its bytes to a check and
 * falls back to the backup; the JSON is parsed inside that check, so a damaged text is handled
 * like a failed read. A save runs from SaveJson through SaveText to an atomic write. The two paths
 * meet in `blocked`: a load that cannot move a bad file away enters its name there, and SaveText
 * then refuses it, so a record has to be loaded before its first save.
 */
#include "platform/services/json_store.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

#include "platform/services/log.h"

namespace eng {

// Counts open brackets in one pass without recursion, so deep input costs no stack here. With
// maxDepth 2, "[[1]]" peaks at 2 and passes, while "[[[" returns true at its third bracket.
// Bracket kinds are not matched; that is left to the parser.
bool JsonNestsDeeperThan(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is: in "a\"[" the inner quote
            // does not end the string, so the bracket stays uncounted, while in "\\" the second
            // backslash uses up the flag and the next quote does end it.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return true;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closers at depth 0 are ignored; if they took the count below zero, leading "]]]"
            // would hide three levels of later nesting.
            --depth;
        }
    }
    return false;
}

// The depth test comes first, on the raw text, so a value nested too deeply is never built.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* error, int maxDepth)
{
    if (JsonNestsDeeperThan(text, maxDepth)) {
        if (error != nullptr) {
            *error = "nested more than " + std::to_string(maxDepth) + " levels deep";
        }
        return std::nullopt;
    }
    // The last argument turns exceptions off: a syntax error gives a discarded value, tested next,
    // instead of a throw.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        if (error != nullptr) {
            *error = "not valid JSON";
        }
        return std::nullopt;
    }
    return json;
}

// ---- notices ---------------------------------------------------------------------------

void FileNotices::Add(FileNotice::Kind kind, std::string_view name)
{
    // `reported` outlives Take(), so a notice already shown is not queued again until Forget()
    // removes its entry.
    if (reported.emplace(static_cast<int>(kind), std::string(name)).second) {
        pending.push_back({kind, std::string(name)});
    }
}

std::vector<FileNotice> FileNotices::Take()
{
    std::vector<FileNotice> taken;
    taken.swap(pending);
    return taken;
}

void FileNotices::Forget(FileNotice::Kind kind, std::string_view name)
{
    // Only the memory of the report goes; a notice still waiting in `pending` is delivered all the
    // same.
    reported.erase({static_cast<int>(kind), std::string(name)});
}

// ---- the shared load ----------------------------------------------------------------------

namespace {

// One file read and checked: the bytes when accepted, else why not.
struct Attempt {
    bool exists = false;
    bool accepted = false;
    std::string bytes;
    std::string why;
};

// Has three outcomes: missing (`exists` false), present but unusable (`why` filled by the read or
// by the check), and accepted with its bytes.
Attempt TryRead(const std::filesystem::path& path, std::size_t maxBytes, const BytesCheck& check)
{
    Attempt a;
    FileRead read = ReadRegularFile(path, maxBytes);
    if (read.status == ReadStatus::Missing) {
        return a;
    }
    // Any status but Missing counts as present, so a file that fails to read is kept aside and not
    // mistaken for an absent one.
    a.exists = true;
    if (!read.Ok()) {
        a.why = read.error;
        return a;
    }
    if (!check(read.bytes, &a.why)) {
        return a;
    }
    a.accepted = true;
    a.bytes = std::move(read.bytes);
    return a;
}

} // namespace

RecoveredFile ReadWithBackup(const std::filesystem::path& path, std::size_t maxBytes, const BytesCheck& check,
                             std::string_view freshText)
{
    RecoveredFile result;
    const std::string name = path.filename().string();
    Attempt file = TryRead(path, maxBytes, check);
    Attempt backup;
    // With the file gone, the backup alone decides whether anything was ever stored, so it is read
    // before any message is built.
    if (!file.exists) {
        backup = TryRead(BackupPathOf(path), maxBytes, check);
        if (!backup.exists) {
            return result; // neither is there: nothing to say here
        }
    }
    if (file.accepted) {
        result.source = RecordSource::File;
        result.bytes = std::move(file.bytes);
        result.foundSomething = true;
        return result;
    }

    // What became of the file, for the one log line.
    std::string fileText;
    if (file.exists) {
        result.foundSomething = true;
        std::string keepError;
        if (auto kept = KeepAside(path, ".corrupt", &keepError)) {
            fileText = name + " could not be read (" + file.why + "); kept it as " + kept->filename().string();
        } else {
            result.leftInPlace = true;
            fileText = name + " could not be read (" + file.why + ") nor kept aside (" + keepError +
                       "); it is left as it is and will not be overwritten";
        }
    } else {
        fileText = name + " is missing";
    }

    const std::filesystem::path backupPath = BackupPathOf(path);
    // A missing file had its backup read above; only an unusable file still needs it here.
    if (file.exists) {
        backup = TryRead(backupPath, maxBytes, check);
    }
    if (backup.accepted) {
        result.foundSomething = true;
        result.source = RecordSource::Backup;
        std::string restoreError;
        std::string restored = "restored it from " + backupPath.filename().string();
        // Writing back is skipped while the bad file is still in place, since it would destroy it.
        // A failed write only changes the log line: the backup's bytes are returned either way.
        if (!result.leftInPlace && !WriteFileAtomic(path, backup.bytes, &restoreError)) {
            restored += " (the file itself could not be rewritten yet: " + restoreError + ")";
        }
        Log("{}; {}", fileText, restored);
        result.bytes = std::move(backup.bytes);
        return result;
    }

    std::string backupText;
    if (backup.exists) {
        result.foundSomething = true;
        std::string keepError;
        auto kept = KeepAside(backupPath, ".corrupt", &keepError);
        backupText = "; its backup could not be used either (" + backup.why + ")" +
                     (kept ? ", kept it as " + kept->filename().string() : ", nor kept aside (" + keepError + ")");
    }
    // An unusable file without a backup gives "a.json could not be read (...); kept it as
    // a.json.corrupt and started a new record"; a missing file with a bad backup joins the last
    // part with ";" instead.
    Log("{}{}{} {}", fileText, backupText, file.exists ? " and" : ";", freshText);
    result.source = RecordSource::Fresh;
    return result;
}

// ---- the store --------------------------------------------------------------------------------

JsonStore::JsonStore(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

// A slash would lead into another folder, and a zero byte would end the path early in the system
// calls.
bool JsonStore::IsPlainName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (c == '/' || c == '\0') {
            return false;
        }
    }
    return true;
}

std::filesystem::path JsonStore::PathOf(std::string_view name) const
{
    return dataDir / std::filesystem::path(std::string(name));
}

bool JsonStore::SaveJson(std::string_view name, const nlohmann::json& value)
{
    // The `replace` handler matters because dump() throws on invalid UTF-8 by default.
    std::string text = value.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    return SaveText(name, text);
}

bool JsonStore::SaveText(std::string_view name, std::string_view text)
{
    if (!IsPlainName(name)) {
        Log("not saved: \"{}\" is not a plain file name", name);
        return false;
    }
    // Taken before `failing` changes below; it decides both whether a failure is announced and
    // whether a success is worth a log line.
    const bool saidBefore = failing.count(name) != 0;
    if (blocked.count(name) != 0) {
        if (!saidBefore) {
            failing.emplace(name);
            Log("not saved: {} could not be read nor kept aside earlier, so it is not overwritten", name);
            notices.Add(FileNotice::Kind::SaveFailed, name);
        }
        return false;
    }
    std::string error;
    // A record larger than a load reads would be set aside by the next start.
    const bool fits = text.size() <= kMaxRecordBytes;
    if (!fits) {
        error = "it would be larger than " + DescribeSize(kMaxRecordBytes) + ", more than a load reads back";
    }
    // `fits` is tested first, so an oversized text never reaches the disk and the file and backup
    // stay as they were.
    if (!fits || !WriteFileAtomic(PathOf(name), text, &error, writeFault.value_or(WriteFault{}), KeepBackup::Yes)) {
        if (!saidBefore) {
            failing.emplace(name);
            Log("could not save {}: {}; the previous file and its backup are kept and the game goes on", name, error);
            notices.Add(FileNotice::Kind::SaveFailed, name);
        }
        return false;
    }
    if (saidBefore) {
        // Erased through find(), which accepts a string_view thanks to the transparent comparator.
        failing.erase(failing.find(name));
        notices.Forget(FileNotice::Kind::SaveFailed, name);
        Log("{} is saved again", name);
    }
    return true;
}

// Looks at the file alone: no backup is tried, nothing is moved, and neither `blocked` nor the
// notices change.
JsonLoadResult JsonStore::LoadJson(std::string_view name) const
{
    JsonLoadResult result;
    if (!IsPlainName(name)) {
        result.status = JsonStatus::Missing;
        result.error = "\"" + std::string(name) + "\" is not a plain file name";
        return result;
    }
    FileRead read = ReadRegularFile(PathOf(name), kMaxRecordBytes);
    if (read.status == ReadStatus::Missing) {
        result.status = JsonStatus::Missing;
        result.error = std::string(name) + " does not exist";
        return result;
    }
    if (!read.Ok()) {
        result.status = JsonStatus::Corrupt;
        result.error = std::move(read.error);
        return result;
    }
    std::string why;
    std::optional<nlohmann::json> json = ParseJsonText(read.bytes, &why);
    if (!json) {
        result.status = JsonStatus::Corrupt;
        result.error = std::string(name) + " is " + why;
        return result;
    }
    result.json = std::move(*json);
    result.status = JsonStatus::Ok;
    return result;
}

RecordLoad JsonStore::LoadRecord(std::string_view name, const RecordCheck& check)
{
    RecordLoad result;
    if (!IsPlainName(name)) {
        Log("not loaded: \"{}\" is not a plain file name", name);
        return result;
    }
    nlohmann::json accepted;
    const BytesCheck parseAndCheck = [&](std::string_view bytes, std::string* why) {
        std::optional<nlohmann::json> json = ParseJsonText(bytes, why);
        if (!json || !check(*json, why)) {
            return false;
        }
        // Set only once the check has passed. ReadWithBackup stops at the first accepted bytes, so
        // this value matches the source it reports and the text need not be parsed twice.
        accepted = std::move(*json);
        return true;
    };
    RecoveredFile file = ReadWithBackup(PathOf(name), kMaxRecordBytes, parseAndCheck, "started a new record");
    // Must be tested before `source`, which is still at its default, Fresh, when neither file
    // exists.
    if (!file.foundSomething) {
        result.source = RecordSource::Missing;
        return result;
    }
    // This can happen together with an accepted backup: the caller then gets a usable value, yet
    // saves under this name are refused.
    if (file.leftInPlace) {
        blocked.emplace(name);
    }
    result.source = file.source;
    if (file.source != RecordSource::Fresh) {
        result.json = std::move(accepted);
    }
    if (file.source == RecordSource::Backup) {
        notices.Add(FileNotice::Kind::RestoredFromBackup, name);
    } else if (file.source == RecordSource::Fresh) {
        notices.Add(FileNotice::Kind::StartedAfresh, name);
    }
    return result;
}

bool JsonStore::KeepAsideCorrupt(std::string_view name)
{
    if (!IsPlainName(name)) {
        Log("not kept aside: \"{}\" is not a plain file name", name);
        return false;
    }
    std::string error;
    const auto moved = KeepAside(PathOf(name), ".corrupt", &error);
    if (!moved) {
        Log("could not keep the unreadable {} aside: {}", name, error);
        return false;
    }
    Log("{} could not be read; kept it as {} and started a new record", name, moved->filename().string());
    return true;
}

bool JsonStore::Exists(std::string_view name) const
{
    if (!IsPlainName(name)) {
        return false;
    }
    // Anything but "there is no such file" counts as present: a file that cannot be
    // looked at must not be taken for a new player's empty slot.
    struct stat st {};
    // lstat does not follow links, so a dangling link counts as present. A refused permission does
    // too; only ENOENT and ENOTDIR mean absent.
    return ::lstat(PathOf(name).c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

} // namespace eng
