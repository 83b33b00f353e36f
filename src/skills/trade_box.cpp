/*
 * Sells skill points in two stages. Plus and minus presses move a box's sp away from spCur and
 * keep a running price, and the confirmation then settles every box together or rolls them all
 * back. Node visibility doubles as state here: a shown row marks a box that takes part in the
 * payment, and the shown confirmation enables the minus button. SetTradeBoxesInit has to run
 * before any purchase, because with spMax still 0 a plus press does nothing.
 */
#include "skills/trade_box.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/label.h"
#include "skills/skill_manager.h"

namespace bs {

namespace {

eng::Label* LabelOf(eng::Node* root, const char* path) {
    eng::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<eng::Label>() : nullptr;
}

bool Shown(const eng::Node* n) { return n && n->ActiveSelf(); }

/// The player's balance in a box's currency.
int Balance(const GameManager* gm, TradeBoxController::Type type) {
    // With no game manager the balance reads 0, so a box with a positive price counts as unable to
    // pay.
    if (!gm) return 0;
    switch (type) {
        case TradeBoxController::Type::MILE: return gm->mileP();
        case TradeBoxController::Type::GOLD: return gm->goldP();
        case TradeBoxController::Type::GEM: return gm->gemP();
    }
    return 0;
}

// Spends by adding a negative amount. The balance is not checked here; JudYesBtnDown compares
// every taking part box with its balance before the first call.
void Pay(GameManager* gm, TradeBoxController::Type type, int price) {
    if (!gm) return;
    switch (type) {
        case TradeBoxController::Type::MILE: gm->AddMileage(-price); break;
        case TradeBoxController::Type::GOLD: gm->AddGold(-price); break;
        case TradeBoxController::Type::GEM: gm->AddGems(-price); break;
    }
}

}  // namespace

// ---- one box ----------------------------------------------------------------------------------

eng::Node* TradeBoxController::Group() const {
    switch (boxType) {
        case Type::MILE: return mileGroup;
        case Type::GOLD: return goldGroup;
        case Type::GEM: return gemGroup;
    }
    return nullptr;
}

void TradeBoxController::Init() {
    if (!priceText) priceText = LabelOf(GetNode(), "PriceText");
    if (!spText) spText = LabelOf(GetNode(), "SpText");
    // sp indexes the price table, so a count above the limit is cut: 12 points with spMax 10
    // become 10, and the label reads MAX.
    sp = std::clamp(sp, 0, spMax);
    spCur = sp;
    price = 0;
    SetBoxText();
}

// Entry sp of the table is the price of the next point, since entries 0 to sp - 1 are already
// taken. At sp == spMax there is no next entry, hence MAX. The table must hold at least spMax
// prices.
void TradeBoxController::SetBoxText() {
    if (priceText)
        priceText->SetText(sp < spMax ? UIManager::GetThousandCommaText(priceTableArr[static_cast<size_t>(sp)]) : "MAX");
    if (spText) spText->SetText("(" + std::to_string(sp) + " / " + std::to_string(spMax) + ")");
    if (group_priceText) group_priceText->SetText(UIManager::GetThousandCommaText(price));
    if (group_spText) group_spText->SetText("SP " + std::to_string(sp - spCur));
}

void TradeBoxController::AllCloseGroup() {
    Show(mileGroup, false);
    Show(goldGroup, false);
    Show(gemGroup, false);
}

void TradeBoxController::PlusBtnDown(TradeBoxManager* mgr) {
    if (sp >= spMax || sp < 0) return;
    Sfx("UIButton");
    if (mgr && !Shown(mgr->judgePopUp)) {
        Show(mgr->judgePopUp, true);
        Show(mgr->hintObj, false);
    }
    Show(Group(), true);
    // The price is added before sp moves on. With prices 100, 200, 300 and spCur 1, two presses
    // add 200 and 300: price is 500 and sp is 3.
    price += priceTableArr[static_cast<size_t>(sp)];
    ++sp;
    SetBoxText();
}

void TradeBoxController::ChaBtnDown(TradeBoxManager* mgr) {
    if (!mgr || !mgr->IsJudgeOpen()) return;
    if (spCur < sp) {
        Sfx("UIButton");
        // The reverse order of the plus press, so the same entry comes off: from sp 3, sp drops to
        // 2 and entry 2 is subtracted.
        --sp;
        price -= priceTableArr[static_cast<size_t>(sp)];
        SetBoxText();
    }
    // The box's own row must go first, because the next test closes the confirmation only when no
    // currency's row is left showing.
    if (Pending() == 0 && Shown(Group())) Show(Group(), false);
    if (Pending() == 0 && !Shown(mileGroup) && !Shown(goldGroup) && !Shown(gemGroup)) {
        Show(mgr->judgePopUp, false);
        Show(mgr->hintObj, true);
    }
}

// ---- the pop-up ---------------------------------------------------------------------------------

void TradeBoxManager::SetTradeBoxesInit() {
    const auto& tables = DataBaseManager::TradeBoxes();
    for (size_t b = 0; b < tradeBoxCtrlArr.size(); ++b) {
        TradeBoxController* box = tradeBoxCtrlArr[b];
        if (!box) continue;
        // Until the tables are loaded a box keeps the limit and prices it has, but is still
        // initialised. Tables and boxes are matched by index.
        if (DataBaseManager::IsLoaded()) {
            box->spMax = tables[b].spMax;
            box->priceTableArr = tables[b].priceTableArr;
        }
        box->Init();
    }
}

bool TradeBoxManager::IsJudgeOpen() const { return Shown(judgePopUp); }
bool TradeBoxManager::IsNoticeShown() const { return Shown(noticePop); }

void TradeBoxManager::SpBtnDown() {
    Show(spBack, true);
    Show(spPopUp, true);
    Sfx("UIButton");
}

void TradeBoxManager::SpExitBtnDown() {
    if (!Shown(spPopUp)) return;
    // Rolls the pending points back before hiding, so the pop-up does not reopen with an old
    // selection.
    if (IsJudgeOpen()) JudNoBtnDown();
    Show(spPopUp, false);
    Show(spBack, false);
    Show(noticePop, false);
    Sfx("UIButton");
}

void TradeBoxManager::CloseJudge() {
    Show(judgePopUp, false);
    Show(hintObj, true);
}

void TradeBoxManager::JudNoBtnDown() {
    CloseJudge();
    for (TradeBoxController* box : tradeBoxCtrlArr) {
        if (!box || box->Pending() == 0) continue;
        box->sp = box->spCur;
        box->price = 0;
        box->SetBoxText();
        box->AllCloseGroup();
    }
}

void TradeBoxManager::JudYesBtnDown(SkillManager* mgr) {
    // The notice lets clicks through to the Yes button, so presses are ignored while it shows.
    if (IsNoticeShown()) return;
    bool anyBox = false, allPay = true;
    int granted = 0;
    // This pass only reads. A refusal below therefore leaves the pending points and the
    // confirmation in place for the player to adjust.
    for (TradeBoxController* box : tradeBoxCtrlArr) {
        if (!box) continue;
        granted += box->Pending();
        if (!Shown(box->Group())) continue;
        anyBox = true;
        if (Balance(gameMgr, box->boxType) < box->price) allPay = false;
    }
    // Points beyond the pool's cap would be paid for and lost: nothing is bought.
    if (mgr && !mgr->Skills().RoomFor(granted)) {
        ShowMessage(SkillManager::kPoolFullText);
        return;
    }
    // All or nothing: one box that cannot pay blocks the others.
    if (!anyBox || !allPay) {
        ShowMessage(kShortText);
        return;
    }
    for (TradeBoxController* box : tradeBoxCtrlArr)
        if (box && Shown(box->Group())) Pay(gameMgr, box->boxType, box->price);

    Sfx("GetReward");
    ShowMessage("SP " + std::to_string(granted) + " 을 획득했습니다.");
    CloseJudge();
    // Collected before the last loop, which sets spCur to sp and so turns Pending() into 0.
    std::array<int, model::Skills::kBoxCount> bought{};
    for (size_t b = 0; b < tradeBoxCtrlArr.size(); ++b)
        if (TradeBoxController* box = tradeBoxCtrlArr[b]) bought[b] = box->Pending();
    if (mgr) mgr->Buy(bought);
    for (TradeBoxController* box : tradeBoxCtrlArr) {
        if (!box) continue;
        box->spCur = box->sp;
        box->AllCloseGroup();
        box->price = 0;
        box->SetBoxText();
    }
}

void TradeBoxManager::ShowMessage(const std::string& text) {
    // A timer still running would hide the new message early. Closing the pop-up hides the notice
    // but leaves its timer running, so this can happen on a quick reopening.
    if (messageSeq_) StopSequence(messageSeq_);
    messageSeq_ = StartSequence(Message(text));
}

// The text is taken by value because a coroutine keeps its parameters in its own frame, while a
// reference could outlive the caller's string.
eng::Task TradeBoxManager::Message(std::string text) {
    if (noticePop) {
        if (eng::Node* t = noticePop->GetChild(0))
            if (auto* label = t->GetComponent<eng::Label>()) label->SetText(text);
    }
    Show(noticePop, true);
    // Real seconds, as the game's own notice: it goes away whatever the game's time does.
    co_await eng::WaitRealSeconds(1.f);
    Show(noticePop, false);
    messageSeq_ = 0;
}

}  // namespace bs
