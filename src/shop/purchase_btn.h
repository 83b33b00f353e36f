#pragma once
// The shop's buttons on the cream tabs. One class, three kinds, as each button's
// flags say:
//
// - a gem-for-gold exchange (neither flag): opens the confirm pop-up's shop area
//   with its gem price and gold amount; the shell's Yes runs the exchange through
//   the shop's port (ShopManager::Exchange);
// - the daily bonus (IsDailyRewardBtn): gold and gems once per calendar day, then
//   covered by its DontBox, which counts down to midnight;
// - the rewarded ad (IsRewardBtn): a video for one of six gold or six gem rewards,
//   ten a day with a cooldown between two. The day's count and the cooldown belong
//   to the game manager, which also writes the cooldown on this button's label.
//
// Calendar days come from the game's clock service (shop_rules.h); the days the
// bonus and the ads were taken are the stall's (model::Shop), stored in the
// preferences as each changes.

#include <array>

#include "model/shop.h"
#include "platform/component.h"

namespace eng {
class Button;
class Label;
class Node;
}  // namespace eng

namespace bs {

class GameManager;
class UIManager;

class PurchaseBtn : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the confirm pop-up for an exchange.
    UIManager* shell = nullptr;
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    /// The shop's days (the stall's, handed over by the build step; a button made
    /// alone keeps its own).
    model::Shop* days = nullptr;
    static constexpr int kRewardCount = 6;

    /// Exchange: the gems it takes and the gold it gives.
    int targetPriceGem = 0;
    int changeGold = 0;
    /// Rewarded ad: the six gold and the six gem rewards, drawn with equal odds.
    std::array<int, kRewardCount> goldReward{};
    std::array<int, kRewardCount> gemReward{};
    /// Daily bonus: what it gives.
    int dailyGold = 0;
    int dailyGem = 0;
    bool IsRewardBtn = false;
    bool IsDailyRewardBtn = false;
    /// The cover over the daily bonus once it is taken; its "TimeText" counts down.
    eng::Node* DontBox = nullptr;
    /// The button this component answers for.
    eng::Button* button = nullptr;

    /// Exchange: asks for confirmation.
    void GoldClick();
    /// Daily bonus: gives it, once a calendar day.
    void DailyBonusBtnDown();
    /// Rewarded ad: asks for a video, unless none is left today or the cooldown runs.
    void ADClick();
    /// What a press does, by kind.
    void Click();

    /// Today's bonus has not been taken (nothing stored, or stored on an earlier day).
    bool IsDailyBonusAvailable() const;
    /// The daily bonus button's look: pressable, or covered.
    void CheckDailyBonus();
    /// A new calendar day since the last counted ad gives the day's ads back (the
    /// game manager otherwise refills them only a day after the game started).
    void CheckAdAllowance();
    /// A video is being waited for.
    bool IsWaitingForAd() const;

    void OnEnable() override;
    void Update() override;

private:
    eng::Task WaitForAdReward();
    void GiveAdReward();
    void ShowTimeToNextBonus();

    model::Shop& Days() { return days ? *days : ownDays_; }
    const model::Shop& Days() const { return days ? *days : ownDays_; }

    model::Shop ownDays_;
    int adWaitSeq_ = 0;
    /// What the cover's time line shows: seconds to midnight, kNoCount, or kNothingShown.
    static constexpr int kNoCount = -1, kNothingShown = -2;
    int shownSeconds_ = kNothingShown;
};

}  // namespace bs
