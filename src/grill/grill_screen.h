#pragma once
// The grill station's screens on "GameScene": the counter with the stock-bag and
// filling-bag buttons, the filling row, the twelve pans (three rows of four, index
// left to right, top to bottom), the stock bag and the filling bag, and the
// managers that drive them. Positions are measured from the top-left corner of the
// 1080 x 1920 reference, the way the art is drawn.

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace bs {

struct GameSceneRefs;
class StockBagController;
class FillingBagController;

/// Top-left corner of pan p, and its size. The grill is drawn at kGrillScale so its
/// three rows fit under the filling row on the 1080 x 1920 screen.
struct PanPlace {
    float x, y;
    static constexpr float kWidth = 240, kHeight = 290;  ///< as built, before the grill's scale
};
inline constexpr float kGrillScale = 0.9f;
/// Pan p's top-left corner inside the grill (unscaled grill units, y down).
PanPlace PanLocalPosition(int p);
/// Pan p's top-left corner on the canvas (y down from the top edge), as drawn.
PanPlace PanPosition(int p);
/// Pan p's centre on the canvas (y down from the top edge), as drawn.
PanPlace PanCenter(int p);

/// The whole grill step of "GameScene".
void BuildGrill(eng::Scene& scene, GameSceneRefs& refs);

/// One pastry object (the pool's template): the pastry picture with its filling as
/// first child, both hidden from the pointer so a touch goes to the pan.
eng::Node* BuildPastryPrefab(eng::Node* parent);

/// The stock bag pop-up "BagPopUp" (bag_screen.cpp).
void BuildStockBag(GameSceneRefs& refs, StockBagController& bag);
/// The filling bag pop-up "MatPopUp" (mat_bag_screen.cpp).
void BuildFillingBag(GameSceneRefs& refs, FillingBagController& bag);

}  // namespace bs
