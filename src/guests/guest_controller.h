#pragma once
// The one guest at the stall. Once it has arrived (GuestManager) it states its
// order in the speech bubble, a character at a time; its patience drains while it
// waits, with a waiting line now and then; a touch serves it from the stock when
// the stock covers the order, or gets its refusal line. A served guest pays into
// the day's takings (never straight into the wallet), may order again, and leaves
// with an affinity gain; a guest whose patience runs out leaves angry, some of them
// breaking pans, casting the mosaic, slowing the next visit or locking the filling
// bag. TRAVER speeds the day clock up when served while the stall is in trouble.

#include <memory>
#include <string>
#include <vector>

#include "guests/guest_rules.h"
#include "model/stall.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Node;
}  // namespace eng

namespace bs {

class GuestAnimator;
class GuestManager;
class GuestUIManager;
class StockBagController;
class FillingBagController;

class GuestController : public eng::Component {
public:
    using Name = GuestName;
    using Pattern = OrderPattern;

    static constexpr float kLeaveFadeSeconds = 0.4f;

    /// The guest buys from `stall`'s stock and pays into its ledger (the main
    /// scene's, handed over by the guests' step), or one of its own when made alone.
    explicit GuestController(std::shared_ptr<model::Stall> stall = nullptr);

    /// The guests' book and the visits, and the guests' pictures and order text (set
    /// by the guests' step, which builds all three).
    GuestManager* guestMgr = nullptr;
    GuestUIManager* guestUIMgr = nullptr;
    /// Told which filling a sale took (handed over by the guests' step).
    StockBagController* stockBag = nullptr;
    /// Locked by a guest who closes it, and part of the stall's trouble (the guests' step).
    FillingBagController* fillingBag = nullptr;

    /// Guest index 0 .. 11 of the visit.
    int guestNum = 0;
    /// The guest; NONE while the slot is empty.
    Name guestName = Name::NONE;

    /// The guest's own node, its picture and its idle animation.
    eng::Node* guest = nullptr;
    eng::Image* guestSpriteRenderer = nullptr;
    GuestAnimator* anim = nullptr;
    /// The touch area ("HitBox", a sibling of the guest; handed over by the guests' step).
    eng::Button* guestBtn = nullptr;
    /// The patience bar ("TimerBar" inside "Speech"), filling up as patience drains.
    eng::Image* timerBar = nullptr;
    /// The speech bubble ("Speech"), with the extra-order mark "AddOrder".
    eng::Node* speechObj = nullptr;
    eng::Node* addOrderObj = nullptr;
    /// A picture beside the guest ("GuestFade") that fades the leaving guest out
    /// after the slot is already empty, so leaving never holds up the next arrival
    /// (handed over by the guests' step).
    eng::Node* leaveFadeObj = nullptr;

    float waitSecond = 0;
    float waitSecondMax = 0;
    /// Patience drained per second of play; 1 at the start of every visit.
    float timeValue = 1;
    int wantedNum = 0;
    Pattern guestPattern = Pattern::A;
    /// The ordered fillings and counts, one or two entries each.
    std::vector<int> wantedFillingNumList;
    std::vector<int> wantedNumList;
    /// An extra order was placed this visit (or NEWTRY went on to the next filling).
    bool isAddOrder = false;
    /// Seconds the guest takes to type one line.
    float textSpeed = 1;
    /// The guest's affinity at arrival, shown in the bubble.
    float likePercent = 0;
    /// The current order line has been typed out: the guest can be served.
    bool isTextEnd = false;
    bool isDITECheck = false;
    /// A line is being typed; a waiting line is being typed; a typing sequence runs.
    bool IsTyping = false;
    bool IsTalking = false;
    bool IsCorCheck = false;
    /// Which waiting line comes next; carries over from visit to visit.
    int talkNum = 0;

    // ---- the visit -----------------------------------------------------------------
    /// Binds the scene parts. Called by GuestManager at creation (and again, to no
    /// harm, when the guest is first shown).
    void GuestInit();
    /// Prepares the bubble for the current order and types it.
    void SpeechTextOut();
    /// Ends the visit: the slot is empty again (the caller hides the guest).
    void GuestOut();
    /// Fades the leaving guest's last look out over the empty slot (looks only).
    void FadeOut(const std::string& look);
    void SetGuestSize(float width, float height);
    void SetGuestActive(bool active);
    /// The touch on the guest: serves the order when the stock covers it.
    void GuestBtnDown();

    /// A serving is under way (the second after the pastries were handed over).
    bool IsServing() const { return isServing_; }
    /// The patience ran out; the guest is leaving angry.
    bool HasGivenUp() const { return isGivenUp_; }
    /// The current order as one value (shape, fillings, counts).
    guest::Order CurrentOrder() const;
    /// Stock count of every filling now.
    std::vector<int> Stocks() const { return Stocks(stall_->stock); }
    /// Stock count of every filling of `stock`.
    static std::vector<int> Stocks(const model::Stock& stock);

    /// Shows the idle, happy or angry picture of the guest.
    void ShowIdle();
    void ShowHappy();
    void ShowAngry();
    bool ShowsHappyOrAngry() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    std::shared_ptr<model::Stall> stall_;
    eng::Task SpeechSequence(std::string line);
    eng::Task CheckWaitTimer();
    eng::Task GiveUp();
    eng::Task TypingText(std::string str, float speed, float timer);
    eng::Task SellPastryLogic(int line);
    eng::Task CheckSpeechAnim();
    void StartTyping(const std::string& line, float speed);
    void SellPastry(int filling, int count);
    void PaytoPastry(float sum);
    void StatePastryPan(int min, int max, bool broken);
    void AddOrderCheck();
    void LeaveContent();
    void SetTimerBarActive(bool active);
    void LateEffects();
    float TypingTime() const;

    bool bound_ = false;
    bool isServing_ = false;
    bool isGivenUp_ = false;
    int waitSeq_ = 0;
    int typingSeq_ = 0;
    int speechSeq_ = 0;
};

}  // namespace bs
