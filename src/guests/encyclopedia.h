#pragma once
// The encyclopedia pop-up (도감), opened by the top bar's encyclopedia button: one
// frame with three tabs, the guests, the treasures and the affinity mementos. The
// frame only switches pages; the guests' two pages and the profile are built with
// it (guests/guest_pages.h), and a later part fills its page in its own step (the
// treasures' step fills "TreasureGroup"):
//
//   DicCanvas/PopUpParent/DicBack                       the dimmer behind it
//   DicCanvas/PopUpParent/DicPopUp                      the frame (EncyclopediaManager)
//       Title, CloseBtn, TabGroup/{GuestTab, TreasureTab, HeartTab} (each with "Text")
//       SafeArea/GuestGroup | SafeArea/TreasureGroup | SafeArea/HeartGroup
//
// A page's content knows it is shown through its own OnEnable: the frame shows
// the chosen page and hides the two others. While the encyclopedia is open the
// game clock is paused (it covers the whole stall).

#include <array>
#include <string>

#include "core/links/screens.h"
#include "platform/component.h"

namespace eng {
class Image;
class Label;
class Node;
class Scene;
}  // namespace eng

namespace bs {

class UIManager;

struct GameSceneRefs;

class EncyclopediaManager : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the filling row, hidden while the encyclopedia is open.
    UIManager* shell = nullptr;
    enum Tab : int { kGuestTab = 0, kTreasureTab = 1, kHeartTab = 2, kTabCount = 3 };
    /// The page of each tab, under "DicPopUp/SafeArea", in tab order.
    static constexpr std::array<const char*, kTabCount> kPageNames{"GuestGroup", "TreasureGroup", "HeartGroup"};

    eng::Node* dic_PopUp = nullptr;
    eng::Node* dic_Back = nullptr;
    std::array<eng::Node*, kTabCount> groupArr{};       ///< guestGroup, treasureGroup, heartGroup
    std::array<eng::Image*, kTabCount> tabImageArr{};   ///< dic_GuestImage, dic_TreausreImage, dic_HeartImage
    std::array<eng::Label*, kTabCount> tabTextArr{};    ///< dic_GuestText, dic_TreasureText, dic_HeartText
    /// [0] not selected, [1] selected.
    std::array<std::string, 2> dic_BtnSprite{"Sprite/UI/tab_off.svg", "Sprite/UI/tab_on.svg"};

    void OpenDicBtnDown();
    void CloseDicBtnDown();
    void GuestBtnDown() { TabBtnDown(kGuestTab); }
    void TreasureBtnDown() { TabBtnDown(kTreasureTab); }
    void HeartBtnDown() { TabBtnDown(kHeartTab); }
    /// Shows tab t's page and gives the tabs their looks (no sound).
    void SelectTab(int t);
    /// The tab whose page is shown, -1 when none.
    int SelectedTab() const;
    bool IsOpen() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void TabBtnDown(int t);

    class DicScreen final : public ScreenPort {
    public:
        explicit DicScreen(EncyclopediaManager& m) : m_(m) {}
        void Open() override;

    private:
        EncyclopediaManager& m_;
    } screen_{*this};
};

/// The step of "GameScene" that builds the encyclopedia's frame (hidden) with its
/// three empty pages, and installs it as Screen::Encyclopedia.
void BuildEncyclopedia(eng::Scene& scene, GameSceneRefs& refs);

/// The page of a tab, for the step of the part that fills it (null before the
/// frame is built).
eng::Node* EncyclopediaPage(const GameSceneRefs& refs, EncyclopediaManager::Tab tab);

}  // namespace bs
