// The scratch lottery on the real main scene: buying a card with a ticket, with
// gems or with neither, once a day, the mask's brush, its share and the 70 % mark,
// the prize paid once, and a bought card that outlives a quit.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/links/links.h"
#include "harness/lottery.h"
#include "platform/input/input_system.h"
#include "platform/ui/label.h"

namespace bs::testing {

namespace {

// Follows a lottery card through its life: confirmation, payment, scratching, reveal, prize, and a
// new card on the next day. The purchase tests go through the buttons; the mask tests buy a card
// in SetUp and then mostly call Scratch with mask pixels to reach exact shares. A card is saved
// when it is paid for and leaves the save when its prize is paid, which lets it outlive a quit.
// The cleared share is tested at the start of a touch, so passing the mark reveals nothing until
// the next touch.
TEST_F(LotteryTest, IsTheRealLotteryBehindItsPortAndTheAssociationsFacility) {
    EXPECT_TRUE(Links::Lottery().Present());
    EXPECT_EQ(&Links::Lottery(), static_cast<LotteryPort*>(&Lotto()));
    EXPECT_TRUE(Links::Screens(Screen::Lottery).Present());
    // The association is open at the start: its lottery facility opens the confirmation.
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn1");
    h.Advance(1);
    Links::Screens(Screen::Lottery).Open();
    EXPECT_TRUE(h.Visible(lottopath::kArea));
    EXPECT_TRUE(Lotto().IsConfirming());
    EXPECT_TRUE(Links::Lottery().IsOpen()) << "the pans keep their mosaic hidden";
}

// One purchase: what the wallet holds before, whether a card is bought, what is left after, and
// the icon and price the confirmation shows.
struct PurchaseCase {
    const char* what;  ///< the case's name
    int tickets, gems;
    bool bought;
    int ticketsAfter, gemsAfter;
    const char* icon;
    const char* price;
};

// Joins the lottery fixture with a parameter, so that every case gets a fresh game and a card
// bought in one cannot sell out the next.
class LotteryPurchase : public LotteryTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(LotteryPurchase, ATicketGoesBeforeGemsAndNeitherBuysNothing) {
    const PurchaseCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // The cases hold 9 and 10 gems as just short and just enough; with another price in the table
    // they would test something else, so the test stops here.
    ASSERT_EQ(DataBaseManager::Values().lottoPrice, 10) << "the table's price the cases are written for";
    StartDay();
    Wallet(c.gems, c.tickets);
    TapButton();
    ASSERT_TRUE(h.Visible(lottopath::kArea));
    // Icon and price are settled when the pop-up opens, before Yes, so the player sees which of
    // the two will be spent.
    EXPECT_EQ(Lotto().priceIcon->Sprite(), c.icon);
    EXPECT_EQ(h.Text(std::string(lottopath::kArea) + "/GemText"), c.price);
    h.Tap(lottopath::kYes);

    EXPECT_FALSE(h.Visible(kJudge));
    EXPECT_FALSE(Lotto().IsConfirming());
    EXPECT_EQ(Game().playerData.lotTicket, c.ticketsAfter);
    EXPECT_EQ(Game().gemP(), c.gemsAfter);
    EXPECT_EQ(Lotto().IsCardShown(), c.bought);
    if (c.bought) {
        // A rank saved later than the payment could be lost in a quit after the gems are gone.
        EXPECT_EQ(SavedCard(), Lotto().CardRank()) << "the card is saved with the payment";
        EXPECT_TRUE(MainSoldOut());
        EXPECT_TRUE(AssociationSoldOut());
    } else {
        EXPECT_TRUE(h.Visible(lottopath::kNotice));
        EXPECT_EQ(h.Text(std::string(lottopath::kNotice) + "/Text"), "재화가 부족합니다.");
        h.Advance(1.1f);
        EXPECT_FALSE(h.Visible(lottopath::kNotice)) << "the notice stays one second";
        EXPECT_TRUE(h.Visible("MatCanvas/MatRow")) << "the day goes on with its filling row";
        // SavedCard gives -2 when the key is absent, so -1 means the save was written and says "no
        // card".
        EXPECT_EQ(SavedCard(), -1);
        EXPECT_TRUE(MainAvailable());
        EXPECT_TRUE(AssociationAvailable());
    }
}

// The ticket case holds 100 gems as well and keeps them all, which shows that the ticket goes
// first. The case name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lottery, LotteryPurchase,
    ::testing::Values(PurchaseCase{"TicketAndGems", 1, 100, true, 0, 100, "Sprite/Icon/ticket_lottery.svg", "1"},
                      PurchaseCase{"ExactlyThePriceInGems", 0, 10, true, 0, 0, "Sprite/Icon/gem.svg", "10"},
                      PurchaseCase{"AGemShort", 0, 9, false, 0, 9, "Sprite/Icon/gem.svg", "10"}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.what); });

