#pragma once
// One pastry (붕어빵): made when batter is poured on a pan, it carries its filling
// and its progress towards doneness; taken off the pan it fixes its doneness state
// and selling price and joins the stock as a value. The node is pooled (BurnManager): every
// time it is shown again it starts fresh.

#include "grill/doneness.h"
#include "platform/component.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace bs {

class BurnManager;
class PenController;

class BurnController : public eng::Component {
public:
    using Type = BurnType;
    using State = BurnState;

    /// The pastry itself and its picture (this node).
    eng::Node* burn = nullptr;
    eng::Image* burnImage = nullptr;
    /// The filling shown on the open pastry (the pastry's first child).
    eng::Node* materials = nullptr;
    eng::Image* materialsImage = nullptr;

    /// Doneness progress, in the units of the window table.
    float persent = 0;
    /// The timer has finished (taken off or cleared).
    bool isEnd = false;
    Type burnType = Type::NONE;
    /// Fixed when taken off.
    State burnState = State::NONE;
    /// Selling price, a whole number; fixed when taken off.
    float price = 0;
    /// Filling index k (burnType - 1).
    int typeNum = 0;
    /// The stock owner, taken when the pastry is created.
    BurnManager* burnMgr = nullptr;

    /// Which of BurnManager::burnIconArr the pastry shows (BurnPicture::...).
    int burnPicture = BurnPicture::Raw;

    /// Called by the pan right after it takes the pastry: finds its parts and the
    /// tutorial; progress 0, timer not ended.
    void SetBurnInit();
    void SetBurnActive(bool active);
    void SetMatActive(bool active);
    /// The filling picture of filling `typeNum`.
    void SetMatSprite();
    /// Shows pastry picture `index` of burnIconArr. True when the picture changed.
    bool SetBurnPicture(int index);

    /// The progress timer: one step per frame while the pastry is on the pan,
    /// standing still while the game clock is paused, until isEnd.
    eng::Task BurnTimer();
    /// Starts BurnTimer (the pan calls it once the pastry has been turned).
    void StartBurnTimer();
    bool IsTimerRunning() const;
    /// One frame of the timer (what BurnTimer does each frame).
    void BurnTimerStep(float dt);

    /// Takes the pastry off: fixes state and price, hands it to the stock.
    void BurnEnd();
    /// Price of the pastry for a state, from the filling's level and record.
    void SetPrice(State state);

    /// The pan the pastry sits on (nullptr when parked or pooled).
    PenController* Pan() const;

    void Awake() override;
    void OnEnable() override;

private:
    int timerSeq_ = 0;
};

}  // namespace bs
