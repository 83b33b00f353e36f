/*
 * Runs the upgrade page: a list of treasure boxes, a pop-up that sells one level, and a result
 * pop-up. Touching a box stores its index and piece target in the manager and enables the upgrade
 * button. That button opens the pop-up, where SetTreasureInit reads the level, prices and pieces,
 * and a toggle shows the price box of its currency. Yes pays for the shown price box, raises the
 * level through TreasureManager, plays the result and refills the pop-up for the next level. The
 * box in the list is redrawn on leaving the pop-up.
 */
#include "treasures/treasure_upgrade.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/toggle.h"
#include "treasures/treasure_manager.h"

namespace bs {

namespace {

/// The collection a box shows, through the pop-up that owns the boxes.
TreasureManager* Collection(const TreasureUpgradeManager* up) { return up ? up->treasureMgr : nullptr; }

// The heights between which the upgrade arrow bobs; the low one is also where it rests.
constexpr float kArrowLow = -5, kArrowHigh = 5;
constexpr float kPopUpPictureScale = 1.2f;

eng::Label* LabelAt(eng::Node* n, const char* path) {
    // A missing node, child or component all give null, and the boxes test for it before using a
    // part.
    eng::Node* c = n ? n->Find(path) : nullptr;
    return c ? c->GetComponent<eng::Label>() : nullptr;
}

eng::Image* ImageAt(eng::Node* n, const char* path) {
    eng::Node* c = n ? n->Find(path) : nullptr;
    return c ? c->GetComponent<eng::Image>() : nullptr;
}

}  // namespace

// ---- one box of the list -------------------------------------------------------------------

void TreasureUpBox::Init() {
    // Binding twice would add a second listener, and one touch would then select the box and at
    // once deselect it.
    if (bound_) return;
    bound_ = true;
    eng::Node* n = GetNode();
    // The place among the siblings is the treasure index, so the boxes must stand in treasure
    // order under their parent with no other node before them.
    index = n->SiblingIndex();
    boxBack = n->Find("Back");
    backBtn = boxBack ? boxBack->GetComponent<eng::Button>() : nullptr;
    boxLine = n->Find("Back/Line");
    treasureImg = ImageAt(n, "Treasure");
    treasureNameText = LabelAt(n, "NameText");
    line = n->Find("Line");
    lvBar = n->Find("LvBar");
    lvBarFill = ImageAt(n, "LvBar/Fill");
    lvText = LabelAt(n, "LvBar/LvText");
    upObj = n->FindDeep("upIcon");
    lockObj = n->Find("Lock");
    if (backBtn) backBtn->onClick.AddListener([this] { SelectBox(); });
}

// The visible line is itself the record of the selection; there is no separate flag to keep in
// step with it.
bool TreasureUpBox::boxLineP() const { return boxLine && boxLine->ActiveSelf(); }
void TreasureUpBox::SetBoxLine(bool on) { Show(boxLine, on); }
bool TreasureUpBox::Selectable() const { return backBtn && backBtn->Interactable(); }

void TreasureUpBox::SetBoxInit() {
    TreasureManager* tm = Collection(treasureUpMgr);
    if (!tm) return;
    if (treasureImg) treasureImg->SetSprite(tm->SpriteOf(index));
    if (treasureNameText) treasureNameText->SetText(tm->Record(index).name_ko);
    // An unowned box gets its picture and name but otherwise keeps the look it was built with;
    // TreasureBoxInit is the one that sets the locked look.
    if (tm->IsOwned(index)) {
        SetActiveBox();
        SetLvBar(tm->Level(index), TreasureManager::treasureLvMax);
    }
}

void TreasureUpBox::SetActiveBox() {
    if (treasureImg) treasureImg->GetNode()->color = eng::Color::White();
    if (treasureNameText) Show(treasureNameText->GetNode(), true);
    Show(line, true);
    Show(lockObj, false);
}

void TreasureUpBox::SetLvBar(int now, int max) {
    Show(lvBar, true);
    // A maximum of 0 or less gives an empty bar instead of a division by zero.
    if (lvBarFill) lvBarFill->fillAmount = max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.f;
    if (lvText) lvText->SetText("Lv." + std::to_string(now) + " / Lv." + std::to_string(max));
}

// Redraws the whole box from the collection, in either direction between locked and owned, and
// decides whether it can be touched. Called for a box after its treasure may have changed.
void TreasureUpBox::TreasureBoxInit() {
    TreasureManager* tm = Collection(treasureUpMgr);
    if (!tm) return;
    // Stops the arrow first; it is started again below if the next level can still be paid for, so
    // an old tween does not run beside a new one.
    SetUpObjOff();
    const int level = tm->Level(index);
    bool touchable = false;
    if (level <= 0) {
        if (treasureImg) treasureImg->GetNode()->color = eng::Color::Black();
        if (treasureNameText) Show(treasureNameText->GetNode(), false);
        Show(line, false);
        Show(lvBar, false);
        Show(lockObj, true);
    } else {
        SetActiveBox();
        SetLvBar(level, TreasureManager::treasureLvMax);
        // Levels 1 up to one below the maximum can be upgraded: with a maximum of 120, 119 is
        // touchable and 120 is not.
        touchable = level < TreasureManager::treasureLvMax;
        if (touchable) {
            const treasure::UpgradeBand band = treasure::Band(level);
            // The arrow promises an upgrade that would go through now, so it needs both enough
            // currency for the band and enough pieces.
            if (treasureUpMgr && TreasureUpgradeManager::CanPay(treasureUpMgr->gameMgr, band) && tm->Pieces(index) >= band.pieces)
                SetUpIconAnim(tm->Pieces(index), band.pieces);
        }
    }
    if (backBtn) backBtn->SetInteractable(touchable);
    // A treasure that reached the top (or a selection left from before) is no longer chosen.
    if (!touchable && boxLineP()) {
        SetBoxLine(false);
        // The upgrade button is shared by all boxes, so it is switched off here just when this box
        // is the one the manager has chosen.
        if (treasureUpMgr && treasureUpMgr->upBtn && treasureUpMgr->index == index)
            treasureUpMgr->upBtn->SetInteractable(false);
    }
}

void TreasureUpBox::SetUpIconAnim(int pieces, int targetPieces) {
    if (!upObj || pieces < targetPieces) return;
    Show(upObj, true);
    upObj->SetLocalPosition({upObj->LocalPosition().x, kArrowLow});
    // Loops without end, so hiding the arrow is not enough to stop it; SetUpObjOff has to kill the
    // tween.
    eng::DoLocalMoveY(upObj, kArrowHigh, 0.25f).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
}

void TreasureUpBox::SetUpObjOff() {
    if (!upObj) return;
    // Killed before the position is reset, since a running tween would move the arrow away again.
    eng::KillTweens(upObj);
    upObj->SetLocalPosition({upObj->LocalPosition().x, kArrowLow});
    Show(upObj, false);
}

void TreasureUpBox::SelectBox() {
    if (!treasureUpMgr) return;
    // Touching the chosen box again cancels the choice. The manager keeps the index, but its
    // upgrade button no longer responds.
    if (boxLineP()) {
        SetBoxLine(false);
        if (treasureUpMgr->upBtn) treasureUpMgr->upBtn->SetInteractable(false);
        return;
    }
    SetBoxLine(true);
    if (treasureUpMgr->upBtn) treasureUpMgr->upBtn->SetInteractable(true);
    // Clears the lines of the other boxes, so that one box at most is marked as chosen.
    treasureUpMgr->CheckBox(index);
    treasureUpMgr->SetIndex(index);
    const int level = Collection(treasureUpMgr) ? Collection(treasureUpMgr)->Level(index) : 0;
    // The piece target depends on the band of the current level. SetTreasureInit reads it again
    // when the pop-up opens.
    treasureUpMgr->SetTargetPieces(treasure::Band(level).pieces);
    Sfx("UIButton");
}

void TreasureUpBoxManager::Init() {
    for (TreasureUpBox* box : treasureUpBoxArr)
        if (box) {
            // Init has to come first: it finds the parts and sets the index that SetBoxInit uses.
            box->Init();
            box->SetBoxInit();
        }
}

// ---- the manager -------------------------------------------------------------------------------

bool TreasureUpgradeManager::CanPay(const GameManager* gm, const treasure::UpgradeBand& band) {
    if (!gm || !band.Exists()) return false;
    // A band with a gold price is judged by gold alone. One with a mileage price accepts either
    // currency: at royal 3 or mileage 50, a player with 0 royal gold and 50 mileage can pay.
    // Otherwise royal gold decides.
    if (band.gold > 0) return gm->goldP() >= band.gold;
    if (band.mileage > 0) return gm->royalP() >= band.royal || gm->mileP() >= band.mileage;
    return gm->royalP() >= band.royal;
}

void TreasureUpgradeManager::Start() {
    if (treasureUpBoxMgr) treasureUpBoxMgr->Init();
    // The position in toggleArr is captured by value and passed on as the currency, so the toggles
    // must be in the same order as the price boxes.
    for (int i = 0; i < 3; ++i)
        if (eng::Toggle* t = toggleArr[static_cast<size_t>(i)])
            t->onValueChanged.AddListener([this, i](bool on) { SetToggleCheck(i, on); });
    if (yesBtn) yesBtn->onClick.AddListener([this] { YesBtnDown(); });
    if (upBtn) {
        upBtn->onClick.AddListener([this] { UpGradeBtnDown(); });
        // Stays off until a box is chosen, because before that there is no index to upgrade.
        upBtn->SetInteractable(false);
    }
    if (result_backBtn) {
        result_backBtn->onClick.AddListener([this] { CloseResultPopUp(); });
        result_backBtn->SetInteractable(false);
    }
    RefreshYes();
}

void TreasureUpgradeManager::CheckBox(int targetIdx) {
    if (!treasureUpBoxMgr) return;
    for (TreasureUpBox* box : treasureUpBoxMgr->treasureUpBoxArr)
        if (box && box->index != targetIdx) box->SetBoxLine(false);
}

void TreasureUpgradeManager::UpGradeBtnDown() {
    // Repeats the button's own state, so a call from elsewhere cannot open the pop-up without a
    // chosen box.
    if (!upBtn || !upBtn->Interactable()) return;
    SetPopUp(true);
    SetTreasureInit();
    Sfx("UIButton");
}

void TreasureUpgradeManager::SetPopUp(bool on) {
    Show(upgradePopUp, on);
    Show(back, on);
}

// ---- filling the pop-up ----------------------------------------------------------------------

void TreasureUpgradeManager::SetTreasureInit() {
    TreasureManager* tm = treasureMgr;
    if (!tm || index < 0) return;
    // Read first, because the level texts, the price band and the power texts below are all worked
    // out from lv.
    lv = tm->Level(index);
    SetTreasureImg();
    SetTreasureNameText();
    SetTreasureLvText();
    // Sets targetPieces, so it has to run before SetTreasurePieces, which divides by it.
    SetTreasureToggleANDTargetPieces();
    SetTreasurePowerText();
    SetTreasurePieces();
    RefreshYes();
}

void TreasureUpgradeManager::SetTreasureImg() {
    if (!popTreasureImg || !treasureMgr) return;
    popTreasureImg->SetSprite(treasureMgr->SpriteOf(index));
    popTreasureImg->SetNativeSize(kPopUpPictureScale);
    const int grade = treasureMgr->Record(index).gradeNum;
    if (popGradeFrame && grade >= 1 && grade <= 4)
        popGradeFrame->SetSprite("Sprite/Treasure/Grade/grade" + std::to_string(grade) + ".svg");
}

void TreasureUpgradeManager::SetTreasureNameText() {
    const Treasure& r = treasureMgr->Record(index);
    if (popNameText) popNameText->SetText(r.name_ko);
    std::string_view color = treasure::GradeColor(r.gradeNum);
    // Clear when the grade has no colour, so the rims do not keep the colour of the treasure shown
    // before.
    for (eng::Outline* o : treasureNameLineArr)
        if (o) o->effectColor = color.empty() ? eng::Color::Clear() : GameManager::hexToColor(color);
}

void TreasureUpgradeManager::SetTreasureLvText() {
    if (nowLvText) nowLvText->SetText("Lv. " + std::to_string(lv));
    // At the maximum there is no next level, and the text is emptied so that an earlier one does
    // not remain.
    if (afterLvText)
        afterLvText->SetText(lv < TreasureManager::treasureLvMax ? "Lv. " + std::to_string(lv + 1) : std::string());
}

void TreasureUpgradeManager::SetTreasureToggleANDTargetPieces() {
    const treasure::UpgradeBand band = treasure::Band(lv);
    price_gold = band.gold;
    price_royal = band.royal;
    price_mile = band.mileage;
    targetPieces = band.pieces;
    // A price of 0 means the band does not take that currency, and its toggle cannot be touched.
    const bool interactable[3] = {band.gold > 0, band.royal > 0, band.mileage > 0};
    for (int i = 0; i < 3; ++i)
        if (eng::Toggle* t = toggleArr[static_cast<size_t>(i)]) t->SetInteractable(interactable[i]);
}

void TreasureUpgradeManager::SetTreasurePieces() {
    const int pieces = treasureMgr ? treasureMgr->Pieces(index) : 0;
    if (pieceText) pieceText->SetText(std::to_string(pieces) + " / " + std::to_string(targetPieces));
    // Spare pieces do not overfill the bar: 15 of 10 is cut to 1, while 5 of 10 gives 0.5.
    if (pieceBarFill)
        pieceBarFill->fillAmount =
            targetPieces > 0 ? std::min(1.f, static_cast<float>(pieces) / static_cast<float>(targetPieces)) : 0.f;
}

void TreasureUpgradeManager::SetTreasurePowerText() {
    if (p1Text) p1Text->SetText(treasureMgr->PowerTextOf(index, lv));
    if (p2Text)
        p2Text->SetText(lv < TreasureManager::treasureLvMax ? treasureMgr->PowerTextOf(index, lv + 1) : std::string());
}

// ---- choosing the currency --------------------------------------------------------------------

void TreasureUpgradeManager::SetToggleCheck(int position, bool on) {
    IsCheck = on;
    auto price = [this](int i) { return i == kGold ? price_gold : i == kRoyal ? price_royal : price_mile; };
    auto showBox = [&](int i, bool shown) {
        eng::Node* box = priceBoxArr[static_cast<size_t>(i)];
        Show(box, shown);
        // The price is looked up when the box is shown, so it is the one of the band that was read
        // last.
        if (shown) SetNodeText(box ? box->Find("Text") : nullptr, UIManager::GetThousandCommaText(price(i)));
    };
    showBox(position, on);
    // Royal gold and mileage pay the same level: choosing one gives the other up.
    if (on && (position == kMile || position == kRoyal)) {
        const int other = position == kMile ? kRoyal : kMile;
        showBox(other, false);
        // Tested before switching off, so a toggle that is already off is left alone.
        if (eng::Toggle* t = toggleArr[static_cast<size_t>(other)]; t && t->IsOn()) t->SetIsOn(false);
    }
    RefreshYes();
}

void TreasureUpgradeManager::RefreshYes() {
    // Looks at the toggles and not at the balance; a player who cannot pay may press yes and is
    // told so by TryPowerUp.
    bool any = false;
    for (eng::Toggle* t : toggleArr) any = any || (t && t->IsOn());
    if (yesBtn) yesBtn->SetInteractable(any);
}

void TreasureUpgradeManager::ClearToggle() {
    for (eng::Toggle* t : toggleArr)
        if (t && t->IsOn()) t->SetIsOn(false);
    // YesBtnDown goes by the price boxes, so they are hidden here directly and a box cannot stay
    // payable after its toggle is off.
    for (eng::Node* box : priceBoxArr) Show(box, false);
    RefreshYes();
}

void TreasureUpgradeManager::ResetUI() {
    // Also refreshes the yes button itself, which matters when no box was ever chosen, as
    // SetTreasureInit then returns at once.
    ClearToggle();
    SetTreasureInit();
}

// ---- upgrading ---------------------------------------------------------------------------------

void TreasureUpgradeManager::YesBtnDown() {
    for (int i = 0; i < 3; ++i) {
        eng::Node* box = priceBoxArr[static_cast<size_t>(i)];
        // A visible price box is what marks the chosen currency. The first one found in array
        // order is paid and the loop ends, so one press buys one level at most.
        if (!box || !box->ActiveSelf()) continue;
        const int amount = i == kGold ? price_gold : i == kRoyal ? price_royal : price_mile;
        TryPowerUp(amount, static_cast<Currency>(i));
        return;
    }
}

void TreasureUpgradeManager::TryPowerUp(int amount, Currency currency) {
    GameManager* gm = gameMgr;
    TreasureManager* tm = treasureMgr;
    // Without a chosen box, or with a piece target of 0 or less, there is no upgrade to pay for.
    if (!gm || !tm || index < 0 || targetPieces <= 0) return;
    const int balance = currency == kGold ? gm->goldP() : currency == kRoyal ? gm->royalP() : gm->mileP();
    // Balance and pieces are both tested before anything is taken, so a refusal costs nothing.
    // With a price of 50, a balance of 50 passes and 49 brings up the notice.
    if (balance < amount || tm->Pieces(index) < targetPieces) {
        if (UIManager* ui = shell) ui->ShowNotice(ui->notice_No);
        return;
    }
    // The amount is a positive price, so it is added with its sign turned.
    if (currency == kGold) gm->AddGold(-amount);
    else if (currency == kRoyal) gm->AddRoyalGold(-amount);
    else gm->AddMileage(-amount);
    // Saves the collection and updates the encyclopedia's tile as well, so neither needs doing
    // here.
    tm->RaiseLevel(index, targetPieces);
    StartSequence(SuccessAnim());
    // The choice is cleared first, then SetTreasureInit reads the raised level, so the pop-up
    // behind the result already shows the next level's prices and pieces.
    ClearToggle();
    SetTreasureInit();
}

eng::Task TreasureUpgradeManager::SuccessAnim() {
    // While a result is still on screen the sequence is not started over.
    if (!resultPopUp || resultPopUp->ActiveSelf()) co_return;
    Show(resultPopUp, true);
    Show(result_sucGroup, true);
    Show(result_failGroup, false);
    Show(result_sucEffect, false);
    Show(result_tipText, false);
    Sfx("GetReward");
    if (result_sucGroup) {
        // Opens sideways from no width to full width; OutBack carries it a little past 1 before it
        // settles.
        result_sucGroup->localScale = {0, 1, 1};
        eng::DoScaleX(result_sucGroup, 1, 0.3f).SetEase(eng::Ease::OutBack);
    }
    // Shorter than the 0.3 second opening, so the effect appears while the group is still
    // settling.
    co_await eng::WaitSeconds(0.2f);
    Show(result_sucEffect, true);
    co_await eng::WaitSeconds(0.2f);
    if (result_tipText) {
        Show(result_tipText, true);
        result_tipText->groupAlpha = 1;
        eng::DoGroupFade(result_tipText, 0.5f, 0.4f).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
    }
    // Enabled last, 0.4 seconds after the start, so that the button cannot close the pop-up while
    // the sequence still has parts to show.
    if (result_backBtn) result_backBtn->SetInteractable(true);
}

void TreasureUpgradeManager::CloseResultPopUp() {
    if (result_tipText) {
        // The fade repeats without end and is stopped here. The alpha goes back to 1, since the
        // tween may have been cut off anywhere down to 0.5.
        eng::KillTweens(result_tipText);
        result_tipText->groupAlpha = 1;
    }
    if (result_sucGroup) eng::KillTweens(result_sucGroup);
    Show(resultPopUp, false);
    Show(result_sucEffect, false);
    Show(result_tipText, false);
    // Off again, ready for the next result, whose sequence enables it at its end.
    if (result_backBtn) result_backBtn->SetInteractable(false);
    Sfx("UIButton");
}

void TreasureUpgradeManager::ExitBtnDown() {
    SetPopUp(false);
    // The box in the list was not touched by the upgrades, so it takes its new level, arrow and
    // touch state here. The index is used as a position in the array, which must therefore be in
    // the same order as the boxes.
    if (treasureUpBoxMgr && index >= 0 && static_cast<size_t>(index) < treasureUpBoxMgr->treasureUpBoxArr.size())
        if (TreasureUpBox* box = treasureUpBoxMgr->treasureUpBoxArr[static_cast<size_t>(index)])
            box->TreasureBoxInit();
    // Leaves no toggle on, so the next opening starts without a chosen currency.
    ResetUI();
    Sfx("UIButton");
}

}  // namespace bs