TEST_F(LotteryTest, NoCancelsWithoutPayingAndLeavesTheShellsConfirmationAlone) {
    StartDay();
    const int gems = Game().gemP();
    TapButton();
    h.Tap(lottopath::kNo);
    EXPECT_FALSE(h.Visible(kJudge));
    EXPECT_FALSE(Lotto().IsConfirming());
    EXPECT_FALSE(Lotto().IsOpen());
    EXPECT_FALSE(Lotto().IsCardShown());
    EXPECT_EQ(Game().gemP(), gems);
    EXPECT_TRUE(h.Visible("MatCanvas/MatRow")) << "the filling row is back during the day";
    EXPECT_TRUE(MainAvailable());

    // The shell's Yes steps aside while the lottery asks: the lottery buys, nothing else.
    TapButton();
    // Called directly, because a tap on the button would reach the lottery's own Yes too. The
    // pop-up must stay open with nothing bought.
    Shell().YesBtnDown();
    EXPECT_TRUE(h.Visible(kJudge));
    h.Tap(lottopath::kYes);
    EXPECT_TRUE(Lotto().IsCardShown());
    // Exactly one price is gone after both Yes steps, so the purchase ran once.
    EXPECT_EQ(Game().gemP(), gems - DataBaseManager::Values().lottoPrice);
}

TEST_F(LotteryTest, OneCardADayUntilTheAssociationOpensTheNextDay) {
    StartDay();
    Buy();
    // Rank and balance are read after the purchase and before the scratching, so the later
    // difference is the prize alone.
    const int rank = Lotto().CardRank();
    const int gems = Game().gemP();
    ScratchAway();
    EXPECT_FALSE(Lotto().IsCardShown());
    EXPECT_EQ(Game().gemP(), gems + Prize(rank));
    EXPECT_EQ(SavedCard(), -1) << "paid, and gone from the save";
    EXPECT_TRUE(h.Visible("MatCanvas/MatRow"));

    // Sold out for the rest of the day: the button takes no tap, the facility neither.
    EXPECT_TRUE(MainSoldOut());
    // Called directly to pass by the disabled button: the handler itself must refuse as well.
    Lotto().LottoBtnDown();
    EXPECT_FALSE(h.Visible(kJudge));
    Links::Screens(Screen::Lottery).Open();
    EXPECT_FALSE(h.Visible(kJudge));

    // Ending the day does not renew the card. It comes back when the association screen is closed
    // and the next day opens, so the booth is still sold out in between.
    EndDay();
    EXPECT_TRUE(AssociationSoldOut()) << "still the same day's card on the association screen";
    StartDay();
    EXPECT_TRUE(MainAvailable());
    EXPECT_TRUE(AssociationAvailable());
    TapButton();
    EXPECT_TRUE(h.Visible(lottopath::kArea)) << "a new day, a new card";
}

// ---- the mask ---------------------------------------------------------------------------------------

class ScratchMaskTest : public LotteryTest {
protected:
    // 50 gems and no ticket, so each mask test starts with a card bought for gems. The listener is
    // added after the purchase and counts only what the test itself does.
    void SetUp() override {
        StartDay();
        Wallet(50, 0);
        Buy();
        ASSERT_TRUE(Lotto().IsCardShown());
        Mask().OnScratch.AddListener([this] { ++events; });
    }
    /// A hard brush of radius r, on a fresh mask.
    void HardBrush(int r) {
        // With no soft edge a pixel is either covered or cleared, so counts and borders can be
        // given exactly.
        Mask().scratchRadius = r;
        Mask().softEdge = 0;
        Mask().Reset();
    }
    // Raised once for each Scratch call that cleared something, not once for each pixel or disc.
    int events = 0;
};

