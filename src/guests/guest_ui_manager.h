#pragma once
// The guests' pictures and the parts of the speech bubble the guest fills: the
// typed line, the affinity, the one or two ordered fillings with their counts and
// the AND/OR label; the break effect shown over a pan a guest breaks; and the
// encyclopedia's guest profile (picture, texts and five affinity hearts). Every
// picture of a guest is named here and nowhere else: the bubble, the encyclopedia
// and the draw show read them from this manager.

#include <array>
#include <string>

#include "guests/guest_rules.h"
#include "platform/component.h"

namespace eng {
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

class PanManager;
class UIManager;

class GuestUIManager : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the profile's background and the filling row.
    UIManager* shell = nullptr;
    /// The pans a broken pan's effect is laid over (set by the guests' step).
    PanManager* panMgr = nullptr;
    /// Pictures by guest index: idle, the idle animation's second frame, happy, angry.
    std::array<std::string, guest::kGuestCount> guestIdle_spriteArr{};
    std::array<std::string, guest::kGuestCount> guestIdle_AnimArr{};
    std::array<std::string, guest::kGuestCount> guestHappy_spriteArr{};
    std::array<std::string, guest::kGuestCount> guestAngry_spriteArr{};
    /// The encyclopedia's picture and the memento card's picture, by guest index.
    std::array<std::string, guest::kGuestCount> guestDic_spriteArr{};
    std::array<std::string, guest::kGuestCount> guestCard_spriteArr{};

    const std::array<std::string, guest::kGuestCount>& GetGuestIdleSpriteArr() const { return guestIdle_spriteArr; }
    const std::array<std::string, guest::kGuestCount>& GetGuestAngrySpriteArr() const { return guestAngry_spriteArr; }
    const std::array<std::string, guest::kGuestCount>& GetGuestHappySpriteArr() const { return guestHappy_spriteArr; }
    const std::array<std::string, guest::kGuestCount>& GetGuestIdleAnimArr() const { return guestIdle_AnimArr; }

    // ---- the speech bubble ---------------------------------------------------------------
    eng::Label* orderText = nullptr;
    eng::Label* likeText = nullptr;
    /// "AND" or "OR" between the two groups.
    eng::Label* speechText = nullptr;
    eng::Node* groupA = nullptr;
    eng::Image* groupA_fillingIcon = nullptr;
    eng::Label* groupA_fillingNumText = nullptr;
    /// Shown instead of the icon when any filling will do.
    eng::Node* groupA_nothingTextObj = nullptr;
    eng::Node* groupB = nullptr;
    eng::Image* groupB_fillingIcon = nullptr;
    eng::Label* groupB_fillingNumText = nullptr;

    /// One break effect per pan, drawn over the grill.
    std::array<eng::Node*, 12> brokenEffectArr{};

    /// Shows pan p's break effect for half a second (it plays its burst meanwhile).
    void BrokenEffect(int p);

    // ---- bubble helpers ---------------------------------------------------------------
    eng::Node* GetGroupA() const { return groupA; }
    eng::Image* GetGuest_GroupA_FillingIcon() const { return groupA_fillingIcon; }
    eng::Node* GetGuest_GroupA_NothingObj() const { return groupA_nothingTextObj; }
    eng::Node* GetGroupB() const { return groupB; }
    eng::Image* GetGuest_GroupB_FillingIcon() const { return groupB_fillingIcon; }
    eng::Label* GetGuestSpeechText() const { return speechText; }
    void SetGuestOrderText(const std::string& text);
    void SetGuestLikeText(const std::string& text);
    void SetGuest_GroupA_FillingNumText(const std::string& text);
    void SetGuest_GroupB_FillingNumText(const std::string& text);
    /// Lays the icon groups out for one group (A) or two with the label between.
    void SetGroupLayout(bool two);

    /// Where group A sits (anchored x) alone, and beside group B.
    float groupASingleX = 0;
    float groupAPairX = 0;

    // ---- the encyclopedia's profile pop-up ---------------------------------------------
    static constexpr int kHeartCount = 5;
    eng::Node* guest_popUp = nullptr;
    eng::Image* guest_img = nullptr;
    eng::Label* guest_heartText = nullptr;
    eng::Label* guest_nameText = nullptr;
    eng::Label* guest_jobText = nullptr;
    eng::Label* guest_kindText = nullptr;
    eng::Label* guest_charText = nullptr;
    eng::Label* guest_char2Text = nullptr;
    /// The texts stand on this node: job, kind and name above it.
    eng::Node* guest_bottom = nullptr;
    /// The full hearts (filled images over empty ones), one per 20 % of affinity.
    std::array<eng::Image*, kHeartCount> guest_heartArr{};

    /// Shows the profile over the encyclopedia (second pop-up tier).
    void OpenGuestPopUp();
    /// Hides it; the encyclopedia stays open, so the filling row stays hidden.
    void CloseGuestPopUp();
    bool IsGuestPopUpOpen() const;
    /// "[47%]": the whole part of the affinity.
    void SetGuestHeartText(float likePercent);
    /// A heart per full 20 %, the next one filled to the rest's whole part / 20.
    void SetGuestHeartArr(float likePercent);
    /// Stands the texts on `guest_bottom`, higher for a guest whose picture is taller.
    void SetGuestTextPosition(int guestIndex);
    void SetGuestNameText(const std::string& text);
    void SetGuestJobText(const std::string& text);
    void SetGuestKindText(const std::string& text);
    void SetGuestCharacterText(const std::string& first, const std::string& second);
    eng::Image* GetGuestImage() const { return guest_img; }
    eng::Node* GetGuestImageObjRect() const;

    /// Fills the picture paths from the guests' folders.
    GuestUIManager();
};

/// Paths of the guests' picture folders, "Sprite/Guest/00_cheese" ...
const std::array<const char*, guest::kGuestCount>& GuestFolders();

}  // namespace bs
