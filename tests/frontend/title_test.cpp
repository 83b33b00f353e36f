// The title scene: the intro, the version check against a fake server, the patch
// notes and their "not today", the update list, the reading gate, the start with
// its loading bar, and the back key.

#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "frontend/patch_notes.h"
#include "frontend/reading_gate.h"
#include "platform/engine.h"
#include "platform/input/keys.h"
#include "platform/input/window_events.h"
#include "platform/services/prefs.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "title_fixture.h"

namespace {

using titletest::kIntro;
using titletest::kVersionUrl;

// Each path is the root of one pop-up, and the tests append a child's path to it. Shown gives
// false for a path that does not exist as well as for a hidden node, so these must follow the
// scene when a node is renamed.
const std::string kNewVersion = "SecondCanvas/NewVersionPopUp";
const std::string kPatch = "SecondCanvas/PatchPopUp";
const std::string kUpdate = "SecondCanvas/UpdatePopUp";

class Title : public titletest::TitleTest {};

TEST_F(Title, TheVersionCheckShowsWhatTheAnswerCallsForOnceTheIntroIsOver) {
    struct Case {
        const char* name;
        eng::HttpResult answer;
        bool newVersion, patchNotes, logged;
    };
    // The rows hold while AppVersion is at least 1.5.0 and below 1.6.0; a version bump past that
    // has to move them. The line ends in the first two answers must be stripped, as the NowText
    // check below compares the whole text. A request that fails and an answer that is no version
    // both show no pop-up and leave a log line instead.
    const Case cases[] = {
        {"newer", {true, 200, "1.6.0\n", {}}, true, false, false},
        {"same", {true, 200, "1.5.0\n", {}}, false, true, false},
        {"older", {true, 200, "1.4.9", {}}, false, true, false},
        {"failed", {false, 0, "", "Could not resolve host"}, false, false, true},
        {"garbage", {true, 200, "<html>502 Bad Gateway</html>", {}}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture, and with it this list, lives through the whole loop. Without the clear, the
        // line logged by "failed" would satisfy the check for "garbage".
        logged.clear();
        Open(c.answer);
        // The request is already out when Open returns, before the test has advanced any time.
        EXPECT_EQ(h->Context().FakeHttp()->RequestedUrls(), std::vector<std::string>{kVersionUrl}) << "one request";
        h->Advance(1);
        EXPECT_FALSE(Shown(kNewVersion) || Shown(kPatch)) << "the intro plays first";
        EXPECT_FALSE(Pressable("TitleCanvas/BtnGroup/StartBtn"));
        // kIntro adds up to 3.8 s, so the look at 1 s falls inside the intro and this one, at 4.8
        // s, well after it.
        h->Advance(kIntro);
        EXPECT_TRUE(Pressable("TitleCanvas/BtnGroup/StartBtn"));
        EXPECT_EQ(Shown(kNewVersion), c.newVersion);
        EXPECT_EQ(Shown(kPatch), c.patchNotes);
        EXPECT_EQ(Logged("version check"), c.logged);
        if (c.newVersion) {
            EXPECT_EQ(h->Text(kNewVersion + "/CurText"), "현재 앱 버전 : " + std::string(eng::AppVersion()));
            EXPECT_EQ(h->Text(kNewVersion + "/NowText"), "업데이트 버전 : 1.6.0");
            h->Tap(kNewVersion + "/LaterBtn");
            EXPECT_FALSE(Shown(kNewVersion));
            EXPECT_FALSE(Shown("SecondCanvas/Back"));
        }
        // Open builds the new harness before the assignment drops the old one. Resetting here
        // keeps two games from being alive at once.
        h.reset();
    }
}

TEST_F(Title, NoAddressMeansNoRequestAndThisVersionsNotes) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.1f);
    EXPECT_TRUE(h->Context().FakeHttp()->RequestedUrls().empty());
    EXPECT_TRUE(Shown(kPatch));
    // The heading is built from AppVersion, so this also fails when the version is raised without
    // notes of its own.
    EXPECT_NE(h->Text(kPatch + "/Scroll/Viewport/Content/PatchText").find("v." + std::string(eng::AppVersion()) + " 업데이트"),
              std::string::npos);
}

