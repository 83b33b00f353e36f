#include "frontend/tutorial_manager.h"

#include <algorithm>

#include "core/data_base_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "day/association.h"
#include "day/day_manager.h"
#include "day/day_rules.h"
#include "grill/pastry_controller.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "guests/guest_manager.h"
#include "platform/node.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/scene.h"
#include "platform/ui/focus_navigator.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

const std::array<std::string_view, TutorialManager::kLineCount> TutorialManager::kLines{
    "안녕하세요. 사장님~! 붕어빵 협회에서 왔어요!\n장사를 처음하는 사장님들을 위해\n협회에서 약간의 도움을 드리고 있어요~",
    "저희는 붕어빵 속재료 \"팥\"을 무료로 제공하고 있어요!\n하단에 배치되어 있는\n[속재료 보관함] 버튼을 눌러보세요!",
    "[속재료 보관함]이 열렸네요!\n보관함에서 현재 보유하고 있는 재료들을 확인하거나,\n선택해서 사용할 수 있어요!",
    "현재 선택된 재료는 초록색 테두리가 있는 \"팥\"이네요!\n확인하셨다면, [속재료 보관함]을 닫아보도록 할까요?",
    "이제 붕어빵을 만들어 보도록 할게요!\n팬을 터치하면 반죽이 생기게 될거에요!\n한번 반죽을 짜보세요!",
    "반죽이 이쁘게 만들어졌네요!\n그럼 이번엔 속재료를 넣어볼까요?\n반죽이 짜여진 팬을 터치해보세요!",
    "반죽 위에 \"팥\"이 먹음직스럽게 뿌려졌네요!\n속재료도 넣었으니 뒤집어서 반대편도 익혀볼게요!\n속재료를 넣은 팬을 "
    "터치해보세요!",
    "잘 뒤집으셨어요! 벌써부터 맛있어 보이네요~\n이제 붕어빵이 익을때까지 기다려볼까요??",
    "붕어빵이 먹음직스럽게 잘 익었네요!\n붕어빵이 있는 팬을 터치하면 가져올 수 있어요!\n붕어빵을 터치해서 가져와볼까요?",
    "붕어빵이 사라졌다고 당황하지 마세요!\n하단에 있는 [붕어빵 보관함]을 버튼을 눌러보세요!",
    "[붕어빵 보관함]이 열렸네요!\n이 곳에서 만들어 놓은 붕어빵들을 확인할 수 있어요!",
    "아! 그리고, 붕어빵은 보관함마다 \n최대 \"30개\"만 보관되니 유의해주세요!\n그 이상 만들어도, 돈만 나가게되요.",
    "모두 확인하셨다면,\n[붕어빵 보관함]을 닫아보도록 할까요?",
    "첫 손님이 방문했네요!\n손님이 주문한 붕어빵 종류와 개수를 확인해보세요!",
    "해당 조건이 만족하면 말풍선이 움직일거에요!\n그리고, \"인내 시간\"이 끝나기 전에 \n손님을 터치해서 붕어빵을 "
    "지급해보세요!",
    "주문에 맞게 지급이 완료되었다면,\n손님이 돈을 지불하고 퇴장할거에요!",
    "아! 돈을 못받았다구요?\n걱정하지마세요! 정해진 영업시간이 끝나면\n그 때, 정산받으실 수 있어요~",
    "여기까지 잘 따라오셨네요~\n협회에서 지원하는 초기 자금을 지급하도록 할게요!",
    "이제 장사를 시작해볼까요?\n아 참! 손님들의 정보는\n도감에 기록되어 있으니 확인해보세요!",
};

namespace {

/// The lines shown over the street, above the grill they talk about; the others
/// sit over the grill, clear of the bags' top rows and the guest.
bool HighLine(int line) { return line >= 4 && line <= 9; }

/// A pastry on the pan shows that it is done (window 2's look).
bool ShowsDone(const PanController& pan) {
    const PastryController* b = pan.pastryCtrl;
    return pan.Model().Cooking() && b && !b->isEnd &&
           (b->pastryPicture == PastryPicture::Good || b->pastryPicture == PastryPicture::Perfect);
}

PanController* PanAt(const PanManager* pm, int p) { return pm ? pm->Pan(p) : nullptr; }

}  // namespace

