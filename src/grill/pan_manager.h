#pragma once
// The set of twelve pans: their order (which decides each pan's heat class), the
// pan pictures, the heat rates from the game table, the swipe flag, and the
// end-of-day clear.

#include <array>
#include <string>
#include <vector>

#include "core/links/grill.h"
#include "model/pans.h"
#include "platform/component.h"
#include "platform/math.h"

namespace eng {
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

class PanController;
class PauseGame;
class StockBagController;
class FillingBagController;
class TakeOffTiming;

class PanManager : public eng::Component, public GrillPort {
public:
    /// The pans in order: the children of the node tagged "PenParent". A pan's
    /// index p (0 to 11) is its place here.
    std::vector<eng::Node*> panObjArr;
    /// Heat rates V0, V1, V2 (progress units per second), column "BurnValue".
    std::array<float, 3> panValueArr{1, 1, 1};
    /// 0 turned, 1 empty, 2 broken; 3, 4, 5 the same with the gold border.
    std::array<std::string, 6> panSpriteArr{
        "Sprite/Pen/0_turned.svg",      "Sprite/Pen/1_empty.svg",      "Sprite/Pen/2_broken.svg",
        "Sprite/Pen/3_turned_gold.svg", "Sprite/Pen/4_empty_gold.svg", "Sprite/Pen/5_broken_gold.svg"};
    /// The grill's border and its gold version (switched while treasure 11 is owned).
    eng::Image* panBorder = nullptr;
    std::string borderSprite = "Sprite/Main/grill_border.svg";
    std::string goldBorderSprite = "Sprite/Main/grill_border_gold.svg";
    /// A swipe is in progress (finger down after pouring or turning).
    bool IsTouch = false;

    /// The pause button's pause, found once at start.
    PauseGame* pauseGame = nullptr;
    /// The stock bag, closed by the grill port and blocking the mosaic while open.
    StockBagController* stockBag = nullptr;
    /// The filling bag, likewise.
    FillingBagController* fillingBag = nullptr;
    /// Counts each pan's take-offs and shows their markers (the grill's step).
    TakeOffTiming* takeOffTiming = nullptr;

    /// The twelve pans in the stall's model (the grill's step binds them); a grill made
    /// alone has its own.
    model::Pans& Model() { return *model_; }
    const model::Pans& Model() const { return *model_; }
    void Bind(model::Pans& pans) { model_ = &pans; }

    /// End of a business day: every pan holding a pastry is emptied (the pastry is lost).
    void SetPanClear();
    /// The pan controller of pan p (nullptr out of range).
    PanController* Pan(int p) const;
    /// Shows the plain or gold border and every empty pan's matching picture.
    void SetGoldLook(bool gold);
    /// The golden pan mould has just been obtained: the border turns gold at once and
    /// so does every pan's picture, whatever it holds: an unturned pan its empty (or
    /// broken) one, a turned pan its cooking one.
    void TurnGolden();

    // ---- what the shell reaches through the grill's port -----------------------------
    void CloseStockBag() override;
    void CloseFillingBag() override;
    void HideMosaics() override;
    /// A pop-up that keeps the mosaic hidden is open: the stock bag, the filling bag,
    /// the pause pop-up, or the lottery's pop-up or confirmation.
    bool IsMosaicBlocked() const;

    const std::array<std::string, 6>& GetPanSpriteArr() const { return panSpriteArr; }
    const std::array<float, 3>& GetPanValueArr() const { return panValueArr; }
    const std::vector<eng::Node*>& GetPanObjArr() const { return panObjArr; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<PanController*> pans_;
    model::Pans own_;
    model::Pans* model_ = &own_;
};

}  // namespace bs
