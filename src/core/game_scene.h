#pragma once
// "GameScene", the main scene, is built by an ordered list of build steps. The
// list is written out whole in src/app/main_scene.cpp: a new part writes its step
// (a function taking the scene and these refs) in its own folder, declares it in
// its screen header and adds one line to that list, after the steps it builds on.
//
// The core steps come first: the data tables (a broken table replaces the whole
// scene with a full-screen message and no later step runs), then the canvases and
// the managers node, then the main screen's shell (top bar, pop-up tiers, confirm,
// notice, shop, price, pause and quit pop-ups) with GameManager, UIManager and
// SoundManager. Later steps find everything they build on in GameSceneRefs (the
// stall's model, the shell's managers) and hand it to the components they make.
//
// Every step only builds nodes and attaches components; the components' Awake
// and Start do the work when the scene begins.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/stall.h"
#include "platform/engine.h"

namespace eng {
class Scene;
class Node;
class Button;
class Label;
class FocusNavigator;
}  // namespace eng

namespace bs {

class GameManager;
class UIManager;
class SoundManager;
class PauseGame;
class ShopController;
class AssociationPopUpController;
class StockBagController;
class FillingBagController;
class TakeOffTiming;
class PastryManager;
class PanManager;
class GuestManager;
class DayManager;
class TreasureManager;
class EncyclopediaManager;

/// What the core steps built, for the steps that follow.
struct GameSceneRefs {
    /// The stall's model: wallet, day numbering, the day's accounts, the stock. The
    /// scene's parts share this one (the shell's and the day's steps hand it over).
    std::shared_ptr<model::Stall> stall = std::make_shared<model::Stall>();

    // Canvases (root children), in drawing order from the bottom.
    eng::Node* guestCanvas = nullptr;     ///< "GuestCanvas": sky, street, the guest
    eng::Node* pastryCanvas = nullptr;      ///< "BurnCanvas": counter and the grill
    eng::Node* fillingCanvas = nullptr;       ///< "MatCanvas": the filling row (hidden under pop-ups)
    eng::Node* userCanvas = nullptr;      ///< "UserCanvas": top bar, effect labels, buttons
    eng::Node* dicCanvas = nullptr;       ///< "DicCanvas": the encyclopedia
    eng::Node* associationCanvas = nullptr;      ///< "AssoCanvas": the association screen
    eng::Node* popUpCanvas = nullptr;     ///< "PopUpCanvas": pop-ups over everything above
    eng::Node* tutorialCanvas = nullptr;  ///< "TutorialCanvas": the tutorial's overlay
    eng::Node* systemCanvas = nullptr;    ///< "SystemCanvas": pause and quit, always on top

    /// "UserCanvas/SafeArea": the 9:16 area the top bar and effect labels live in.
    eng::Node* safeArea = nullptr;
    eng::Node* topBar = nullptr;          ///< "UserCanvas/TopBar"
    eng::Label* topBarDay = nullptr;      ///< "UserCanvas/TopBar/DayText": the day's number
    /// "PopUpCanvas/PopUpParent", "PopUpParent2" .. "PopUpParent4": each starts with its
    /// background tier; a pop-up goes in the group of its tier, after the background.
    std::array<eng::Node*, 4> popUpParent{};
    /// Root child "Managers": one child node per manager component.
    eng::Node* managers = nullptr;

    eng::Button* pauseBtn = nullptr;
    eng::Button* optionBtn = nullptr;  ///< opens Screen::Options through the links
    eng::Button* dicBtn = nullptr;     ///< opens Screen::Encyclopedia through the links
    eng::Button* shopBtn = nullptr;

    /// The main screen's buttons that the first start's tutorial hides while it runs
    /// (btnGroup). A step that puts a button on the main screen adds its node here;
    /// the bag buttons, the pans and the pause button stay for the tutorial.
    std::vector<eng::Node*> btnGroup;
    // What the tutorial points at, set by the steps that build them.
    eng::Node* stockBagBtn = nullptr;    ///< the counter's stock bag button
    eng::Node* fillingBagBtn = nullptr;  ///< the counter's filling bag button
    eng::Node* grill = nullptr;          ///< the grill of the twelve pans (drawn scaled)
    eng::Node* guestSlot = nullptr;      ///< the guest's touch area
    eng::Node* stockBagClose = nullptr;    ///< the stock bag pop-up's close button
    eng::Node* fillingBagClose = nullptr;  ///< the filling bag pop-up's close button
    /// The focus ring over every canvas (the keyboard's step).
    eng::FocusNavigator* focusRing = nullptr;
    /// The twelve pans' nodes "PenParent/Pen0".."Pen11" (the grill's step), in pan order.
    std::vector<eng::Node*> pans;
    /// The pause pop-up's "계속하기" button (the shell's step).
    eng::Node* resumeBtn = nullptr;

    /// The stock bag (the grill's step): it shows the stall's stock, and whoever
    /// sells or throws pastries away tells it.
    StockBagController* stockBag = nullptr;
    /// The filling bag (the grill's step): a guest may lock it.
    FillingBagController* fillingBag = nullptr;
    /// The day's take-off timing (the grill's step): the day clears it, the
    /// settlement shows it.
    TakeOffTiming* takeOffTiming = nullptr;

    /// The grill's two managers (the grill's step): the pastries, the fillings in
    /// hand and owned; the twelve pans.
    PastryManager* pastryManager = nullptr;
    PanManager* panManager = nullptr;
    /// The guests (the guests' step): their book and the one at the counter.
    GuestManager* guestManager = nullptr;
    /// The business day (the day's step): its clock, its close and the settled day.
    DayManager* dayManager = nullptr;
    /// The treasures' collection (the treasures' step).
    TreasureManager* treasureManager = nullptr;

    /// The shop pop-up's five content areas "PopUpParent2/ShopPopUp/Scroll0".."Scroll4",
    /// in tab order (0 the fillings, 4 the royal-coin shop); a part fills its own tab.
    std::array<eng::Node*, 5> shopTabs{};
    ShopController* shopController = nullptr;

    /// The association screen between business days (set by the settlement's step).
    AssociationPopUpController* association = nullptr;
    /// "AssoCanvas/PopUpParent" and its book "AssoPopUp" (the settlement's step): the
    /// later parts add their pages and pop-ups there.
    eng::Node* associationPopUpParent = nullptr;
    eng::Node* associationBook = nullptr;
    /// The encyclopedia (the guests' step): the later parts fill its pages.
    EncyclopediaManager* encyclopedia = nullptr;

    GameManager* gameManager = nullptr;
    UIManager* uiManager = nullptr;
    SoundManager* soundManager = nullptr;
    PauseGame* pauseGame = nullptr;

    /// Set when the data tables could not be read: the scene shows it, nothing else runs.
    std::optional<std::string> error;
};

using GameSceneStep = std::function<void(eng::Scene&, GameSceneRefs&)>;

/// The engine's steps for one fresh "GameScene" built by these steps in this order:
/// they share one GameSceneRefs, and once the tables have failed none runs.
std::vector<eng::SceneBuildStep> GameSceneSteps(std::vector<GameSceneStep> steps);

// The core steps themselves.
void BuildTables(eng::Scene& scene, GameSceneRefs& refs);
/// Loads the data tables; when they are broken, turns the scene into the error
/// screen, marks its start error and returns false. The title checks them too, so a
/// broken table is told before the player presses start.
bool LoadTablesOrShowError(eng::Scene& scene);
void BuildCanvases(eng::Scene& scene, GameSceneRefs& refs);
void BuildShell(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