TEST_F(Title, ASlowAnswerShowsWhenItComesButIsDroppedOnceTheGameLoads) {
    Open(eng::HttpResult{true, 200, "2.0.0", {}}, /*hold=*/true);
    h->Advance(kIntro + 2);
    EXPECT_TRUE(Checker().WaitingForAnswer());
    EXPECT_FALSE(Shown(kNewVersion));
    // Letting go of the held answer takes effect with the next frame, hence the Frame before the
    // check.
    h->Context().FakeHttp()->Hold(false);
    h->Frame();
    EXPECT_TRUE(Shown(kNewVersion)) << "shown at once after the intro";

    h.reset();
    Open(eng::HttpResult{true, 200, "2.0.0", {}}, /*hold=*/true);
    h->Advance(kIntro + 0.1f);
    h->Tap("TitleCanvas/BtnGroup/StartBtn");
    // The answer arrives just as in the first half, after the intro and one frame before the
    // check. The tap on Start is what makes the difference, so a pop-up here would mean the check
    // ignores that the game is loading.
    h->Context().FakeHttp()->Hold(false);
    h->Frame();
    EXPECT_FALSE(Shown(kNewVersion)) << "the player is on the way into the game";
}

TEST_F(Title, TheStoreButtonOpensTheStorePageAndNothingButAWebAddress) {
    for (const char* url : {"https://store.example/bungeo-stall", "file:///etc/passwd", "; rm -rf ~"}) {
        SCOPED_TRACE(url);
        // Set before Open, because the harness copies it into the settings while it is being
        // built.
        storeUrl = url;
        // An answer of two parts still compares as a version: 9.0 counts as newer and brings up
        // the pop-up with the store button.
        Open(eng::HttpResult{true, 200, "9.0", {}});
        h->Advance(kIntro + 0.1f);
        h->Tap(kNewVersion + "/StoreBtn");
        eng::FakeSystem& system = *h->Context().FakeSystem();
        bool web = std::string(url).rfind("https://", 0) == 0;
        EXPECT_EQ(system.openedUrls, web ? std::vector<std::string>{url} : std::vector<std::string>{});
        EXPECT_EQ(h->Text(kNewVersion + "/StatusText").empty(), web);
        h.reset();
    }
}

TEST_F(Title, NotTodayHidesThePatchNotesForThatDayOnly) {
    // The last evening of the year, so that the next day changes both stored numbers, 12 and 31,
    // to 1 and 1.
    Open(std::nullopt, false, {2026, 12, 31, 23, 0, 0});
    h->Advance(kIntro + 0.1f);
    ASSERT_TRUE(Shown(kPatch));
    h->Advance(0.4f);  // grown in
    h->Tap(kPatch + "/DontSee/Toggle");
    ClosePatchNotes();
    EXPECT_FALSE(Shown(kPatch));
    EXPECT_EQ(h->Context().Services().prefs->GetInt(bs::PrefKey::DontMon), 12);
    EXPECT_EQ(h->Context().Services().prefs->GetInt(bs::PrefKey::DontDay), 31);

    // The restart keeps the stored prefs and the clock, so this is a second start on the same
    // evening.
    h->Restart();
    h->Advance(kIntro + 0.1f);
    EXPECT_FALSE(Shown(kPatch)) << "the same day";
    EXPECT_TRUE(Checker().IsCheck);

    // From 23:00 to 8:00 only nine hours pass, yet the notes must return: the calendar date
    // counts, not 24 hours. The clock is set before the restart because the new start compares the
    // date.
    h->Clock().Set({2027, 1, 1, 8, 0, 0});
    h->Restart();
    h->Advance(kIntro + 0.1f);
    EXPECT_TRUE(Shown(kPatch)) << "the next day";
    // The expired tick is erased and the toggle comes up off. Were it still on, the plain OK below
    // would hide the notes for the new day too.
    EXPECT_FALSE(h->Context().Services().prefs->HasKey(bs::PrefKey::DontSee));
    EXPECT_FALSE(h->Node(kPatch + "/DontSee/Toggle")->GetComponent<eng::Toggle>()->IsOn());

    // OK without the tick keeps them coming.
    ClosePatchNotes();
    h->Restart();
    h->Advance(kIntro + 0.1f);
    EXPECT_TRUE(Shown(kPatch));
}

