// The options pop-up: opening from the top bar, the tabs, the sound switches and
// what they store, the version line, and the one-time coupon.

#include <gtest/gtest.h>

#include "app/app_context.h"
#include "core/comfort.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "frontend/coupon.h"
#include "frontend/option_manager.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/audio.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/services/system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace {

// Node path of the options pop-up's root. The tests build the paths of its tabs, pages and buttons
// from it, so a renamed root is changed here only.
const std::string kPop = "PopUpCanvas/PopUpParent/OptionPopUp";
// Has to equal the code the game accepts when its settings name no other. The coupon test derives
// two wrong codes from it, but the lower-case one there is written out by hand and must be changed
// together with this.
const std::string kCode = "MerciDuPainXQZ5093!";

// Each test gets a running game with the top bar already reachable. A test that calls h.Restart()
// has to call StartGame() again before it can open the options.
class Options : public ::testing::Test {
protected:
    Options() { StartGame(); }
    // The sink captures this fixture and writes to `logged`, which is destroyed before `h` because
    // it is declared after it. Without the reset, a line logged while the harness shuts down would
    // go into a dead vector.
    ~Options() override { h.Context().Services().log->SetSink({}); }

    // Sets the log sink before the first tap, so that whatever the taps log is collected too.
    void StartGame() {
        h.Context().Services().log->SetSink([this](std::string_view l) { logged.emplace_back(l); });
        // The day opens: the association book no longer covers the top bar.
        h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn");
        h.Advance(0.5f);
    }
    void OpenOptions() {
        h.Tap("UserCanvas/TopBar/OptionBtn");
        h.Advance(0.4f);
    }
    // Looked up on each call instead of being kept, so no test holds on to a component from before
    // h.Restart().
    bs::OptionManager& Om() { return *h.Node("Managers/OptionManager")->GetComponent<bs::OptionManager>(); }
    std::string Sprite(const std::string& path) { return h.Node(path)->GetComponent<eng::Image>()->Sprite(); }
    eng::IPrefs& Prefs() { return *h.Context().Services().prefs; }
    eng::IAudio& Audio() { return *h.Context().Services().audio; }
    // Plays one attempt through the real pop-up, which must be open already, and returns the
    // notice it raised. The text is read straight after the tap, before the wait lets the notice
    // go.
    std::string Redeem(const std::string& typed) {
        h.Tap(kPop + "/TapBar/CouponTap");
        eng::InputField* field = Om().couponField;
        // Replaces the whole text, which matters because the field still holds the code of the
        // attempt before.
        field->SetText(typed);
        h.Tap(kPop + "/Pages/CouponLayer/BtnRow/GetBtn");
        std::string notice = h.Text("PopUpCanvas/PopUpParent4/NoticePopUp/Text");
        h.Advance(1.1f);  // the notice goes
        return notice;
    }

    test::Harness h;
    // Grows over the whole test and is not cleared by a restart, so a search at the end covers
    // both runs.
    std::vector<std::string> logged;
};

TEST_F(Options, TheTopBarButtonOpensItOverTier1WithTheVersionAndTheGameClockStops) {
    EXPECT_TRUE(bs::Links::Screens(bs::Screen::Options).Present());
    OpenOptions();
    EXPECT_TRUE(h.Visible(kPop));
    EXPECT_TRUE(h.Visible("PopUpCanvas/PopUpParent/PopBackGround"));
    // The number comes from the engine, so a new release does not break this check.
    EXPECT_EQ(h.Text(kPop + "/VersionText"), "현재 게임 버전   v." + std::string(eng::AppVersion()));
    EXPECT_TRUE(test::Game(h).Clock().Stopped()) << "guests do not wait while the player reads the options";
    h.Tap(kPop + "/ExitBtn");
    EXPECT_FALSE(h.Visible(kPop));
    EXPECT_FALSE(h.Visible("PopUpCanvas/PopUpParent/PopBackGround"));
    EXPECT_FALSE(test::Game(h).Clock().Stopped());
    EXPECT_TRUE(h.Visible("MatCanvas")) << "the filling row is back";
}

TEST_F(Options, EachTabShowsItsPageAloneAndMarksItsButton) {
    OpenOptions();
    const char* tabs[] = {"Sound", "Account", "Cs", "Coupon", "Comfort"};
    // The tabs are visited out of their order in the bar, and the last is 1, Account, so that its
    // page is the open one when the folder text is read after the loop.
    for (int i : {2, 0, 4, 3, 1}) {
        SCOPED_TRACE(tabs[i]);
        h.Tap(kPop + "/TapBar/" + tabs[i] + "Tap");
        // With i = 2, for example, only CsLayer may be visible and only CsTap may carry the "on"
        // sprite; the other four are checked for the opposite.
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(h.Visible(kPop + "/Pages/" + tabs[j] + "Layer"), i == j);
            EXPECT_EQ(Sprite(kPop + "/TapBar/" + tabs[j] + "Tap"), i == j ? Om().onTapSprite : Om().offTapSprite);
        }
    }
    EXPECT_NE(h.Text(kPop + "/Pages/AccountLayer/FolderText").find(h.DataDir().string()), std::string::npos)
        << "the account page says where the saves are";
}

