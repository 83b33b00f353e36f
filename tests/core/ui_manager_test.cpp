// The main screen shell: the amount format, the counters and their colours, the
// background tiers, the notice, the confirm pop-up's Yes step, shop and price pop-ups.

#include <gtest/gtest.h>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/shop_controller.h"
#include "core/ui_manager.h"
#include "core_fixture.h"
#include "harness/fake_links.h"
#include "platform/services/json_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {
namespace {

using testing::CoreFixture;

// Drives the main screen's UIManager and checks what the player would see, along with the gold,
// preferences and saved record behind it. The format test needs no scene; Shell builds one and
// fetches the manager and the game, and Judge adds recording fakes for the parts that a Yes hands
// over to. A confirmation runs in a fixed order: an AskTo call sets what is pending and opens the
// pop-up, then YesBtnDown acts on it or CloseJudgePopUp drops it. Notices run on time, so tests
// advance past one before they read the next.
TEST(UIManagerFormat, AmountsAreGroupedByThousands) {
    struct Case { int value; const char* text; };
    // The cases sit on the edges: three against four digits, a sign that must not count as a
    // digit, and both ends of int. The smallest int is written as a subtraction because 2147483648
    // does not fit an int, and for the same reason a formatter cannot simply negate it.
    for (Case c : {Case{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {-1, "-1"}, {-1234, "-1,234"},
                   {-5000, "-5,000"}, {123456, "123,456"}, {1234567, "1,234,567"},
                   {2147483647, "2,147,483,647"}, {-2147483647 - 1, "-2,147,483,648"}})
        EXPECT_EQ(UIManager::GetThousandCommaText(c.value), c.text) << c.value;
}

class Shell : public CoreFixture {
protected:
    void SetUp() override {
        BuildScene();
        ui = SceneShell();
        gm = Game();
        ASSERT_TRUE(ui && gm);
    }
    UIManager* ui = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(Shell, GoldShowsRedBelowZeroOnEveryCopy) {
    std::vector<eng::Label*> copies;
    for (int i = 0; i < UIManager::kGoldCopies; ++i) {
        copies.push_back(Find("PopUpCanvas")->AddChild("Copy")->AddComponent<eng::Label>());
        // Copies are registered with the manager, which then has to keep their text and colour in
        // step with its own label.
        ui->AddGoldCopy(copies.back());
    }
    const eng::Color brown = eng::Color::FromBytes(0x82, 0x47, 0x17);
    struct Case { int delta; const char* text; eng::Color color; };
    // The deltas add up from the starting 1000 gold: 0, then -1, -1,234, 0 again and 1,000,000.
    // Zero is not debt and stays brown, and the way back from red is covered too.
    for (Case c : {Case{-1000, "0", brown}, {-1, "-1", UIManager::kDebtColor}, {-1233, "-1,234", UIManager::kDebtColor},
                   {1234, "0", brown}, {1000000, "1,000,000", brown}}) {
        gm->AddGold(c.delta);
        for (eng::Label* l : copies) {
            EXPECT_EQ(l->Text(), c.text);
            EXPECT_EQ(l->GetNode()->color, c.color) << c.text;
        }
        EXPECT_EQ(ui->goldText->Text(), c.text);
        EXPECT_EQ(ui->goldText->GetNode()->color, c.color) << c.text;
    }
}

TEST_F(Shell, TheTimeLabelShowsMinutesAndSeconds) {
    // 247 s is 4 times 60 plus 7. Fractions are cut, not rounded: 59.9 shows 00:59 rather than
    // 01:00.
    for (auto [seconds, text] : std::vector<std::pair<float, const char*>>{{247, "04:07"}, {59.9f, "00:59"}, {0, "00:00"}}) {
        ui->SetTimeText(seconds);
        EXPECT_EQ(Text("UserCanvas/TopBar/TimeText"), text);
    }
}

TEST_F(Shell, EachBackgroundTierHidesTheFillingCanvasWhileShown) {
    struct Case { eng::Node* tier; std::function<void(bool)> set; };
    // The tiers have separate setters, so each node is paired with the call that must show it.
    std::vector<Case> cases{{ui->popBackGround, [this](bool b) { ui->SetBackGround(b); }},
                            {ui->popBackGround2, [this](bool b) { ui->SetBackGround2(b); }},
                            {ui->popBackGround3, [this](bool b) { ui->SetBackGround3(b); }},
                            {ui->popBackGround4, [this](bool b) { ui->SetBackGround4(b); }}};
    for (const Case& c : cases) {
        eng::Node* tier = c.tier;
        ASSERT_NE(tier, nullptr);
        c.set(true);
        EXPECT_TRUE(tier->ActiveSelf());
        EXPECT_FALSE(ui->fillingCanvas->ActiveSelf());
        c.set(false);
        EXPECT_FALSE(tier->ActiveSelf());
        EXPECT_TRUE(ui->fillingCanvas->ActiveSelf());
    }
}

TEST_F(Shell, TappingTheFirstTierClosesTheStockBagBeforeTheFillingBag) {
    eng::Node* bag = Find("PopUpCanvas/PopUpParent")->AddChild("BagPopUp");
    eng::Node* filling = Find("PopUpCanvas/PopUpParent")->AddChild("MatPopUp");
    ui->bag_PopUp = bag;
    ui->filling_PopUp = filling;
    ScopedLinks links;
    fakes::FakeGrill grill;
    links.Set<GrillPort>(grill);
    ui->PopBackGroundBtnDown();
    // The fake only records the request and closes nothing, so the bag is hidden by hand to let
    // the next tap reach the filling bag.
    bag->SetActive(false);
    ui->PopBackGroundBtnDown();
    filling->SetActive(false);
    // With both bags hidden the third tap asks for nothing, which is why the list ends at two
    // calls.
    ui->PopBackGroundBtnDown();
    EXPECT_EQ(grill.calls, (std::vector<std::string>{"stock bag", "filling bag"}));
}

TEST_F(Shell, ANoticeHidesAfterOneSecondAndLeavesTheFillingCanvasHidden) {
    ui->ShowNotice(ui->notice_No);
    EXPECT_TRUE(Visible("PopUpCanvas/PopUpParent4/NoticePopUp"));
    EXPECT_TRUE(ui->popBackGround4->ActiveSelf());
    EXPECT_EQ(Text("PopUpCanvas/PopUpParent4/NoticePopUp/Text"), "재화가 부족합니다.");
    Advance(0.9f);
    EXPECT_TRUE(ui->noticePopUp->ActiveSelf());
    Advance(0.2f);
    EXPECT_FALSE(ui->noticePopUp->ActiveSelf());
    EXPECT_FALSE(ui->popBackGround4->ActiveSelf());
    // Unlike SetBackGround4(false), the end of a notice takes its background away without bringing
    // the filling canvas back.
    EXPECT_FALSE(ui->fillingCanvas->ActiveSelf());
    // Real time: a notice over a frozen game still goes away.
    scene->SetTimeScale(0);
    ui->ShowNotice(ui->notice_Yes);
    Advance(1.1f);
    EXPECT_FALSE(ui->noticePopUp->ActiveSelf());
}

TEST_F(Shell, WhatTheFilesHaveToTellIsShownOnceEachOnTheScreenThatIsUp) {
    const std::string notice = "PopUpCanvas/PopUpParent4/NoticePopUp";
    // A save that fails (a full disk), again and again: one notice.
    SaveLoadManager::SetWriteFaultForTesting(eng::WriteFault{0, false});
    // Each change of gold saves the player record, so this makes three failed saves in a row.
    for (int i = 0; i < 3; ++i) gm->AddGold(10);
    // The notice is not raised inside the save: it waits in the files' list until the shell picks
    // it up on a tick.
    Tick();
    EXPECT_TRUE(Visible(notice));
    EXPECT_EQ(Text(notice + "/Text"), "저장하지 못했습니다. 저장 공간을 확인해 주세요.");
    Advance(UIManager::kFileNoticeSeconds + 0.1f);
    EXPECT_FALSE(Visible(notice));
    gm->AddGold(10);
    Tick(3);
    EXPECT_FALSE(Visible(notice)) << "said once";
    SaveLoadManager::SetWriteFaultForTesting(std::nullopt);

    // Restores of two records and a fresh start of the preferences, found at once:
    // each text once, one after the other.
    files.Notices().Add(eng::FileNotice::Kind::RestoredFromBackup, "playerData.json");
    files.Notices().Add(eng::FileNotice::Kind::RestoredFromBackup, "burnData.json");
    files.Notices().Add(eng::FileNotice::Kind::StartedAfresh, "prefs.json");
    // All three entries are waiting when the shell looks. The two restores share one text and so
    // become one notice, with the fresh start queued behind it.
    Tick();
    EXPECT_EQ(Text(notice + "/Text"), "저장 파일이 손상되어 백업에서 복구했습니다.");
    // Just past the end of the first notice the second must already be up; a repeated restore text
    // would show here instead.
    Advance(UIManager::kFileNoticeSeconds + 0.05f);
    EXPECT_TRUE(Visible(notice));
    EXPECT_EQ(Text(notice + "/Text"), "설정 파일을 읽을 수 없어 처음 설정으로 시작했습니다.");
    Advance(UIManager::kFileNoticeSeconds);
    EXPECT_FALSE(Visible(notice));
}

// Adds fakes for the parts behind the Yes button. They record what they were asked to do and carry
// none of it out, so a test sees exactly what the shell handed over.
class Judge : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        parts.InstallIn(links);
    }
    void Yes() { ui->YesBtnDown(); }
    // An empty result means that no notice is up, whatever text the hidden label still holds.
    std::string Notice() { return ui->noticePopUp->ActiveSelf() ? ui->noticeText->Text() : ""; }

    ScopedLinks links;
    fakes::FakeYesParts parts;
    // These references point into parts, so parts has to stay declared above them: members are
    // initialised in the order of their declaration.
    bool& lotto = parts.lottoConfirming;
    int& drawCount = parts.drawCount;
    /// What the later subsystems were asked to do by the Yes step.
    std::vector<std::string>& calls = parts.calls;
};

TEST_F(Judge, NoClearsAPurchaseSoTheNextYesStartsTheDraw) {
    ui->AskToBuyFilling(1, "야채", "2,000");
    EXPECT_TRUE(Visible("PopUpCanvas/PopUpParent3/JudgePopUp/MatArea"));
    EXPECT_EQ(ui->PendingConfirmation(), UIManager::Pending::BuyFilling);
    ui->CloseJudgePopUp();  // No
    EXPECT_EQ(ui->PendingConfirmation(), UIManager::Pending::None);

    ui->AskToDraw(true, "골드 뽑기 1회", "500", 500);
    EXPECT_TRUE(ui->DrawPending());
    Yes();
    // Had the refused purchase stayed pending, this Yes would have been spent on the filling
    // instead of the draw.
    EXPECT_EQ(calls, (std::vector<std::string>{"gold draw"}));
    EXPECT_FALSE(ui->judgePopUp->ActiveSelf());
    EXPECT_EQ(ui->PendingConfirmation(), UIManager::Pending::None);
    EXPECT_FALSE(ui->DrawPending());
}

TEST_F(Judge, TheLotterysOwnConfirmationIsLeftAlone) {
    lotto = true;
    ui->AskToBuyFilling(1, "야채", "2,000");
    Yes();
    EXPECT_TRUE(calls.empty());
    // While the lottery is confirming, this Yes is not the shell's to answer: the purchase stays
    // pending, the pop-up stays open and no gold moves.
    EXPECT_EQ(ui->PendingConfirmation(), UIManager::Pending::BuyFilling);
    EXPECT_TRUE(ui->judgePopUp->ActiveSelf());
    EXPECT_EQ(gm->goldP(), 1000);
}

TEST_F(Judge, DrawsAreAffordableWithEnoughTicketsOrElseEnoughCurrency) {
    struct Case {
        const char* what;
        bool gold;
        int tickets, count, price;
        bool starts;
    };
    // Tickets cover a draw only when there are enough for the full count; otherwise the price is
    // compared with the currency. With 1000 gold, 3 tickets for 5 draws fail at a price of 5000
    // and pass at exactly 1000. The price of 99999 in the ticket cases shows that it is ignored
    // once the tickets suffice.
    for (Case c : {Case{"five tickets for five", true, 5, 5, 99999, true},
                   {"three tickets for five, gold short", true, 3, 5, 5000, false},
                   {"three tickets for five, gold enough", true, 3, 5, 1000, true},
                   {"no tickets, gold enough", true, 0, 1, 1000, true},
                   {"no tickets, gems short", false, 0, 1, 31, false},
                   {"gem tickets", false, 2, 1, 99999, true}}) {
        SCOPED_TRACE(c.what);
        calls.clear();
        // The tickets held are the wallet's (the record only mirrors it).
        model::Wallet& w = gm->Wallet();
        // The wallet is changed by differences, so the wanted count minus the held count is added:
        // going from 5 tickets to 3 adds -2. The other ticket kind is brought to zero, so that it
        // cannot pay by mistake.
        w.Add(model::Currency::GoldTicket, (c.gold ? c.tickets : 0) - w.Get(model::Currency::GoldTicket));
        w.Add(model::Currency::GemTicket, (c.gold ? 0 : c.tickets) - w.Get(model::Currency::GemTicket));
        drawCount = c.count;
        ui->AskToDraw(c.gold, c.gold ? "골드 뽑기" : "보석 뽑기", std::to_string(c.price), c.price);
        Yes();
        // The Yes step checks that the draw can be paid but takes nothing itself: the 1000 gold
        // spent on paper in one case is still there for the next.
        EXPECT_EQ(calls.size(), c.starts ? 1u : 0u);
        EXPECT_EQ(Notice(), c.starts ? "" : "재화가 부족합니다.");
        // Lets a shortfall notice run out, or the next case would read it as its own.
        Advance(1.1f);
    }
}

TEST_F(Judge, BuyingAFillingTakesItsPriceOrSaysTheGoldIsShort) {
    // The price charged comes from the filling table; the "2,000" handed to the pop-up is only
    // text to show.
    const int price = DataBaseManager::Fillings()[1].buy_price;
    ASSERT_GT(price, 1000);  // the starting gold does not cover it
    ui->AskToBuyFilling(1, "야채", "2,000");
    Yes();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Notice(), "재화가 부족합니다.");
    EXPECT_EQ(gm->goldP(), 1000);
    // The preference marks a completed first purchase, so a refused one must not set it.
    EXPECT_FALSE(prefs->HasKey(PrefKey::FirstFilling));
    Advance(1.1f);

