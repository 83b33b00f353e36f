#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The environment variables that decide where files go; read once at start so the
// rules can be tested without touching the real environment.
struct XdgEnv {
    std::string home;          // $HOME
    std::string xdgDataHome;   // $XDG_DATA_HOME
    std::string xdgConfigHome; // $XDG_CONFIG_HOME

    // The current process's values (unset variables read as empty).
    static XdgEnv FromProcess();
};

// The folder name under the XDG base folders.
inline constexpr const char* kAppFolderName = "bungeo-stall";

// Where saves, preferences and the log live: `overrideDir` (from --data-dir) when
// given, else $XDG_DATA_HOME/bungeo-stall, else $HOME/.local/share/bungeo-stall.
// A relative XDG variable is ignored, as the XDG rules ask; a relative override is
// taken from the current folder. No value (and `*error`) when no rule applies.
std::optional<std::filesystem::path> ResolveDataDir(const std::filesystem::path& overrideDir, const XdgEnv& env,
                                                    std::string* error = nullptr);

// Where the player's settings file lives: $XDG_CONFIG_HOME/bungeo-stall, else
// $HOME/.config/bungeo-stall. It is only read, so it is not created.
std::optional<std::filesystem::path> ResolveConfigDir(const XdgEnv& env, std::string* error = nullptr);

// Creates `dir` (and its parents) when missing and checks that it is a folder.
// False, with `*error` naming the folder, otherwise.
bool EnsureDir(const std::filesystem::path& dir, std::string* error = nullptr);

// ResolveDataDir followed by EnsureDir: what the app calls at start.
std::optional<std::filesystem::path> PrepareDataDir(const std::filesystem::path& overrideDir, const XdgEnv& env,
                                                    std::string* error = nullptr);

} // namespace eng