TutorialManager::StepPlan TutorialManager::PlanOf(int n) {
    using K = StepPlan::Kind;
    // The two numbers are the highlight and the touch effect to show, with -1 for none. Steps not
    // listed are lines, and numbers outside the range count as the end.
    switch (n) {
        case 2: return {K::Task, 0, 0};
        case 5: return {K::Task, -1, -1};
        case 7:
        case 9:
        case 11:
        case 15: return {K::Task, 1, 1};
        case 13: return {K::Task, 1, -1};
        case 17: return {K::Task, 2, 2};
        case 21: return {K::Task, -1, -1};
        case 25: return {K::Task, 3, 3};
        case kEndStep: return {K::End, -1, -1};
        default: return {n >= 0 && n < kEndStep ? K::Line : K::End, -1, -1};
    }
}

void TutorialManager::StoreEnd() {
    eng::IPrefs* p = eng::GetServices().prefs;
    // The key's presence is what marks the tutorial as done; its value is not looked at, here or
    // in Awake.
    if (!p || p->HasKey(PrefKey::TutorialEnd)) return;
    p->SetInt(PrefKey::TutorialEnd, 1);
    p->Save();
}

// ---- lifecycle ----------------------------------------------------------------------------

void TutorialManager::Awake() {
    Links::Install<TutorialPort>(*this);
    for (int i = 0; i < kLineCount; ++i) tutStrArr[static_cast<size_t>(i)] = std::string(kLines[static_cast<size_t>(i)]);
    eng::IPrefs* p = eng::GetServices().prefs;
    if (p && p->HasKey(PrefKey::TutorialEnd)) {
        IsTutorial = false;
        IsTutGuest = false;
        // The association screen opens over the stall at start.
        Show(fillingCanvas, false);
    }
}

void TutorialManager::Start() {
    if (!IsTutorial) {
        if (association) association->OpenAtStart();
        return;
    }
    SetBtnOff();
    if (checkMark) checkMarkPos_ = checkMark->LocalPosition();
    Show(checkMark, false);
    // The clock shows the day ahead, standing still until the tutorial ends.
    if (shell && DataBaseManager::IsLoaded())
        shell->SetTimeText(
            day::DayLength(DataBaseManager::Values().DayTime, Links::Treasures().Power(5)));
    TextBoxOut(true);
    if (textBox) textBox->SetLocalPosition(HighLine(tutStrNum) ? textBoxHigh : textBoxLow);
    slowCo_ = StartSequence(TextBoxSlowOut(tutStrArr[static_cast<size_t>(tutStrNum)]));
    // Touches pass through the highlights' clear holes to the stall under them.
    if (backGroup) {
        std::vector<eng::Image*> images;
        backGroup->GetComponentsInChildren<eng::Image>(images);
        for (eng::Image* img : images) img->alphaHitTestMinimumThreshold = 0.5f;
    }
}

void TutorialManager::Update() {
    if (!IsTutorial) return;
    if (tutNum == 13) KeepBakingInReach();
    // A keyboard player finds the ring on what the guide asks for, once per step (and
    // again when that changes), so Enter does it; Tab still moves the ring on freely.
    eng::Node* asked = AskedNode();
    if (!ring_ || !asked || (asked == ringOn_ && tutNum == ringStep_)) return;
    if (ring_->Offer(asked)) {
        ringOn_ = asked;
        ringStep_ = tutNum;
    }
}

eng::Node* TutorialManager::AskedNode() const {
    if (textBox && textBox->ActiveInHierarchy()) return textBox;
    switch (tutNum) {
        case 2: return fillingBagBtn;
        case 5: return fillingClose;
        case 7:
        case 9:
        case 11:
        case 15: return pointedPan_;
        case 13:
            return touchEffectArr[1] && touchEffectArr[1]->ActiveSelf() ? pointedPan_ : nullptr;
        case 17: return stockBagBtn;
        // The guest comes with the stock bag still open: line 12 asked to close it.
        case 21: return stockBag && stockBag->ActiveSelf() ? stockClose : nullptr;
        case 25: return guestHit;
        default: return nullptr;
    }
}

