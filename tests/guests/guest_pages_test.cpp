// The encyclopedia's guest pages on the real main screen: which guests are known by
// the owned fillings, the profile's texts, picture and hearts, the memento cards and
// the day each was earned across a restart, and a card that is shown before it is
// prepared.

#include <array>
#include <string>

#include <fmt/format.h>

#include "core/ui_util.h"
#include "harness/settle.h"
#include "harness/managers.h"
#include "guests/encyclopedia.h"
#include "guests/guest_pages.h"
#include "guests/guest_rules.h"
#include "platform/ui/button.h"

namespace bs::testing {
namespace {

constexpr const char* kDic = "DicCanvas/PopUpParent/DicPopUp";
constexpr const char* kProfile = "PopUpCanvas/PopUpParent2/GuestPopUp";

// Entries and cards are numbered from 0, with the same index as the guest's record.
std::string Entry(int k) { return fmt::format("{}/SafeArea/GuestGroup/Grid/Guest{}", kDic, k); }
std::string Card(int k) { return fmt::format("{}/SafeArea/HeartGroup/Grid/Card{}", kDic, k); }

// Drives the encyclopedia by touches on its real buttons. The pages take their state when they are
// shown, so a test that changes fillings or affinity must open the page again before it reads it.
class GuestPagesTest : public SettleTest {
protected:
    GuestUIManager& Ui() { return *Mgr().guestUIMgr; }
    void OpenDic() { h.Tap("UserCanvas/TopBar/DicBtn"); }
    // The hearts are a tab inside the encyclopedia, so the encyclopedia has to be opened first.
    void OpenHearts() {
        OpenDic();
        h.Tap(std::string(kDic) + "/TabGroup/HeartTab");
    }
    void CloseDic() { h.Tap(std::string(kDic) + "/CloseBtn"); }
    eng::Color Tint(const std::string& path) { return h.Node(path)->color; }
    // Reads the fills through the manager's own array, in the order of the hearts, where 1 is a
    // full heart.
    std::array<float, 5> Hearts() {
        std::array<float, 5> fills{};
        for (size_t i = 0; i < fills.size(); ++i) fills[i] = Ui().guest_heartArr[i]->fillAmount;
        return fills;
    }
    // The anchored height of one part of the profile. The tests compare it with the height of
    // "Bottom", so they check distances and not absolute places.
    float Y(const char* child) { return h.Node(std::string(kProfile) + "/" + child)->anchoredPosition.y; }
};

TEST_F(GuestPagesTest, GuestsAreKnownOnceTheOwnedFillingsLetThemCome) {
    OpenDic();
    EXPECT_EQ(h.Text(std::string(kDic) + "/SafeArea/GuestGroup/CountText"), "만난 손님 3 / 12");
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        // One filling is owned at the start and two more guests than fillings may come, which
        // makes guests 0 to 2 known.
        const bool known = k < 3;
        EXPECT_EQ(h.Text(Entry(k) + "/NameText"), known ? Record(k).name_ko : "???");
        // An unknown guest keeps its picture, tinted black so that only the outline shows.
        EXPECT_EQ(Tint(Entry(k) + "/GuestSprite"), known ? eng::Color::White() : eng::Color::Black());
        EXPECT_EQ(h.Node(Entry(k))->GetComponent<eng::Button>()->Interactable(), known);
    }
    // An unknown guest's tile opens nothing.
    h.Tap(Entry(3));
    EXPECT_FALSE(h.Visible(kProfile));
    // Closed here because the entries are brought up to date when the page is shown, not while it
    // stays open.
    CloseDic();

