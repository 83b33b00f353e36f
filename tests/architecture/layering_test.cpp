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

// A part takes a node another part built from the field of GameSceneRefs that the
// building step filled (or from the component it was handed), never by searching
// for it. The step that builds a node holds it in its own variable, so the rule
// has no exceptions: in game code no name or type lookup (`Find`,
// `GetComponentInChildren`, `GetComponentsInChildren`) starts from a field of the
// refs, from a canvas, or from the scene or its root. A component looking among
// its own children is fine: that starts from its own node.
const std::regex& CrossPartLookup() {
    static const std::regex re(
        R"re((\brefs\s*(\.|->)\s*\w+(\[[^\]]*\])?|\w*Canvas|[sS]cene(\(\))?|Root\(\))\s*(\.|->)\s*)re"
        R"re((Find|GetComponentInChildren|GetComponentsInChildren)\b)re");
    return re;
}

TEST(Layering, TheLookupRuleTellsCrossPartLookupsFromOwnOnes) {
    struct Case {
        const char* line;
        bool fault;
    };
    const Case cases[] = {
        {R"(if (eng::Node* t = refs.topBar->Find("DayText")) day->dayText = t;)", true},
        {R"(eng::Node* pop = refs.popUpParent[0]->Find("BagPopUp");)", true},
        {R"(refs.grill->GetComponentsInChildren<PanController>(pans);)", true},
        {R"(fillingCanvas->GetComponentsInChildren<QuickFillingButton>(buttons);)", true},
        {R"(eng::Node* n = scene.Find("PopUpCanvas/PopUpParent4/GetPopUp");)", true},
        {R"(if (eng::Scene* s = GetScene()) ring = s->Root()->GetComponentInChildren<eng::FocusNavigator>();)", true},
        {R"(eng::Node* n = GetScene()->Find("UserCanvas/TopBar");)", true},
        // A component among its own children, and a refs field taken as it is.
        {R"(if (eng::Node* c = n->Find("MatImage")) fillingImage = c->GetComponent<eng::Image>();)", false},
        {R"(eng::Node* group = GetNode()->Find("MatSelectGroup");)", false},
        {R"(day->dayText = refs.topBarDay;)", false},
        {R"(eng::Node* parent = ui::Stretched(refs.associationCanvas, "PopUpParent");)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::regex_search(std::string(c.line), CrossPartLookup()), c.fault) << c.line;
}

TEST(Layering, NoPartLooksUpAnotherPartsNodeByPathOrType) {
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), SourceRoot());
        const std::string folder = rel.begin()->string();
        // The engine is below every part; the app puts the scene together.
        if (folder == "platform" || folder == "app") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, CrossPartLookup()))
                faults.push_back(rel.generic_string() + ":" + std::to_string(n) + ": " + line);
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found under " << SourceRoot();
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