    gm->AddGold(price);
    ui->AskToBuyFilling(1, "야채", "2,000");
    Yes();
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 1"}));
    EXPECT_EQ(Notice(), "구매가 완료되었습니다.");
    // 1000 plus the price, less the price, leaves the starting 1000; the next check finds the same
    // amount in the saved record.
    EXPECT_EQ(gm->goldP(), 1000);
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson().gold, 1000);
    EXPECT_TRUE(prefs->HasKey(PrefKey::FirstFilling));
    EXPECT_EQ(ui->PendingConfirmation(), UIManager::Pending::None);
}

TEST_F(Shell, AYesForAPartThatIsNotBuiltTakesNothing) {
    // No fillings, draws or shop installed: their null twins stand in.
    const int price = DataBaseManager::Fillings()[1].buy_price;
    // There is enough gold for the purchase, so the only reason left for taking none is that no
    // filling part is installed.
    gm->AddGold(price);
    ui->AskToBuyFilling(1, "야채", "2,000");
    ui->YesBtnDown();
    EXPECT_EQ(gm->goldP(), 1000 + price) << "no price without a filling to give";
    ui->AskToDraw(true, "골드 뽑기 1회", "999,999", 999999);
    ui->YesBtnDown();
    EXPECT_FALSE(ui->noticePopUp->ActiveSelf()) << "no draw screen, no shortfall notice";
    EXPECT_FALSE(ui->judgePopUp->ActiveSelf());
}