TEST_F(ScratchMaskTest, IsTheWindowsSizeAndStartsCovered) {
    // 800 x 375 = 300,000 pixels is the whole that percentages are taken of, so 1 % is 3,000
    // pixels.
    EXPECT_EQ(Mask().Width(), 800);
    EXPECT_EQ(Mask().Height(), 375);
    EXPECT_EQ(Mask().ClearedPixels(), 0);
    EXPECT_EQ(Mask().Percentage(), 0);
    EXPECT_NE(Mask().MaskTexture(), 0u) << "the cover shows a texture of the engine's renderer";
    EXPECT_EQ(Mask().Alpha(400, 200), ScratchMask::kCovered);
}

TEST_F(ScratchMaskTest, ATouchClearsADiscAndTheSameSpotAgainNothingNew) {
    HardBrush(8);
    EXPECT_TRUE(Mask().Scratch(400, 200));
    // For radius 8 a column at distance d reaches up and down by the square root of 64 - d x d,
    // rounded up. The middle column has 17 pixels; those at distances 1 to 8 have 17, 17, 17, 15,
    // 15, 13, 9 and 1, which is 104 a side, and 17 + 2 x 104 = 225.
    EXPECT_EQ(Mask().ClearedPixels(), 225) << "columns of rounded-up half heights";
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Mask().Alpha(400, 208), ScratchMask::kCleared);
    EXPECT_EQ(Mask().Alpha(408, 200), ScratchMask::kCleared);
    // The disc reaches exactly 8 pixels from its centre; the ninth is untouched.
    EXPECT_EQ(Mask().Alpha(400, 209), ScratchMask::kCovered);
    EXPECT_NEAR(Mask().Percentage(), 100.f * 225 / (800 * 375), 1e-4);

    // The return value says whether something new was cleared, not whether the touch lay on the
    // card.
    EXPECT_FALSE(Mask().Scratch(400, 200));
    EXPECT_EQ(Mask().ClearedPixels(), 225);
    EXPECT_EQ(events, 1) << "nothing cleared, nothing raised";
}

TEST_F(ScratchMaskTest, TheSoftEdgeThinsTheCoverWithoutCountingIt) {
    Mask().scratchRadius = 8;
    Mask().softEdge = 6;
    Mask().Reset();
    Mask().Scratch(400, 200);
    EXPECT_EQ(Mask().ClearedPixels(), 225) << "only the disc counts as cleared";
    // The disc ends at 8 pixels and the soft ring at 8 + 6 = 14. A pixel 11 away is therefore half
    // thinned, and one 15 away is untouched.
    const uint8_t ring = Mask().Alpha(411, 200);
    EXPECT_GT(ring, ScratchMask::kCleared);
    EXPECT_LT(ring, ScratchMask::kCovered);
    EXPECT_LT(Mask().Alpha(409, 200), ring) << "thinner towards the disc";
    EXPECT_EQ(Mask().Alpha(415, 200), ScratchMask::kCovered);
}

TEST_F(ScratchMaskTest, TouchesOutsideTheCardClearNothing) {
    HardBrush(8);
    // Valid x runs from 0 to 799 and y from 0 to 374, so -1, 800 and 375 are the first values
    // outside. A radius of 8 would reach the card from x -1, but the centre decides.
    for (auto [x, y] : {std::pair{-1, 100}, {-30, 100}, {800, 5}, {805, 374}, {100, -1}, {100, 375}, {-50, -50}}) {
        // Without ending the stroke, two points on opposite sides would be joined by a line across
        // the card, and that line would clear pixels.
        Mask().EndStroke();
        EXPECT_FALSE(Mask().Scratch(x, y)) << x << "," << y;
    }
    Mask().EndStroke();
    // This time the points do form one stroke, but it runs 20 pixels below the card, beyond the
    // brush's 8.
    for (int x = -200; x < 1000; x += 40) Mask().Scratch(x, -20);  // a drag along below the card
    EXPECT_EQ(Mask().ClearedPixels(), 0);
    EXPECT_EQ(Mask().Percentage(), 0);
    EXPECT_EQ(events, 0);
}

