/*
 * Runs the lottery from its button to the payout, with state split between the stall's lottery
 * (the card and the sale) and the IsLotto flag (the confirmation). LottoBtnDown either shows a
 * waiting card or opens the shared confirm pop-up, and YesBtnDown then leads to PurchaseLotto or a
 * short notice. ScratchMask calls PayPrize once its reveal has played, which pays the gems and
 * hides the card. Model changes come before the display calls, because the badge is worked out
 * from the model and the card's visibility.
 */
#include "treasures/lottery_manager.h"

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/reward_popup.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "day/association.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "treasures/lottery_scratch.h"

namespace bs {

// A null stall is replaced by a new one, so stall_ is never null and Lottery() can dereference it
// unchecked.
LottoManager::LottoManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

void LottoManager::Awake() {
    Links::Install<LotteryPort>(*this);
    Links::Install(Screen::Lottery, screen_);
}

void LottoManager::Start() {
    // After the shell's own handlers: its Yes has already stepped aside while the
    // lottery's confirmation is open, and its No has closed the pop-up.
    if (UIManager* ui = shell)
        if (ui->judge_OkBtn) ui->judge_OkBtn->onClick.AddListener([this] { YesBtnDown(); });
    if (noBtn) noBtn->onClick.AddListener([this] { NoBtnDown(); });
    RefreshBadge();
}

void LottoManager::OnDestroy() {
    // screen_ holds a reference to this object, so both links installed in Awake are taken out
    // before it goes.
    Links::Remove<LotteryPort>(*this);
    Links::Remove(Screen::Lottery, screen_);
}

bool LottoManager::IsCardShown() const { return lottoTicket && lottoTicket->ActiveSelf(); }

bool LottoManager::IsOpen() const {
    return IsLotto || IsCardShown() || (percentPopUp && percentPopUp->ActiveSelf());
}

const model::Lottery::Prizes& LottoManager::Prizes() { return DataBaseManager::Values().lottoReward; }

void LottoManager::ShowFillingCanvasUnlessAssociation() {
    // With no association set, the filling row is shown.
    if (UIManager* ui = shell) Show(ui->fillingCanvas, !(association && association->IsOpen()));
}

// ---- the button and the confirmation ------------------------------------------------------

void LottoManager::LottoBtnDown() {
    if (IsLotto || IsCardShown()) return;
    Links::Grill().HideMosaics();
    // A card already paid for comes first: it is scratched, not bought again.
    if (Lottery().TakeOut()) {
        shownRank_ = Lottery().Card();
        ShowCard();
        SetSoldOut(true);
        return;
    }
    // Tested only after TakeOut, so a card already paid for still opens when the day's sale is
    // over.
    if (Lottery().SoldOut()) return;
    UIManager* ui = shell;
    const GameManager* gm = gameMgr;
    if (!ui || !gm) return;
    ui->ShowJudgeArea(UIManager::JudgeArea::Lotto);
    const model::Lottery::Cost cost = model::Lottery::Price(gm->Wallet(), DataBaseManager::Values().lottoPrice);
    const bool ticket = cost.currency == model::Currency::LotteryTicket;
    if (priceIcon) {
        priceIcon->SetSprite(ticket ? ui->iconArr[6] : ui->iconArr[1]);
        priceIcon->SetNativeSize();
    }
    if (priceText) priceText->SetText(ticket ? "1" : UIManager::GetThousandCommaText(cost.amount));
    IsLotto = true;
    ui->OpenJudgePopUp();
}

// Leaves IsLotto alone; both callers clear it first.
void LottoManager::CloseConfirmation() {
    UIManager* ui = shell;
    if (!ui) return;
    Show(ui->judgePopUp, false);
    ui->SetBackGround3(false);
    Show(area, false);
    ShowFillingCanvasUnlessAssociation();
}

void LottoManager::YesBtnDown() {
    UIManager* ui = shell;
    // While a draw is pending the press is dropped with IsLotto still set, so a later Yes can go
    // through.
    if (!IsLotto || !ui || ui->DrawPending()) return;
    IsLotto = false;
    CloseConfirmation();
    GameManager* gm = gameMgr;
    if (!gm) return;
    // The confirmation opens whatever the wallet holds, so whether the player can pay is settled
    // here.
    if (!model::Lottery::CanPay(gm->Wallet(), DataBaseManager::Values().lottoPrice)) {
        if (noticeText) noticeText->SetText(ui->notice_No);
        Show(noticePopUp, true);
        // Drops the timer of an earlier notice, which would otherwise hide this one before its
        // full second.
        CancelInvoke("CloseNotice");
        Invoke("CloseNotice", kNoticeSeconds, [this] { CloseNotice(); });
        Sfx("UIButton");
        return;
    }
    PurchaseLotto();
}

void LottoManager::NoBtnDown() {
    // The shell's No has closed the pop-up and played its sound already.
    if (!IsLotto) return;
    IsLotto = false;
    CloseConfirmation();
}

void LottoManager::CloseNotice() { Show(noticePopUp, false); }

void LottoManager::PercentPopUp() {
    if (percentPopUp) percentPopUp->SetActive(!percentPopUp->ActiveSelf());
    Sfx("UIButton");
}

// ---- the card -------------------------------------------------------------------------------

void LottoManager::PurchaseLotto() {
    GameManager* gm = gameMgr;
    if (!gm) return;
    const auto& values = DataBaseManager::Values();
    const model::Lottery::Cost cost = model::Lottery::Price(gm->Wallet(), values.lottoPrice);
    const int rank = GameManager::Choose(std::span<const float>(values.lottoPercent));
    // A refused sale returns before the wallet is touched.
    if (!Lottery().Buy(rank)) return;
    // Set before ShowCard because ScratchMask::OnEnable reads it through CardRank(): rank 0 is
    // shown as 1 and gets the glow.
    shownRank_ = rank;
    ShowCard();
    // The card is written with the payment: the wallet's one save keeps both, so
    // a quit from here on finds the card again.
    gm->Add(cost.currency, -cost.amount);
    SetSoldOut(true);
}

void LottoManager::ShowCard() {
    Show(lottoTicket, true);
    if (UIManager* ui = shell) Show(ui->fillingCanvas, false);
    Sfx("OpenBag");
    RefreshBadge();
}

void LottoManager::PayPrize() {
    // Without a waiting card nothing is paid, so a repeated call cannot pay the same card twice.
    if (!Lottery().Waiting()) return;
    const int prize = Lottery().Scratch(Prizes());
    // Paid and gone in the same save.
    if (GameManager* gm = gameMgr) gm->AddGems(prize);
    if (shell)
        if (GetRewardPopUp* banner = shell->RewardBanner(0))
            banner->Present(UIManager::iconArr[1], std::to_string(prize));
    Sfx("GetReward");
    ShowFillingCanvasUnlessAssociation();
    Show(lottoTicket, false);
    // Comes after the card is hidden, since RefreshBadge keeps the badge off while the card is
    // shown.
    RefreshBadge();
}

// ---- sold out for the day ---------------------------------------------------------------------

void LottoManager::SetSoldOut(bool soldOut) {
    if (hitBox) hitBox->SetInteractable(!soldOut);
    // Sold out picks sprite 1 here and 3 for the association; available picks 0 and 2.
    if (btnImage) btnImage->SetSprite(lotIconSpriteArr[soldOut ? 1 : 0]);
    Show(soldOutText, soldOut);
    if (association) association->ShowLotterySoldOut(soldOut, lotIconSpriteArr[soldOut ? 3 : 2]);
    RefreshBadge();
}

void LottoManager::RefreshBadge() { Show(cardBadge, Lottery().Waiting() && !IsCardShown()); }

void LottoManager::NewDay() {
    Lottery().NewDay();
    SetSoldOut(false);
}

}  // namespace bs
