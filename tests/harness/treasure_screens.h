#pragma once
// The treasure screens: the association screen open as the game starts, the draw
// screen reached through its port, the player's wallet set by the test, and draws
// made certain by leaving one treasure in the grade every draw picks.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "harness/managers.h"
#include "core/links/links.h"
#include "core/ui_manager.h"
#include "harness/scene_test.h"
#include "harness/treasures.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/dropdown.h"
#include "treasures/draw_manager.h"
#include "treasures/movie_controller.h"
#include "treasures/treasure_manager.h"
#include "treasures/treasure_upgrade.h"

namespace bs::testing {

using namespace test::path;

inline constexpr const char* kDrawPop = "PopUpCanvas/PopUpParent2/GamblePopUp";
inline constexpr const char* kGoldBuy = "PopUpCanvas/PopUpParent2/GamblePopUp/BtnLayer/GoldBtn/BtnImage";
inline constexpr const char* kGemBuy = "PopUpCanvas/PopUpParent2/GamblePopUp/BtnLayer/GemBtn/BtnImage";
inline constexpr const char* kAdBuy = "PopUpCanvas/PopUpParent2/GamblePopUp/BtnLayer/ADBtn/BtnImage";
inline constexpr const char* kGoldPrice = "PopUpCanvas/PopUpParent2/GamblePopUp/BtnLayer/GoldBtn/BtnImage/GoldText";
inline constexpr const char* kGemPrice = "PopUpCanvas/PopUpParent2/GamblePopUp/BtnLayer/GemBtn/BtnImage/GemText";
inline constexpr const char* kMovie = "PopUpCanvas/PopUpParent2/MoviePopUp";
inline constexpr const char* kBoxHit = "PopUpCanvas/PopUpParent2/MoviePopUp/BoxGroup/HitRange";
inline constexpr const char* kMovieOk = "PopUpCanvas/PopUpParent2/MoviePopUp/OkBtn";

class TreasureTest : public test::SceneTest {
protected:
    TreasureManager& Tm() { return *::test::TreasureMgr(); }
    DrawManager& Draws() { return test::ManagerOf<DrawManager>(h, "GambleManager"); }
    MovieController& Movie() { return *Draws().movie; }

    /// Every draw, of any kind, gives treasure k: it alone is left in its grade,
    /// and the odds of every kind now pick that grade.
    void EveryDrawGives(int k) {
        const int grade = DataBaseManager::Treasures()[static_cast<size_t>(k)].gradeNum;
        for (int j = 0; j < DataBaseManager::kTreasureCount; ++j)
            Tm().treasureDataArr[j].gradeNum = j == k ? grade : grade % 4 + 1;
        std::array<float, 4> odds{};
        odds[static_cast<size_t>(grade - 1)] = 100;
        Draws().percentGoldArr = odds;
        Draws().percentGemArr = odds;
    }

    void OpenDraws() {
        Links::Screens(Screen::Draw).Open();
        h.Frame();
    }
    void SelectGoldCount(int n) { Draws().goldDrop->SetValue(n - 1); }
    void SelectGemCount(int n) { Draws().gemDrop->SetValue(n - 1); }

    /// The show has made its entrance and waits for the tap on the box.
    bool WaitForBox() { return RunUntil([&] { return Movie().WaitingForTap(); }, 4); }
    /// Taps the box and waits until the OK button shows.
    bool OpenTheBox() {
        if (!WaitForBox()) return false;
        h.Tap(kBoxHit);
        return RunUntil([&] { return h.Scene().Find(kMovieOk)->ActiveInHierarchy(); }, 15);
    }
};

}  // namespace bs::testing