TEST_F(ScratchMaskTest, AFastDragLeavesNoGapsAndALiftedFingerStartsAnew) {
    HardBrush(8);
    // Two reports 600 pixels apart, one frame after the other: one unbroken band.
    Mask().Scratch(100, 100);
    // Reports in consecutive frames belong to one stroke, so the mask fills the way between them.
    h.Frame();
    Mask().Scratch(700, 100);
    for (int x = 100; x <= 700; ++x) ASSERT_EQ(Mask().Alpha(x, 100), ScratchMask::kCleared) << "gap at x " << x;
    // The band is made of many brush marks, yet each report raises a single event.
    EXPECT_EQ(events, 2) << "one for each report that cleared";

    // A drag that comes in from outside clears from the edge on.
    h.Frame();
    Mask().Scratch(-300, 300);
    h.Frame();
    // The point outside still counts as where the stroke came from. Without it the columns from x
    // 0 on would stay covered.
    Mask().Scratch(60, 300);
    for (int x = 0; x <= 60; ++x) ASSERT_EQ(Mask().Alpha(x, 300), ScratchMask::kCleared) << "gap at x " << x;

    // Lifted in between: the next touch is a new drag, nothing joins the two.
    h.Frames(3);
    Mask().Scratch(100, 200);
    // Several frames without a report end the stroke, just as a lifted finger does. If the two
    // touches were joined, the line would pass through x 400, halfway between them.
    h.Frames(3);
    Mask().Scratch(700, 200);
    EXPECT_EQ(Mask().Alpha(400, 200), ScratchMask::kCovered);
}

TEST_F(ScratchMaskTest, ADragOfTheMouseOverTheCardScratchesIt) {
    // Through the touch reporter, in screen units: across the window's middle.
    Mask().Reset();
    eng::Node* mask = h.Node(lottopath::kMask);
    // The bounds are in the world units the injected pointer uses, so the drag meets the mask
    // wherever the layout puts it.
    const eng::Rect r = mask->WorldBounds();
    const eng::Vec2 from{r.x + 20, r.Center().y}, to{r.xMax() - 20, r.Center().y};
    h.Engine().Input().InjectPointerDown(from);
    h.Frame();
    h.Engine().Input().InjectPointerMove(to);  // the far side in one frame
    h.Frame();
    h.Engine().Input().InjectPointerUp(to);
    h.Frame();
    // The drag runs through the middle of the window, so the cleared band must lie on the mask's
    // middle row.
    const int midY = Mask().Height() / 2;
    for (int x = 20; x < Mask().Width() - 20; x += 5) ASSERT_EQ(Mask().Alpha(x, midY), ScratchMask::kCleared) << x;
    // Two pixels beyond the disc and its soft ring, where the drag must have left the cover whole.
    EXPECT_EQ(Mask().Alpha(Mask().Width() / 2, midY + Mask().scratchRadius + Mask().softEdge + 2), ScratchMask::kCovered);

    // Pressed outside the card (on its frame): nothing.
    const int before = Mask().ClearedPixels();
    // 60 units under the mask's lower edge, a place where the press must not be taken for a
    // scratch.
    const eng::Vec2 below{r.Center().x, r.y - 60};
    h.Engine().Input().InjectPointerDown(below);
    h.Frame();
    h.Engine().Input().InjectPointerUp(below);
    h.Frame();
    EXPECT_EQ(Mask().ClearedPixels(), before);
}