TEST_F(Options, APressedTabSinksItsFaceAndLiftsItBack) {
    OpenOptions();
    eng::Node* face = h.Node(kPop + "/TapBar/CsTap/Face");
    // The resting height is taken before the press, and both later checks are measured from it.
    float y = face->anchoredPosition.y;
    h.Press(kPop + "/TapBar/CsTap");
    EXPECT_FLOAT_EQ(face->anchoredPosition.y, y - bs::OptionTapBtnAnim::kPress);
    h.Release();
    EXPECT_FLOAT_EQ(face->anchoredPosition.y, y);
}

TEST_F(Options, SoundSwitchesMuteStoreAndComeBackAfterARestart) {
    OpenOptions();
    const std::string bgm = kPop + "/Pages/SoundLayer/BgmRow/Switch";
    const std::string sfx = kPop + "/Pages/SoundLayer/SfxRow/Switch";
    EXPECT_EQ(Sprite(bgm), Om().onBtnSprite);
    // Music is switched off alone first, which shows that the two switches do not drag each other
    // along.
    h.Tap(bgm);
    EXPECT_FALSE(Om().isBGM);
    EXPECT_EQ(Sprite(bgm), Om().offBtnSprite);
    EXPECT_TRUE(Audio().IsMusicMuted());
    EXPECT_FALSE(Audio().IsSfxMuted());
    // Reads the file and not the prefs service, so a value held only in memory would fail here.
    EXPECT_EQ(h.ReadJson("prefs.json")["ints"]["IsBGM"], 0) << "saved at once";
    h.Tap(sfx);
    EXPECT_TRUE(Audio().IsSfxMuted());
    EXPECT_EQ(h.ReadJson("prefs.json")["ints"]["IsSFX"], 0);

    h.Restart();
    StartGame();
    // Checked before the options are opened: the stored choice must take effect at the start, not
    // when the pop-up is built.
    EXPECT_TRUE(Audio().IsMusicMuted()) << "the game starts quiet";
    EXPECT_TRUE(Audio().IsSfxMuted());
    OpenOptions();
    EXPECT_EQ(Sprite(bgm), Om().offBtnSprite) << "and the options show it";
    EXPECT_EQ(Sprite(sfx), Om().offBtnSprite);
    EXPECT_FALSE(Om().isBGM);
    h.Tap(bgm);
    EXPECT_FALSE(Audio().IsMusicMuted());
    EXPECT_EQ(Prefs().GetInt(bs::PrefKey::IsBGM), 1);
}

