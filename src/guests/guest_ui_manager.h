#pragma once
// The guests' pictures and the parts of the speech bubble the guest fills: the
// typed line, the affinity, the one or two ordered fillings with their counts and
// the AND/OR label; and the break effect shown over a pan a guest breaks.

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

class GuestUIManager : public eng::Component {
public:
    /// Pictures by guest index: idle, the idle animation's second frame, happy, angry.
    std::array<std::string, guest::kGuestCount> guestIdle_spriteArr{};
    std::array<std::string, guest::kGuestCount> guestIdle_AnimArr{};
    std::array<std::string, guest::kGuestCount> guestHappy_spriteArr{};
    std::array<std::string, guest::kGuestCount> guestAngry_spriteArr{};

    // ---- the speech bubble ---------------------------------------------------------------
    eng::Label* orderText = nullptr;
    eng::Label* likeText = nullptr;
    /// "AND" or "OR" between the two groups.
    eng::Label* speechText = nullptr;
    eng::Node* groupA = nullptr;
    eng::Image* groupA_matIcon = nullptr;
    eng::Label* groupA_matNumText = nullptr;
    /// Shown instead of the icon when any filling will do.
    eng::Node* groupA_nothingTextObj = nullptr;
    eng::Node* groupB = nullptr;
    eng::Image* groupB_matIcon = nullptr;
    eng::Label* groupB_matNumText = nullptr;

    /// One break effect per pan, drawn over the grill.
    std::array<eng::Node*, 12> brokenEffectArr{};

    /// Shows pan p's break effect for half a second (it plays its burst meanwhile).
    void BrokenEffect(int p);

    // ---- bubble helpers ---------------------------------------------------------------
    void SetGuestOrderText(const std::string& text);
    void SetGuestLikeText(const std::string& text);
    void SetGuest_GroupA_MatNumText(const std::string& text);
    void SetGuest_GroupB_MatNumText(const std::string& text);
    /// Lays the icon groups out for one group (A) or two with the label between.
    void SetGroupLayout(bool two);

    /// Where group A sits (anchored x) alone, and beside group B.
    float groupASingleX = 0;
    float groupAPairX = 0;

    /// Fills the picture paths from the guests' folders.
    GuestUIManager();
};

/// Paths of the guests' picture folders, "Sprite/Guest/00_cheese" ...
const std::array<const char*, guest::kGuestCount>& GuestFolders();

}  // namespace bs