TEST_F(ScratchMaskTest, SeventyPercentRevealsOnTheNextTouchAndPaysOnce) {
    HardBrush(8);
    // 69.9 % of 300,000 is 209,700 pixels. Taking off the 225 of one touch leaves about 209,475 to
    // clear by hand.
    const int total = Mask().Width() * Mask().Height();
    // Just under the mark: 69.9 % cleared, the last pixels by a touch.
    const int under = static_cast<int>(total * 0.699) - 225;
    // Fills whole rows from the highest y downwards, about 262 of them, down to row 113. The touch
    // at y 20 reaches only rows 12 to 28, so all its 225 pixels are new and the share lands just
    // under the mark.
    for (int i = 0; i < under; ++i) Mask().TryScratchPixel(i % Mask().Width(), Mask().Height() - 1 - i / Mask().Width());
    ASSERT_TRUE(Mask().Scratch(400, 20));
    ASSERT_LT(Mask().Percentage(), ScratchMask::kRevealPercent);
    ASSERT_GT(Mask().Percentage(), 69.8f);

    const int gems = Game().gemP();
    // A new touch tests the share, and at 69.9 % that test must fail.
    Mask().Scratch(400, 20);  // clears nothing, still under
    h.Advance(2.f);
    EXPECT_FALSE(Mask().IsRevealing());
    EXPECT_TRUE(Lotto().IsCardShown()) << "69.9 % does nothing";
    EXPECT_EQ(Game().gemP(), gems);

    // Over the mark: that touch only scratches; the one after reveals.
    Mask().scratchRadius = 60;
    // At this radius the touch adds about 10,000 pixels, some 3 %, and carries the share to about
    // 73 %. The share was tested before those pixels were cleared, so this touch starts no reveal.
    ASSERT_TRUE(Mask().Scratch(600, 40));
    ASSERT_GE(Mask().Percentage(), ScratchMask::kRevealPercent);
    EXPECT_FALSE(Mask().IsRevealing());
    // The same spot again clears nothing new; beginning a touch past the mark is enough.
    Mask().Scratch(600, 40);
    EXPECT_TRUE(Mask().IsRevealing());
    const int cleared = Mask().ClearedPixels();
    Mask().Scratch(100, 200);
    EXPECT_EQ(Mask().ClearedPixels(), cleared) << "the reveal clears no more";

    h.Advance(ScratchMask::kFadeSeconds + 0.05f);
    EXPECT_FALSE(h.Visible(std::string(lottopath::kMask) + "/Cover")) << "the cover has faded out";
    // The reveal has two stages, the fading cover and then the pulsing rank. The wallet changes
    // only after the second.
    EXPECT_EQ(Game().gemP(), gems) << "paid only once the rank has pulsed";
    // Each touch here begins past the mark and could start a second reveal, and with it a second
    // payment.
    for (int i = 0; i < 10; ++i) {
        Mask().Scratch(300, 300);  // touches during the reveal start nothing more
        h.Frame();
    }
    h.Advance(ScratchMask::kPulseWait);
    const int prize = Prize(Lotto().CardRank());
    EXPECT_EQ(Game().gemP(), gems + prize);
    EXPECT_FALSE(Lotto().IsCardShown());
    EXPECT_TRUE(h.Visible("PopUpCanvas/PopUpParent4/GetPopUp"));
    EXPECT_EQ(h.Text("PopUpCanvas/PopUpParent4/GetPopUp/Text"), "  " + std::to_string(prize) + "   획득");
    // Long enough for a second payment to show, had one been started.
    h.Advance(3.f);
    EXPECT_EQ(Game().gemP(), gems + prize) << "paid once";
}

TEST_F(ScratchMaskTest, TheKeysRubTheCardAStripeAPressAndRevealItAsTheNextTouchWould) {
    const int gems = Game().gemP();
    const int grade = Lotto().CardRank();
    int presses = 0;
    float share = 0;
    // The limit of 40 ends the loop if the keys never bring the reveal.
    while (!Mask().IsRevealing() && presses < 40) {
        // Enter and Space take turns, so both keys must work, and they carry on the same row of
        // stripes.
        h.Engine().PressKey(presses % 2 ? eng::Key::Space : eng::Key::Enter);
        h.Frame();
        ++presses;
        // The press that starts the reveal rubs nothing new, so the loop ends before the check for
        // growth.
        if (Mask().IsRevealing()) break;
        EXPECT_GT(Mask().Percentage(), share) << "press " << presses << " rubbed a new stripe";
        share = Mask().Percentage();
    }
    ASSERT_TRUE(Mask().IsRevealing());
    // The share still holds the value from the press before the reveal, so this shows that the
    // mark had been passed by then.
    EXPECT_GE(share, ScratchMask::kRevealPercent) << "revealed only past the mark";
    EXPECT_LE(presses, 10) << "a handful of presses, as a few strokes of a finger";
    h.Advance(ScratchMask::kFadeSeconds + ScratchMask::kPulseWait + 2.f);
    EXPECT_FALSE(Lotto().IsCardShown());
    EXPECT_EQ(Game().gemP(), gems + Prize(grade));
}

