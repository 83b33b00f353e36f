#pragma once
// The draw screen (the association's facility 0, "뽑기"): gold and gem draws of
// one to ten at a time, paid with draw tickets when enough are held (ten for the
// price of nine otherwise; the golden pan mould lowers the gold price), and a free
// draw once a day for a watched rewarded ad. A draw picks a grade with the odds of
// its kind, then a treasure of that grade, and applies the result to the
// collection at once; the box-opening show then presents it.
//
// It is the DrawPort the confirm pop-up's Yes and the day rollover reach, and
// installs itself as Screen::Draw.
//
//   PopUpCanvas/PopUpParent2/GamblePopUp
//       MileGroup/MileText, PersentBtn, PercentPopUp/{Line0 .. Line7, GoldHead, GemHead}
//       BtnLayer/GoldBtn/{Dropdown, BtnImage/{icon, GoldText}}
//       BtnLayer/GemBtn/{Dropdown, BtnImage/{icon, GemText}}
//       BtnLayer/ADBtn/BtnImage/{Text, UsedText}
//       CloseBtn

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/links/draws.h"
#include "core/links/screens.h"
#include "model/stall.h"
#include "platform/component.h"
#include "treasures/treasure_manager.h"

namespace eng {
class Button;
class Dropdown;
class Image;
class Label;
class Node;
class Scene;
}  // namespace eng

namespace bs {

class UIManager;
class GameManager;

struct GameSceneRefs;
class MovieController;

class DrawManager : public eng::Component, public DrawPort {
public:
    /// Whether today's ad draw is used lives in `stall`'s treasures (the main
    /// scene's, handed over by the build step); one made alone keeps a stall of its own.
    explicit DrawManager(std::shared_ptr<model::Stall> stall = nullptr);

    /// The main screen's shell, handed over by the step that builds this:
    /// the pop-up's background, the confirm pop-up and its notice.
    UIManager* shell = nullptr;
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    static constexpr int kMaxDraws = 10;
    /// Mileage a ten-draw adds, whatever paid for it.
    static constexpr int kTenDrawMileage = 10;

    int wantedGold = 0;  ///< the gold button's price: gold, or gold tickets in ticket mode
    int wantedGem = 0;   ///< the same for the gem button
    std::array<float, 4> percentGoldArr{};  ///< grade chances in percent, index g = grade g + 1
    std::array<float, 4> percentGemArr{};
    std::array<std::string, 4> gradeArr{};
    std::array<int, 4> mileArr{10, 5, 3, 1};

    // ---- screen elements ------------------------------------------------------------------
    eng::Node* gameble_PopUp = nullptr;
    eng::Dropdown* goldDrop = nullptr;
    eng::Dropdown* gemDrop = nullptr;
    eng::Button* GoldBtn = nullptr;
    eng::Button* GemBtn = nullptr;
    eng::Button* ADBtn = nullptr;
    eng::Button* percentBtn = nullptr;
    eng::Label* goldText = nullptr;
    eng::Label* gemText = nullptr;
    eng::Image* goldIcon = nullptr;
    eng::Image* gemIcon = nullptr;
    /// The ad button's "come back tomorrow" line, shown while the ad draw is used.
    eng::Node* adUsedText = nullptr;
    eng::Node* percentPopUp = nullptr;
    std::array<eng::Label*, 8> percentTextArr{};
    std::array<eng::Node*, 2> percentPopUpTextArr{};
    /// The box-opening show.
    eng::Node* moviePopUp = nullptr;
    MovieController* movie = nullptr;
    /// The collection the draws add to (set with the scene).
    TreasureManager* treasureMgr = nullptr;
    /// Every label that shows the mileage total (the draw screen's and the upgrade pop-up's).
    std::vector<eng::Label*> mileTexts;

    // ---- prices -------------------------------------------------------------------------
    void SetWantedGoldData();
    void SetWantedGemData();
    void SetWantedData();
    void SetWantedText();
    void SetPercentData();
    void SetPercentText();
    /// The price of `count` gold draws now (tickets in ticket mode), and whether tickets pay.
    int GoldPrice(int count, bool* tickets = nullptr) const;
    int GemPrice(int count, bool* tickets = nullptr) const;

    // ---- handlers ---------------------------------------------------------------------
    void GoldDrawDropDownEvent();
    void GemDrawDropDownEvent();
    void GoldBtnDown();
    void GemBtnDown();
    void AdBtnDown();
    void GetPercentBtnDown();
    void OpenDrawBtnDown();
    void CloseDrawBtnDown();
    /// The draw screen back to one draw of each kind, prices and icons refreshed.
    void SetDrawPop();
    void SetMileText(int mile);

    // ---- draws ------------------------------------------------------------------------
    /// One draw of grade g + 1: a treasure of that grade at random, applied to the
    /// collection. Returns the treasure index (-1 when the grade has none).
    int SetDrawResult(int g, TreasureManager::Gain* gain = nullptr);
    void DrawToGold();
    void DrawToGem();
    /// Re-reads whether today's ad draw is used from the stored day of use.
    void CheckAdDrawDay();

    // ---- the port ---------------------------------------------------------------------
    int GoldDrawCount() const override;
    int GemDrawCount() const override;
    void DrawWithGold() override { DrawToGold(); }
    void DrawWithGem() override { DrawToGem(); }
    void WatchAdForDraw() override;
    bool IsAdDrawUsed() const override { return stall_->treasures.AdDrawUsed(); }
    void GiveBackAdDraw() override;
    void MileageChanged(int total) override { SetMileText(total); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Kind { Gold, Gem };
    void AskToDraw(Kind kind);
    void Draw(Kind kind);
    void RefreshAdButton();
    void StoreAdDrawDay();
    /// The ad draw's wait: once per frame, until the video's reward is reported.
    eng::Task CheckingAD();
    int adWait_ = 0;
    std::shared_ptr<model::Stall> stall_;

    class DrawScreen final : public ScreenPort {
    public:
        explicit DrawScreen(DrawManager& g) : g_(g) {}
        void Open() override { g_.OpenDrawBtnDown(); }

    private:
        DrawManager& g_;
    } screen_{*this};
};

/// Builds the draw screen (hidden) in the second pop-up tier, with its manager.
DrawManager* BuildDrawScreen(GameSceneRefs& refs);

}  // namespace bs