TEST_F(Judge, TheShopAreaRunsTheExchangeAndTheAdAreaAsksForAVideo) {
    ui->AskToExchange(30, 10000);
    EXPECT_EQ(Text("PopUpCanvas/PopUpParent3/JudgePopUp/ShopArea/GoldText"), "10,000");
    EXPECT_TRUE(Visible("PopUpCanvas/PopUpParent3/JudgePopUp"));
    Yes();
    ui->AskToWatchAdForDraw();
    EXPECT_TRUE(Visible("PopUpCanvas/PopUpParent3/JudgePopUp/ADArea"));
    Yes();
    // One list holds the calls of both rounds, so it also shows that the first confirmation was
    // not run again by the second Yes.
    EXPECT_EQ(calls, (std::vector<std::string>{"exchange 30 for 10000", "ad draw"}));
    EXPECT_EQ(ui->PendingConfirmation(), UIManager::Pending::None);
    // A Yes with nothing pending does nothing but close.
    ui->OpenJudgePopUp();
    Yes();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Judge, EachAreaIsShownAloneAndTheDrawIconFollowsTheName) {
    const char* areas[] = {"MatArea", "GambleArea", "ADArea", "ShopArea", "LottoArea"};
    // Collects the areas switched on, in the order of the list above. ActiveSelf reads an area's
    // own switch, so the result does not depend on whether the pop-up around it is open.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const char* a : areas)
            if (Find(std::string("PopUpCanvas/PopUpParent3/JudgePopUp/") + a)->ActiveSelf()) out.push_back(a);
        return out;
    };
    // Only the name and the price are passed in, so the icon has to be chosen from the name: one
    // for gems gives the 56 by 82 gem icon.
    ui->SetJudgeDrawArea("보석 뽑기 10회", "300");
    EXPECT_EQ(shown(), (std::vector<std::string>{"GambleArea"}));
    EXPECT_EQ(Text("PopUpCanvas/PopUpParent3/JudgePopUp/GambleArea/PriceText"), "300 소모");
    EXPECT_EQ(Find("PopUpCanvas/PopUpParent3/JudgePopUp/GambleArea/Icon")->Size(), eng::Vec2(56, 82));
    ui->SetJudgeFillingArea("야채", "2,000");
    EXPECT_EQ(shown(), (std::vector<std::string>{"MatArea"}));
    ui->ShowJudgeArea(UIManager::JudgeArea::Lotto);
    EXPECT_EQ(shown(), (std::vector<std::string>{"LottoArea"}));
    ui->CloseJudgePopUp();
    // Closing clears the areas too, so the next opening does not start with an old one.
    EXPECT_TRUE(shown().empty());
}

