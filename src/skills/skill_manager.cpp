/*
 * Moves skill points between the stall's pool and its skills, and keeps labels, rows and the saved
 * record in step. A row button calls Spend or TakeBack on the manager, which asks the stall's
 * model first; only if that accepts are the pool shown and the record saved, after which the row
 * redraws itself. Rows hold no points of their own and read them through the manager given to
 * Init. Awake must link the trade boxes, read records, set up rows and load the save before
 * anything is drawn.
 */
#include "skills/skill_manager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "model/stall.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "skills/trade_box.h"

namespace bs {

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text
// isn't replaced again. `what` must not be empty: an empty match is found at every position and
// the loop would never end.
void Replace(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

eng::Label* LabelAt(eng::Node* root, const char* path) {
    eng::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<eng::Label>() : nullptr;
}

std::string IconSprite(int k, bool lit) { return fmt::format("Sprite/Skill/skill{}_{}.svg", k, lit ? "on" : "off"); }

}  // namespace

// ---- one row ------------------------------------------------------------------------------

std::string SkillController::PowerText(const Skill& record, int k, int points) {
    std::string text = record.skillPower_ko;
    if (k == SkillManager::kHardCoreSkill) {
        // The first point gives the base and each further one adds the step: with a base of 5 and
        // a step of 2, three points give 5 + 2 * 2 = 9. At 0 points the result is 0, not base
        // minus step.
        const int gems = points < 1 ? 0 : record.hardCorePower + record.hardCorePowerAdd * (points - 1);
        Replace(text, "B", std::to_string(gems));
    }
    // The power as the number it is: 3, 0.25, 16.5.
    Replace(text, "N", fmt::format("{}", skill::Power(record, points)));
    return text;
}

// Gives 0 until Init has set both owner and index, so a row can be asked early.
int SkillController::Points() const { return owner && index >= 0 ? owner->Skills().Points(index) : 0; }

void SkillController::Init(const SkillManager* mgr) {
    owner = mgr;
    eng::Node* row = GetNode();
    // This number picks the record and the skill that the buttons change, so reordering the rows
    // in the scene changes which skill each one controls.
    index = row->SiblingIndex();
    nameText = LabelAt(row, "NameText");
    strText = LabelAt(row, "StrText");
    powerText = LabelAt(row, "PowerText");
    if (eng::Node* icon = row->Find("Icon")) iconImage = icon->GetComponent<eng::Image>();
    // Cleared first so that a row with fewer marks than kMaxPoints leaves null entries, which
    // SetPointImage skips.
    pointGroup.fill(nullptr);
    if (eng::Node* group = row->Find("PointGroup"))
        for (int i = 0; i < kMaxPoints && i < group->ChildCount(); ++i) pointGroup[static_cast<size_t>(i)] = group->GetChild(i);
}

void SkillController::SetPointImage() {
    const int points = Points();
    for (int i = 0; i < kMaxPoints; ++i) {
        eng::Node* mark = pointGroup[static_cast<size_t>(i)];
        // With 3 points, marks 0, 1 and 2 show their first child and the rest hide it.
        if (mark && mark->ChildCount() > 0) Show(mark->GetChild(0), i < points);
    }
    if (iconImage) iconImage->SetSprite(IconSprite(index, points > 0));
}

void SkillController::SetSkillText(SkillManager* mgr) {
    if (!mgr || index < 0 || index >= SkillManager::kSkillCount) return;
    const Skill& record = mgr->skillDataArr[static_cast<size_t>(index)];
    if (nameText) nameText->SetText(record.name_ko);
    if (strText) strText->SetText(record.skillStr_ko);
    if (powerText) powerText->SetText(PowerText(record, index, Points()));
}

void SkillController::UpBtnDown(SkillManager* mgr) {
    // Spend is the last test because it does the move itself; when it refuses, there is no sound
    // and no redraw.
    if (!mgr || index < 0 || !mgr->Spend(index)) return;
    Sfx("UIButton");
    SetPointImage();
    SetSkillText(mgr);
}

void SkillController::DownBtnDown(SkillManager* mgr) {
    // A point that does not fit in the pool would be lost: it stays in the skill.
    if (!mgr || index < 0 || Points() <= 0 || !mgr->TakeBack(index, 1)) return;
    Sfx("UIButton");
    SetPointImage();
    SetSkillText(mgr);
}

void SkillController::ResetBtnDown(SkillManager* mgr) {
    // Points() is tested before TakeBack, so an empty skill never brings up the full-pool notice.
    // The count passed on is read before the move, and the points go back all together or not at
    // all.
    if (!mgr || index < 0 || Points() <= 0 || !mgr->TakeBack(index, Points())) return;
    Sfx("UIButton");
    SetPointImage();
    SetSkillText(mgr);
}

// ---- the manager ------------------------------------------------------------------------------

SkillManager::SkillManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

const model::Skills& SkillManager::Skills() const { return stall_->skills; }

int SkillManager::Pool() const { return stall_->skills.Pool(); }

SkillData SkillManager::Record() const {
    const model::Skills& s = stall_->skills;
    SkillData d;
    d.sp = s.Pool();
    d.mileSp = s.Bought(model::Skills::Box::Mileage);
    d.goldSp = s.Bought(model::Skills::Box::Gold);
    d.gemSP = s.Bought(model::Skills::Box::Gem);
    d.getSPArr = s.AllPoints();
    return d;
}

void SkillManager::Save() const { SaveLoadManager::SaveSPDataToJson(Record()); }

void SkillManager::Awake() {
    Links::Install<SkillPort>(*this);
    Links::Install(Screen::Skills, skillScreen_);
    if (!tradeBoxMgr) tradeBoxMgr = GetNode()->GetComponent<TradeBoxManager>();
    if (tradeBoxMgr) tradeBoxMgr->skillMgr = this;
    ReadRecords();
    // Init has to run before RefreshRows, since a row without its index and labels draws nothing
    // useful.
    for (SkillController* row : skillCtrlArr)
        if (row) row->Init(this);
    // Needs tradeBoxMgr already found, because the loaded sales are also copied into its boxes,
    // and must come before SetTradeBoxesInit.
    LoadRecord();
    RefreshRows();
    if (tradeBoxMgr) tradeBoxMgr->SetTradeBoxesInit();
    // Shows the pool and writes the file, so it exists from the first start.
    AddToPool(0);
}

void SkillManager::OnDestroy() {
    // Takes back both links made in Awake, so that neither keeps pointing at a destroyed manager.
    Links::Remove<SkillPort>(*this);
    Links::Remove(Screen::Skills, skillScreen_);
}

void SkillManager::ReadRecords() {
    // If the database isn't loaded, the records keep their default values.
    if (DataBaseManager::IsLoaded()) skillDataArr = DataBaseManager::Skills();
}

void SkillManager::LoadRecord() {
    SkillData saved;
    // Without the key, `saved` keeps its defaults and the key is set, so the next start reads the
    // file that Awake writes at its end.
    if (SaveLoadManager::HasKey(PrefKey::GetSP)) saved = SaveLoadManager::LoadSPDataToJson();
    else SaveLoadManager::SetFirstRunKey(PrefKey::GetSP);
    // Each box sells no more than its price table holds.
    std::array<int, model::Skills::kBoxCount> sizes;
    // Until the price tables are loaded, the largest int stands for no limit, so saved sales
    // aren't cut down to zero.
    sizes.fill(std::numeric_limits<int>::max());
    if (DataBaseManager::IsLoaded())
        for (size_t b = 0; b < sizes.size(); ++b) sizes[b] = DataBaseManager::TradeBoxes()[b].spMax;
    // A hand-edited file is brought back into the game's own ranges.
    stall_->skills.Load(saved.sp, saved.getSPArr, {saved.mileSp, saved.goldSp, saved.gemSP}, sizes);
    if (tradeBoxMgr)
        for (int b = 0; b < model::Skills::kBoxCount; ++b)
            if (TradeBoxController* box = tradeBoxMgr->tradeBoxCtrlArr[static_cast<size_t>(b)])
                box->sp = stall_->skills.Bought(static_cast<model::Skills::Box>(b));
}

void SkillManager::RefreshRows() {
    for (SkillController* row : skillCtrlArr) {
        if (!row) continue;
        row->SetPointImage();
        row->SetSkillText(this);
    }
}

void SkillManager::ShowPool() {
    const int pool = Pool();
    if (skillPointText) skillPointText->SetText("SP " + std::to_string(pool));
    if (spPopUpPointText) spPopUpPointText->SetText(fmt::format("보유 SP {} / {}", pool, kPoolMax));
}

void SkillManager::AddToPool(int sp) {
    stall_->skills.AddToPool(sp);
    ShowPool();
    Save();
}

// A refused spend returns before the labels and the file are touched.
bool SkillManager::Spend(int k) {
    if (!stall_->skills.Spend(k)) return false;
    ShowPool();
    Save();
    return true;
}

bool SkillManager::TakeBack(int k, int n) {
    // The room check comes first because it shows the notice. With 20 in the pool, taking back 6
    // would make 26, over the cap of 25, so the notice appears and the skill keeps its points.
    if (!PoolHasRoomFor(n) || !stall_->skills.TakeBack(k, n)) return false;
    ShowPool();
    Save();
    return true;
}

bool SkillManager::Buy(const std::array<int, model::Skills::kBoxCount>& n) {
    // Unlike TakeBack, a refusal here shows no notice; the caller learns of it only from the
    // returned false.
    if (!stall_->skills.Buy(n)) return false;
    ShowPool();
    Save();
    return true;
}

bool SkillManager::PoolHasRoomFor(int sp) const {
    if (stall_->skills.RoomFor(sp)) return true;
    // Asking has a visible effect when the answer is no, so call this only where the player should
    // be told.
    if (shell) shell->ShowNotice(kPoolFullText);
    return false;
}

void SkillManager::AllSpResetBtnDown() {
    int sum = 0;
    for (int p : stall_->skills.AllPoints()) sum += p;
    // The reset is all or nothing: skills at 10, 10 and 6 hold 26 points, which don't fit even in
    // an empty pool. A sum of 0 leaves early, without sound or save.
    if (sum == 0 || !PoolHasRoomFor(sum) || !stall_->skills.ResetAll()) return;
    Sfx("UIButton");
    RefreshRows();
    ShowPool();
    Save();
}

const Skill& SkillManager::Record(int k) const {
    // A number outside the five skills goes to the port's own base version instead of reading past
    // the array.
    if (k < 0 || k >= kSkillCount) return SkillPort::Record(k);
    return skillDataArr[static_cast<size_t>(k)];
}

// ---- the skill screen ---------------------------------------------------------------------------

void SkillManager::OpenSkillPopUp() {
    // An already open screen is left alone, so a second call neither repeats the sound nor sets
    // the background again.
    if (!skillPopUp || skillPopUp->ActiveSelf()) return;
    Show(skillPopUp, true);
    if (shell) shell->SetBackGround2(true);
    Sfx("UIButton");
}

void SkillManager::CloseSkillPopUp() {
    if (!skillPopUp || !skillPopUp->ActiveSelf()) return;
    // The trade boxes' exit runs while the skill screen is still active, before it is hidden.
    if (tradeBoxMgr) tradeBoxMgr->SpExitBtnDown();
    Show(skillPopUp, false);
    if (UIManager* ui = shell) {
        ui->SetBackGround2(false);
        // Over the association screen the filling row stays hidden.
        if (ui->AssociationOpen()) Show(ui->fillingCanvas, false);
    }
    Sfx("UIButton");
}

}  // namespace bs