// ---- a card across a quit -------------------------------------------------------------------------

TEST_F(LotteryTest, ABoughtCardSurvivesAQuitAndIsScratchedWhenTheLotteryOpensAgain) {
    StartDay();
    // 30 gems less the price of 10 leave 20, the balance expected after the restart.
    Wallet(30, 0);
    Buy();
    const int rank = Lotto().CardRank();
    // One touch before the quit, so that the check for a whole card after it means something.
    Mask().Scratch(100, 100);
    h.Restart();

    // The rank must be the same as before: a quit is no way to draw another one.
    EXPECT_EQ(SavedCard(), rank);
    EXPECT_EQ(Game().gemP(), 20);
    EXPECT_EQ(Lotto().Lottery().Card(), rank);
    EXPECT_TRUE(h.Visible(std::string(lottopath::kButton) + "/CardBadge")) << "the button says a card waits";
    // The association screen is open again after the restart, so the day has to be opened once
    // more.
    StartDay();
    TapButton();
    EXPECT_FALSE(h.Visible(kJudge)) << "not bought again";
    ASSERT_TRUE(Lotto().IsCardShown());
    EXPECT_EQ(Mask().ClearedPixels(), 0) << "a whole card to scratch";
    // Ranks are stored from 0 and shown from 1, so index 0 reads "1등".
    EXPECT_EQ(h.Text(lottopath::kGradeText), std::to_string(rank + 1) + "등");
    EXPECT_FALSE(h.Visible(std::string(lottopath::kButton) + "/CardBadge"));
    EXPECT_EQ(Game().gemP(), 20);

    ScratchAway();
    // The prize is added to the 20 gems left, so the restored card was not charged a second time.
    EXPECT_EQ(Game().gemP(), 20 + Prize(rank));
    EXPECT_EQ(SavedCard(), -1);
    EXPECT_TRUE(MainSoldOut()) << "that was today's card";
}

TEST_F(LotteryTest, TheRankShowsUnderTheCoverWithItsGlowForTheFirstOnly) {
    StartDay();
    for (int rank : {0, 3, 5}) {
        SCOPED_TRACE(rank);
        // Puts a card of a chosen rank in the lottery without buying it; the tap on the button
        // then shows it without a confirmation. NewDay clears the sold-out state left by the round
        // before.
        Lotto().Lottery().Load(rank);
        Lotto().NewDay();
        TapButton();
        ASSERT_TRUE(Lotto().IsCardShown());
        EXPECT_EQ(h.Text(lottopath::kGradeText), std::to_string(rank + 1) + "등");
        EXPECT_EQ(h.Visible("PopUpCanvas/PopUpParent2/LottoTicket/Card/Window/Shiny"), rank == 0);
        // The card must be paid and gone before the next round can load another.
        ScratchAway();
    }
}

TEST_F(LotteryTest, ASavedCardOfARankTheTableHasNotIsNoCard) {
    h.Stop();
    // 17 lies outside the prize table. Taken as it is, it would later be used as an index into the
    // table when the prize is looked up.
    h.WriteDataFile("playerData.json", R"({"gold": 1000, "gem": 30, "lottoCard": 17})");
    h.Start();
    EXPECT_EQ(Lotto().Lottery().Card(), -1);
    StartDay();
    EXPECT_FALSE(h.Visible(std::string(lottopath::kButton) + "/CardBadge"));
    TapButton();
    // The rejected card does not count as today's purchase either.
    EXPECT_TRUE(h.Visible(lottopath::kArea)) << "the lottery sells a card as usual";
}

}  // namespace

}  // namespace bs::testing