TEST_F(Shell, TheShopButtonOpensTheShopAndItsCloseKeepsTheAssociationsCanvasHidden) {
    audio.SetClipSeconds("UIButton", 0.1f);
    ui->shop_Btn->Click();
    EXPECT_TRUE(ui->shop_PopUp->ActiveSelf());
    EXPECT_TRUE(ui->popBackGround2->ActiveSelf());
    EXPECT_EQ(audio.EffectHistory().back().clip, "UIButton");
    ui->CloseShopBtnDown();
    EXPECT_FALSE(ui->shop_PopUp->ActiveSelf());
    EXPECT_TRUE(ui->fillingCanvas->ActiveSelf());

    eng::Node* association = Find("AssoCanvas")->AddChild("AssoPopUp");
    // With the association pop-up open, closing the shop must leave the filling canvas hidden; in
    // the first half, without it, the same call brings the canvas back.
    ui->association_PopUp = association;
    ui->OpenShopBtnDown();
    ui->CloseShopBtnDown();
    EXPECT_FALSE(ui->fillingCanvas->ActiveSelf());
}

TEST_F(Shell, TheDayWaitsWhileTheShopIsOpen) {
    ASSERT_FALSE(gm->Clock().Stopped());
    ui->OpenShopBtnDown();
    // The clock was seen running just before, so the stop can only come from opening the shop.
    EXPECT_TRUE(gm->Clock().Stopped());
    ui->CloseShopBtnDown();
    EXPECT_FALSE(gm->Clock().Stopped());
}

