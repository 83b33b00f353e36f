/*
 * Puts the treasure collection on screen and keeps its saved record in step with it. Awake fills
 * the static records, picture paths and tiles, then loads the saved collection and pushes it to
 * the tiles. Ownership, levels and pieces live in the shared stall; a tile holds a copy that is
 * out of date after a change until SyncTile refreshes it. Own and RaiseLevel therefore share one
 * path: change the collection, save it, sync the tile. The detail pop-up reads the static record
 * and the current level at the moment it is filled.
 */
#include "treasures/treasure_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "grill/pan_manager.h"
#include "platform/node.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "treasures/treasure_rules.h"

namespace bs {

namespace {

constexpr int kCount = DataBaseManager::kTreasureCount;
constexpr float kPopUpPictureScale = 1.3f;

// Where the pictures are when the folder cannot be listed (no resources service).
constexpr const char* kTreasureFiles[kCount] = {
    "00_luckypouch", "01_megaphone", "02_sealstamp", "03_touterflag", "04_stampcard", "05_hourglass",
    "06_minipan",    "07_protein",   "08_catbell",   "09_cushion",    "10_goldspatula", "11_goldenpan"};

// Guards array access by treasure index; the -1 of a closed pop-up or an unnumbered tile is
// rejected.
bool InRange(int k) { return k >= 0 && k < kCount; }

// Must not be white: SetTextOut tells the owned look from the unowned one by whether the
// background is white.
const eng::Color kUnowned = GameManager::hexToColor("2A2A2A");
// Light enough to read on the dark tile.
constexpr eng::Color kUnownedName = eng::Color::FromBytes(0xB9, 0xAF, 0xA6);

}  // namespace

// ---- a tile -----------------------------------------------------------------------------------

void TreasureController::Bind() {
    // Parts already set are kept. Both the tile's Awake and the manager's call this, in whichever
    // order, and the second call looks up just what is still missing. An absent image or label
    // leaves its pointer null, which SetTextOut checks for.
    eng::Node* n = GetNode();
    if (!image) image = n->GetComponent<eng::Image>();
    if (!nameText)
        if (eng::Node* t = n->Find("NameText")) nameText = t->GetComponent<eng::Label>();
    if (!treasureImg)
        if (eng::Node* t = n->Find("TreasureImg")) treasureImg = t->GetComponent<eng::Image>();
    if (!locker) locker = n->Find("Lock");
}

void TreasureController::SetTreasureInit(const Treasure& record) {
    name_ko = record.name_ko;
    gradeNum = record.gradeNum;
    power = record.powerNum;
    powerAdd = record.powerAddNum;
    powerStr = record.powerStr;
    treasureStr = record.treasureStr;
}

void TreasureController::RaiseLevel() {
    // Passes no piece count, so the manager's default of 0 applies and the level is raised for no
    // pieces.
    if (treasureMgr) treasureMgr->RaiseLevel(index);
}

void TreasureController::SetTextOut() {
    if (!image) return;
    // The background colour is the tile's memory of which look it has. Parts are changed when
    // ownership and colour disagree; an owned tile that is already white, or an unowned one that
    // is already dark, falls through both branches.
    const bool white = image->GetNode()->color == eng::Color::White();
    if (isActive && !white) {
        image->GetNode()->color = eng::Color::White();
        if (nameText) {
            nameText->SetText(treasure::TileName(name_ko));
            nameText->GetNode()->color = ui::kInk;
        }
        if (treasureImg) treasureImg->GetNode()->color = eng::Color::White();
        Show(locker, false);
    } else if (!isActive && white) {
        image->GetNode()->color = kUnowned;
        if (nameText) {
            nameText->SetText("???");
            nameText->GetNode()->color = kUnownedName;
        }
        if (treasureImg) treasureImg->GetNode()->color = eng::Color::Black();
        Show(locker, true);
    }
}

void TreasureController::TileBtnDown() {
    if (!isActive || !treasureMgr) return;
    treasureMgr->OpenTreasurePopUp(index);
}

// ---- the manager: lifecycle -------------------------------------------------------------------

TreasureManager::TreasureManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

void TreasureManager::Awake() {
    Links::Install<TreasurePort>(*this);
    // The records have to be in treasureDataArr before the loop below copies them into the tiles,
    // because the tiles keep copies and do not look at the array again.
    SetTreasureData();
    LoadSprites();
    for (size_t i = 0; i < treasureBox.size(); ++i) {
        TreasureController* tile = treasureBox[i];
        if (!tile) continue;
        // A tile's place in treasureBox becomes its treasure index, so the vector must be filled
        // in treasure order. A null entry is skipped but still uses up its number.
        tile->index = static_cast<int>(i);
        tile->Bind();
        if (InRange(tile->index)) tile->SetTreasureInit(treasureDataArr[i]);
    }
    // Comes after the tiles are numbered and bound, because it ends in SyncTile, which may repaint
    // a tile through the parts that Bind found.
    LoadCollection();
}

void TreasureManager::LoadSprites() {
    // The first entry stands for the whole array. BuildTreasures and Awake both call this;
    // whichever comes first does the work and the other returns here.
    if (!treasureSpriteArr[0].empty()) return;
    std::vector<std::string> listed;
    if (eng::Resources* res = eng::GetServices().resources) listed = res->ListSprites("Sprite/Treasure/Treasure");
    // The source is chosen for each treasure separately. A listing of 10 pictures supplies
    // treasures 0 to 9, while 10 and 11 take their paths from the table. The order of the listing
    // decides which picture belongs to which index.
    for (int k = 0; k < kCount; ++k)
        treasureSpriteArr[k] = static_cast<size_t>(k) < listed.size()
                                   ? listed[static_cast<size_t>(k)]
                                   : std::string("Sprite/Treasure/Treasure/") + kTreasureFiles[k] + ".svg";
}

void TreasureManager::OnDestroy() {
    Links::Remove<TreasurePort>(*this);
}

void TreasureManager::SetTreasureData() {
    if (!DataBaseManager::IsLoaded()) DataBaseManager::Load();
    // Asked again because loading can fail; treasureDataArr then keeps its default records.
    if (DataBaseManager::IsLoaded()) treasureDataArr = DataBaseManager::Treasures();
}

void TreasureManager::LoadCollection() {
    // A record at odds with itself (edited outside the game) is read by the
    // collection as the nearest one that can exist. (Levels outside 0 to 120 make
    // the record unreadable to the save layer.)
    TreasureData saved;
    // Without the key the record stays as constructed and is loaded all the same, so both kinds of
    // start go through the same steps.
    if (SaveLoadManager::HasKey(PrefKey::FirstTreasure)) saved = SaveLoadManager::LoadDataTreasureToJson();
    Collection().Load(saved.getArr, saved.lvArr, saved.piecesArr);
    ShowCollection();
}

TreasureData TreasureManager::Record() const {
    TreasureData d;
    d.getArr = Collection().OwnedArr();
    d.lvArr = Collection().Levels();
    d.piecesArr = Collection().PiecesArr();
    return d;
}

void TreasureManager::Save() {
    SaveLoadManager::SaveTreasureDataToJson(Record());
}

TreasureController* TreasureManager::Tile(int k) const {
    // Checked against the vector's own size and not kCount, because the vector is empty when the
    // treasure page was not built.
    if (k < 0 || static_cast<size_t>(k) >= treasureBox.size()) return nullptr;
    return treasureBox[static_cast<size_t>(k)];
}

void TreasureManager::SyncTile(int k) {
    TreasureController* tile = Tile(k);
    if (!tile) return;
    // These fields change even while the tile is hidden; its colours and name then follow from
    // OnEnable when it is next shown.
    tile->isActive = IsOwned(k);
    tile->lv = Level(k);
    tile->IsMax = tile->lv >= treasureLvMax;
    // A tile shown on screen takes its new look at once.
    if (tile->GetNode()->ActiveInHierarchy()) tile->SetTextOut();
}

void TreasureManager::ShowCollection() {
    for (int k = 0; k < kCount; ++k) SyncTile(k);
}

// ---- the port ------------------------------------------------------------------------------------

const Treasure& TreasureManager::Record(int k) const {
    // An index out of range is answered by the port's base version. A valid one gives a reference
    // into treasureDataArr, not a copy.
    if (!InRange(k)) return TreasurePort::Record(k);
    return treasureDataArr[static_cast<size_t>(k)];
}

const std::string& TreasureManager::SpriteOf(int k) const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string none;
    return InRange(k) ? treasureSpriteArr[static_cast<size_t>(k)] : none;
}

