#pragma once
// One pastry (붕어빵): made when batter is poured on a pan, it carries its filling
// and its progress towards doneness; taken off the pan it fixes its doneness state
// and selling price and joins the stock as a value. The node is pooled (PastryManager): every
// time it is shown again it starts fresh.

#include "grill/doneness.h"
#include "platform/component.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace bs {

class PastryManager;
class PanController;

class PastryController : public eng::Component {
public:
    using Type = FillingType;
    using State = Doneness;

    /// The pastry itself and its picture (this node).
    eng::Node* pastry = nullptr;
    eng::Image* pastryImage = nullptr;
    /// The filling shown on the open pastry (the pastry's first child).
    eng::Node* materials = nullptr;
    eng::Image* materialsImage = nullptr;

    /// The timer has finished (taken off or cleared).
    bool isEnd = false;
    Type fillingType = Type::NONE;
    /// Fixed when taken off.
    State pastryState = State::NONE;
    /// Selling price, a whole number; fixed when taken off.
    float price = 0;
    /// Filling index k (fillingType - 1).
    int typeNum = 0;
    /// The stock owner, taken when the pastry is created.
    PastryManager* pastryMgr = nullptr;

    /// Which of PastryManager::pastryIconArr the pastry shows (PastryPicture::...).
    int pastryPicture = PastryPicture::Raw;

    /// Called by the pan right after it takes the pastry: finds its parts and the
    /// tutorial; progress 0, timer not ended.
    void SetPastryInit();
    void SetPastryActive(bool active);
    void SetFillingActive(bool active);
    /// The filling picture of filling `typeNum`.
    void SetFillingSprite();
    /// Shows pastry picture `index` of pastryIconArr. True when the picture changed.
    bool SetPastryPicture(int index);

    /// The progress timer: one step per frame while the pastry is on the pan,
    /// standing still while the game clock is paused, until isEnd.
    eng::Task PastryTimer();
    /// Starts PastryTimer (the pan calls it once the pastry has been turned).
    void StartPastryTimer();
    bool IsTimerRunning() const;
    /// One frame of the timer (what PastryTimer does each frame).
    void PastryTimerStep(float dt);

    /// Takes the pastry off: fixes state and price, hands it to the stock.
    void PastryEnd();
    /// Price of the pastry for a state, from the filling's level and record.
    void SetPrice(State state);

    /// The pan the pastry sits on (nullptr when parked or pooled).
    PanController* Pan() const;
    /// How far it has cooked: its pan's progress (0 off a pan).
    float Progress() const;

    void Awake() override;
    void OnEnable() override;

private:
    int timerSeq_ = 0;
};

}  // namespace bs
