// The daily bonus: once per calendar day by the game's clock, covered until a later
// day, and never paid twice for a day already paid when the clock is set back.

#include "harness/shop.h"

#include "core/data_base_manager.h"

namespace bs::shoptest {
namespace {

// The tests look at the bonus from three sides that can disagree: the cover drawn over the card,
// the button's own interactable flag and the date kept in the preferences.
class DailyBonus : public ShopTest {
protected:
    // With no part this is the card itself, which is what the tests tap; with a part it is the
    // path of a child, so Card("GoldText") is the gold label under it.
    std::string Card(const std::string& part = "") {
        return part.empty() ? shoppath::kDaily : std::string(shoppath::kDaily) + "/" + part;
    }
    bool Covered() { return h.Visible(Card("DontBox")); }
    bool Pressable() { return Shop().dailyBtn->button->Interactable(); }
    std::string Date() { return Stored(PrefKey::DailyBonus_year, PrefKey::DailyBonus_mon, PrefKey::DailyBonus_day); }
};

TEST_F(DailyBonus, PaysGoldAndGemsOnceADayAndStaysCoveredUntilTheNextDay) {
    const ShopTable& t = DataBaseManager::Shop();
    // The wallet sums and banner texts below are literals built on these two amounts (1000 + 500
    // and 30 + 10), so a changed table stops the test here instead of failing each of them.
    ASSERT_EQ(t.dailyGold, 500);
    ASSERT_EQ(t.dailyGem, 10);
    Wallet(1000, 30);
    OpenTab(kDailyBonusTab);
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(Pressable());
    EXPECT_EQ(h.Text(Card("GoldText")), "500");
    EXPECT_EQ(h.Text(Card("GemText")), "10");

    h.Tap(Card());
    EXPECT_EQ(Game().goldP(), 1500);
    EXPECT_EQ(Game().gemP(), 40);
    // Read from the save file, so the payment has to be written by the tap itself and not only
    // held in memory.
    EXPECT_EQ(h.ReadJson("playerData.json")["gem"], 40);
    // Both banners at once, one under the other.
    EXPECT_EQ(Banner(kBanner), "  500   획득");
    EXPECT_EQ(Banner(kBanner2), "  10   획득");
    EXPECT_TRUE(Covered());
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(Date(), "2026-12-24");
    // The label counts to midnight: 15 hours left means the clock stands at 09:00:00.
    EXPECT_EQ(h.Text(Card("DontBox/TimeText")), "다음 선물까지 15:00:00");

    // A second press, the shop closed and opened again, a restart: still covered.
    Shop().dailyBtn->DailyBonusBtnDown();
    // The handler was called directly, past the disabled button, so it has to refuse a second
    // payment by itself.
    EXPECT_EQ(Game().goldP(), 1500);
    CloseShop();
    OpenTab(kDailyBonusTab);
    EXPECT_TRUE(Covered());
    SetClock(2026, 12, 24, 23, 59, 59);
    // After a restart the cover can only come from the stored date, here one second before the day
    // ends.
    h.Restart();
    OpenTab(kDailyBonusTab);
    EXPECT_TRUE(Covered());
    EXPECT_EQ(h.Text(Card("DontBox/TimeText")), "다음 선물까지 00:00:01");
    EXPECT_EQ(Game().goldP(), 1500);

    // Midnight with the tab open brings it back.
    SetClock(2026, 12, 25, 0, 0, 1);
    // The tab is neither closed nor tapped: one frame has to be enough for the open card to notice
    // the new date.
    h.Frame();
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(Pressable());
    h.Tap(Card());
    EXPECT_EQ(Game().goldP(), 2000);
    EXPECT_EQ(Date(), "2026-12-25");
}

TEST_F(DailyBonus, ComesBackOnlyOnALaterCalendarDay) {
    // `claimed` is the clock when the bonus is taken, `shown` the clock when the tab is opened
    // again.
    struct Case {
        const char* what;
        eng::LocalDateTime claimed, shown;
        bool available;
    };
    const Case cases[] = {
        {"later the same day", {2026, 12, 24, 9, 0, 0}, {2026, 12, 24, 23, 0, 0}, false},
        {"the next morning", {2026, 12, 24, 23, 0, 0}, {2026, 12, 25, 0, 0, 0}, true},
        {"31 December, then 1 January", {2026, 12, 31, 9, 0, 0}, {2027, 1, 1, 9, 0, 0}, true},
        {"a later month with an earlier day", {2026, 11, 30, 9, 0, 0}, {2026, 12, 1, 9, 0, 0}, true},
        {"the clock set back a day", {2026, 12, 24, 9, 0, 0}, {2026, 12, 23, 9, 0, 0}, false},
        {"the clock set back a year, to a later day of the month", {2026, 12, 24, 9, 0, 0}, {2025, 12, 30, 9, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the stored year and the days in memory are reset, as the rows share one session.
        // Otherwise the bonus taken on 1 January 2027 would still cover the card on 30 November
        // 2026, where the next row starts.
        Prefs().DeleteKey(PrefKey::DailyBonus_year);
        Shop().Days() = model::Shop{};  // never taken
        h.Clock().Set(c.claimed);
        OpenTab(kDailyBonusTab);
        ASSERT_FALSE(Covered());
        h.Tap(Card());
        ASSERT_TRUE(Covered());
        const int gold = Game().goldP();
        CloseShop();
        h.Clock().Set(c.shown);
        OpenTab(kDailyBonusTab);
        EXPECT_EQ(Covered(), !c.available);
        // Tapped in the covered rows too, so that an unchanged purse shows the press was refused
        // and not merely that a cover was drawn.
        h.Tap(Card());
        EXPECT_EQ(Game().goldP(), gold + (c.available ? 500 : 0));
        CloseShop();
        h.Advance(2);  // the banners go
    }
}

TEST_F(DailyBonus, AClockSetBackNeverPaysTwiceAndTheDatePaidIsKept) {
    SetClock(2026, 12, 24);
    OpenTab(kDailyBonusTab);
    h.Tap(Card());
    CloseShop();
    // Back to the 20th, then forward day by day: nothing until the 25th.
    const int gold = Game().goldP();
    for (int day = 20; day <= 24; ++day) {
        SetClock(2026, 12, day);
        OpenTab(kDailyBonusTab);
        EXPECT_TRUE(Covered()) << day;
        // Up to the 23rd the clock is behind the paid date and the label gives no countdown; on
        // the 24th, the paid day itself, the countdown returns.
        EXPECT_EQ(h.Text(Card("DontBox/TimeText")), day == 24 ? "다음 선물까지 15:00:00" : "내일 다시 받을 수 있어요") << day;
        CloseShop();
    }
    EXPECT_EQ(Game().goldP(), gold);
    // Opening the tab on an earlier day must not move the stored date back: with the 20th stored,
    // the 21st would count as a later day and pay again.
    EXPECT_EQ(Date(), "2026-12-24");
    SetClock(2026, 12, 25);
    OpenTab(kDailyBonusTab);
    EXPECT_FALSE(Covered());
}

TEST_F(DailyBonus, AMonthAndDayLeftWithoutTheirYearAreClearedAndTheBonusIsThere) {
    // Only the month and day are written, and the restart makes the game load that incomplete
    // date.
    Prefs().SetInt(PrefKey::DailyBonus_mon, 12);
    Prefs().SetInt(PrefKey::DailyBonus_day, 24);
    h.Restart();
    OpenTab(kDailyBonusTab);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Prefs().HasKey(PrefKey::DailyBonus_mon));
    EXPECT_FALSE(Prefs().HasKey(PrefKey::DailyBonus_day));
}

}  // namespace
}  // namespace bs::shoptest