TEST_F(Title, ThePatchNotesReadToTheEndWithTheWheel) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.6f);
    ASSERT_TRUE(Shown(kPatch));
    const std::string ok = kPatch + "/OkBtn";
    auto* view = h->Node(kPatch + "/Scroll")->GetComponent<eng::ScrollRect>();
    const eng::Vec2 c = h->Node(kPatch + "/Scroll")->WorldBounds().Center();
    // World y grows upwards and the wheel input wants it downwards, so y is flipped: a centre at
    // world y 1200 becomes pixel y 720.
    const eng::Vec2 pixel{c.x, 1920.f - c.y};  // the window's pixels, y down
    // Notch by notch towards the player, as a reader turns the wheel.
    int notches = 0;
    // The position runs from 1 at the top to 0 at the end, with 0.001 allowed for rounding. The
    // cap of 200 notches ends the loop if the wheel moves nothing, and the check for fewer than
    // 200 then fails.
    for (; notches < 200 && view->VerticalNormalizedPosition() > 0.001f; ++notches) {
        h->Engine().WindowInput().OnWheel(pixel, {0, -1});
        h->Advance(0.1f);
    }
    EXPECT_GT(notches, 1) << "a long text takes more than one notch";
    EXPECT_LT(notches, 200);
    h->Advance(0.3f);
    EXPECT_TRUE(Pressable(ok)) << "read to the end";
    // A single notch back has to lock OK again: the gate follows the present position and does not
    // remember that the end was once reached.
    h->Engine().WindowInput().OnWheel(pixel, {0, 1});
    h->Advance(0.3f);
    EXPECT_GT(view->VerticalNormalizedPosition(), 0.01f) << "and back up";
    EXPECT_FALSE(Pressable(ok));
}

TEST_F(Title, OkWaitsUntilALongTextWasReadAndAShortOneLetsItGoAtOnce) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.1f);
    const std::string ok = kPatch + "/OkBtn";
    h->Advance(0.5f);
    ASSERT_TRUE(Shown(kPatch));
    EXPECT_FALSE(Pressable(ok)) << "this version's notes are longer than the view";
    ReadToTheEnd(kPatch);
    EXPECT_TRUE(Pressable(ok));
    h->Node(kPatch + "/Scroll")->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0.5f);
    h->Frame();
    EXPECT_FALSE(Pressable(ok)) << "only while at the end";
    ReadToTheEnd(kPatch);
    h->Tap(ok);
    EXPECT_FALSE(Shown(kPatch));

    // The update list's 1.4.6 is two lines: OK is free a moment after it shows.
    h->Tap("TitleCanvas/BtnGroup/UpdateBtn");
    auto* dd = h->Node(kUpdate + "/Dropdown")->GetComponent<eng::Dropdown>();
    int v146 = -1;
    // The entry is looked up by its label, so newer versions may be added above it. If it is
    // missing, v146 stays -1 and the assertion stops the test before that value reaches the
    // dropdown.
    for (int i = 0; i < static_cast<int>(dd->options.size()); ++i)
        if (dd->options[static_cast<size_t>(i)] == "1.4.6") v146 = i;
    ASSERT_GE(v146, 0);
    dd->SetValue(v146);
    EXPECT_FALSE(Pressable(kUpdate + "/OkBtn")) << "the size is checked a moment later";
    // The 0.05 s carries the time just past the delay, so the gate has measured the new text by
    // the next check.
    h->Advance(bs::ReadingGate::kCheckDelay + 0.05f);
    EXPECT_TRUE(Pressable(kUpdate + "/OkBtn"));
    // On a long text 0.7 would be away from the end and lock OK; a text that fits the view has no
    // end to reach.
    h->Node(kUpdate + "/Scroll/Scrollbar")->GetComponent<eng::Scrollbar>()->SetValue(0.7f);
    h->Frame();
    EXPECT_TRUE(Pressable(kUpdate + "/OkBtn")) << "scrolling a short text changes nothing";
    eng::Node* handle = h->Node(kUpdate + "/Scroll/Scrollbar/Sliding Area/Handle");
    EXPECT_EQ(handle->Size(), bs::ReadingGate::kHandleSize) << "the handle keeps its own size";
}