    // The second filling lets RAZY come: it is known the next time the page is shown.
    Filling().Fillings().SetOwned(1, true);
    OpenDic();
    EXPECT_EQ(h.Text(Entry(3) + "/NameText"), "레이지");
    EXPECT_EQ(Tint(Entry(3) + "/GuestSprite"), eng::Color::White());
    // Two owned fillings allow four guests, indices 0 to 3, so the next entry must still be
    // hidden.
    EXPECT_EQ(h.Text(Entry(4) + "/NameText"), "???");
    EXPECT_EQ(h.Text(std::string(kDic) + "/SafeArea/GuestGroup/CountText"), "만난 손님 4 / 12");
    h.Tap(Entry(3));
    EXPECT_TRUE(h.Visible(kProfile));
}

TEST_F(GuestPagesTest, TheProfileShowsTheGuestsRecordAndItsAffinityInHearts) {
    struct Case {
        float like;
        const char* text;
        std::array<float, 5> hearts;
    };
    const Case cases[] = {
        {0, "[0%]", {0, 0, 0, 0, 0}},
        {1, "[1%]", {1.f / 20, 0, 0, 0, 0}},
        {47.9f, "[47%]", {1, 1, 7.f / 20, 0, 0}},
        {50, "[50%]", {1, 1, 0.5f, 0, 0}},
        {99, "[99%]", {1, 1, 1, 1, 19.f / 20}},
        {99.9f, "[99%]", {1, 1, 1, 1, 19.f / 20}},
        {100, "[100%]", {1, 1, 1, 1, 1}},
    };
    OpenDic();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.like);
        // Set before the tap, as the profile takes the affinity when it opens.
        Mgr().Book().SetAffinity(1, c.like);
        h.Tap(Entry(1));
        ASSERT_TRUE(h.Visible(kProfile));
        EXPECT_EQ(h.Text(std::string(kProfile) + "/HeartText"), c.text);
        for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Hearts()[i], c.hearts[i]) << "heart " << i;
        h.Tap(std::string(kProfile) + "/ExitBtn");
        EXPECT_FALSE(h.Visible(kProfile));
        EXPECT_TRUE(h.Visible(kDic)) << "the encyclopedia stays open under it";
        EXPECT_FALSE(h.Visible("MatCanvas"));
    }

    // The texts are the record's; the picture is the entry's at 1.2 times its size.
    h.Tap(Entry(1));
    const Guest& r = Record(1);
    EXPECT_EQ(h.Text(std::string(kProfile) + "/NameText"), r.name_ko);
    EXPECT_EQ(h.Text(std::string(kProfile) + "/JobText"), r.job_ko);
    EXPECT_EQ(h.Text(std::string(kProfile) + "/KindText"), r.kind_ko);
    EXPECT_EQ(h.Text(std::string(kProfile) + "/CharPanel/CharText"), r.characteric_ko);
    EXPECT_EQ(h.Text(std::string(kProfile) + "/CharPanel/Char2Text"), r.characteric_ko2);
    eng::Image* pic = Ui().GetGuestImage();
    EXPECT_EQ(pic->Sprite(), Ui().guestDic_spriteArr[1]);
    // The entry's picture is 260 by 280, so the profile's is 312 by 336.
    EXPECT_EQ(pic->GetNode()->sizeDelta, (eng::Vec2{260 * 1.2f, 280 * 1.2f}));
    EXPECT_FLOAT_EQ(pic->GetNode()->anchoredPosition.y, 110);
    // Taken as the base line, from which the three texts stand 150, 200 and 250 up.
    const float a = Y("Bottom");
    EXPECT_FLOAT_EQ(Y("JobText"), a + 150);
    EXPECT_FLOAT_EQ(Y("KindText"), a + 200);
    EXPECT_FLOAT_EQ(Y("NameText"), a + 250);
    h.Tap(std::string(kProfile) + "/ExitBtn");

    // OZ's texts stand a line higher, and the next guest's come back down.
    for (int k = 0; k < 6; ++k) Filling().Fillings().SetOwned(k, true);
    // Six owned fillings let eight guests come. The page must be shown again before the new
    // entries can be tapped.
    CloseDic();
    OpenDic();
    h.Tap(Entry(guest::kOz));
    EXPECT_EQ(h.Text(std::string(kProfile) + "/NameText"), "오즈");
    EXPECT_FLOAT_EQ(Y("JobText"), a + 250);
    EXPECT_FLOAT_EQ(Y("NameText"), a + 350);
    // The picture moves down, from 110 to -4, while the texts move up by 100.
    EXPECT_FLOAT_EQ(pic->GetNode()->anchoredPosition.y, -4);
    h.Tap(std::string(kProfile) + "/ExitBtn");
    // An ordinary guest opened straight after OZ proves that the layout is set on each opening and
    // that OZ's places do not linger.
    h.Tap(Entry(0));
    EXPECT_FLOAT_EQ(Y("NameText"), a + 250);
}

