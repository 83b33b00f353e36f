// The source folders' layers: a folder includes only its own headers, the engine's
// and those of the folders built before it. A later part is reached through the
// ports in core/links, never by including it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's build order, earliest first. The engine ("platform") is below all of
// them and includes nothing of the game; "app" is on top and may include anything.
const std::vector<std::string> kGameOrder = {"model",     "core",      "grill", "guests", "day",  "upgrades", "treasures",
                                             "skills",    "bank",  "shop",   "frontend", "app"};

/// The folders `folder` may include.
std::set<std::string> Allowed(const std::string& folder) {
    // The stall's model is plain C++: not even the engine.
    if (folder == "model") return {"model"};
    std::set<std::string> ok{folder, "platform"};
    if (folder == "platform") return ok;
    for (const std::string& f : kGameOrder) {
        ok.insert(f);
        if (f == folder) break;
    }
    return ok;
}

fs::path SourceRoot() { return fs::path(BS_SOURCE_ASSETS_DIR).parent_path() / "src"; }

TEST(Layering, EveryFolderOfSrcHasItsPlaceInTheTable) {
    for (const auto& entry : fs::directory_iterator(SourceRoot())) {
        if (!entry.is_directory()) continue;
        std::string name = entry.path().filename().string();
        bool known = name == "platform" || std::find(kGameOrder.begin(), kGameOrder.end(), name) != kGameOrder.end();
        EXPECT_TRUE(known) << "src/" << name << " is not in the layer table of " << __FILE__;
    }
}

TEST(Layering, NoFolderIncludesAFolderBuiltAfterIt) {
    const std::regex include(R"re(^\s*#\s*include\s*"([A-Za-z_]+)/)re");
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        fs::path rel = fs::relative(entry.path(), SourceRoot());
        std::string folder = rel.begin()->string();
        std::set<std::string> ok = Allowed(folder);
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            if (!ok.count(m[1].str()))
                faults.push_back(rel.generic_string() + ":" + std::to_string(n) + ": " + line);
            // One screen vocabulary: the game's screens build with core/ui_util.h,
            // which alone uses the engine's widget builder.
            if (folder != "platform" && rel.generic_string() != "core/ui_util.cpp" &&
                line.find("\"platform/ui/ui_builder.h\"") != std::string::npos)
                faults.push_back(rel.generic_string() + ":" + std::to_string(n) + ": use core/ui_util.h: " + line);
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found under " << SourceRoot();
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST(Layering, TheModelIncludesOnlyItselfAndTheStandardLibrary) {
    // No engine, node, component or save: the model is built and tested alone.
    const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "model")) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string what = m[2].str();
            const bool own = m[1].str() == "\"" && what.rfind("model/", 0) == 0;
            // The standard library's headers have no extension and no folder.
            const bool standard = m[1].str() == "<" && what.find('.') == std::string::npos &&
                                  what.find('/') == std::string::npos;
            if (!own && !standard)
                faults.push_back(entry.path().filename().string() + ":" + std::to_string(n) + ": " + line);
        }
    }
    EXPECT_GT(files, 0) << "src/model was not found";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// A part reaches what is below it through the stall's model or a pointer its build
// step hands it, and what is above it through a port: no part keeps a process-wide
// instance of itself for others to reach it by.
TEST(Layering, NoPartKeepsAProcessWideInstance) {
    const std::regex declared(R"re(static\s+([A-Za-z_]+)\s*\*\s*instance\s*;)re");
    const std::regex used(R"re(\b([A-Za-z_]+)::instance\b)re");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), SourceRoot());
        if (rel.begin()->string() == "platform") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            for (const std::regex* re : {&declared, &used}) {
                for (auto it = std::sregex_iterator(line.begin(), line.end(), *re); it != std::sregex_iterator(); ++it)
                    faults.push_back(rel.generic_string() + ":" + std::to_string(n) + ": " + line);
            }
        }
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