TEST_F(Options, TheComfortSwitchesAreWhatThePartsReadAndLargerTextAppliesAtOnce) {
    OpenOptions();
    h.Tap(kPop + "/TapBar/ComfortTap");
    const std::string page = kPop + "/Pages/ComfortLayer/";
    struct Row {
        const char* row;
        std::string_view key;
        // The getter for the setting, compared before and after the tap so that the switch, the
        // getter and the stored number must agree.
        bool (*read)();
        bool byDefault;
    };
    const Row rows[] = {{"AutoPauseRow", bs::PrefKey::AutoPause, bs::comfort::AutoPause, true},
                        {"ReadyChimeRow", bs::PrefKey::ReadyChime, bs::comfort::ReadyChime, true},
                        {"LargeTextRow", bs::PrefKey::LargeText, bs::comfort::LargeText, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const std::string sw = page + r.row + "/Switch";
        EXPECT_EQ(r.read(), r.byDefault);
        EXPECT_EQ(Sprite(sw), r.byDefault ? Om().onBtnSprite : Om().offBtnSprite);
        h.Tap(sw);
        EXPECT_EQ(r.read(), !r.byDefault);
        // A tap flips the default: AutoPause goes from on to a stored 0, LargeText from off to a
        // stored 1.
        EXPECT_EQ(h.ReadJson("prefs.json")["ints"][std::string(r.key)], r.byDefault ? 0 : 1) << "saved at once";
    }
    EXPECT_FLOAT_EQ(eng::Label::TextScale(), bs::comfort::kLargeTextScale);
    h.Restart();
    EXPECT_FLOAT_EQ(eng::Label::TextScale(), bs::comfort::kLargeTextScale) << "the next start keeps the larger text";
    StartGame();
    OpenOptions();
    h.Tap(kPop + "/TapBar/ComfortTap");
    h.Tap(page + "LargeTextRow/Switch");
    // The text scale is shared by all labels, so switching it off also leaves the normal size for
    // the tests that follow.
    EXPECT_FLOAT_EQ(eng::Label::TextScale(), 1.f);
}

// Every tab's title reads at half size (14 px at 540 x 960) and stays clear of its
// tab's border, at the normal and the larger text.
TEST_F(Options, EveryTabTitleIsLargeEnoughAndClearOfItsTabsEdges) {
    OpenOptions();
    for (float scale : {1.f, bs::comfort::kLargeTextScale}) {
        eng::Label::SetTextScale(scale);
        h.Frame();
        for (const char* tab : {"SoundTap", "AccountTap", "CsTap", "CouponTap", "ComfortTap"}) {
            SCOPED_TRACE(std::string(tab) + " at " + std::to_string(scale));
            eng::Node* t = h.Node(kPop + "/TapBar/" + tab);
            eng::Label* label = h.Node(kPop + "/TapBar/" + tab + "/Face/Text")->GetComponent<eng::Label>();
            // 28 px at full size is 14 px at half size; the effective scale counts, not the font
            // size alone.
            EXPECT_GE(static_cast<float>(label->fontSize) * label->EffectiveScale(), 28.f);
            const eng::Rect tabBox = t->WorldBounds();
            const eng::Vec2 centre = label->GetNode()->WorldBounds().Center();
            // Takes the text as centred in its box. With a centre of 100 and a width of 60 it runs
            // from 70 to 130, so the tab must reach at least from 62 to 138.
            const float half = label->TextExtent().x * 0.5f;
            EXPECT_GE(centre.x - half, tabBox.x + 8);
            EXPECT_LE(centre.x + half, tabBox.x + tabBox.w - 8);
        }
    }
    // Reached even after a failed check, since EXPECT does not leave the test.
    eng::Label::SetTextScale(1.f);
}

TEST_F(Options, TheCouponPaysOnceForTheExactCodeOnly) {
    OpenOptions();
    bs::GameManager& gm = test::Game(h);
    int gold = gm.goldP(), gem = gm.gemP();
    EXPECT_FALSE(h.Node(kPop + "/Pages/CouponLayer/BtnRow/GetBtn")->GetComponent<eng::Button>()->Interactable())
        << "nothing typed yet";
    // Wrong in one way each: letter case, a trailing space, nothing at all, and the first
    // character missing.
    for (const std::string& wrong : {std::string("mercidupainxqz5093!"), kCode + " ", std::string(""), kCode.substr(1)}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(Redeem(wrong), "쿠폰 코드가 잘못되었습니다.");
        EXPECT_EQ(gm.goldP(), gold);
    }
    EXPECT_EQ(Redeem(kCode), "보상을 받았습니다!");
    EXPECT_EQ(gm.goldP(), gold + 3000);
    EXPECT_EQ(gm.gemP(), gem + 100);
    EXPECT_EQ(gm.playerData.goldTicket, 3);
    EXPECT_EQ(gm.playerData.gemTicket, 3);
    // Holds only if the game starts with 1,000 gold, as 1,000 + 3,000 = 4,000. The ticket counts
    // likewise expect a start from zero.
    EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldText"), "4,000") << "the wallet shows it at once";
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], gold + 3000);
    EXPECT_EQ(Om().couponField->Text(), kCode) << "the field keeps its text";
    EXPECT_EQ(Redeem(kCode), "이미 보상을 받았습니다.");
    EXPECT_EQ(gm.goldP(), gold + 3000);

    h.Restart();
    StartGame();
    OpenOptions();
    EXPECT_EQ(Redeem(kCode), "이미 보상을 받았습니다.") << "once per installation";
    // Fetches the game manager anew, because `gm` was taken before the restart.
    EXPECT_EQ(test::Game(h).goldP(), gold + 3000);
    // The code must not appear in any collected line, whether from the paid, the refused or the
    // repeated attempts.
    for (const std::string& line : logged) EXPECT_EQ(line.find(kCode), std::string::npos) << line;
}

TEST(Coupon, TheCodeIsASettingComparedWholly) {
    EXPECT_TRUE(bs::coupon::Matches("ABC-123", "ABC-123"));
    for (const char* typed : {"ABC-12", "ABC-1234", "abc-123", " ABC-123", "ABC-124", ""})
        EXPECT_FALSE(bs::coupon::Matches(typed, "ABC-123")) << typed;
    EXPECT_FALSE(bs::coupon::Matches("", "")) << "an empty code switches the coupon off";

    test::Harness::Options o;
    o.prepare = [](app::AppContext& ctx) { ctx.Services().settings->Set("couponCode", "LOCAL-STALL"); };
    test::Harness h(o);
    // The refused attempt comes first and must not use up the single payment, or the right code
    // below would not be redeemed.
    EXPECT_EQ(bs::coupon::Redeem(kCode, &test::Game(h).Wallet()), bs::coupon::Result::Wrong) << "the settings' code, not the shipped one";
    EXPECT_EQ(bs::coupon::Redeem("LOCAL-STALL", &test::Game(h).Wallet()), bs::coupon::Result::Redeemed);
}

}  // namespace