void TutorialManager::KeepBakingInReach() {
    bool baking = false;
    for (int p = 0; p < kPanCount && !baking; ++p)
        if (PanController* pan = PanAt(panMgr, p); pan && pan->Model().Turned() && pan->pastryCtrl && !pan->pastryCtrl->isEnd)
            baking = true;
    eng::Node* fx = touchEffectArr[1];
    if (baking) {
        Show(fx, false);
        return;
    }
    // Nothing left that can come done: point where to go on, a step at a time
    // (turn, filling, batter), on a pan already started if there is one.
    int step = 7;
    for (int p = 0; p < kPanCount; ++p)
        if (PanController* pan = PanAt(panMgr, p); pan) {
            if (pan->PressAction() == PanController::Action::Turn) step = 11;
            else if (pan->PressAction() == PanController::Action::AddFilling && step == 7) step = 9;
        }
    PointAtPan(step);
    if (fx && !fx->ActiveSelf()) Show(fx, true);
}

void TutorialManager::OnDestroy() {
    Links::Remove<TutorialPort>(*this);
}

// ---- touches and reports ----------------------------------------------------------------------

void TutorialManager::Hook(int n) {
    // A report counts only at its own step. Hook(7) during step 6 is dropped; during step 7 it
    // moves on to step 8 and starts that line. Repeated reports are dropped as well, because
    // tutNum has already changed.
    if (!IsTutorial || tutNum != n) return;
    tutNum = n + 1;
    TutorialBtnEvent();
}

void TutorialManager::OnTouch() {
    if (!IsTutorial) return;
    Sfx("UIButton");
    TutorialBtnEvent();
}

void TutorialManager::TutorialBtnEvent() {
    if (!IsTutorial) return;
    if (strText && !strText->Text().empty()) strText->SetText("");
    // Shown for whatever comes next; a task hides the box again in TutorialEvent.
    TextBoxOut(true);
    TutorialEvent(tutNum);
}

void TutorialManager::TutorialEvent(int n) {
    CheckMarkAnimationOff();
    if (n != 13) HideHighlights();
    if (n > kEndStep) return;
    const StepPlan step = PlanOf(n);
    switch (step.kind) {
        case StepPlan::Kind::Line:
            for (eng::Node* fx : touchEffectArr)
                if (fx && fx->ActiveSelf()) {
                    fx->SetActive(false);
                    break;
                }
            Show(fillingCanvas, false);
            TutorialReadText();
            break;
        case StepPlan::Kind::Task:
            TextBoxOut(false);
            EnterTask(n);
            break;
        case StepPlan::Kind::End: EndTutorial(); break;
    }
}

void TutorialManager::EnterTask(int n) {
    const StepPlan step = PlanOf(n);
    if (backGroup && step.highlight >= 0 && step.highlight < backGroup->ChildCount())
        backGroup->GetChild(step.highlight)->SetActive(true);
    if (step.effect == 1) PointAtPan(n);
    if (step.effect >= 0 && step.effect < static_cast<int>(touchEffectArr.size()))
        Show(touchEffectArr[static_cast<size_t>(step.effect)], true);
    if (n == 2) Show(fillingCanvas, true);
    if (n == 21 && guestMgr) guestMgr->VisitGuest();
    if (n == 13) {
        // The pastry may have come done while the line before was read: its report
        // went by at the earlier step, and it now waits on the pan as it is.
        for (int p = 0; p < kPanCount; ++p)
            if (PanController* pan = PanAt(panMgr, p); pan && ShowsDone(*pan)) {
                Hook(13);
                break;
            }
    }
}

void TutorialManager::PointAtPan(int n) {
    eng::Node* fx = touchEffectArr[1];
    if (!fx) return;
    // The task's pan: the first one the touch it asks for applies to (pan 4 for the
    // first pour, or when none is found).
    PanController::Action wanted = n == 9    ? PanController::Action::AddFilling
                                   : n == 11 ? PanController::Action::Turn
                                   : n == 15 ? PanController::Action::TakeOff
                                             : PanController::Action::PourBatter;
    PanController* target = PanAt(panMgr, 4);
    if (!target || target->PressAction() != wanted) {
        for (int p = 0; p < kPanCount; ++p)
            if (PanController* pan = PanAt(panMgr, p); pan && pan->PressAction() == wanted) {
                target = pan;
                break;
            }
    }
    pointedPan_ = target && target->PressAction() == wanted ? target->GetNode() : nullptr;
    if (target) fx->SetWorldPosition(target->GetNode()->WorldBounds().Center());
}

// ---- the text box ------------------------------------------------------------------------------

