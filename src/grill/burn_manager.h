#pragma once
// The stock of finished pastries (one queue per filling, oldest first), the
// fillings the player owns and their levels (burnData.json), the filling records,
// the pastry pictures, the pool of pastry objects and the selected filling.
//
// The stock lives only while the scene runs: it starts empty and the settlement
// throws away what was not sold.

#include <array>
#include <string>
#include <vector>

#include "core/data_base_manager.h"
#include "core/save_records.h"
#include "grill/doneness.h"
#include "grill/pool.h"
#include "platform/component.h"

namespace eng {
class Node;
}

namespace bs {

class BurnController;
class SelectMatNumController;

class BurnManager : public eng::Component {
public:
    static BurnManager* instance;

    /// Slots of a stock box when no box is laid out: a box holds at most 30 pastries.
    static constexpr int kDefaultSlots = 30;

    /// The saved owned-filling record.
    BurnData burnData;
    /// The filling records from the table.
    std::array<Burn, kFillingCount> burnDataArr{};
    /// Owned fillings (kept in step with burnData.matArr by whoever buys or gives one).
    std::array<bool, kFillingCount> IsLockArr{};
    /// Filling levels as loaded at start.
    std::array<int, kFillingCount> IsLvArr{};
    int upLvMax = 120;
    /// The stock, one queue per filling index, oldest first. A pastry doubled by the
    /// mini pan is in its queue twice.
    std::array<std::vector<BurnController*>, kFillingCount> burnList;
    /// Stock count per filling, refreshed on every change.
    std::array<int, kFillingCount> typeBurnNumArr{};
    /// The filling new pastries receive.
    int burntypeNum = 0;
    /// Doneness windows ("BurnTime_0".."4") and price factors ("BurnPrice").
    Doneness doneness;
    /// Pastry pictures (raw, UNDER_A, UNDER_B, GOOD, PERFECT, BURNT_B, BURNT_A).
    std::array<std::string, BurnPicture::Count> burnIconArr{};
    /// Filling pictures by filling index.
    std::array<std::string, kFillingCount> matIconArr{};
    /// Small filling icons for the guests' speech bubbles and the filling row.
    std::array<std::string, kFillingCount> burnMatIconArr{};
    Pool burnPool;
    /// Builds one pastry object (the pastry template).
    Pool::Template burnPref;

    // ---- stock -------------------------------------------------------------------
    /// Adds a finished pastry to its filling's queue (dropped when the queue is
    /// full; doubled by the mini pan) or removes the given entry (first occurrence).
    void SetBurnList(BurnController* burnCtrl, bool isAdd);
    /// Refreshes the count, the bag button's two labels and the box's slots after
    /// an add or a removal.
    void SetBurnNum(BurnController* burnCtrl, bool isAdd, int typeNum);
    /// The same after removals, without the bag button's name label.
    void SetBurnNum(bool isAdd, int typeNum);
    /// Stock capacity of filling k: the slot count of its box.
    int SlotCount(int k) const;

    // ---- pastry objects -----------------------------------------------------------
    /// Places a pooled pastry on a pan: first child of the pan, mirrored (-1, 1, 1),
    /// at position 0, shown.
    void UseObject(eng::Node* obj, eng::Node* pan);
    /// Parks a pastry that left its pan: under BurnManager, hidden. A pastry that is
    /// not (or no longer) in the stock goes back to the pool.
    void UseComplete(eng::Node* obj);
    /// Puts every parked pastry that is in no queue back into the pool.
    void RecycleParked();

    // ---- filling choice -------------------------------------------------------------
    /// Selects filling `num`; with `isPop`, outlines its entry in the filling bag.
    void SetMatNum(int num, bool isPop);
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
    SelectMatNumController* Selector() const;

    const std::array<std::string, BurnPicture::Count>& GetBurnIconArr() const { return burnIconArr; }
    const std::array<std::string, kFillingCount>& GetMatIconArr() const { return matIconArr; }
    const auto& burnTimeArr() const { return doneness.burnTimeArr; }
    const auto& burnPriceArr() const { return doneness.burnPriceArr; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Node* ParkedRoot() const { return parked_; }

private:
    void LoadPictures();
    bool InStock(const BurnController* b) const;

    mutable SelectMatNumController* selectMatNumCtrl = nullptr;
    eng::Node* parked_ = nullptr;
    eng::Node* poolRoot_ = nullptr;
};

}  // namespace bs
