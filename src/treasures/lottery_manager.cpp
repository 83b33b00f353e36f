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
    Links::Remove<LotteryPort>(*this);
    Links::Remove(Screen::Lottery, screen_);
}

bool LottoManager::IsCardShown() const { return lottoTicket && lottoTicket->ActiveSelf(); }

bool LottoManager::IsOpen() const {
    return IsLotto || IsCardShown() || (percentPopUp && percentPopUp->ActiveSelf());
}

int LottoManager::StoredCard() const {
    const GameManager* gm = gameMgr;
    if (!gm) return -1;
    const int rank = gm->playerData.lottoCard;
    // A rank the table does not have (a hand-edited save) is no card at all.
    return rank >= 0 && rank < kRanks ? rank : -1;
}

int LottoManager::CheckLottoGrade() const {
    const auto& reward = DataBaseManager::Values().lottoReward;
    return lottoGrade >= 0 && lottoGrade < kRanks ? reward[static_cast<size_t>(lottoGrade)] : 0;
}

void LottoManager::ShowFillingCanvasUnlessAssociation() {
    if (UIManager* ui = shell) Show(ui->fillingCanvas, !(association && association->IsOpen()));
}

// ---- the button and the confirmation ------------------------------------------------------

void LottoManager::LottoBtnDown() {
    if (IsLotto || IsCardShown()) return;
    Links::Grill().HideMosaics();
    // A card already paid for comes first: it is scratched, not bought again.
    if (const int stored = StoredCard(); stored >= 0) {
        lottoGrade = stored;
        ShowCard();
        SetSoldOut(true);
        return;
    }
    if (soldOut_) return;
    UIManager* ui = shell;
    const GameManager* gm = gameMgr;
    if (!ui || !gm) return;
    ui->ShowJudgeArea(UIManager::JudgeArea::Lotto);
    const bool ticket = gm->playerData.lotTicket > 0;
    if (priceIcon) {
        priceIcon->SetSprite(ticket ? ui->iconArr[6] : ui->iconArr[1]);
        priceIcon->SetNativeSize();
    }
    if (priceText)
        priceText->SetText(ticket ? "1" : UIManager::GetThousandCommaText(DataBaseManager::Values().lottoPrice));
    IsLotto = true;
    ui->OpenJudgePopUp();
}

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
    if (!IsLotto || !ui || ui->DrawPending()) return;
    IsLotto = false;
    CloseConfirmation();
    GameManager* gm = gameMgr;
    if (!gm) return;
    const int price = DataBaseManager::Values().lottoPrice;
    if (gm->playerData.lotTicket <= 0 && gm->gemP() < price) {
        if (noticeText) noticeText->SetText(ui->notice_No);
        Show(noticePopUp, true);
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
    lottoGrade = GameManager::Choose(std::span<const float>(values.lottoPercent));
    ShowCard();
    // The card is written with the payment: the wallet's one save keeps both, so
    // a quit from here on finds the card again.
    gm->playerData.lottoCard = lottoGrade;
    if (gm->playerData.lotTicket > 0) gm->AddLotteryTickets(-1);
    else gm->AddGems(-values.lottoPrice);
    SetSoldOut(true);
}

void LottoManager::ShowCard() {
    Show(lottoTicket, true);
    if (UIManager* ui = shell) Show(ui->fillingCanvas, false);
    Sfx("OpenBag");
    RefreshBadge();
}

void LottoManager::PayPrize(int prize) {
    if (GameManager* gm = gameMgr) {
        // Paid and gone in the same save.
        gm->playerData.lottoCard = -1;
        gm->AddGems(prize);
    }
    if (shell)
        if (GetRewardPopUp* banner = shell->RewardBanner(0))
            banner->Present(UIManager::iconArr[1], std::to_string(prize));
    Sfx("GetReward");
    ShowFillingCanvasUnlessAssociation();
    Show(lottoTicket, false);
    RefreshBadge();
}

// ---- sold out for the day ---------------------------------------------------------------------

void LottoManager::SetSoldOut(bool soldOut) {
    soldOut_ = soldOut;
    if (hitBox) hitBox->SetInteractable(!soldOut);
    if (btnImage) btnImage->SetSprite(lotIconSpriteArr[soldOut ? 1 : 0]);
    Show(soldOutText, soldOut);
    if (association) association->ShowLotterySoldOut(soldOut, lotIconSpriteArr[soldOut ? 3 : 2]);
    RefreshBadge();
}

void LottoManager::RefreshBadge() { Show(cardBadge, StoredCard() >= 0 && !IsCardShown()); }

void LottoManager::NewDay() { SetSoldOut(false); }

}  // namespace bs
