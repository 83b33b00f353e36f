#include "skills/skill_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "skills/trade_box.h"

namespace bs {

namespace {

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
        const int gems = points < 1 ? 0 : record.hardCorePower + record.hardCorePowerAdd * (points - 1);
        Replace(text, "B", std::to_string(gems));
    }
    // The power as the number it is: 3, 0.25, 16.5.
    Replace(text, "N", fmt::format("{}", skill::Power(record, points)));
    return text;
}

void SkillController::Init() {
    eng::Node* row = GetNode();
    index = row->SiblingIndex();
    nameText = LabelAt(row, "NameText");
    strText = LabelAt(row, "StrText");
    powerText = LabelAt(row, "PowerText");
    if (eng::Node* icon = row->Find("Icon")) iconImage = icon->GetComponent<eng::Image>();
    pointGroup.fill(nullptr);
    if (eng::Node* group = row->Find("PointGroup"))
        for (int i = 0; i < kMaxPoints && i < group->ChildCount(); ++i) pointGroup[static_cast<size_t>(i)] = group->GetChild(i);
}

void SkillController::SetPointImage() {
    for (int i = 0; i < kMaxPoints; ++i) {
        eng::Node* mark = pointGroup[static_cast<size_t>(i)];
        if (mark && mark->ChildCount() > 0) Show(mark->GetChild(0), i < getPoints);
    }
    if (iconImage) iconImage->SetSprite(IconSprite(index, getPoints > 0));
}

void SkillController::ResetPointImage() {
    for (eng::Node* mark : pointGroup)
        if (mark && mark->ChildCount() > 0) Show(mark->GetChild(0), false);
    if (iconImage) iconImage->SetSprite(IconSprite(index, false));
}

void SkillController::SetSkillText(SkillManager* mgr) {
    if (!mgr || index < 0 || index >= SkillManager::kSkillCount) return;
    const Skill& record = mgr->skillDataArr[static_cast<size_t>(index)];
    if (nameText) nameText->SetText(record.name_ko);
    if (strText) strText->SetText(record.skillStr_ko);
    if (powerText) powerText->SetText(PowerText(record, index, getPoints));
}

void SkillController::UpBtnDown(SkillManager* mgr) {
    if (!mgr || index < 0 || mgr->GetSP() <= 0 || getPoints >= kMaxPoints) return;
    Sfx("UIButton");
    ++getPoints;
    mgr->skillData.getSPArr[static_cast<size_t>(index)] = getPoints;
    mgr->SetSP(-1);
    SetPointImage();
    SetSkillText(mgr);
}

void SkillController::DownBtnDown(SkillManager* mgr) {
    if (!mgr || index < 0 || getPoints <= 0) return;
    // A point that does not fit in the pool would be lost: it stays in the skill.
    if (!mgr->PoolHasRoomFor(1)) return;
    Sfx("UIButton");
    --getPoints;
    mgr->skillData.getSPArr[static_cast<size_t>(index)] = getPoints;
    mgr->SetSP(1);
    SetPointImage();
    SetSkillText(mgr);
}

void SkillController::ResetBtnDown(SkillManager* mgr) {
    if (!mgr || index < 0 || getPoints <= 0) return;
    if (!mgr->PoolHasRoomFor(getPoints)) return;
    Sfx("UIButton");
    const int back = getPoints;
    getPoints = 0;
    mgr->skillData.getSPArr[static_cast<size_t>(index)] = 0;
    mgr->SetSP(back);
    ResetPointImage();
    SetSkillText(mgr);
}

// ---- the manager ------------------------------------------------------------------------------

void SkillManager::Awake() {
    Links::Install<SkillPort>(*this);
    Links::Install(Screen::Skills, skillScreen_);
    if (!tradeBoxMgr) tradeBoxMgr = GetNode()->GetComponent<TradeBoxManager>();
    if (tradeBoxMgr) tradeBoxMgr->skillMgr = this;
    ReadRecords();
    for (SkillController* row : skillCtrlArr)
        if (row) row->Init();
    LoadRecord();
    RefreshRows();
    if (tradeBoxMgr) tradeBoxMgr->SetTradeBoxesInit();
    // Shows the pool and writes the file, so it exists from the first start.
    SetSP(0);
}

void SkillManager::OnDestroy() {
    Links::Remove<SkillPort>(*this);
    Links::Remove(Screen::Skills, skillScreen_);
}

void SkillManager::ReadRecords() {
    if (DataBaseManager::IsLoaded()) skillDataArr = DataBaseManager::Skills();
}

