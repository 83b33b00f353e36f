/*
 * Keeps the finished pastries, the filling choice, the pictures and the pastry objects in step
 * around one shared stall. Awake loads the tables, puts the saved fillings into the stall and
 * readies the pool's node; Start then lists the pictures and fills the pool, which needs that
 * node. In play, UseObject puts a pooled object on a pan, StockPastry copies its type, doneness
 * and price into the stall's stock, and UseComplete returns the object. The filling methods work
 * on the stall's fillings, and the day's count choice can take the place of ownership.
 */
#include "grill/pastry_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/save_load_manager.h"
#include "grill/pastry_box_controller.h"
#include "grill/pastry_controller.h"
#include "grill/filling_bag_controller.h"
#include "core/links/links.h"
#include "grill/grill_screen.h"
#include "grill/quick_filling_button.h"
#include "grill/material_select_button.h"
#include "grill/pan_controller.h"
#include "grill/select_filling_num_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"

namespace bs {

namespace {

// Where the pictures are when the folders cannot be listed (no resources service).
constexpr const char* kPastryIcons[PastryPicture::Count] = {
    "Sprite/Burn/BurnIcon/0_raw.svg",     "Sprite/Burn/BurnIcon/1_underA.svg", "Sprite/Burn/BurnIcon/2_underB.svg",
    "Sprite/Burn/BurnIcon/3_good.svg",    "Sprite/Burn/BurnIcon/4_perfect.svg", "Sprite/Burn/BurnIcon/5_burntB.svg",
    "Sprite/Burn/BurnIcon/6_burntA.svg"};
// The position is the filling index. LoadPictures builds two paths from each name: entry 4 gives
// Sprite/Burn/BurnMaterial/04_cheese.svg and Sprite/Burn/BurnSmallIcon/04_cheese.svg.
constexpr const char* kFillingFiles[kFillingCount] = {"00_redbean", "01_vegetable", "02_puff",     "03_swpotato",
                                                      "04_cheese",  "05_choco",     "06_firechick", "07_pizza",
                                                      "08_greentea", "09_mintchoco", "10_icecream", "11_berrypuff"};

// Falls back slot by slot: if the folder lists 5 files for 12 slots, slots 0 to 4 take the listed
// files and 5 to 11 the built-in paths. Files are matched by position, so the listing order must
// be the index order; extra files are ignored.
template <size_t N>
void FillFromFolder(std::array<std::string, N>& out, const char* folder, const std::array<std::string, N>& fallback) {
    std::vector<std::string> listed;
    if (eng::Resources* res = eng::GetServices().resources) listed = res->ListSprites(folder);
    for (size_t i = 0; i < N; ++i) out[i] = i < listed.size() ? listed[i] : fallback[i];
}

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------

PastryManager::PastryManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

void PastryManager::Awake() {
    if (!DataBaseManager::IsLoaded()) DataBaseManager::Load();
    // If the load failed, the table, windows and prices keep their defaults; the saved fillings
    // are read either way.
    if (DataBaseManager::IsLoaded()) {
        fillingTable = DataBaseManager::Fillings();
        const GameValues& v = DataBaseManager::Values();
        doneness.pastryTimeArr = v.PastryTime;
        doneness.pastryPriceArr = v.PastryPrice;
    }
    const FillingData saved = SaveLoadManager::LoadFillingDataAtStart();
    stall_->fillings.Load(saved.fillingArr, saved.fillingLvArr);

    eng::Node* n = GetNode();
    // An empty node where pastries once waited while stocked; the scene's layout
    // keeps it until the tree is next reshaped.
    if (!n->Find("Parked")) n->AddChild("Parked");
    poolRoot_ = n->Find("BurnPool");
    if (!poolRoot_) poolRoot_ = n->AddChild("BurnPool");
    // Kept hidden: pooled pastries wake only when a pan takes them.
    poolRoot_->SetActive(false);
}

void PastryManager::Start() {
    if (StockBagController* bag = stockBag) bag->SetBagInit();
    LoadPictures();
    if (!pastryPref) pastryPref = BuildPastryPrefab;
    int boxes = 0, slots = kDefaultSlots;
    if (StockBagController* bag = stockBag) {
        // The boxes must exist before they are counted, since their number and the first box's
        // slots size the pool.
        if (bag->burnboxList.empty()) bag->SetPastryBox();
        boxes = static_cast<int>(bag->burnboxList.size());
        if (!bag->burnboxList.empty() && bag->burnboxList.front()) slots = bag->burnboxList.front()->SlotCount();
    }
    if (boxes == 0) boxes = kFillingCount;
    // One object for each slot: 12 boxes of 30 slots make 360. The figure need not be exact,
    // because the pool builds another object when it runs out.
    pastryPool.InitPool(pastryPref, boxes * slots, poolRoot_);
}

void PastryManager::LoadPictures() {
    std::array<std::string, PastryPicture::Count> icons;
    std::array<std::string, kFillingCount> fillings, smalls;
    for (int i = 0; i < PastryPicture::Count; ++i) icons[i] = kPastryIcons[i];
    for (int i = 0; i < kFillingCount; ++i) {
        fillings[i] = std::string("Sprite/Burn/BurnMaterial/") + kFillingFiles[i] + ".svg";
        smalls[i] = std::string("Sprite/Burn/BurnSmallIcon/") + kFillingFiles[i] + ".svg";
    }
    FillFromFolder(pastryIconArr, "Sprite/Burn/BurnIcon", icons);
    FillFromFolder(fillingIconArr, "Sprite/Burn/BurnMaterial", fillings);
    FillFromFolder(pastryFillingIconArr, "Sprite/Burn/BurnSmallIcon", smalls);
}

// ---- stock ---------------------------------------------------------------------------------

int PastryManager::SlotCount(int k) const {
    if (StockBagController* bag = stockBag)
        if (PastryBoxController* box = bag->Box(k)) return box->SlotCount();
    return kDefaultSlots;
}

bool PastryManager::IsStockFull(int k) const {
    if (k < 0 || k >= kFillingCount) return false;
    // The smaller limit wins: with 30 slots and a capacity of 20, the queue is full at 20.
    return stall_->stock.Count(k) >= std::min(SlotCount(k), stall_->stock.Capacity());
}

void PastryManager::StockPastry(const PastryController& pastry) {
    const int k = pastry.typeNum;
    if (k < 0 || k >= kFillingCount) return;
    model::Stock& stock = stall_->stock;
    const int capacity = std::min(SlotCount(k), stock.Capacity());
    const int size = stock.Count(k);
    if (size >= capacity) {
        // Full: the pastry is lost, its filling already paid for. The player hears
        // why once a day; the box and the pans show it the rest of the time.
        if (lossNotice && lossNoticeDay_ != stall_->calendar.Today()) {
            // Noting the day first keeps later losses of the same day silent.
            lossNoticeDay_ = stall_->calendar.Today();
            lossNotice->SetActive(true);
            eng::Node* notice = lossNotice;
            // The callback holds the node itself, so it hides the one that was shown even if
            // lossNotice is changed meanwhile.
            Invoke("HideLossNotice", kLossNoticeSeconds, [notice] { notice->SetActive(false); });
        }
        return;
    }
    const model::Pastry stocked{k, static_cast<int>(pastry.pastryState), pastry.price};
    if (std::optional<float> p6 = Links::Treasures().Power(6)) {
        // The extra pastry needs two free places, counted before either is added: with a capacity
        // of 30, a size of 28 can double to 30, while 29 takes just the one.
        if (GameManager::Choose({100.f - *p6, *p6}) == 1 && size <= capacity - 2) {
            stock.Add(stocked);  // the same pastry once more: sold and paid twice
            if (PanController* pan = pastry.Pan()) pan->ShowBonusLabel("+ 미니 붕어빵 팬");
        }
    }
    stock.Add(stocked);
    if (StockBagController* bag = stockBag) bag->ShowStocked(k, pastry.pastryState);
}

// ---- pastry objects ---------------------------------------------------------------------------

void PastryManager::UseObject(eng::Node* obj, eng::Node* pan) {
    if (!obj || !pan) return;
    obj->SetParent(pan);
    obj->SetAsFirstSibling();  // under the pan's mosaic overlay
    obj->localScale = {-1, 1, 1};
    obj->SetLocalPosition({0, 0});
    // Shown last, so the object appears already placed and mirrored.
    obj->SetActive(true);
}

void PastryManager::UseComplete(eng::Node* obj) {
    if (!obj) return;
    obj->SetActive(false);
    pastryPool.PushObject(obj);
}

// ---- filling choice -----------------------------------------------------------------------------

void PastryManager::SetFillingNum(int num, bool isPop) {
    if (num < 0 || num >= kFillingCount) return;
    stall_->fillings.Choose(num);
    // Without isPop the choice changes but the outlines stay. With it, every entry is told yes or
    // no, which also clears the previous outline.
    if (!isPop) return;
    if (FillingBagController* fb = fillingBag)
        for (size_t i = 0; i < fb->entries.size(); ++i)
            if (fb->entries[i]) fb->entries[i]->SetOutLine(static_cast<int>(i) == num);
}

bool PastryManager::IsCountChoiceInForce() const {
    const SelectFillingNumController* sel = Selector();
    return sel && sel->GetIsSelectActive() && !stall_->clock.Hard();
}

void PastryManager::RefreshOfferedFillings() {
    for (QuickFillingButton* b : quickButtons_)
        if (b->IsInit) b->RefreshIcon();
}

bool PastryManager::IsOffered(int i) const {
    if (i < 0 || i >= kFillingCount) return false;
    // The step is a count and i an index: step 3 offers fillings 0, 1 and 2, whether or not they
    // are owned.
    if (IsCountChoiceInForce()) return Selector()->GetStep() >= i + 1;
    return stall_->fillings.Owned(i);
}

// Gathers the same two arrays that Awake passes to Load, so a saved record restores both ownership
// and levels.
FillingData PastryManager::FillingRecord() const {
    FillingData d;
    d.fillingArr = stall_->fillings.OwnedArr();
    d.fillingLvArr = stall_->fillings.Levels();
    return d;
}

}  // namespace bs
