#pragma once
// The box-opening show after every draw: a guest walks in, a treasure box drops
// onto the counter, and a tap opens it. A single draw opens one big box with the
// treasure's picture, grade, name and what the draw did; a batch opens one small
// box after another, each with a short label. The results were applied to the
// collection (and any mileage paid) before the show began: it only presents them.
// The OK button closes it and puts the draw screen back to one draw.
//
//   PopUpCanvas/PopUpParent2/MoviePopUp
//       Back, Sky, Roof, GuestGroup/Guest, Counter
//       BoxGroup/{Lid, Base, HitRange}, BoxLight, TouchGroup
//       TreasureLight/Treasure, NewLight, GradeText, NameText, StringText, AddText, BoxUnder
//       Boxes/Box0 .. Box9/{Lid, Base, Upper, TreasureLight/Treasure, StrText}
//       OkBtn

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "treasures/treasure_manager.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

struct GameSceneRefs;
class DrawManager;
class GuestManager;

class MovieController : public eng::Component {
public:
    using Gain = TreasureManager::Gain;
    static constexpr int kBoxes = 10;

    // ---- what the draw hands over before showing the show ------------------------------
    bool IsMul = false;
    int treasureIdx = -1;
    std::array<int, kBoxes> treasureIdxArr{};
    int boxCount = 0;
    /// What each draw did to the collection, taken at the draw itself: a batch that
    /// draws the same new treasure twice shows it new, then as a piece.
    Gain gain = Gain::Piece;
    std::array<Gain, kBoxes> gainArr{};

    const std::string lvupStr = "조각 획득!";
    const std::string mileStr = "Lv Max!\n마일리지\nN 획득";

    /// A single draw's result.
    void SetSingle(int k, Gain g);
    /// Appends one result of a batch (at most kBoxes).
    void AddToBatch(int k, Gain g);
    /// Forgets the last input.
    void ClearInput();

    // ---- the scene's parts --------------------------------------------------------------
    eng::Node* guestObj = nullptr;
    eng::Image* guestRenderer = nullptr;
    eng::Node* boxGroup = nullptr;     ///< children "Lid" and "Base"
    eng::Button* boxHitBtn = nullptr;  ///< the tap on the box
    eng::Node* skyObj = nullptr;
    eng::Node* roofObj = nullptr;
    eng::Node* counterObj = nullptr;
    eng::Node* boxLightObj = nullptr;
    /// The light flash's length: the opening waits for it twice.
    float boxLightClip = 1.0f;
    eng::Node* touchGroup = nullptr;
    eng::Node* treasureLightObj = nullptr;
    eng::Image* treasureRenderer = nullptr;
    eng::Node* newLightObj = nullptr;
    eng::Label* gradeText = nullptr;
    eng::Label* nameText = nullptr;
    eng::Label* stringText = nullptr;
    eng::Label* addText = nullptr;
    eng::Image* box_underObj = nullptr;
    eng::Button* okBtn = nullptr;
    std::array<eng::Node*, kBoxes> boxGroupArr{};
    DrawManager* drawMgr = nullptr;
    /// The collection whose records the boxes show (set with the scene).
    TreasureManager* treasureMgr = nullptr;
    /// The guests whose pictures the show's visitor wears (set by the draws' step).
    GuestManager* guestMgr = nullptr;

    /// The show is waiting for the tap on the box.
    bool WaitingForTap() const;
    /// The tap on the box: opens it (a batch box by box).
    void BoxBtnDown();
    /// OK: the show closes, the draw screen is back to one draw.
    void OkBtnDown();

    void OnEnable() override;
    void OnDisable() override;

private:
    void FirstShowing();
    void SetGuestRenderer();
    void SetBoxGruopRenderer();
    void SetBoxGroupArrRender();
    void ResetShow();
    eng::Task MovieLogic();
    eng::Task OpenBoxLogic();
    eng::Task OpenBoxArrLogic();
    void FlashLight();
    /// The texts of a result: "Lv Max!" lines with the grade's mileage, new, or a piece.
    std::string BatchLabel(int k, Gain g) const;

    bool firstShown_ = false;
    eng::Vec2 guestFirstPos{};
    eng::Vec2 boxFirstPos{};
    eng::Vec3 boxFirstSize{1, 1, 1};
    std::array<eng::Vec2, kBoxes> boxHomes_{};
    int shownBoxes_ = 0;
};

/// Builds the show (hidden) over the draw screen, in the second pop-up tier.
MovieController* BuildMovie(GameSceneRefs& refs);

}  // namespace bs