TEST_F(Shell, TheShopsTabsShowOneAreaAtATimeAndIgnorePressesDuringASwitch) {
    const std::string shop = "PopUpCanvas/PopUpParent2/ShopPopUp/";
    auto tab = [&](int k) { return shop + "TabGroup/TabBtn" + std::to_string(k); };
    // Tab k is the one shown, with the selected look, and every other tab the plain one.
    auto expectShown = [&](int k) {
        for (int j = 0; j < ShopController::kTabCount; ++j) {
            const bool on = j == k;
            eng::Node* t = Find(tab(j));
            EXPECT_EQ(Visible(shop + "Scroll" + std::to_string(j)), on) << j;
            EXPECT_EQ(t->Size(), on ? eng::Vec2(219, 221) : eng::Vec2(183, 185)) << j;
            EXPECT_EQ(t->GetComponent<eng::Image>()->Sprite(), on ? "Sprite/Shop/tab_on.svg" : "Sprite/Shop/tab_off.svg");
            EXPECT_EQ(Visible(tab(j) + "/icon"), on) << j;
            // Only the plain tabs have their final scale at once. The selected one is still
            // growing, so its 1.05 is checked later, after the animation has had time to finish.
            if (!on) {
                EXPECT_FLOAT_EQ(t->localScale.x, 0.95f) << j;
            }
        }
        // The royal tab swaps the common box layer for a box of its own, so exactly one of the two
        // is visible on any tab.
        EXPECT_EQ(Visible(shop + "BoxLayer"), k != ShopController::kRoyalTab);
        EXPECT_EQ(Visible(shop + "LoyalBox"), k == ShopController::kRoyalTab);
    };
    ui->shop_Btn->Click();
    expectShown(ShopController::kFillingTab);
    // Counted after the shop button's own click, so that a sound from the tab press would show as
    // a difference.
    const size_t sounds = audio.EffectHistory().size();
    Tap(tab(0));
    EXPECT_EQ(audio.EffectHistory().size(), sounds) << "the tab already shown does nothing";

    Tap(tab(4));
    expectShown(4);
    EXPECT_EQ(audio.EffectHistory().back().clip, "UIButton");
    Advance(0.3f);
    Tap(tab(2));
    expectShown(4);  // within 0.6 s of the switch
    // Together with the 0.3 s above this completes the 0.6 s lock, so the same tap on tab 2 that
    // was refused is now taken.
    Advance(0.3f);
    EXPECT_NEAR(Find(tab(4))->localScale.x, 1.05f, 0.001f) << "the selected tab grew to 1.05";
    Tap(tab(2));
    expectShown(2);

    // Closing the shop during a switch does not leave the tabs stuck.
    Tap(tab(1));
    // The shop closes right after the tap, with the lock still running. Tab 3 answers at once
    // after reopening, so closing and opening must clear the lock instead of waiting for it.
    ui->CloseShopBtnDown();
    ui->OpenShopBtnDown();
    Tap(tab(3));
    expectShown(3);
}

