/*
 * Shows a closed day's figures and leads on to the association screen. BuildSettlement makes the
 * hidden pop-up and wires it up, and Start hooks the manager into the day manager, whose close
 * calls OpenSettlePopUp. From there one sequence fades the pop-up in, types the lines one after
 * another and ends by showing the buttons. Either button leads to SettleProcess, which resets the
 * pop-up for the next day and opens the association. The day is paid before any of this runs, so
 * the figures are read from what the close kept, and only the ad way changes the wallet here.
 */
#include "day/settle_screen.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/reward_popup.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "day/association.h"
#include "day/day_graph.h"
#include "core/links/links.h"
#include "day/day_manager.h"
#include "day/day_screen.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/covered_look.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

namespace bs {

namespace {


// The index is not checked; the callers pass 0 for the gold banner and 1 for the gems.
const std::string& IconSprite(int i) { return UIManager::iconArr[static_cast<size_t>(i)]; }

const eng::Color kLineColor = eng::Color::White();
const eng::Color kProfitColor =
    eng::Color::FromBytes(settle::kProfitRgb[0], settle::kProfitRgb[1], settle::kProfitRgb[2]);

}  // namespace

// The day manager skips these pointers while they are null, so a day that closed before this ran
// would open no settlement and add nothing to the graph.
void SettleManager::Start() {
    if (DayManager* dm = dayMgr) {
        dm->dayGraph = dayGraph;
        dm->settleManager = this;
        dm->association = association;
    }
}

// Each pointer is cleared only while it is still this manager's, so a successor that has
// registered itself stays in place. The association has no test of its own because Start sets it
// together with settleManager.
void SettleManager::OnDestroy() {
    if (DayManager* dm = dayMgr) {
        if (dm->dayGraph == dayGraph) dm->dayGraph = nullptr;
        if (dm->settleManager == this) {
            dm->settleManager = nullptr;
            dm->association = nullptr;
        }
    }
}

// A live read after the close would differ: the unsold pastries are gone from the stock by then,
// while the kept input still counts them.
settle::Input SettleManager::GatherInput() const {
    if (DayManager* dm = dayMgr) {
        // What the close settled; before any close, what it would read now.
        if (const auto& close = dm->LastClose()) return close->input;
        return dm->GatherCloseInput();
    }
    return settle::Input{};
}

// Null until a day has closed in this run. The pointer leads into the day manager's last close,
// which the next close replaces, so use it at once and do not store it.
const model::Payout* SettleManager::Settled() const {
    DayManager* dm = dayMgr;
    return dm && dm->LastClose() ? &dm->LastClose()->settled.payout : nullptr;
}

// ---- opening and the lines ------------------------------------------------------------------

void SettleManager::OpenSettlePopUp() {
    // settling_ stays true until SettleProcess, so a second call cannot start another sequence
    // over the same labels.
    if (settling_ || !settle_PopUp) return;
    settling_ = true;
    waiting_ = false;
    StartSequence(OpenSettle());
}

// The fade starts from the clear colour that the builder and SettleProcess leave on the pop-up.
// The buttons are hidden first, since ShowButtons brings them in only after the last line.
eng::Task SettleManager::OpenSettle() {
    Show(settle_PopUp, true);
    eng::DoFade(settle_PopUp, 1, kFadeSeconds).SetEase(eng::Ease::Linear);
    if (settle_Btn) Show(settle_Btn->GetNode(), false);
    if (settle_AdBtn) Show(settle_AdBtn->GetNode(), false);
    Show(fillingCanvas, false);
    co_await eng::WaitSeconds(kFadeSeconds);

    // Child 0 must be the board; BuildSettlePopUp adds it to the pop-up first.
    eng::Node* contents = settle_PopUp->GetChild(0);
    Show(contents, true);
    if (contents) {
        // The board drops in softly.
        contents->localScale = {0.92f, 0.92f, 1};
        eng::DoScale(contents, 1, 0.3f).SetEase(eng::Ease::OutBack);
    }
    Sfx("OpenBag");
    co_await eng::WaitSeconds(kContentsDelay);
    co_await SetSettleTextOut();
}

// A day without take-offs gets a word of its own instead of a percentage of nothing.
std::string SettleManager::AccuracyText(const TimingTally& tally) {
    if (tally.Total() <= 0) return "없음";
    return fmt::format("{}%  (완벽 {} · 좋음 {} / {})", tally.SharePercent(), tally.Count(Timing::Perfect),
                       tally.Count(Timing::Good), tally.Total());
}

void SettleManager::TypeLine(int i, const std::string& text) { TypeInto(settleTextArr[static_cast<size_t>(i)], text); }

// The label's parent is its whole row, built inactive, so showing it brings in the row's name as
// well. The tween is tied to the label's node, which lets SettleProcess stop it through that node.
void SettleManager::TypeInto(eng::Label* label, const std::string& text) {
    if (!label) return;
    Show(label->GetNode()->Parent(), true);
    label->SetText("");
    eng::DoText(
        label->GetNode(), [label](const std::string& s) { label->SetText(s); }, text, kLineSeconds, true)
        .SetEase(eng::Ease::Linear);
}

// The marks stand for skills 0, 2 and 4, the same three that GatherCloseInput reads for the net
// result.
eng::Task SettleManager::SetSettleTextOut() {
    static constexpr int kMarked[3] = {0, 2, 4};
    DayManager* dm = dayMgr;
    for (int m = 0; m < 3; ++m)
        if (dm && dm->Stall().skills.Points(kMarked[m]) >= 1) Show(settle_skill_iconArr[static_cast<size_t>(m)], true);

    for (int i = 0; i < 6; ++i) {
        // The first five lines show the ledger's values as they are. The net line is worked out
        // from the close's input, where SettleTheDay has put the full net result.
        if (i < 5) {
            int v = dm ? dm->settleValueArr[static_cast<size_t>(i)] : 0;
            TypeLine(i, settle::ValueLine(i, v));
        } else {
            settle::NetLine line = settle::MakeNetLine(GatherInput());
            // The label is reused every day, so the colour is set both ways; otherwise a profit's
            // colour would stay on a later loss.
            if (eng::Label* l = settleTextArr[5]) l->GetNode()->color = line.profit ? kProfitColor : kLineColor;
            TypeLine(5, line.text);
        }
        // The wait is as long as the typing, so a line is complete before the next one starts.
        co_await eng::WaitSeconds(kLineSeconds);
    }

    // The tally still holds the closed day here, because it is cleared only when the next day
    // opens.
    if (accuracyText) {
        const TakeOffTiming* timing = takeOffTiming;
        TypeInto(accuracyText, AccuracyText(timing ? timing->tally : TimingTally{}));
    }
    // The close has recorded the day already; the graph only shows it.
    if (dayGraph) {
        Show(dayGraph->GetNode(), true);
        dayGraph->DrawGraph();
    }

    // Lets the accuracy line finish typing before the buttons appear.
    co_await eng::WaitSeconds(kLineSeconds);
    ShowButtons();
}

// Setting waiting_ is what makes the two button handlers respond. Exactly 0 gold is no debt. With
// both buttons, centres at -200 and 200 and a width of 360 leave a gap of 40 between them; a
// single button goes back to the middle.
void SettleManager::ShowButtons() {
    waiting_ = true;
    // The day is paid already: the ad way is for a wallet the day left in debt.
    const bool inDebt = wallet && wallet->Get(model::Currency::Gold) < 0;
    if (inDebt && settle_Btn && settle_AdBtn) {
        settle_Btn->GetNode()->anchoredPosition.x = -200;
        settle_AdBtn->GetNode()->anchoredPosition.x = 200;
        Show(settle_Btn->GetNode(), true);
        Show(settle_AdBtn->GetNode(), true);
    } else if (settle_Btn) {
        settle_Btn->GetNode()->anchoredPosition.x = 0;
        Show(settle_Btn->GetNode(), true);
    }
}

// ---- the two ways out -----------------------------------------------------------------------

void SettleManager::CloseSettleBtnDown() {
    // SettleProcess clears waiting_, so a second press does nothing.
    if (!waiting_) return;
    // The close paid the day; the button only shows what it paid.
    const model::Payout* pay = Settled();
    const int gold = pay ? pay->total : 0;
    if (pay && pay->gems != 0)
        if (GetRewardPopUp* pop = rewardBanners[1])
            pop->Present(IconSprite(1), UIManager::GetThousandCommaText(pay->gems));
    SettleProcess(gold);
}

// The stored id can outlive its sequence, as WaitForAdReward may return without clearing it, so
// the id alone does not prove that a wait is running.
void SettleManager::SettleAdBtnDown() {
    if (!waiting_) return;
    Links::Ads().Watch();
    // One wait at a time: pressing again only asks for another video.
    if (!adWaitSeq_ || !IsSequenceRunning(adWaitSeq_)) adWaitSeq_ = StartSequence(WaitForAdReward());
}

eng::Task SettleManager::WaitForAdReward() {
    co_await eng::WaitUntil([] { return Links::Ads().RewardWaiting(); });
    if (!waiting_) co_return;
    // A wallet operation after the day's pay: the debt is cleared and the ad's gold
    // added.
    if (model::Wallet* w = wallet) {
        // With -300 gold, 300 is added to reach 0 and then kAdGold, so any debt ends at exactly
        // kAdGold. A wallet that is not in debt only gains kAdGold.
        const int gold = w->Get(model::Currency::Gold);
        if (gold < 0) w->Add(model::Currency::Gold, -gold);
        w->Add(model::Currency::Gold, settle::kAdGold);
    }
    // Cleared before SettleProcess, which would otherwise stop the very sequence that is calling
    // it.
    adWaitSeq_ = 0;
    SettleProcess(settle::kAdGold);
    Links::Ads().TakeReward();
}

// The common end of both buttons. The amount is only for the banner; the wallet has been changed
// before this is called.
void SettleManager::SettleProcess(int _gold) {
    waiting_ = false;
    settling_ = false;
    // A reward that arrives after the close does not settle the day again.
    if (adWaitSeq_) {
        StopSequence(adWaitSeq_);
        adWaitSeq_ = 0;
    }
    if (GetRewardPopUp* pop = rewardBanners[0])
        pop->Present(IconSprite(0), UIManager::GetThousandCommaText(_gold));

    if (settle_PopUp) {
        // The fade must be stopped before the colour is cleared, or a running tween would write
        // its alpha back.
        eng::KillTweens(settle_PopUp);
        Show(settle_PopUp, false);
        settle_PopUp->color = eng::Color::Clear();
        Show(settle_PopUp->GetChild(0), false);
    }
    if (settle_Btn) Show(settle_Btn->GetNode(), false);
    if (settle_AdBtn) Show(settle_AdBtn->GetNode(), false);
    Sfx("GetReward");

    // The six lines and the accuracy line are reset alike. Typing is stopped before the text is
    // emptied, so no tween can fill a label again.
    std::array<eng::Label*, 7> lines{};
    std::copy(settleTextArr.begin(), settleTextArr.end(), lines.begin());
    lines[6] = accuracyText;
    for (eng::Label* l : lines) {
        if (!l) continue;
        eng::KillTweens(l->GetNode());
        l->SetText("");
        Show(l->GetNode()->Parent(), false);
    }

    if (association) association->OpenAssociationPopUp();
}

// ---- the pop-up -------------------------------------------------------------------------------

namespace {

// The board: a dark chalk-brown frame so the white and coloured figures read.
const eng::Color kBoardTint = eng::Color::FromBytes(0x6A, 0x42, 0x22);
const eng::Color kNameColor = eng::Color::FromBytes(0xF3, 0xDF, 0xBE);

// The order is that of the settlement values, with the net result last; settleTextArr uses the
// same indices.
constexpr const char* kLineNames[6] = {"방문 손님", "판매한 붕어빵", "매출", "재료비", "협회비", "순수익"};

}  // namespace

// Fills the manager's pointers and leaves the pop-up hidden. The button listeners hold a reference
// to the manager, so it must live as long as the buttons can be pressed.
DayGraph* BuildSettlePopUp(GameSceneRefs& refs, SettleManager& settle) {
    eng::Node* pop = ui::Stretched(refs.popUpParent[0], "SettlePopUp");
    settle.settle_Image = ui::AddImage(pop, "Sprite/UI/dimmer.svg");
    pop->color = eng::Color::Clear();
    // It fades in as a dimmer and takes the touches of the stall under it.
    pop->AddComponent<eng::Cover>();
    settle.settle_PopUp = pop;
    settle.fillingCanvas = refs.fillingCanvas;

    eng::Node* board = ui::Centered(pop, "SettleGroup", 960, 1440, 0, -40);
    ui::AddImage(board, "Sprite/UI/popup_large.svg");
    board->color = kBoardTint;
    board->SetActive(false);

    ui::AddImage(ui::Centered(board, "Header", 640, 130, 0, 690), "Sprite/UI/popup_header.svg");
    eng::Label* title = ui::AddLabel(ui::Centered(board, "Title", 600, 110, 0, 695), "오늘의 정산", 56,
                                     eng::Color::White());
    title->bold = true;

    for (int i = 0; i < 6; ++i) {
        const bool net = i == 5;
        // Rows 0 to 4 run from 545 down to 249 in steps of 74. The net row is 170 high, so it
        // drops a further 62 to 113: its top is then at 198, clear of row 4's lower edge at 213,
        // and the rule at 214 lies about between them.
        const float y = 545.f - 74.f * static_cast<float>(i) - (net ? 62.f : 0.f);
        eng::Node* line = ui::Centered(board, fmt::format("Line{}", i), 820, net ? 170.f : 72.f, 0, y);
        eng::Node* name = ui::Place(line, "Name", 0, 0, 360, 72);
        ui::AddLabel(name, kLineNames[i], 40, kNameColor, eng::TextAnchor::MiddleLeft)->bold = net;
        eng::Node* text = ui::Centered(line, "Text", 460, net ? 170.f : 72.f, 180, 0);
        eng::Label* l = ui::AddLabel(text, "", net ? 46 : 44, kLineColor, eng::TextAnchor::UpperRight);
        // The net text keeps to the top of its taller box, level with its name.
        if (!net) l->alignment = eng::TextAnchor::MiddleRight;
        l->bold = true;
        l->wordWrap = false;
        text->AddComponent<eng::Outline>(eng::Color::FromBytes(0x3A, 0x22, 0x0E), eng::Vec2{2, 2});
        settle.settleTextArr[static_cast<size_t>(i)] = l;
        line->SetActive(false);
    }
    // A rule over the net result, like the sum line of a ledger.
    eng::Node* rule = ui::Centered(board, "Rule", 820, 4, 0, 545.f - 74.f * 4.5f + 2);
    rule->color = kNameColor.WithAlpha(0.6f);
    ui::AddImage(rule, "");

    // The skills that change the sum, shown next to the net result's name.
    const char* marks[3] = {"Sprite/Skill/skill0_on.svg", "Sprite/Skill/skill2_on.svg", "Sprite/Skill/skill4_on.svg"};
    // The marks must stay in the order of kMarked in SetSettleTextOut, which shows them by
    // position.
    for (int m = 0; m < 3; ++m) {
        eng::Node* mark =
            ui::Centered(board, fmt::format("SkillMark{}", m), 64, 64, -120.f + 72.f * static_cast<float>(m), 162);
        ui::AddImage(mark, marks[m])->preserveAspect = true;
        mark->SetActive(false);
        settle.settle_skill_iconArr[static_cast<size_t>(m)] = mark;
    }

    // How well the day's take-offs were timed, between the sum and the graph.
    eng::Node* acc = ui::Centered(board, "AccuracyLine", 820, 60, 0, -10);
    ui::AddLabel(ui::Place(acc, "Name", 0, 0, 300, 60), "굽기 타이밍", 36, kNameColor, eng::TextAnchor::MiddleLeft);
    eng::Node* accText = ui::Centered(acc, "Text", 520, 60, 150, 0);
    settle.accuracyText = ui::AddLabel(accText, "", 36, kLineColor, eng::TextAnchor::MiddleRight);
    settle.accuracyText->bold = true;
    settle.accuracyText->wordWrap = false;
    accText->AddComponent<eng::Outline>(eng::Color::FromBytes(0x3A, 0x22, 0x0E), eng::Vec2{2, 2});
    acc->SetActive(false);

    DayGraph* graph = BuildDayGraph(board, {0, -318}, {840, 530});
    settle.dayGraph = graph;

    eng::Node* close = ui::Centered(board, "CloseBtn", 360, 120, 0, -655);
    settle.settle_Btn = ui::AddTextButton(close, "Sprite/UI/btn_green.svg", "확인", 48);
    settle.settle_Btn->onClick.AddListener([&settle] { settle.CloseSettleBtnDown(); });
    close->SetActive(false);
    eng::Node* ad = ui::Centered(board, "AdBtn", 360, 120, 200, -655);
    settle.settle_AdBtn = ui::AddTextButton(ad, "Sprite/UI/btn_yellow.svg", "광고 보고 빚 갚기", 40);
    settle.settle_AdBtn->onClick.AddListener([&settle] { settle.SettleAdBtnDown(); });
    ad->SetActive(false);

    pop->SetActive(false);
    return graph;
}

// Must run after BuildDay, since refs.dayManager is read once here and a null would stay.
void BuildSettlement(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    auto* settle = refs.managers->AddChild("SettleManager")->AddComponent<SettleManager>();
    settle->wallet = &refs.stall->wallet;
    settle->takeOffTiming = refs.takeOffTiming;
    settle->dayMgr = refs.dayManager;
    if (refs.uiManager) settle->rewardBanners = refs.uiManager->rewardBanners;
    DayGraph* graph = BuildSettlePopUp(refs, *settle);
    graph->dayMgr = refs.dayManager;
    BuildAssociationScreen(refs, graph);
    // Read only after BuildAssociationScreen has run, and set before Start hands it to the day
    // manager.
    settle->association = refs.association;
    // The association's marks of the day's skills are the settlement's.
    if (refs.association) refs.association->settle_skill_iconArr = settle->settle_skill_iconArr;
}

}  // namespace bs