TEST_F(GuestPagesTest, ACardOpensAtFullAffinityAndKeepsItsDateAfterARestart) {
    // 99.9 is the nearest miss: affinity must reach 100 itself before a date is given.
    Mgr().SetGuestLike(1, 99.9f);
    Mgr().SetGuestLike(0, 100);
    // Dates are kept as one number, year, month and day in a row, so 20261224 is 24 December 2026.
    // 0 means that the card has not been earned.
    EXPECT_EQ(Mgr().Book().CardDate(0), 20261224);
    EXPECT_EQ(Mgr().Book().CardDate(1), 0);
    OpenHearts();
    EXPECT_EQ(h.Text(std::string(kDic) + "/SafeArea/HeartGroup/CountText"), "모은 추억 1 / 12");
    // Just short of 100: the hint, with the guest's name in it.
    EXPECT_EQ(h.Text(Card(1) + "/NoText"), "삼색이의 호감도 100% 달성 시 공개");
    EXPECT_FALSE(h.Visible(Card(1) + "/OkText"));
    EXPECT_TRUE(h.Visible(Card(1) + "/Lock"));
    EXPECT_NE(Tint(Card(1) + "/Pic"), eng::Color::White());
    EXPECT_EQ(h.Text(Card(0) + "/OkText"), "20xx.07.24      유난히 집중이 안되는 날..");
    CloseDic();

    // The settlement saves the date with the affinities; a later start shows it.
    CloseWith(1, 1, 100, 10);
    TapClose();
    EXPECT_EQ(h.ReadJson("guestData.json")["heartDateArr"][0], 20261224);
    // The clock is moved before the restart, so a date taken afresh at loading would come out as
    // 20270103 and fail the checks below.
    h.Clock().Set({2027, 1, 3, 9, 0, 0});
    h.Restart();
    // Another screen may be open after the restart. It is left only if it is there, so the test
    // does not depend on it.
    if (h.Visible(kAssociationExit)) h.Tap(kAssociationExit);
    OpenHearts();
    EXPECT_EQ(Tint(Card(0) + "/Pic"), eng::Color::White());
    EXPECT_TRUE(h.Visible(Card(0) + "/OkText"));
    EXPECT_FALSE(h.Visible(Card(0) + "/NoText"));
    EXPECT_FALSE(h.Visible(Card(0) + "/Lock"));
    EXPECT_EQ(h.Text(Card(0) + "/DateText"), "2026.12.24 획득");
    EXPECT_FALSE(h.Visible(Card(1) + "/DateText"));
    // Once at 100 a loss keeps it there: the card stays open with its first date.
    Mgr().SetGuestLike(0, -5);
    // The loss of 5 changes neither the affinity of 100 nor the stored date, which belongs to the
    // first time.
    EXPECT_EQ(Mgr().Book().CardDate(0), 20261224);
}

