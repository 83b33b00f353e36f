#pragma once
// The lottery: the button on the counter, the confirm pop-up's lottery area, the
// card and its mask, with helpers to buy a card and scratch it away.

#include <string>

#include <gtest/gtest.h>

#include "harness/managers.h"
#include "core/data_base_manager.h"
#include "core/ui_manager.h"
#include "day/association.h"
#include "harness/scene_test.h"
#include "harness/settlement.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "treasures/lottery_manager.h"
#include "treasures/lottery_scratch.h"
#include "treasures/lottery_screen.h"

namespace bs::testing {

using namespace test::path;

class LotteryTest : public test::SceneTest {
protected:
    LottoManager& Lotto() { return test::ManagerOf<LottoManager>(h, "LottoManager"); }
    ScratchMask& Mask() { return *Lotto().scratchMask; }
    AssociationPopUpController& Association() { return *test::Association(h.Scene()); }

    /// The wallet holds exactly these gems and lottery tickets.
    void Wallet(int gems, int tickets) {
        SetGem(gems);
        SetLotteryTickets(tickets);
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
        ASSERT_GE(Mask().Percentage(), ScratchMask::kRevealPercent);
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
    bool AssociationSoldOut() {
        return !Association().lottoHitBox->Interactable() && Association().lottoSoldOut->ActiveSelf() &&
               Association().lottoImage->Sprite() == Lotto().lotIconSpriteArr[3];
    }
    bool AssociationAvailable() {
        return Association().lottoHitBox->Interactable() && !Association().lottoSoldOut->ActiveSelf() &&
               Association().lottoImage->Sprite() == Lotto().lotIconSpriteArr[2];
    }
};

}  // namespace bs::testing
