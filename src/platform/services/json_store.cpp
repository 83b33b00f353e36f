#include "platform/services/json_store.h"

#include <system_error>

#include "platform/fs/atomic_file.h"
#include "platform/services/log.h"

namespace eng {

JsonStore::JsonStore(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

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
    if (!IsPlainName(name)) {
        Log("not saved: \"{}\" is not a plain file name", name);
        return false;
    }
    std::string text = value.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!WriteFileAtomic(PathOf(name), text, &error)) {
        Log("could not save {}: {}", name, error);
        return false;
    }
    return true;
}

JsonLoadResult JsonStore::LoadJson(std::string_view name) const
{
    JsonLoadResult result;
    if (!IsPlainName(name)) {
        result.status = JsonStatus::Missing;
        result.error = "\"" + std::string(name) + "\" is not a plain file name";
        return result;
    }
    if (!Exists(name)) {
        result.status = JsonStatus::Missing;
        result.error = std::string(name) + " does not exist";
        return result;
    }
    std::optional<std::string> text = ReadFile(PathOf(name), &result.error);
    if (!text) {
        result.status = JsonStatus::Corrupt;
        return result;
    }
    result.json = nlohmann::json::parse(*text, nullptr, false);
    if (result.json.is_discarded()) {
        result.json = nullptr;
        result.status = JsonStatus::Corrupt;
        result.error = std::string(name) + " is not valid JSON";
        return result;
    }
    result.status = JsonStatus::Ok;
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
    std::error_code ec;
    return std::filesystem::exists(PathOf(name), ec);
}

} // namespace eng