TEST_F(GuestPagesTest, ACardShownBeforeItIsPreparedDoesNothing) {
    // A card the heart manager has not prepared: the first card's parts, no preparation.
    eng::Node* spare = h.Node(std::string(kDic) + "/SafeArea/HeartGroup")->AddChild("Spare");
    // The card hangs below the heart page, so opening that tab shows it together with the regular
    // ones.
    eng::Node* card = spare->AddChild("Card");
    ui::AddImage(card->AddChild("Pic"), "")->GetNode()->color = eng::Color::Black();
    eng::Label* ok = ui::AddLabel(card->AddChild("OkText"), "", 20);
    // A closed card starts with its opened text hidden. If the text were active from the start,
    // the check that nothing happened could not hold.
    ok->GetNode()->SetActive(false);
    eng::Label* no = ui::AddLabel(card->AddChild("NoText"), "[손님 이름]의 추억", 20);
    auto* ctrl = card->AddComponent<HeartController>();
    ctrl->guestMgr = &Mgr();  // as the encyclopedia's step hands it over
    // Guest 0 has earned the card, so missing preparation is the only thing left that can keep it
    // closed.
    Mgr().SetGuestLike(0, 100);

    OpenHearts();
    EXPECT_FALSE(ctrl->Prepared());
    EXPECT_EQ(card->Find("Pic")->color, eng::Color::Black());
    EXPECT_FALSE(ok->GetNode()->ActiveSelf());
    EXPECT_EQ(no->Text(), "[손님 이름]의 추억");

    // Prepared, it opens the next time it is shown.
    ctrl->Prepare();
    // Going to the other tab and back hides and shows the card, since Prepare alone does not
    // redraw one that is already on screen.
    h.Tap(std::string(kDic) + "/TabGroup/GuestTab");
    h.Tap(std::string(kDic) + "/TabGroup/HeartTab");
    EXPECT_EQ(card->Find("Pic")->color, eng::Color::White());
    EXPECT_EQ(ok->Text(), guest::DiaryLine(0));
}

// Compares the very same objects and not equal contents: the manager's fields must point at the
// nodes found by path, and the sprites on screen must be those of its arrays, for all twelve
// guests.
TEST_F(GuestPagesTest, TheBubbleAndTheEncyclopediaTakeTheirPicturesFromTheGuestUiManager) {
    Arrive(2);
    EXPECT_EQ(Ctrl().guestUIMgr, Mgr().guestUIMgr);
    EXPECT_EQ(Sprite(), Ui().GetGuestIdleSpriteArr()[2]);
    EXPECT_EQ(h.Node(kOrderText)->GetComponent<eng::Label>(), Ui().orderText);
    EXPECT_EQ(h.Node(std::string(kGuest) + "/Speech/GroupA"), Ui().GetGroupA());
    EXPECT_EQ(h.Node(std::string(kGuest) + "/Speech/GroupB"), Ui().GetGroupB());
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(h.Node(Entry(k) + "/GuestSprite")->GetComponent<eng::Image>()->Sprite(), Ui().guestDic_spriteArr[k]);
        EXPECT_EQ(h.Node(Card(k) + "/Pic")->GetComponent<eng::Image>()->Sprite(), Ui().guestCard_spriteArr[k]);
    }
}

}  // namespace
}  // namespace bs::testing

namespace bs::testing {
namespace {

TEST(GuestPagesLegacy, ACardAtFullAffinityWithoutADateTakesTodaysAndKeepsIt) {
    test::Harness::Options o;
    // The harness must not start by itself, because the data file has to be in place before the
    // game reads it.
    o.start = false;
    test::Harness h(o);
    // The file has affinities for four guests only and no heartDateArr at all. Loading has to cope
    // with both the short list and the absent one.
    h.WriteDataFile("guestData.json", R"({"likeArr": [0, 0, 100, 30]})");
    h.Start();
    h.Engine().SetDrawEveryFrame(false);
    ASSERT_TRUE(::test::GuestMgr());
    EXPECT_EQ(::test::GuestMgr()->Book().CardDate(2), 20261224);
    // Read back from disk with no settlement in between, so the date must have been saved during
    // the start itself. Otherwise a later start would take a newer date.
    const nlohmann::json saved = h.ReadJson("guestData.json");
    EXPECT_EQ(saved["heartDateArr"][2], 20261224);
    // Guest 3 stands at 30, so filling in the dates must leave its entry at 0.
    EXPECT_EQ(saved["heartDateArr"][3], 0);
    EXPECT_FLOAT_EQ(saved["likeArr"][3].get<float>(), 30.f) << "the affinities are the ones read";
}

}  // namespace
}  // namespace bs::testing
