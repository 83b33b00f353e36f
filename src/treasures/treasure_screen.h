#pragma once
// The treasures' step of "GameScene": the collection (TreasureManager, the
// TreasurePort) with its tiles on the encyclopedia's treasure page and the detail
// pop-up, the draw screen with the box-opening show (DrawManager, the DrawPort
// and Screen::Draw), and the upgrade page of the association book.
//
//   DicCanvas/PopUpParent/DicPopUp/SafeArea/TreasureGroup
//       CountText, Grid/Tile0 .. Tile11/{TreasureImg, NameText, Lock}
//   PopUpCanvas/PopUpParent2/TreasurePopUp
//       TreasureBox/TreasureImg, NameText, LvText, LvBar/Fill, PowerText, TreasureText, ExitBtn
//   (the draw screen and the show: gamble_manager.h, movie_controller.h;
//    the upgrade page: treasure_upgrade.h)

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

void BuildTreasures(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
