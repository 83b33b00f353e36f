#pragma once
// The stall at work: the business day opened with the association's button, with
// helpers to stock pastries, bring a chosen guest to the stall and wait for what it
// says. These tests read the game's state and labels, not pixels.

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "day/day_manager.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "guests/guest_controller.h"
#include "guests/guest_manager.h"
#include "guests/guest_ui_manager.h"
#include "harness/scene_test.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs::testing {

using namespace test::path;

class StallTest : public test::SceneTest {
protected:
    /// Starts where a player starts a day: the association screen closed with its button.
    StallTest() {
        if (h.Exists(kAssociationExit) && h.Visible(kAssociationExit)) h.Tap(kAssociationExit);
    }

    GuestManager& Mgr() { return *::test::GuestMgr(); }
    GuestController& Ctrl() { return *::test::GuestMgr()->guestCtrl; }
    DayManager& Day() { return *::test::DayMgr(); }
    PastryManager& Filling() { return *::test::PastryMgr(); }
    PanController& Pan(int p) { return *::test::PanMgr()->Pan(p); }

    /// The day's close opens nothing, so a test can open the next day itself.
    void SkipSettlement() { Day().settleManager = nullptr; }

    bool GuestShown() { return Ctrl().guest->ActiveSelf(); }

    /// Puts finished pastries of filling k with the given prices into the stock.
    void AddStock(int k, std::initializer_list<float> prices) {
        for (float price : prices) {
            eng::Node* n = Filling().pastryPool.PopObject();
            auto* b = n->GetComponent<PastryController>();
            b->typeNum = k;
            b->fillingType = static_cast<FillingType>(k + 1);
            b->pastryState = Doneness::GOOD;
            b->price = price;
            Filling().StockPastry(*b);
            Filling().pastryPool.PushObject(n);
        }
    }
    int Stock(int k) { return Filling().Stock().Count(k); }

    /// Brings guest `index` to the stall as the next arrival (ordering `wanted`
    /// pastries when given) and waits until it has arrived and stated its order.
    void Arrive(int index, int wanted = 0) {
        ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay && !GuestShown(); }, 20)) << "no arrival pending";
        Mgr().SetVisitor(index);
        if (wanted > 0) Ctrl().wantedNum = wanted;
        Mgr().visitTime = 0;
        ASSERT_TRUE(RunUntil([&] { return GuestShown() && !Mgr().isVisitDelay; }, 3)) << "the guest did not come";
        ASSERT_EQ(Ctrl().guestNum, index);
    }
    /// Replaces the guest's order and lets it state the new one.
    void SetOrder(OrderPattern pattern, std::vector<int> fillings, std::vector<int> nums) {
        Ctrl().guestPattern = pattern;
        Ctrl().wantedFillingNumList = std::move(fillings);
        Ctrl().wantedNumList = std::move(nums);
        Ctrl().SpeechTextOut();
    }
    /// Waits until the order line is out and the guest can be served.
    void WaitOrderTyped() {
        ASSERT_TRUE(RunUntil([&] { return Ctrl().isTextEnd && !Ctrl().IsTyping; }, 10)) << "the order was not typed";
    }
    /// Waits until the guest has left the stall.
    bool WaitGone(float seconds = 5) {
        return RunUntil([&] { return !GuestShown(); }, seconds);
    }

    std::string Sprite() { return Ctrl().guestSpriteRenderer->Sprite(); }
    const std::string& Happy(int g) { return Mgr().guestUIMgr->guestHappy_spriteArr[static_cast<size_t>(g)]; }
    const std::string& Angry(int g) { return Mgr().guestUIMgr->guestAngry_spriteArr[static_cast<size_t>(g)]; }
    int Takings() { return Day().settleValueArr[day::kTakings]; }
    int BrokenPans() {
        int n = 0;
        for (int p = 0; p < 12; ++p) n += Pan(p).Model().Broken() ? 1 : 0;
        return n;
    }
    int IllusionPans() {
        int n = 0;
        for (int p = 0; p < 12; ++p) n += Pan(p).Model().Mosaic() ? 1 : 0;
        return n;
    }
    /// The record's line for guest g, as the game has it.
    const Guest& Record(int g) { return Mgr().guestDataArr[static_cast<size_t>(g)]; }
    /// No extra orders from guest g (or always one), whatever the random draw.
    void ExtraOrders(int g, bool always) { Mgr().guestDataArr[static_cast<size_t>(g)].addOrderPercent = always ? 1.f : 0.f; }
};

}  // namespace bs::testing