// Until the notes may be closed, OK looks plainly off (grey, not the green of a live
// button) and a line by it says to read to the end; Escape is the same OK, refused
// while the notes wait and closing them once read.
TEST_F(Title, OkLooksOffAndSaysWhyUntilTheNotesAreReadThenEscapeClosesThem) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.6f);
    ASSERT_TRUE(Shown(kPatch));
    const std::string ok = kPatch + "/OkBtn";
    // Looks the image up anew on each call, so the same lambda shows grey before reading and green
    // after.
    auto sprite = [&] { return h->Node(ok)->GetComponent<eng::Image>()->Sprite(); };
    const std::string hint = kPatch + "/ReadHint";
    EXPECT_EQ(sprite(), "Sprite/UI/btn_grey.svg");
    // Shown is also false for a missing node, so the hint must be proven to exist for its later
    // disappearance to mean anything.
    ASSERT_NE(h->Node(hint), nullptr);
    EXPECT_TRUE(Shown(hint));
    EXPECT_FALSE(h->Text(hint).empty());
    h->Engine().PressKey(eng::Key::Escape);
    h->Frame();
    EXPECT_TRUE(Shown(kPatch)) << "not read yet";

    ReadToTheEnd(kPatch);
    EXPECT_EQ(sprite(), "Sprite/UI/btn_green.svg");
    EXPECT_FALSE(Shown(hint));
    h->Engine().PressKey(eng::Key::Escape);
    h->Frame();
    EXPECT_FALSE(Shown(kPatch)) << "Escape is OK now";
}

TEST_F(Title, ThePatchDropDownShowsEachVersionAndAValueOutsideChangesNothing) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.1f);
    auto* dd = h->Node(kPatch + "/Dropdown")->GetComponent<eng::Dropdown>();
    // Sixteen entries are numbered 0 to 15, which makes 16 the first value outside in the loop
    // below.
    ASSERT_EQ(dd->options.size(), 16u);
    EXPECT_EQ(dd->options[0], "v." + std::string(eng::AppVersion()) + " (현재)");
    const std::string text = kPatch + "/Scroll/Viewport/Content/PatchText";
    // Entry 0 is the running version and each step goes one version back: 1.5.0, 1.4.9, then 1.4.8
    // at 2.
    dd->SetValue(2);
    EXPECT_EQ(h->Text(text), *bs::patch::Text(2, eng::AppVersion()));
    EXPECT_NE(h->Text(text).find("v.1.4.8 업데이트"), std::string::npos);
    for (int outside : {-1, 16, 99}) {
        // Called directly, without the dropdown, so the range check under test is the one in
        // SetPatchText. The text of entry 2 has to stay as it was.
        Checker().SetPatchText(outside);
        EXPECT_EQ(h->Text(text), *bs::patch::Text(2, eng::AppVersion())) << outside;
    }
}

