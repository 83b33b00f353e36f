#pragma once
// The settlement pop-up that closes every business day: it fades in over the
// stall, types the day's six figures one after another (numbers rolling into
// place), shows the day in the gold graph and offers to close. It only shows: the
// day's close (DayManager::CloseDay) has already paid the net result and the
// bonuses, recorded the graph, saved the affinities, thrown the unsold pastries
// away and booked the bank's interest, as one commit. Its close button shows the
// pay and opens the association screen; a player the day left in debt may instead
// watch an ad, which clears the debt and adds a fixed 300 gold.
//
// Under the six figures a seventh line tells how well the day's take-offs were
// timed (TakeOffTiming), typed with the graph.
//
// This is the main screen shell's settlement part, kept in its own component.

#include <array>

#include <string>

#include "day/settlement.h"
#include "grill/take_off_timing.h"
#include "model/wallet.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Label;
}  // namespace eng

namespace bs {

class GetRewardPopUp;

class DayGraph;
class DayManager;
class AssociationPopUpController;
struct GameSceneRefs;

class SettleManager : public eng::Component {
public:
    /// The stall's wallet, handed over by the build step (its listener shows and saves
    /// what the ad way pays).
    model::Wallet* wallet = nullptr;
    static constexpr float kFadeSeconds = 0.8f, kContentsDelay = 0.35f, kLineSeconds = 0.55f;

    /// The pop-up: a full-screen veil whose first child holds the contents.
    eng::Node* settle_PopUp = nullptr;
    /// The day it shows the close of (handed over by the step).
    DayManager* dayMgr = nullptr;
    /// The shell's two reward banners (handed over by the step): the gold and the gems paid.
    std::array<GetRewardPopUp*, 2> rewardBanners{};
    /// The association screen the close button opens (handed over by the step).
    AssociationPopUpController* association = nullptr;
    eng::Image* settle_Image = nullptr;
    /// One text per line, each inside its own line object (its parent).
    std::array<eng::Label*, 6> settleTextArr{};
    eng::Button* settle_Btn = nullptr;
    eng::Button* settle_AdBtn = nullptr;
    /// Marks for skills 0, 2 and 4 when they have points.
    std::array<eng::Node*, 3> settle_skill_iconArr{};
    eng::Node* fillingCanvas = nullptr;
    DayGraph* dayGraph = nullptr;
    /// The day's take-off timing, under the six lines ("AccuracyLine/Text").
    eng::Label* accuracyText = nullptr;
    /// Where the day's take-offs were counted (handed over by the settlement's step).
    const TakeOffTiming* takeOffTiming = nullptr;

    /// Started by the day clock when the day closes.
    void OpenSettlePopUp();
    /// The close button: shows what the close paid and opens the association.
    void CloseSettleBtnDown();
    /// The ad button: a watched ad pays 300 gold and clears the debt instead.
    void SettleAdBtnDown();
    /// The common end of both ways; `_gold` is what was just paid.
    void SettleProcess(int _gold);

    /// What the day's close settled (its inputs, the net before any cut); before
    /// the first close, what it would read now.
    settle::Input GatherInput() const;
    /// What the last close paid (none before the first close of this run).
    const model::Payout* Settled() const;
    /// The timing line for the day's take-offs: their share taken in the best window,
    /// then how many were perfect and good of all ("75%  (완벽 3 · 좋음 6 / 12)"),
    /// or "없음" before any take-off.
    static std::string AccuracyText(const TimingTally& tally);
    /// The pop-up is up (typing or waiting for a button).
    bool IsSettling() const { return settling_; }
    /// The buttons are shown: the lines are done.
    bool IsWaitingForButton() const { return waiting_; }

    void Start() override;
    void OnDestroy() override;

private:
    eng::Task OpenSettle();
    eng::Task SetSettleTextOut();
    eng::Task WaitForAdReward();
    void TypeLine(int i, const std::string& text);
    void TypeInto(eng::Label* label, const std::string& text);
    void ShowButtons();

    bool settling_ = false;
    bool waiting_ = false;
    int adWaitSeq_ = 0;
};

/// Builds the settlement pop-up (hidden) and its graph; returns the graph.
DayGraph* BuildSettlePopUp(GameSceneRefs& refs, SettleManager& settle);

}  // namespace bs
