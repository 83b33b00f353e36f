#pragma once
// The encyclopedia's two guest pages and the guest profile:
//
//   .../SafeArea/GuestGroup                 CountText, Grid/Guest0 .. Guest11
//       Guest<k>                            Dic_GuestController; the tile is its button,
//                                           GuestSprite (the picture), NameText
//   .../SafeArea/HeartGroup                 CountText, Grid/Card0 .. Card11
//       Card<k>                             HeartController; Pic, Lock, OkText, NoText, DateText
//   PopUpCanvas/PopUpParent2/GuestPopUp     the profile (GuestUIManager's guest_ parts):
//       Stage/PicAnchor/GuestImg, HeartRow/Heart0 .. 4/Fill, HeartText,
//       Bottom, NameText, KindText, JobText, CharPanel/{CharText, Char2Text}, ExitBtn
//   Managers/HeartManager                   prepares the cards when the scene starts
//
// A guest is known once it can come to the stall, by the owned fillings; a known
// guest stays known. A card opens once the guest's affinity reaches 100 and shows
// its diary line and the day it was earned.

#include <array>
#include <string>
#include <vector>

#include "core/data_base_manager.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

struct GameSceneRefs;
class GuestManager;
class GuestUIManager;

/// One guest of the guest page, in guest-index order among its siblings.
class Dic_GuestController : public eng::Component {
public:
    int index = -1;
    /// The guests' records and affinities (set by the encyclopedia's step).
    GuestManager* guestMgr = nullptr;
    GuestUIManager* guestUIMgr = nullptr;
    std::string name_ko, job_ko, kind_ko, characteric_ko, characteric_ko2;
    int age = 0, age_human = 0;
    /// The guest's affinity when its profile was last opened.
    float likePercent = 0;
    /// Known (shown with its name); once set it stays set.
    bool isActive = false;
    eng::Label* nameText = nullptr;
    eng::Image* guestSpriteRenderer = nullptr;
    std::string guestSprite;
    eng::Button* btn = nullptr;
    eng::Image* img = nullptr;

    /// Copies a guest record into the entry.
    void SetDicGuestInit(const Guest& g);
    /// Learns whether the guest is known now and gives the entry its look.
    void Refresh();
    /// The touch: a known guest's profile opens.
    void GuestBtnDown();
    /// Fills the profile pop-up with this guest at affinity `likePercent`.
    void FillProfile();

    void Awake() override;
    void Start() override;
    void OnEnable() override { Refresh(); }

private:
    bool recordSet_ = false;
};

/// One memento card of the memento page, in guest-index order among its siblings.
class HeartController : public eng::Component {
public:
    /// The affinities and their dates (set by the encyclopedia's step).
    GuestManager* guestMgr = nullptr;
    eng::Image* pic = nullptr;
    eng::Label* okText = nullptr;
    eng::Label* noText = nullptr;
    eng::Label* dateText = nullptr;
    eng::Node* lock = nullptr;

    /// Finds the guest manager and the card's parts; until then the card ignores
    /// being shown.
    void Prepare();
    bool Prepared() const { return prepared_; }
    /// Opens the card at affinity 100, else puts the guest's name into the hint.
    void Refresh();

    void OnEnable() override { Refresh(); }

private:
    bool prepared_ = false;
};

/// Prepares the memento cards when the scene starts.
class HeartManager : public eng::Component {
public:
    std::vector<HeartController*> heartCtrlArr;

    void Start() override;
};

/// Builds the guest page, the memento page and the profile pop-up into the
/// encyclopedia's frame (called by its step once the pages exist).
void BuildGuestPages(GameSceneRefs& refs);

}  // namespace bs