std::string TreasureManager::PowerTextOf(int k, int level) const {
    if (!InRange(k)) return "";
    // A level of 0 or less stands for the treasure's current level, but at least 1: an unowned
    // treasure at level 0 gets max(0, 1) and so the text of level 1.
    return treasure::PowerText(Record(k), k, level > 0 ? level : std::max(Level(k), 1));
}

// ---- changes ---------------------------------------------------------------------------------------

TreasureManager::Gain TreasureManager::Own(int k) {
    // Read before the draw is applied; afterwards a first draw of the mould could not be told from
    // a repeat.
    const bool owned = IsOwned(k);
    const Gain gain = Collection().Own(k);
    // The mould turns the pans golden the moment it is drawn, not at the next start.
    if (!owned && k == treasure::kGoldenPan && panMgr) panMgr->TurnGolden();
    // At the top the collection did not change, so there is nothing to save or repaint.
    if (gain == Gain::Max) return gain;
    Save();
    // Set after Save, so that once the key exists there is already a record for LoadCollection to
    // read.
    if (gain == Gain::New && !SaveLoadManager::HasKey(PrefKey::FirstTreasure))
        SaveLoadManager::SetFirstRunKey(PrefKey::FirstTreasure);
    SyncTile(k);
    return gain;
}

bool TreasureManager::RaiseLevel(int k, int pieces) {
    if (!Collection().RaiseLevel(k, pieces)) return false;
    Save();
    SyncTile(k);
    return true;
}

