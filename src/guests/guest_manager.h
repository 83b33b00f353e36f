#pragma once
// Guest visits: when the next guest comes to the stall, which of the twelve it is,
// how long it will wait and how many pastries it wants, and the player's affinity
// with every guest. There is one guest slot on the main screen; while it is empty
// and no arrival is pending the manager schedules one, and when the countdown runs
// out the guest fades in and states its order (GuestController does the rest).
//
// It also counts, for the current business day, how many orders of each filling
// were served (RYUHWA orders the day's best seller).

#include <array>
#include <memory>
#include <vector>

#include "core/data_base_manager.h"
#include "core/links/guests.h"
#include "core/save_records.h"
#include "guests/guest_rules.h"
#include "model/day_clock.h"
#include "model/stall.h"
#include "platform/component.h"

namespace bs {

class Dic_GuestController;
class GuestController;
class GuestUIManager;
class PastryManager;
class PanManager;

class GuestManager : public eng::Component, public GuestsPort {
public:
    /// The affinities live in `stall`'s guests' book (the main scene's, handed over
    /// by the build step); one made alone keeps a stall of its own.
    explicit GuestManager(std::shared_ptr<model::Stall> stall = nullptr);

    /// The stall's day clock (handed over by the build step): stands still, and is
    /// it a hard day. None made alone: never stopped, never hard.
    const model::DayClock* clock = nullptr;
    /// The fillings owned, which the visitors and their orders follow, and the pans
    /// the guests break or cover (set by the guests' step).
    PastryManager* pastryMgr = nullptr;
    PanManager* panMgr = nullptr;

    /// Sprites and bubble parts, on the same node.
    GuestUIManager* guestUIMgr = nullptr;
    /// The guest records from the table, by guest index.
    std::array<Guest, guest::kGuestCount> guestDataArr{};
    /// Each guest's affinity and the day its card was earned (the stall's).
    model::GuestBook& Book() { return stall_->guests; }
    const model::GuestBook& Book() const { return stall_->guests; }
    /// The stall's pans as the guests see them: none in a scene built without the grill.
    const model::Pans* Pans() const { return panMgr ? &stall_->pans : nullptr; }
    /// The book as "guestData.json" keeps it.
    GuestData Record() const;
    /// The day's close: the affinities the day moved are saved with it, into its
    /// open CloseCommit (the day's close calls this inside its commit), and the
    /// first-run key that says the record exists with them. Nothing else saves the
    /// day's affinities, so a day cut short keeps the book it started with.
    void SaveWithClose();
    /// An arrival countdown is running.
    bool isVisitDelay = false;
    /// Seconds left until the next arrival, and the base interval ("VisitSec").
    float visitTime = 0;
    float visitTimeMax = 0;
    /// Percentage of a guest's patience added by an extra order ("AddSec").
    float addTime = 0;
    /// Payment factor once a guest has ordered again ("AddPrice").
    float addPrice = 1;
    /// The guest slot (the sibling node "Guest"; handed over by the guests' step).
    GuestController* guestCtrl = nullptr;
    /// [0] affinity gained by a guest who leaves served; [1] the loss step of one
    /// who gives up (applied times -100). Column "Like".
    std::array<float, 2> addchaArr{};
    /// Orders served today per filling (one per order line sold).
    std::array<int, guest::kFillingCount> bestPastryNumArr{};
    /// The encyclopedia's guest entries, by guest index (put here by its page's step).
    std::vector<Dic_GuestController*> dic_guestBox;
    /// How many guests may come now.
    int unlockIdx = 2;
    /// Index of the previous guest (-1: none yet); kept for the whole run.
    int tempNum = -1;
    /// The day's chosen number of fillings, written by the filling-count selector.
    int selectStep = 0;
    void SetSelectStep(int step) override { selectStep = step; }

    // ---- accessors ----------------------------------------------------------------
    float visitTimeP() const { return visitTime; }
    void visitTimeP(float v) { visitTime = v; }
    float addTimeP() const { return addTime; }
    float addPirceP() const { return addPrice; }
    const std::array<float, 2>& addchaArrP() const { return addchaArr; }

    // ---- operations ---------------------------------------------------------------
    /// Starts the arrival loop (once; later calls do nothing while it runs). Started
    /// at start unless the tutorial runs; the tutorial starts it itself.
    void VisitGuest();
    bool IsVisiting() const { return visitSeq_ != 0; }
    /// Adds `_likePercent` points to a guest's affinity, kept within 0 .. 100; a guest
    /// at 100 stays there. Out-of-range guests are ignored. Reaching 100 dates the
    /// guest's memento card today (saved with the affinities by the settlement).
    void SetGuestLike(int _guestNum, float _likePercent);
    /// Today's per-filling order counts back to 0 (a new business day).
    void ResetBestPastry();
    /// Draws the present guest's order and starts its speech.
    void SetTotalSpeech();
    /// Chooses the next guest (index, pan check) and sets it up in the slot.
    void SetVisitGuest();
    /// Sets the slot up for guest `index`: patience, order size, look, affinity shown.
    void SetVisitor(int index);

    /// The range of fillings orders are drawn from now.
    int OrderRange() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetGuestData();
    void SetGuestCtrlInit();
    void SetDicGuestInit();
    /// Cards at 100 without a date (a record from before cards were dated) take
    /// today's; the record is written again at once, so the date holds.
    void DateEarnedCards();
    void SetBestPastryNum();
    eng::Task VisitLoop();
    /// tempNum before the pending arrival's draw (its guest may never come).
    int lastVisitor_ = -1;
    eng::Task CheckGuestTimer();
    void Arrive();

    std::shared_ptr<model::Stall> stall_;
    int visitSeq_ = 0;
    int timerSeq_ = 0;
};

}  // namespace bs