TEST_F(Title, TheUpdateListOffersItsVersionsNewestFirst) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.1f);
    // The notes open by themselves after the intro, so they are closed before the title's own
    // buttons are used.
    ClosePatchNotes();
    h->Tap("TitleCanvas/BtnGroup/UpdateBtn");
    ASSERT_TRUE(Shown(kUpdate));
    auto* dd = h->Node(kUpdate + "/Dropdown")->GetComponent<eng::Dropdown>();
    EXPECT_EQ(dd->options, (std::vector<std::string>{"1.5.0", "1.4.9", "1.4.8", "1.4.7", "1.4.6", "1.4.5"}));
    const std::string text = kUpdate + "/Scroll/ScrollPanel/LayOutGroup/VersonText";
    // Position 0 means the text begins with this heading, which shows that the newest entry is
    // selected without a choice.
    EXPECT_EQ(h->Text(text).find(std::string(bs::versionFront) + "1.5.0 업데이트"), 0u);
    dd->SetValue(2);
    EXPECT_NE(h->Text(text).find("황금 붕어빵틀"), std::string::npos);
    EXPECT_EQ(Updates().selectUpdateList.size(), 3u);
}

TEST(UpdateListManager, AMissingListStaysEmptyAndSaysSo) {
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "bungeo-no-assets";
    std::filesystem::create_directories(empty);
    eng::Resources resources(empty);
    eng::Services services;
    services.resources = &resources;
    // Built by hand, without the harness, so the order matters: the services must be installed
    // before the scene begins. As locals are destroyed in reverse, the scene goes first, while its
    // services are still there.
    eng::ScopedServices installed(services);
    eng::Scene scene("Title");
    eng::Node* n = scene.Root()->AddChild("Updates");
    auto* ul = n->AddComponent<bs::UpdateListManager>();
    eng::Node* text = n->AddChild("Text");
    // The label and the dropdown are assigned before Begin, which starts the component and has it
    // look for its list in the empty folder.
    ul->update_patchText = text->AddComponent<eng::Label>();
    ul->update_versionDd = n->AddChild("Dropdown")->AddComponent<eng::Dropdown>();
    scene.Begin();
    EXPECT_TRUE(ul->allUpdateList.empty());
    EXPECT_TRUE(ul->update_versionDd->options.empty());
    ul->ShowPatchText();
    EXPECT_EQ(ul->update_patchText->Text(), "업데이트 내역이 없습니다.");
    std::filesystem::remove_all(empty);
}

TEST_F(Title, StartBuildsTheGameBehindABarThatOnlyGrows) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.1f);
    ClosePatchNotes();
    h->Tap("TitleCanvas/BtnGroup/StartBtn");
    EXPECT_FALSE(Shown("TitleCanvas/BtnGroup")) << "pressing start twice is not possible";
    EXPECT_TRUE(Shown("TitleCanvas/LoadingBar"));
    EXPECT_TRUE(Shown("TitleCanvas/WarningText"));
    auto* bar = h->Node("TitleCanvas/LoadingBar")->GetComponent<eng::Slider>();
    // Shared with the listener, so the values outlive the title scene. They include the last one,
    // set in the frame that changes the scene, which the loop below cannot read from the bar.
    auto shown = std::make_shared<std::vector<float>>();
    bar->onValueChanged.AddListener([shown](float v) { shown->push_back(v); });
    float last = 0;
    bool sawProgress = false;
    int frames = 0;
    while (h->Scene().Name() == "TitleScene" && frames < 60 * 10) {
        h->Frame();
        ++frames;
        // The bar belongs to the title scene and is gone once the scene has changed, so the loop
        // leaves before touching it.
        if (h->Scene().Name() != "TitleScene") break;
        float v = bar->Value();
        EXPECT_GE(v, last);
        EXPECT_LE(v, 1.f);
        if (v > 0 && v < 1) sawProgress = true;
        last = v;
        if (h->Engine().IsLoading()) {
            // While the build is still going the bar may lead by rounding only: at a progress of
            // 0.40 it may show up to 0.401. Once everything is built it is free to fill up to 1.
            EXPECT_TRUE(h->Engine().LoadBuilt() || v <= h->Engine().LoadProgress() + 0.001f)
                << "the bar never runs ahead of the build";
        }
    }
    EXPECT_EQ(h->Scene().Name(), "GameScene");
    EXPECT_TRUE(sawProgress);
    ASSERT_FALSE(shown->empty());
    EXPECT_FLOAT_EQ(shown->back(), 1.f) << "the game comes in with a full bar";
    h->Frame();
    EXPECT_EQ(h->Text("UserCanvas/TopBar/GoldText"), "1,000");
}

