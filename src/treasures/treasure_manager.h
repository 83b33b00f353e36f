#pragma once
// The twelve treasures on screen: their static records, one live tile per
// treasure on the encyclopedia's treasure page and the detail pop-up. The
// collection itself (owned, level, pieces) is the stall's model::Treasures; this
// loads it from "treasureData.json", saves it after every change and is the
// TreasurePort, so every reader of a power (grill, guests, day) asks it through
// Links::Treasures(). The draws and the upgrades change the collection only
// through it.
//
// A new player owns nothing and nothing is loaded or saved until the first draw
// sets "FirstTreasure"; from then on the record is loaded at every start.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data_base_manager.h"
#include "core/links/treasures.h"
#include "core/save_records.h"
#include "model/stall.h"
#include "platform/component.h"

namespace eng {
class Image;
class Label;
class Node;
class Outline;
}  // namespace eng

namespace bs {

class UIManager;

class TreasureManager;
class PanManager;

/// One tile of the encyclopedia's treasure page; its place among the tiles is its
/// treasure index. It mirrors the collection: level, owned, at the maximum.
class TreasureController : public eng::Component {
public:
    /// The collection the tile belongs to (set with the scene).
    TreasureManager* treasureMgr = nullptr;
    int index = -1;
    int lv = 0;
    bool isActive = false;
    bool IsMax = false;
    // Copies of the static record.
    std::string name_ko;
    int gradeNum = 0;
    float power = 0;
    float powerAdd = 0;
    std::string powerStr;
    std::string treasureStr;
    const std::string N = "N";
    const std::string B = "B";

    eng::Image* image = nullptr;       ///< the tile's background
    eng::Label* nameText = nullptr;    ///< "NameText"
    eng::Image* treasureImg = nullptr; ///< "TreasureImg"
    eng::Node* locker = nullptr;       ///< "Lock"

    int lvP() const { return lv; }
    const std::string& name_koP() const { return name_ko; }
    float powerP() const { return power; }
    float powerAddP() const { return powerAdd; }
    bool isActiveP() const { return isActive; }
    void SetIsActive(bool on) { isActive = on; }

    /// Finds the tile's parts among its children.
    void Bind();
    /// Copies a static record into the tile.
    void SetTreasureInit(const Treasure& record);
    /// Raises the level by one and saves (nothing at the maximum).
    void RaiseLevel();
    /// Gives the tile the look of its ownership, when it does not have it yet.
    void SetTextOut();
    /// The tile was touched: an owned treasure opens its detail pop-up.
    void TileBtnDown();

    void Awake() override { Bind(); }
    void OnEnable() override { SetTextOut(); }
};

class TreasureManager : public eng::Component, public TreasurePort {
public:
    /// The collection lives in `stall`'s treasures (the main scene's, handed over by
    /// the build step); one made alone keeps a stall of its own.
    explicit TreasureManager(std::shared_ptr<model::Stall> stall = nullptr);

    /// The main screen's shell, handed over by the step that builds this:
    /// the pop-up's background and the filling row.
    UIManager* shell = nullptr;
    /// The pans the golden mould turns golden when it is drawn (set by the
    /// treasures' step).
    PanManager* panMgr = nullptr;
    static constexpr int treasureLvMax = model::Treasures::kMaxLevel;

    std::array<Treasure, DataBaseManager::kTreasureCount> treasureDataArr{};
    /// The tiles in treasure index order (set by the screen's step).
    std::vector<TreasureController*> treasureBox;
    /// The treasure pictures by index (the folder "Sprite/Treasure/Treasure" in name order).
    std::array<std::string, DataBaseManager::kTreasureCount> treasureSpriteArr{};

    // ---- the detail pop-up (tier 2) --------------------------------------------------------
    eng::Node* treasure_popUp = nullptr;
    eng::Image* pop_treasureImg = nullptr;
    eng::Image* pop_gradeFrame = nullptr;
    eng::Label* pop_nameText = nullptr;
    std::vector<eng::Outline*> nameCustomOutLine;
    eng::Label* pop_lvText = nullptr;
    eng::Image* pop_lvBar = nullptr;  ///< filled horizontally to lv / 120
    eng::Label* pop_powerText = nullptr;
    eng::Label* pop_treasureText = nullptr;
    /// The pop-up shows this treasure (-1 while closed).
    int popUpIndex = -1;

    // ---- the port: what every reader of a power asks ---------------------------------------
    int Level(int k) const override { return Collection().Level(k); }
    const Treasure& Record(int k) const override;

    // ---- the collection ----------------------------------------------------------------------
    /// The stall's treasures.
    model::Treasures& Collection() { return stall_->treasures; }
    const model::Treasures& Collection() const { return stall_->treasures; }
    /// The collection as "treasureData.json" keeps it.
    TreasureData Record() const;
    bool IsOwned(int k) const { return Collection().Owned(k); }
    bool IsMax(int k) const { return Collection().AtMax(k); }
    int Pieces(int k) const { return Collection().Pieces(k); }

    /// What a draw of treasure k did to the collection (a treasure at the top
    /// changes nothing here: the draw pays mileage).
    using Gain = model::Treasures::Gain;
    /// One drawn treasure owned and saved. The first treasure ever drawn sets
    /// "FirstTreasure"; the golden pan mould turns the pans golden at once.
    Gain Own(int k);
    /// One level up of treasure k for `pieces` of it, saved once; false (nothing
    /// changed) when not owned, at the maximum, or with too few pieces.
    bool RaiseLevel(int k, int pieces = 0);
    /// Shows the collection's levels and ownership on the tiles again.
    void ShowCollection();
    /// The treasure's picture.
    const std::string& SpriteOf(int k) const;
    /// Fills treasureSpriteArr from the pictures' folder (done once).
    void LoadSprites();
    /// The power text of treasure k at a level (its own level when 0).
    std::string PowerTextOf(int k, int level = 0) const;

    // ---- the detail pop-up ----------------------------------------------------------------
    void OpenTreasurePopUp(int k);
    void SetPopUpInit(int k);
    void CloseTreasurePopUp();

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<model::Stall> stall_;

    void SetTreasureData();
    void LoadCollection();
    void Save();
    TreasureController* Tile(int k) const;
    void SyncTile(int k);
};

}  // namespace bs
