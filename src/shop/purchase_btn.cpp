/*
 * Routes presses, per-frame refreshes and payouts for three kinds of shop button, told apart by
 * two flags. The daily bonus marks the day as taken in the shared shop days, pays, then writes
 * that day to the preferences. The rewarded ad starts a coroutine that waits for the ad link to
 * report a reward, pays one random draw and counts the video against the day's allowance. An
 * exchange only hands its two amounts to the shell. Availability is worked out again from the shop
 * days at each check, so enabling, updating and pressing can all repeat the same checks.
 */
#include "shop/purchase_btn.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/reward_popup.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "shop/shop_rules.h"

namespace bs {

namespace {

const std::string& Icon(int k) { return UIManager::iconArr[static_cast<size_t>(k)]; }

/// Restarts reward banner `which` (0 "GetPopUp", 1 "GetPopUp2") with an icon and amount.
void Banner(const UIManager* shell, int which, int icon, int amount) {
    // A missing shell or banner skips only the display; callers credit the wallet before they come
    // here.
    if (GetRewardPopUp* pop = shell ? shell->RewardBanner(which) : nullptr)
        pop->Present(Icon(icon), UIManager::GetThousandCommaText(amount));
}

}  // namespace

void PurchaseBtn::Click() {
    if (IsDailyRewardBtn) DailyBonusBtnDown();
    else if (IsRewardBtn) ADClick();
    else GoldClick();
}

void PurchaseBtn::OnEnable() {
    if (IsDailyRewardBtn) CheckDailyBonus();
    if (IsRewardBtn) {
        // Runs before the label is chosen, so a new day's ads are already back when the idle text
        // is read.
        CheckAdAllowance();
        // The game manager writes the label each frame of a cooldown while it is shown;
        // this is the label the button shows from its first frame.
        GameManager* gm = gameMgr;
        if (!gm) return;
        if (gm->Stall().ads.CoolingDown()) {
            auto mmss = GameManager::SetTime(gm->Stall().ads.CooldownLeft());
            SetNodeText(gm->adRewardBtnText, fmt::format("{:02}:{:02}", mmss[0], mmss[1]));
        } else {
            SetNodeText(gm->adRewardBtnText, gm->AdButtonIdleText());
        }
    }
}

void PurchaseBtn::Update() {
    // Only a covered daily button has anything to refresh each frame.
    if (!IsDailyRewardBtn || !DontBox || !DontBox->ActiveSelf()) return;
    // Midnight while the tab is open brings the bonus back.
    if (IsDailyBonusAvailable()) CheckDailyBonus();
    else ShowTimeToNextBonus();
}

// ---- gem-for-gold exchange -------------------------------------------------------------

void PurchaseBtn::GoldClick() {
    UIManager* ui = shell;
    if (!ui) return;
    ui->AskToExchange(targetPriceGem, changeGold);
}

// ---- daily bonus ---------------------------------------------------------------------------

bool PurchaseBtn::IsDailyBonusAvailable() const { return Days().DailyBonusAvailable(shop::Today()); }

void PurchaseBtn::CheckDailyBonus() {
    const bool available = IsDailyBonusAvailable();
    Show(DontBox, !available);
    if (button) button->SetInteractable(available);
    // Forgetting the last value makes the next ShowTimeToNextBonus write the label even if the
    // second is unchanged.
    shownSeconds_ = kNothingShown;
    if (!available) ShowTimeToNextBonus();
}

void PurchaseBtn::ShowTimeToNextBonus() {
    eng::Node* text = DontBox ? DontBox->Find("TimeText") : nullptr;
    if (!text) return;
    // One clock reading serves both the day comparison and the count, so midnight cannot fall
    // between them.
    const eng::LocalDateTime now = shop::Now();
    std::optional<model::Date> taken = Days().DailyBonusTaken();
    // Taken on a later date than today (a clock set back): no count to give.
    const int left = taken && *taken == shop::DayOf(now) ? shop::SecondsToMidnight(now) : kNoCount;
    // Update comes here each frame, but the text is rebuilt only when the whole second changes.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    // With 3,725 seconds left: 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, shown as
    // 01:02:05.
    SetNodeText(text, left < 0 ? "내일 다시 받을 수 있어요"
                               : fmt::format("다음 선물까지 {:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void PurchaseBtn::DailyBonusBtnDown() {
    GameManager* gm = gameMgr;
    // A second press in the same frame, or a day already paid: nothing more.
    const model::Date today = shop::Today();
    // The null test comes first, so without a game manager the day is not marked as taken.
    if (!gm || !Days().TakeDailyBonus(today)) {
        CheckDailyBonus();
        return;
    }
    gm->AddGold(dailyGold);
    gm->AddGems(dailyGem);
    Sfx("GetReward");
    Banner(shell, 0, 0, dailyGold);
    Banner(shell, 1, 1, dailyGem);
    shop::StoreDay(shop::kDailyBonusKeys, today);
    CheckDailyBonus();
}

// ---- rewarded ad ----------------------------------------------------------------------------

void PurchaseBtn::CheckAdAllowance() {
    GameManager* gm = gameMgr;
    if (!gm || gm->Stall().ads.Full()) return;
    if (Days().AdsRenewed(shop::Today())) {
        gm->Stall().ads.Renew();
        if (!gm->Stall().ads.CoolingDown()) SetNodeText(gm->adRewardBtnText, gm->AdButtonIdleText());
    }
}

// The id alone is not enough: a sequence stopped before it resumes would leave it nonzero.
bool PurchaseBtn::IsWaitingForAd() const { return adWaitSeq_ != 0 && IsSequenceRunning(adWaitSeq_); }

void PurchaseBtn::ADClick() {
    GameManager* gm = gameMgr;
    if (!gm) return;
    CheckAdAllowance();
    if (!gm->Stall().ads.CanWatch()) return;
    Links::Ads().Watch();
    // One wait at a time: pressing again only asks for another video.
    if (!IsWaitingForAd()) adWaitSeq_ = StartSequence(WaitForAdReward());
}

eng::Task PurchaseBtn::WaitForAdReward() {
    co_await eng::WaitUntil([] { return Links::Ads().RewardWaiting(); });
    adWaitSeq_ = 0;
    GiveAdReward();
}

void PurchaseBtn::GiveAdReward() {
    GameManager* gm = gameMgr;
    Links::Ads().TakeReward();
    if (!gm) return;
    // One draw picks both currency and slot: 0 to 5 index goldReward, 6 to 11 index gemReward
    // after subtracting 6, so 8 pays gemReward[2].
    const int k = Rng().Range(0, 2 * kRewardCount);
    if (k < kRewardCount) {
        gm->AddGold(goldReward[static_cast<size_t>(k)]);
        Banner(shell, 0, 0, goldReward[static_cast<size_t>(k)]);
    } else {
        gm->AddGems(gemReward[static_cast<size_t>(k - kRewardCount)]);
        Banner(shell, 0, 1, gemReward[static_cast<size_t>(k - kRewardCount)]);
    }
    Sfx("GetReward");
    model::Ads& ads = gm->Stall().ads;
    // Comes before the count is stored, so the preference includes this video.
    ads.Watched();
    if (eng::IPrefs* p = eng::GetServices().prefs) p->SetInt(PrefKey::AdCount, ads.Left());
    const model::Date today = shop::Today();
    // Dates the ad in the shop days; CheckAdAllowance asks them whether a new day has begun.
    Days().CountAd(today);
    shop::StoreDay(shop::kAdKeys, today);
    gm->StartCheckDelayTimer();
}

}  // namespace bs