// ---- the detail pop-up --------------------------------------------------------------------------

void TreasureManager::OpenTreasurePopUp(int k) {
    if (!IsOwned(k) || !treasure_popUp) return;
    Show(treasure_popUp, true);
    if (shell) shell->SetBackGround2(true);
    Sfx("UIButton");
    SetPopUpInit(k);
}

void TreasureManager::SetPopUpInit(int k) {
    if (!InRange(k)) return;
    popUpIndex = k;
    const Treasure& r = Record(k);
    const int lv = Level(k);
    if (pop_treasureImg) {
        pop_treasureImg->SetSprite(SpriteOf(k));
        eng::Vec2 size{200, 200};
        // Follows the size of the tile's own picture: 150 x 150 there becomes 195 x 195 here.
        // Without a tile the 200 x 200 default gives 260 x 260.
        if (TreasureController* tile = Tile(k); tile && tile->treasureImg) size = tile->treasureImg->GetNode()->Size();
        pop_treasureImg->GetNode()->SetSize(size * kPopUpPictureScale);
    }
    // A grade outside 1 to 4 has no frame picture, and the frame keeps the one it had.
    if (pop_gradeFrame && r.gradeNum >= 1 && r.gradeNum <= 4)
        pop_gradeFrame->SetSprite("Sprite/Treasure/Grade/grade" + std::to_string(r.gradeNum) + ".svg");
    if (pop_nameText) pop_nameText->SetText(r.name_ko);
    std::string_view grade = treasure::GradeColor(r.gradeNum);
    // A grade without a colour clears the rims, so the colour of the treasure shown before does
    // not stay on.
    for (eng::Outline* o : nameCustomOutLine)
        if (o) o->effectColor = grade.empty() ? eng::Color::Clear() : GameManager::hexToColor(grade);
    if (pop_lvText) pop_lvText->SetText("Lv." + std::to_string(lv) + " / Lv." + std::to_string(treasureLvMax));
    // Converted to float before dividing, since an integer division would give 0 at every level
    // below the maximum. Level 60 of 120 fills 0.5 of the bar.
    if (pop_lvBar) pop_lvBar->fillAmount = static_cast<float>(lv) / static_cast<float>(treasureLvMax);
    if (pop_powerText) pop_powerText->SetText(PowerTextOf(k, lv));
    if (pop_treasureText) pop_treasureText->SetText(r.treasureStr);
}

void TreasureManager::CloseTreasurePopUp() {
    Show(treasure_popUp, false);
    popUpIndex = -1;
    if (shell) {
        shell->SetBackGround2(false);
        // The encyclopedia is still open over the grill.
        Show(shell->fillingCanvas, false);
    }
    Sfx("UIButton");
}

}  // namespace bs
