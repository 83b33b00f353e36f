#pragma once
// The real main scene with its lottery: the button on the counter, the confirm
// pop-up's lottery area, the card and its mask, with helpers to buy a card, scratch
// it away and end a business day.

#include <string>

#include <gtest/gtest.h>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "day/association.h"
#include "day/day_manager.h"
#include "day/settle_screen.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "treasures/lottery_manager.h"
#include "treasures/lottery_scratch.h"
#include "treasures/lottery_screen.h"

namespace bs::testing {

inline constexpr const char* kAssoExitBtn = "AssoCanvas/PopUpParent/AssoPopUp/ExitBtn";
inline constexpr const char* kJudgePopUp = "PopUpCanvas/PopUpParent3/JudgePopUp";

class LotteryTest : public ::testing::Test {
protected:
    LotteryTest() { h.Engine().SetDrawEveryFrame(false); }

    test::Harness h;

    LottoManager& Lotto() { return *LottoManager::instance; }
    ScratchMask& Mask() { return *Lotto().scratchMask; }
    GameManager& Game() { return *GameManager::instance; }
    AssoPopUpController& Asso() { return *AssoPopUpController::instance; }

    /// The wallet holds exactly these gems and lottery tickets.
    void Wallet(int gems, int tickets) {
        Game().SetUserGem(gems - Game().gemP());
        Game().SetUserLotTicket(tickets - Game().playerData.lotTicket);
    }
    /// Closes the association screen: the business day opens.
    void StartDay() {
        ASSERT_TRUE(h.Visible(kAssoExitBtn));
        h.Tap(kAssoExitBtn);
    }
    /// The lottery button on the counter, during the day.
    void TapButton() { h.Tap(lottopath::kHitBox); }
    /// The card bought with the confirm pop-up's Yes.
    void Buy() {
        TapButton();
        ASSERT_TRUE(h.Visible(lottopath::kArea)) << "the confirmation opens on the lottery area";
        h.Tap(lottopath::kYes);
    }
    /// Clears the whole card in horizontal drags, then touches it once more (the
    /// share is tested at the start of a touch) and waits out the reveal.
    void ScratchAway() {
        ASSERT_TRUE(Lotto().IsCardShown());
        for (int y = 0; y < Mask().Height(); y += Mask().scratchRadius) {
            Mask().EndStroke();
            Mask().Scratch(0, y);
            Mask().Scratch(Mask().Width() - 1, y);
        }
        ASSERT_GE(Mask().Persentage(), ScratchMask::kRevealPercent);
        Mask().Scratch(10, 10);
        h.Advance(ScratchMask::kFadeSeconds + ScratchMask::kPulseWait + 0.1f);
    }
    /// The prize of rank index k.
    static int Prize(int k) { return DataBaseManager::Values().lottoReward[static_cast<size_t>(k)]; }
    int SavedCard() { return h.ReadJson("playerData.json").value("lottoCard", -2); }

    bool MainSoldOut() {
        return !Lotto().hitBox->Interactable() && h.Visible(std::string(lottopath::kButton) + "/SoldOutText") &&
               Lotto().btnImage->Sprite() == Lotto().lotIconSpriteArr[1];
    }
    bool MainAvailable() {
        return Lotto().hitBox->Interactable() && !h.Visible(std::string(lottopath::kButton) + "/SoldOutText") &&
               Lotto().btnImage->Sprite() == Lotto().lotIconSpriteArr[0];
    }
    bool AssoSoldOut() {
        return !Asso().lottoHitBox->Interactable() && Asso().lottoSoldOut->ActiveSelf() &&
               Asso().lottoImage->Sprite() == Lotto().lotIconSpriteArr[3];
    }
    bool AssoAvailable() {
        return Asso().lottoHitBox->Interactable() && !Asso().lottoSoldOut->ActiveSelf() &&
               Asso().lottoImage->Sprite() == Lotto().lotIconSpriteArr[2];
    }

    /// Ends the business day now and closes its settlement: the association screen opens.
    void EndDay() {
        DayManager::instance->CloseDay();
        for (int i = 0; i < 600 && !SettleManager::instance->IsWaitingForButton(); ++i) h.Frame();
        ASSERT_TRUE(SettleManager::instance->IsWaitingForButton()) << "the settlement did not finish";
        h.Tap("PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup/CloseBtn");
        h.Advance(0.5f);
        ASSERT_TRUE(h.Visible("AssoCanvas/PopUpParent/AssoPopUp"));
    }
};

}  // namespace bs::testing