void SkillManager::LoadRecord() {
    if (SaveLoadManager::HasKey(PrefKey::GetSP)) {
        skillData = SaveLoadManager::LoadSPDataToJson();
        // A hand-edited file is brought back into the game's own ranges.
        skillData.sp = std::clamp(skillData.sp, 0, kPoolMax);
        for (int& p : skillData.getSPArr) p = std::clamp(p, 0, SkillController::kMaxPoints);
    } else {
        skillData = SkillData{};
        SaveLoadManager::SetFirstRunKey(PrefKey::GetSP);
    }
    if (tradeBoxMgr) {
        const int bought[3] = {skillData.mileSp, skillData.goldSp, skillData.gemSP};
        for (int b = 0; b < 3; ++b)
            if (TradeBoxController* box = tradeBoxMgr->tradeBoxCtrlArr[static_cast<size_t>(b)]) box->sp = bought[b];
    }
    for (int k = 0; k < kSkillCount; ++k)
        if (SkillController* row = skillCtrlArr[static_cast<size_t>(k)])
            row->SetGetPoints(skillData.getSPArr[static_cast<size_t>(k)]);
}

void SkillManager::RefreshRows() {
    for (SkillController* row : skillCtrlArr) {
        if (!row) continue;
        row->SetPointImage();
        row->SetSkillText(this);
    }
}

void SkillManager::ShowPool() {
    const std::string text = "SP " + std::to_string(skillData.sp);
    if (skillPointText) skillPointText->SetText(text);
    if (spPopUpPointText) spPopUpPointText->SetText(fmt::format("보유 SP {} / {}", skillData.sp, kPoolMax));
}

void SkillManager::SetSP(int sp) {
    skillData.sp = std::clamp(skillData.sp + sp, 0, kPoolMax);
    ShowPool();
    SaveLoadManager::SaveSPDataToJson(skillData);
}

bool SkillManager::PoolHasRoomFor(int sp) const {
    if (skillData.sp + sp <= kPoolMax) return true;
    if (shell) shell->ShowNotice(kPoolFullText);
    return false;
}

void SkillManager::AllSpResetBtnDown() {
    int sum = 0;
    for (SkillController* row : skillCtrlArr)
        if (row) sum += row->getPoints;
    if (sum == 0 || !PoolHasRoomFor(sum)) return;
    Sfx("UIButton");
    for (int k = 0; k < kSkillCount; ++k) {
        SkillController* row = skillCtrlArr[static_cast<size_t>(k)];
        if (!row) continue;
        row->SetGetPoints(0);
        skillData.getSPArr[static_cast<size_t>(k)] = 0;
        row->ResetPointImage();
        row->SetSkillText(this);
    }
    SetSP(sum);
}

void SkillManager::SetSpDataCloud() {
    if (tradeBoxMgr) {
        const int bought[3] = {skillData.mileSp, skillData.goldSp, skillData.gemSP};
        for (int b = 0; b < 3; ++b)
            if (TradeBoxController* box = tradeBoxMgr->tradeBoxCtrlArr[static_cast<size_t>(b)]) {
                box->sp = box->spCur = bought[b];
                box->SetBoxText();
            }
    }
    for (int k = 0; k < kSkillCount; ++k)
        if (SkillController* row = skillCtrlArr[static_cast<size_t>(k)])
            row->SetGetPoints(std::clamp(skillData.getSPArr[static_cast<size_t>(k)], 0, SkillController::kMaxPoints));
    RefreshRows();
    ShowPool();
}

int SkillManager::Points(int k) const {
    if (k < 0 || k >= kSkillCount) return 0;
    if (const SkillController* row = skillCtrlArr[static_cast<size_t>(k)]) return row->getPoints;
    return skillData.getSPArr[static_cast<size_t>(k)];
}

const Skill& SkillManager::Record(int k) const {
    if (k < 0 || k >= kSkillCount) return SkillPort::Record(k);
    return skillDataArr[static_cast<size_t>(k)];
}

// ---- the skill screen ---------------------------------------------------------------------------

void SkillManager::OpenSkillPopUp() {
    if (!skillPopUp || skillPopUp->ActiveSelf()) return;
    Show(skillPopUp, true);
    if (shell) shell->SetBackGround2(true);
    Sfx("UIButton");
}

void SkillManager::CloseSkillPopUp() {
    if (!skillPopUp || !skillPopUp->ActiveSelf()) return;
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
