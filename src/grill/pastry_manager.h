#pragma once
// The stock of finished pastries (one queue per filling, oldest first), the
// fillings the player owns, their levels and the one in hand (the stall's
// model::Fillings, saved as fillingData.json), the filling records, the pastry
// pictures and the pool of pastry objects.
//
// The stock itself is the stall's (model::Stock): this manager puts a finished
// pastry into it and keeps the pastry objects, which go back to the pool as soon as
// they leave their pan. The stock lives only while the scene runs: it starts empty
// and the settlement throws away what was not sold.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data_base_manager.h"
#include "core/save_records.h"
#include "grill/doneness.h"
#include "grill/pool.h"
#include "model/stall.h"
#include "platform/component.h"

namespace eng {
class Node;
}

namespace bs {

class PastryController;
class FillingBagController;
class QuickFillingButton;
class SelectFillingNumController;
class StockBagController;

class PastryManager : public eng::Component {
public:
    /// The pastries go into `stall`'s stock (the main scene's, handed over by the
    /// grill's step), or into one of its own when made alone.
    explicit PastryManager(std::shared_ptr<model::Stall> stall = nullptr);

    /// Slots of a stock box when no box is laid out: a box holds at most 30 pastries.
    static constexpr int kDefaultSlots = 30;

    /// The filling records from the table.
    std::array<Filling, kFillingCount> fillingTable{};
    int upLvMax = 120;
    /// Doneness windows ("BurnTime_0".."4") and price factors ("BurnPrice").
    DonenessWindows doneness;
    /// Pastry pictures (raw, UNDER_A, UNDER_B, GOOD, PERFECT, BURNT_B, BURNT_A).
    std::array<std::string, PastryPicture::Count> pastryIconArr{};
    /// Filling pictures by filling index.
    std::array<std::string, kFillingCount> fillingIconArr{};
    /// Small filling icons for the guests' speech bubbles and the filling row.
    std::array<std::string, kFillingCount> pastryFillingIconArr{};
    Pool pastryPool;
    /// The stock bag that shows the stock (handed over by the grill's step).
    StockBagController* stockBag = nullptr;
    /// The filling bag, whose entries outline the filling chosen (the grill's step).
    FillingBagController* fillingBag = nullptr;
    /// Builds one pastry object (the pastry template).
    Pool::Template pastryPref;

    // ---- stock -------------------------------------------------------------------
    /// Puts a pastry just taken off into the stock (lost when its filling's queue is
    /// full, its filling already paid for; twice when the mini pan doubles it) and
    /// shows it in the stock bag.
    void StockPastry(const PastryController& pastry);
    /// The stall's stock (every queue, oldest first).
    const model::Stock& Stock() const { return stall_->stock; }
    /// The stall's day clock: the pastries bake only while it runs.
    const model::DayClock& Clock() const { return stall_->clock; }
    /// The skill points (the baking speed, the hard-core day's choice).
    const model::Skills& Skills() const { return stall_->skills; }
    /// The fillings owned, their levels and the one in hand (the stall's, loaded from
    /// fillingData.json when the scene wakes).
    model::Fillings& Fillings() { return stall_->fillings; }
    const model::Fillings& Fillings() const { return stall_->fillings; }
    /// What fillingData.json keeps of them.
    FillingData FillingRecord() const;
    /// Stock capacity of filling k: the slot count of its box.
    int SlotCount(int k) const;
    /// Filling k's queue is full: a pastry of it taken off now is lost.
    bool IsStockFull(int k) const;
    /// Shown for a second at the first pastry lost to a full box each day (built
    /// by the grill's step).
    eng::Node* lossNotice = nullptr;
    static constexpr float kLossNoticeSeconds = 1.f;

    // ---- pastry objects -----------------------------------------------------------
    /// Places a pooled pastry on a pan: first child of the pan, mirrored (-1, 1, 1),
    /// at position 0, shown.
    void UseObject(eng::Node* obj, eng::Node* pan);
    /// A pastry object that left its pan goes back to the pool: what was sold or
    /// stocked of it is a value in the stock now.
    void UseComplete(eng::Node* obj);

    // ---- filling choice -------------------------------------------------------------
    /// Selects filling `num`; with `isPop`, outlines its entry in the filling bag.
    void SetFillingNum(int num, bool isPop);
    /// Filling i may be chosen now: offered by the day's count choice (in force
    /// outside hard mode), else owned.
    bool IsOffered(int i) const;
    /// The count choice is in force (chosen for the day and not hard mode).
    bool IsCountChoiceInForce() const;
    /// The fillings offered have changed (the day's count, hard mode, a filling
    /// owned): every quick button of the filling row shows or hides its icon now,
    /// not only when the row is next shown.
    void RefreshOfferedFillings();
    /// The day's filling-count selector (on the association screen), found by type
    /// the first time it is needed; nullptr while there is none.
    SelectFillingNumController* Selector() const { return selectFillingNumCtrl; }
    /// The association's step hands over its count choice (nullptr: none, every owned
    /// filling is offered).
    void SetCountChoice(SelectFillingNumController* choice) { selectFillingNumCtrl = choice; }
    /// The filling row's buttons, in row order (the grill's step adds them).
    const std::vector<QuickFillingButton*>& QuickButtons() const { return quickButtons_; }
    void AddQuickButton(QuickFillingButton* b) { quickButtons_.push_back(b); }

    const std::array<std::string, PastryPicture::Count>& GetPastryIconArr() const { return pastryIconArr; }
    const std::array<std::string, kFillingCount>& GetFillingIconArr() const { return fillingIconArr; }
    const auto& pastryTimeArr() const { return doneness.pastryTimeArr; }
    const auto& pastryPriceArr() const { return doneness.pastryPriceArr; }

    void Awake() override;
    void Start() override;

private:
    void LoadPictures();

    SelectFillingNumController* selectFillingNumCtrl = nullptr;
    std::vector<QuickFillingButton*> quickButtons_;
    eng::Node* poolRoot_ = nullptr;
    std::shared_ptr<model::Stall> stall_;
    int lossNoticeDay_ = 0;  ///< the day the loss notice was last shown
};

}  // namespace bs