TEST_F(Shell, ThePricePopUpStaysShutWhileTheTutorialRuns) {
    ScopedLinks links;
    fakes::FakeTutorial tutorial;
    // The running flag is read at the time of the call: the same OpenPricePop is refused now and
    // works once the flag is cleared, with nothing else changed.
    tutorial.running = true;
    links.Set<TutorialPort>(tutorial);
    ui->OpenPricePop();
    EXPECT_FALSE(ui->pricePop->ActiveSelf());
    tutorial.running = false;
    ui->OpenPricePop();
    EXPECT_TRUE(ui->pricePop->ActiveSelf());
    EXPECT_TRUE(ui->tutBack->ActiveSelf());
    // Hidden by hand, so that finding it shown afterwards can only be the work of ClosePricePop.
    ui->fillingCanvas->SetActive(false);
    ui->ClosePricePop();
    EXPECT_FALSE(ui->pricePop->ActiveSelf());
    EXPECT_TRUE(ui->fillingCanvas->ActiveSelf());
}

TEST_F(Shell, TheEffectLabelsAreOnePerPan) {
    // Both arrays are indexed by pan, 0 to 11, and a gap would leave a pan without its label. The
    // parent paths make sure that the two kinds were not mixed up.
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(ui->textProtinArr[i], nullptr);
        ASSERT_NE(ui->textDoubleArr[i], nullptr);
        EXPECT_EQ(ui->textProtinArr[i]->GetNode()->Parent()->Path(), "UserCanvas/SafeArea/TextEffectArea/ProtinArea");
        EXPECT_EQ(ui->textDoubleArr[i]->GetNode()->Parent()->Path(), "UserCanvas/SafeArea/TextEffectArea/DoubleArea");
    }
}

}  // namespace
}  // namespace bs
