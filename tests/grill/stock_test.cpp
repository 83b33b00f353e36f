// The stock of finished pastries: queues, capacity, the mini-pan double, the
// bag's boxes and slots, and the pastry objects' reuse.

#include "harness/grill.h"
#include "harness/managers.h"

#include <vector>

#include "core/game_manager.h"
#include "grill/pastry_box_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"

namespace bs::grilltest {
namespace {

class StockTest : public GrillTest {
protected:
    /// A finished pastry of filling k in state s, not on any pan.
    PastryController* Pastry(int k, Doneness s, float price = 100) {
        pastries_.push_back(std::make_unique<PastryController>());
        PastryController* b = pastries_.back().get();
        b->typeNum = k;
        b->fillingType = static_cast<FillingType>(k + 1);
        b->pastryState = s;
        b->price = price;
        return b;
    }
    /// What PastryEnd does with a pastry taken off.
    void Add(PastryController* b) { Fillings().StockPastry(*b); }
    /// The scene's stock, as a guest buys from it.
    model::Stock& Stock() { return test::Game(H()).Stall().stock; }
    /// What a guest does to buy n pastries of filling k: the sum of their prices.
    float Sell(int k, int n) {
        float sum = Stock().Take(k, n);
        ::test::PastryMgr()->stockBag->ShowTaken(k);
        return sum;
    }
    static PastryBoxController* Box(int k) { return ::test::PastryMgr()->stockBag->Box(k); }
    /// The icons the box shows, in slot order, up to the first hidden slot.
    static std::vector<std::string> ShownIcons(int k) {
        std::vector<std::string> out;
        for (int i = 0; i < Box(k)->SlotCount() && Box(k)->Slot(i)->ActiveSelf(); ++i)
            out.push_back(Box(k)->Slot(i)->GetComponent<eng::Image>()->Sprite());
        return out;
    }
    static std::string Icon(Doneness s) { return Fillings().pastryIconArr[PictureOfState(s)]; }

private:
    std::vector<std::unique_ptr<PastryController>> pastries_;
};

TEST_F(StockTest, EveryBoxHoldsThirtyAndTheThirtyFirstPastryIsLost) {
    ASSERT_EQ(::test::PastryMgr()->stockBag->burnboxList.size(), 12u);
    const int capacity = Fillings().SlotCount(0);
    EXPECT_EQ(capacity, 30);
    for (int i = 0; i < capacity + 1; ++i) Add(Pastry(0, Doneness::GOOD));
    EXPECT_EQ(Fillings().Stock().Count(0), capacity);
    EXPECT_EQ(ShownIcons(0).size(), static_cast<size_t>(capacity));
    EXPECT_EQ(H().Text("BurnCanvas/Counter/BagInfo/NumText"), "30 개");
    EXPECT_EQ(Box(0)->numText->Text(), "30");
}

TEST_F(StockTest, TheMiniPanDoublesAPastryOnlyWhenBothCopiesFit) {
    OwnTreasures({{6, 100}});
    const int c = Fillings().SlotCount(1);
    struct Case { int queued; int added; };
    for (Case tc : {Case{0, 2}, Case{c - 2, 2}, Case{c - 1, 1}, Case{c, 0}}) {
        SCOPED_TRACE(tc.queued);
        Stock().Clear();
        for (int i = 0; i < tc.queued; ++i) Stock().Add({1, static_cast<int>(Doneness::UNDER_B), 100});
        ::test::PastryMgr()->stockBag->ShowTaken(1);
        Add(Pastry(1, Doneness::PERFECT));
        EXPECT_EQ(Stock().Count(1), tc.queued + tc.added);
        std::vector<std::string> icons = ShownIcons(1);
        ASSERT_EQ(static_cast<int>(icons.size()), tc.queued + tc.added);
        for (int i = tc.queued; i < tc.queued + tc.added; ++i) EXPECT_EQ(icons[i], Icon(Doneness::PERFECT));
    }
}

TEST_F(StockTest, SellingTakesTheOldestFirstAndTheSlotsShowWhatIsLeft) {
    OwnTreasures({{6, 100}});
    Add(Pastry(2, Doneness::UNDER_A, 30));   // doubled: two entries
    OwnTreasures({});
    Add(Pastry(2, Doneness::GOOD, 100));
    Add(Pastry(2, Doneness::BURNT_A, 30));
    ASSERT_EQ(Stock().Count(2), 4);

    // A doubled pastry is sold and paid for twice.
    EXPECT_FLOAT_EQ(Sell(2, 2), 60);
    EXPECT_EQ(ShownIcons(2), (std::vector<std::string>{Icon(Doneness::GOOD), Icon(Doneness::BURNT_A)}));
    EXPECT_EQ(Box(2)->numText->Text(), "2");
    EXPECT_FLOAT_EQ(Sell(2, 2), 130);
    EXPECT_TRUE(ShownIcons(2).empty());
    EXPECT_EQ(H().Text("BurnCanvas/Counter/BagInfo/NumText"), "0 개");
}

TEST_F(StockTest, AnOwnedFillingsBoxOpensWhenShownAndOthersStayLocked) {
    ::test::PastryMgr()->stockBag->OpenBagBtnDown();
    EXPECT_TRUE(Box(0)->locker && !Box(0)->locker->ActiveSelf());
    EXPECT_TRUE(Box(0)->nameText->GetNode()->ActiveSelf());
    EXPECT_EQ(Box(0)->nameText->Text(), Fillings().fillingTable[0].name_ko);
    EXPECT_TRUE(Box(3)->locker->ActiveSelf());
    EXPECT_FALSE(Box(3)->numText->GetNode()->ActiveSelf());

    Fillings().Fillings().SetOwned(3, true);  // bought
    Box(3)->CheckUnLockBox();
    EXPECT_FALSE(Box(3)->locker->ActiveSelf());
    EXPECT_EQ(Box(3)->GetNode()->color, eng::Color::White());
}

TEST_F(StockTest, TheBagOpensOverTheDimmerAndATapOnTheDimmerClosesIt) {
    size_t sounds = HistorySize();
    H().Tap("BurnCanvas/Counter/BagBtn");
    EXPECT_TRUE(H().Visible("PopUpCanvas/PopUpParent/BagPopUp"));
    EXPECT_TRUE(H().Visible("PopUpCanvas/PopUpParent/PopBackGround"));
    EXPECT_FALSE(H().Visible("MatCanvas/MatRow"));
    EXPECT_EQ(Played("OpenBag", sounds), 1);
    // Reopened, the list starts again from the first box.
    auto* list = H().Node("PopUpCanvas/PopUpParent/BagPopUp/Scroll")->GetComponent<eng::ScrollRect>();
    list->SetVerticalNormalizedPosition(0);
    ::test::PastryMgr()->stockBag->CloseBagBtnDown();
    ::test::PastryMgr()->stockBag->OpenBagBtnDown();
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.f, 1e-3f);
    sounds = HistorySize();

