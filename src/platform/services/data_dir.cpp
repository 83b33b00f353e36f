/*
 * Works out the folders for saved data and for settings, and creates the data folder. The
 * environment is read once into an XdgEnv, and the resolving functions work from that copy.
 * PrepareDataDir chains the two steps for data: resolve the path, then make sure the folder is
 * there. Failures come back as an empty optional or false, with the reason written through an
 * error pointer that may be null.
 */
#include "platform/services/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace eng {

namespace {

std::string EnvOrEmpty(const char* name)
{
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, which getenv returns for an unset
    // variable.
    return value != nullptr ? value : "";
}

void SetError(std::string* error, std::string text)
{
    if (error != nullptr) {
        *error = std::move(text);
    }
}

std::optional<std::filesystem::path> FromXdg(const std::string& xdgValue, const std::string& home,
                                             const char* homeRelative, const char* variable, std::string* error)
{
    if (!xdgValue.empty() && std::filesystem::path(xdgValue).is_absolute()) {
        return std::filesystem::path(xdgValue) / kAppFolderName;
    }
    if (!home.empty() && std::filesystem::path(home).is_absolute()) {
        // With XDG_DATA_HOME set to the relative "data" and HOME to /home/u, this gives
        // /home/u/.local/share/bungeo-stall.
        return std::filesystem::path(home) / homeRelative / kAppFolderName;
    }
    SetError(error, std::string("cannot tell where to keep files: neither ") + variable +
                        " nor HOME is set to an absolute folder");
    return std::nullopt;
}

} // namespace

XdgEnv XdgEnv::FromProcess()
{
    return {EnvOrEmpty("HOME"), EnvOrEmpty("XDG_DATA_HOME"), EnvOrEmpty("XDG_CONFIG_HOME")};
}

std::optional<std::filesystem::path> ResolveDataDir(const std::filesystem::path& overrideDir, const XdgEnv& env,
                                                    std::string* error)
{
    if (!overrideDir.empty()) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(overrideDir, ec);
        if (ec) {
            SetError(error, "cannot use the data folder " + overrideDir.string() + ": " + ec.message());
            return std::nullopt;
        }
        // Tidies the text only, without asking the disk: /a/./b/../c becomes /a/c.
        return absolute.lexically_normal();
    }
    std::optional<std::filesystem::path> dir =
        FromXdg(env.xdgDataHome, env.home, ".local/share", "XDG_DATA_HOME", error);
    // FromXdg has just filled `*error`, so the hint is appended. It belongs here because the
    // config folder has no override.
    if (!dir && error != nullptr) {
        *error += "; give one with --data-dir";
    }
    return dir;
}

std::optional<std::filesystem::path> ResolveConfigDir(const XdgEnv& env, std::string* error)
{
    return FromXdg(env.xdgConfigHome, env.home, ".config", "XDG_CONFIG_HOME", error);
}

bool EnsureDir(const std::filesystem::path& dir, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The return value of create_directories is not tested, as it is also false when the folder
    // already existed.
    if (ec) {
        SetError(error, "cannot create the folder " + dir.string() + ": " + ec.message());
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        SetError(error, dir.string() + " is not a folder");
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> PrepareDataDir(const std::filesystem::path& overrideDir, const XdgEnv& env,
                                                    std::string* error)
{
    std::optional<std::filesystem::path> dir = ResolveDataDir(overrideDir, env, error);
    if (dir && !EnsureDir(*dir, error)) {
        return std::nullopt;
    }
    return dir;
}

} // namespace eng