void TutorialManager::TutorialReadText() {
    if (tutStrNum < 0 || tutStrNum >= kLineCount) return;
    const std::string& line = tutStrArr[static_cast<size_t>(tutStrNum)];
    // tutPass is true while a line is being typed, so a touch in that time completes the line
    // instead of starting the next one.
    if (tutPass) {
        TextBoxFastOut(line);
        return;
    }
    if (textBox) textBox->SetLocalPosition(HighLine(tutStrNum) ? textBoxHigh : textBoxLow);
    if (slowCo_) StopSequence(slowCo_);
    slowCo_ = StartSequence(TextBoxSlowOut(line));
}

// The line is taken by value: the coroutine goes on after its caller has returned and needs its
// own copy.
eng::Task TutorialManager::TextBoxSlowOut(std::string line) {
    tutPass = true;
    typing_.Kill();
    if (strText) {
        eng::Label* label = strText;
        typing_ = eng::DoText(label->GetNode(), [label](const std::string& s) { label->SetText(s); }, line,
                              kTypeSeconds)
                      .SetEase(eng::Ease::Linear);
    }
    // Lasts exactly as long as the typing, so the check mark and the counters follow the last
    // letter.
    co_await eng::WaitSeconds(kTypeSeconds);
    CheckMarkAnimationOn();
    CheckTutorial();
}

void TutorialManager::TextBoxFastOut(const std::string& line) {
    // Left running, the old sequence would wake up during the next line and count that one as read
    // before it was typed out.
    if (slowCo_) StopSequence(slowCo_);
    slowCo_ = 0;
    typing_.Kill();
    if (strText) strText->SetText(line);
    CheckMarkAnimationOn();
    CheckTutorial();
}

void TutorialManager::CheckTutorial() {
    // Lets each typed line count once, whether it ended by itself or was completed by a touch.
    if (!tutPass) return;
    tutPass = false;
    ++tutNum;
    ++tutStrNum;
}

void TutorialManager::TextBoxOut(bool shown) {
    Show(backGround, shown);
    Show(textBox, shown);
}

void TutorialManager::CheckMarkAnimationOn() {
    if (!checkMark) return;
    // The jump loops without end, so an old one has to be stopped and the mark reset before a new
    // one starts from the rest position.
    eng::KillTweens(checkMark);
    checkMark->SetLocalPosition(checkMarkPos_);
    checkMark->SetActive(true);
    eng::DoLocalJump(checkMark, checkMarkPos_ + eng::Vec2{0, 3}, 10, 1, 0.3f)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetEase(eng::Ease::Linear);
}

void TutorialManager::CheckMarkAnimationOff() {
    if (!checkMark) return;
    eng::KillTweens(checkMark);
    checkMark->SetLocalPosition(checkMarkPos_);
    checkMark->SetActive(false);
}

void TutorialManager::HideHighlights() {
    if (!backGroup) return;
    for (int i = 0; i < backGroup->ChildCount(); ++i) backGroup->GetChild(i)->SetActive(false);
}

// ---- buttons and the end ---------------------------------------------------------------------

void TutorialManager::SetBtnOff() {
    for (eng::Node* n : btnGroup) Show(n, false);
}

void TutorialManager::SetBtnOn() {
    for (eng::Node* n : btnGroup) Show(n, true);
}

void TutorialManager::EndTutorial() {
    IsTutorial = false;
    IsTutGuest = false;
    // The overlay goes with the last line: the stall is the player's from now on.
    TextBoxOut(false);
    HideHighlights();
    for (eng::Node* fx : touchEffectArr) Show(fx, false);
    SetBtnOn();
    StoreEnd();
    // The tutorial's day is day 1: stored, so quitting during it plays day 1 again,
    // and the association after it names day 2.
    if (eng::IPrefs* p = eng::GetServices().prefs; p && !p->HasKey(PrefKey::OpenDay)) {
        p->SetInt(PrefKey::OpenDay, 1);
        p->Save();
    }
    // The tutorial never shows the shop: the next association screen points the way.
    if (eng::IPrefs* p = eng::GetServices().prefs; p && !p->HasKey(PrefKey::ShopGuide)) {
        p->SetInt(PrefKey::ShopGuide, 0);
        p->Save();
    }
    if (shell) shell->OpenPricePop();
    if (dayMgr) dayMgr->SetDayInit();
}

}  // namespace bs