    H().TapAt({540, 1880});  // the dimmer, below the pop-up
    EXPECT_FALSE(H().Visible("PopUpCanvas/PopUpParent/BagPopUp"));
    EXPECT_FALSE(H().Visible("PopUpCanvas/PopUpParent/PopBackGround"));
    EXPECT_TRUE(H().Visible("MatCanvas/MatRow"));
    EXPECT_EQ(Played("UIButton", sounds), 1);
}

// A full box still drops what is baked of its filling, but never silently: the box
// says it is full, a cooking pan of that filling says it before the touch, and the
// day's first loss says why for a second (the next ones the same day do not).
TEST_F(StockTest, AFullBoxShowsItAndTheDaysFirstLostPastrySaysWhy) {
    const char* kBoxMark = "PopUpCanvas/PopUpParent/BagPopUp/Scroll/ScrollPanel/LayOutGroup/Box0/FullMark";
    const char* kNotice = "BurnCanvas/StockFullNotice";
    const std::string panMark = PanPath(4) + "/FullMark";
    for (int i = 0; i < Fillings().SlotCount(0) - 1; ++i) Add(Pastry(0, Doneness::GOOD));
    EXPECT_FALSE(H().Node(kBoxMark)->ActiveSelf()) << "one slot left";
    CookOn(4);
    H().Frame();
    EXPECT_FALSE(H().Visible(panMark)) << "its pastry still fits";
    Add(Pastry(0, Doneness::GOOD));
    EXPECT_TRUE(H().Node(kBoxMark)->ActiveSelf());
    H().Frame();
    EXPECT_TRUE(H().Visible(panMark)) << "now it would be lost";
    EXPECT_FALSE(H().Visible(kNotice));

    Tap(4);  // taken off into the full box
    EXPECT_EQ(Stock().Count(0), Fillings().SlotCount(0));
    EXPECT_FALSE(H().Visible(panMark));
    EXPECT_TRUE(H().Visible(kNotice));
    H().Advance(1.1f);
    EXPECT_FALSE(H().Visible(kNotice)) << "a second, then it goes";
    CookOn(5);
    Tap(5);
    H().Frame();
    EXPECT_FALSE(H().Visible(kNotice)) << "once a day";

    Sell(0, 1);
    EXPECT_FALSE(H().Node(kBoxMark)->ActiveSelf()) << "room again";
}

TEST_F(StockTest, PastryObjectsAreReusedInsteadOfPilingUp) {
    const int made = Fillings().pastryPool.MadeCount();
    EXPECT_EQ(made, 12 * 30);
    // Pour and clear far more pastries than the pool holds.
    for (int round = 0; round < 40; ++round)
        for (int p = 0; p < kPanCount; ++p) {
            Pan(p)->Press();
            Pan(p)->SetPastryClear();
        }
    EXPECT_EQ(Fillings().pastryPool.MadeCount(), made);

    // A pastry taken off is a value in the stock: its object is back in the pool
    // at once, hidden, while the stock still holds the pastry.
    const int ready = Fillings().pastryPool.ReadyCount();
    CookOn(0);
    Tap(0);
    ASSERT_EQ(Fillings().Stock().Count(0), 1);
    EXPECT_EQ(Fillings().pastryPool.ReadyCount(), ready);
    EXPECT_EQ(Pan(0)->pastryCtrl, nullptr);
    Sell(0, 1);
    EXPECT_EQ(Fillings().pastryPool.MadeCount(), made);
}

}  // namespace
}  // namespace bs::grilltest