TEST_F(Title, TheKeyboardAloneReadsThePatchNotesAndStartsTheGame) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.6f);
    ASSERT_TRUE(Shown(kPatch));
    auto* ring = h->Node("FocusCanvas/Navigator")->GetComponent<eng::FocusNavigator>();
    // The ring may rest on nothing; "-" then stands in for the name and matches no node.
    auto focus = [&] { return ring->Focused() ? ring->Focused()->Name() : std::string("-"); };
    auto key = [&](eng::Key k) {
        h->Engine().PressKey(k);
        h->Frame();
    };
    // The notes: the ring rests on the text, Down scrolls it to the end and OK opens up.
    key(eng::Key::Tab);
    // The first Tab may only bring up the ring, so the target is searched for with a few more
    // instead of counting exact presses.
    for (int i = 0; i < 4 && focus() != "Scroll"; ++i) key(eng::Key::Tab);
    ASSERT_EQ(focus(), "Scroll");
    EXPECT_FALSE(Pressable(kPatch + "/OkBtn"));
    // Down scrolls while there is text left; the loop ends when the ring moves off the text, or
    // after 30 presses.
    for (int i = 0; i < 30 && focus() == "Scroll"; ++i) key(eng::Key::Down);
    EXPECT_TRUE(Pressable(kPatch + "/OkBtn")) << "read to the end with the keys";
    for (int i = 0; i < 6 && focus() != "OkBtn"; ++i) key(eng::Key::Tab);
    ASSERT_EQ(focus(), "OkBtn");
    key(eng::Key::Enter);
    EXPECT_FALSE(Shown(kPatch));
    // The title's buttons, and the start.
    for (int i = 0; i < 6 && focus() != "StartBtn"; ++i) key(eng::Key::Tab);
    ASSERT_EQ(focus(), "StartBtn");
    key(eng::Key::Enter);
    for (int i = 0; i < 60 * 10 && h->Scene().Name() == "TitleScene"; ++i) h->Frame();
    EXPECT_EQ(h->Scene().Name(), "GameScene");
    key(eng::Key::F1);
    EXPECT_TRUE(h->Visible("SystemCanvas/HelpPopUp")) << "the help is there in the game too";
}

TEST_F(Title, TheBackKeyClosesWhatIsOpenAndTwiceAsksToQuit) {
    Open(std::nullopt);
    h->Advance(kIntro + 0.1f);
    h->Advance(0.5f);
    h->Back();
    EXPECT_TRUE(Shown(kPatch)) << "unread notes stay";
    ReadToTheEnd(kPatch);
    h->Back();
    EXPECT_FALSE(Shown(kPatch));

    h->Tap("TitleCanvas/BtnGroup/CreditBtn");
    h->Advance(0.4f);
    EXPECT_TRUE(Shown("TitleCanvas/CreditPopUp"));
    h->Back();
    EXPECT_FALSE(Shown("TitleCanvas/CreditPopUp"));
    EXPECT_FALSE(Shown("TitleCanvas/BackGround"));

    h->Back();
    h->Advance(0.6f);
    h->Back();
    EXPECT_FALSE(Shown("TitleCanvas/QuitPopUp")) << "two presses too far apart";
    // The late second press counts as a new first one, so one more press soon after it is enough
    // to open the question.
    h->Frames(2);
    h->Back();
    EXPECT_TRUE(Shown("TitleCanvas/QuitPopUp"));
    h->Back();
    EXPECT_FALSE(Shown("TitleCanvas/QuitPopUp"));
    // The press that closed the question must not count towards the next pair. If it did, the
    // first of these two would open the pop-up, the second would close it, and YesBtn would not be
    // there to tap.
    h->Back();
    h->Back();
    h->Advance(0.4f);
    h->Tap("TitleCanvas/QuitPopUp/Panel/YesBtn");
    EXPECT_TRUE(h->Engine().QuitRequested());
}

}  // namespace
