/*
 * Turns the book's pages, moves the carousel, fills the notice board and the ledger, and starts
 * the next day when the screen closes. A tab touch locks the tabs with IsAnimation and starts a
 * page turn; the Turn coroutine ends it and unlocks them, or FinishTurn does so if the component
 * is disabled first. In the carousel, taps, keys, wheel and the end of a swipe pick a facility
 * through Select, which sets targetPos, and Update then eases the scrollbar towards it. Closing
 * relies on its order: hard mode and the owned filling count are settled before the filling choice
 * is reset.
 */
#include "day/association.h"
#include "grill/select_filling_num_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "day/day_graph.h"
#include "core/links/links.h"
#include "day/day_manager.h"
#include "day/settlement.h"
#include "grill/pastry_manager.h"
#include "grill/quick_filling_button.h"
#include "guests/guest_manager.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/scrollbar.h"

namespace bs {

namespace {

// May be null, so callers test the result before reading or writing a key.
eng::IPrefs* Prefs() { return eng::GetServices().prefs; }

// A quarter turn about the y axis leaves a page edge-on. Forward turns end here and backward turns
// begin here, so a page can be hidden or shown without a visible jump.
constexpr eng::Vec3 kTurned{0, 90, 0};

}  // namespace

// ---- pages ----------------------------------------------------------------------------------

void AssociationPage::Bind() {
    if (!delayHitObj) delayHitObj = GetNode()->Find("DelayHit");
}

// Each page is bound before its blocker is hidden, because Bind is what finds delayHitObj. Empty
// slots are skipped, and only index 0 stays shown.
void AssociationPageManager::AssociationPagesInit() {
    for (size_t i = 0; i < association_pageArr.size(); ++i) {
        AssociationPage* p = association_pageArr[i];
        if (!p) continue;
        p->Bind();
        Show(p->delayHitObj, false);
        Show(p->GetNode(), i == 0);
    }
}

// Gives null for an index outside the array or an empty slot, so callers can pass an unchecked
// index and test the result.
eng::Node* AssociationPageManager::PageNode(int i) const {
    if (i < 0 || i >= static_cast<int>(association_pageArr.size()) || !association_pageArr[static_cast<size_t>(i)]) return nullptr;
    return association_pageArr[static_cast<size_t>(i)]->GetNode();
}

eng::Node* AssociationPageManager::Cat(int i) const {
    eng::Node* page = PageNode(i);
    return page ? page->Find("Cat") : nullptr;
}

// During a turn two pages are shown and this gives the lower index, whichever way the turn goes.
// The answer is only the current page while no turn runs, which is why TapBtnEvent checks
// GetIsAnim first.
int AssociationPageManager::CheckAssociationActivePage() const {
    for (size_t i = 0; i < association_pageArr.size(); ++i)
        if (association_pageArr[i] && association_pageArr[i]->GetNode()->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

void AssociationPageManager::HitPageActive(int i) {
    if (i < 0 || i >= static_cast<int>(association_pageArr.size()) || !association_pageArr[static_cast<size_t>(i)]) return;
    Show(association_pageArr[static_cast<size_t>(i)]->delayHitObj, true);
}

void AssociationPageManager::FrontPageAnimation(int t, int n) {
    eng::Node* from = PageNode(t);
    eng::Node* to = PageNode(n);
    if (!from || !to) return;
    // The page that folds away lies on top of the one it uncovers.
    from->SetAsLastSibling();
    eng::DoLocalRotate(from, kTurned, pageDelayTime).SetEase(eng::Ease::InQuad);
    // The uncovered page is shown at once, with whatever rotation it has. That works because each
    // finished turn leaves its pages at rotation zero.
    Show(to, true);
    // Page 1's cat stays hidden while the page is being uncovered; Turn shows it again at the end.
    if (n == 1) Show(Cat(n), false);
    // Recorded before the coroutine starts, so that FinishTurn knows which two pages to settle if
    // the turn is cut short.
    pending_ = Pending{t, n, true};
    StartSequence(Turn(t, n, true));
}

void AssociationPageManager::BackPageAnimation(int t, int n) {
    eng::Node* from = PageNode(t);
    eng::Node* to = PageNode(n);
    if (!from || !to) return;
    // The page coming back folds in over the one shown.
    to->SetAsLastSibling();
    // Set edge-on before the page is shown; otherwise it would appear flat over the old page and
    // then jump back to start its fold.
    to->localRotation = kTurned;
    Show(to, true);
    eng::DoLocalRotate(to, {0, 0, 0}, pageDelayTime).SetEase(eng::Ease::OutQuad);
    if (t == 1) Show(Cat(t), false);
    pending_ = Pending{t, n, false};
    StartSequence(Turn(t, n, false));
}

// Completes a turn in two waits. With the default times the old page is hidden after 0.7 s, and
// the tabs and both pages accept touches again 0.1 s later. Until then pending_ stays set, so a
// disable in that last tenth is still handled by FinishTurn.
eng::Task AssociationPageManager::Turn(int t, int n, bool forward) {
    co_await eng::WaitSeconds(pageDelayTime);
    eng::Node* from = PageNode(t);
    // Only a forward turn rotates the page being left. It is laid flat again here, just before it
    // is hidden, so that it is ready for its next showing.
    if (forward) from->localRotation = {0, 0, 0};
    Show(from, false);
    co_await eng::WaitSeconds(clearDelayTime);
    pending_.reset();
    IsAnimation = false;
    Show(association_pageArr[static_cast<size_t>(t)]->delayHitObj, false);
    Show(association_pageArr[static_cast<size_t>(n)]->delayHitObj, false);
    // Picks the higher index of the two, the same page whose cat the animation hid: turning 0 to 1
    // checks n, turning 1 to 0 checks t.
    int withCat = forward ? n : t;
    if (withCat == 1) Show(Cat(withCat), true);
}

// Jumps straight to the end state of the turn in pending_: old page hidden, new page shown, both
// flat, blockers off, tabs unlocked. Does nothing when no turn is pending, so calling it on every
// disable is harmless.
void AssociationPageManager::FinishTurn() {
    if (!pending_) return;
    Pending p = *pending_;
    pending_.reset();
    eng::Node* from = PageNode(p.t);
    eng::Node* to = PageNode(p.n);
    for (eng::Node* page : {from, to})
        if (page) {
            // The tweens are stopped before the rotation is reset, or a running one would go on
            // turning the page away from zero.
            eng::KillTweens(page);
            page->localRotation = {0, 0, 0};
        }
    Show(from, false);
    Show(to, true);
    Show(association_pageArr[static_cast<size_t>(p.t)]->delayHitObj, false);
    Show(association_pageArr[static_cast<size_t>(p.n)]->delayHitObj, false);
    // Needs no check of which pages were turning: only turns to or from page 1 hide its cat, and
    // its resting state is shown.
    Show(Cat(1), true);
    IsAnimation = false;
}

void AssociationPageManager::OnDisable() { FinishTurn(); }

// ---- tabs -------------------------------------------------------------------------------------

void AssociationTapBtn::Bind(int index) {
    btnIdx = index;
    rect = GetNode();
    image = rect->GetComponent<eng::Image>();
    if (eng::Node* t = rect->Find("Text")) {
        text = t->GetComponent<eng::Label>();
        // Takes the first two outlines found on the text node; further ones are ignored. Counting
        // from zero each time means a second Bind refills the same slots.
        size_t k = 0;
        for (const auto& c : t->Components())
            if (auto* o = dynamic_cast<eng::Outline*>(c.get()); o && k < customArr.size()) customArr[k++] = o;
    }
}

void AssociationTapBtnManager::AssociationTapBtnsInit() {
    for (size_t i = 0; i < association_tapBtnArr.size(); ++i) {
        if (!association_tapBtnArr[i]) continue;
        association_tapBtnArr[i]->Bind(static_cast<int>(i));
        TapAnimation(i == 0, static_cast<int>(i));
    }
}

// Needs a tab that has been through Bind, since rect is set there; an unbound tab or an index
// outside the array is left alone. Image, text and outlines are each optional.
void AssociationTapBtnManager::TapAnimation(bool _isActive, int _idx) {
    if (_idx < 0 || _idx >= static_cast<int>(association_tapBtnArr.size())) return;
    AssociationTapBtn* tab = association_tapBtnArr[static_cast<size_t>(_idx)];
    if (!tab || !tab->rect) return;
    const TextStat& look = _isActive ? activeText : notactiveText;
    tab->rect->SetSize(look.size);
    if (tab->image) tab->image->SetSprite(_isActive ? "Sprite/Asso/tab_on.svg" : "Sprite/Asso/tab_off.svg");
    if (tab->text) {
        tab->text->GetNode()->color = GameManager::hexToColor(look.color);
        tab->text->fontSize = look.fontSize;
    }
    for (eng::Outline* o : tab->customArr)
        if (o) o->SetEnabled(_isActive);
}

void AssociationTapBtn::TapBtnEvent(AssociationManager* associationMgr) {
    if (!associationMgr || !associationMgr->associationPageMgr || !associationMgr->associationTapBtnMgr) return;
    AssociationPageManager* pages = associationMgr->associationPageMgr;
    if (pages->GetIsAnim()) return;
    const int t = pages->CheckAssociationActivePage();
    const int n = btnIdx;
    // The lock is taken before the pages are compared. A turn keeps it until Turn or FinishTurn
    // releases it; touching the tab of the current page, or having no page shown, releases it at
    // once and only plays the sound.
    pages->SetIsAnim(true);
    if (n != t && t >= 0) {
        if (n < t) pages->BackPageAnimation(t, n);
        else pages->FrontPageAnimation(t, n);
        associationMgr->associationTapBtnMgr->TapAnimation(false, t);
        associationMgr->associationTapBtnMgr->TapAnimation(true, n);
        // Both pages are covered, because both are visible during the turn and either could
        // otherwise take a touch.
        pages->HitPageActive(t);
        pages->HitPageActive(n);
    } else {
        pages->SetIsAnim(false);
    }
    Sfx("OpenBag");
}

// ---- carousel ---------------------------------------------------------------------------------

std::optional<int> Page2Manager::SnapIndex(float value) {
    for (int i = 0; i < SIZE; ++i) {
        float p = 0.25f * static_cast<float>(i);
        if (value < p + 0.125f && value > p - 0.125f) return i;
    }
    return std::nullopt;
}

// Runs once, from Start or from the first Update, whichever comes first. The places must be filled
// before Select reads them. It picks facility 0, so a Select made earlier does not last.
void Page2Manager::Init() {
    if (init_) return;
    init_ = true;
    distance = 0.25f;
    for (int i = 0; i < SIZE; ++i) pos[static_cast<size_t>(i)] = distance * static_cast<float>(i);
    Select(0);
    Place(Value());
}

void Page2Manager::Start() { Init(); }

float Page2Manager::Value() const { return scrollbar ? scrollbar->Value() : 0; }

// Changes only the target, the touch areas and the cat's line. The strip itself catches up in
// Update, so a new pick during a glide simply redirects it.
void Page2Manager::Select(int i) {
    if (i < 0 || i >= SIZE) return;
    targetPos = pos[static_cast<size_t>(i)];
    for (int k = 0; k < SIZE; ++k) Show(BtnHitBox[static_cast<size_t>(k)], k == i);
    if (speechText) speechText->SetText(kLines[static_cast<size_t>(i)]);
}

int Page2Manager::Selected() const {
    // Reads the target and not the scrollbar, so the answer is already the new facility while the
    // strip still glides. Rounding keeps a small float error in the division from dropping to the
    // facility before.
    return std::clamp(static_cast<int>(std::lround(targetPos / 0.25f)), 0, SIZE - 1);
}

// Steps from the picked facility, so two quick taps from 0 reach 2 even if the first glide has not
// ended. Past either end, or during a drag, nothing happens and no sound plays.
void Page2Manager::TapSide(int side) {
    const int next = Selected() + (side < 0 ? -1 : 1);
    if (next < 0 || next >= SIZE || IsDrag) return;
    Sfx("UIButton");
    Select(next);
}

void Page2Manager::Place(float value) {
    if (content) content->anchoredPosition.x = -value * contentRange;
    // The facility in the middle stands out; the neighbours sit back a little.
    for (int i = 0; i < SIZE; ++i) {
        eng::Node* pic = pictures[static_cast<size_t>(i)];
        if (!pic) continue;
        // Distance from the middle in whole facilities, capped at 1. At value 0.25 the middle is
        // 0.25 * 4 = 1: picture 1 keeps scale 1 and full alpha, while the others get scale 0.72
        // and alpha 0.65.
        float away = std::min(1.f, std::fabs(static_cast<float>(i) - value * static_cast<float>(SIZE - 1)));
        float s = 1.f - 0.28f * away;
        pic->localScale = {s, s, 1};
        pic->groupAlpha = 1.f - 0.35f * away;
    }
}

void Page2Manager::Update() {
    if (!init_) Init();
    // Covers a tenth of the remaining way per update: from 0 towards 0.25 it reaches 0.025, then
    // 0.0475. It pauses during a drag, where it would pull the strip away from the finger.
    if (!IsDrag && scrollbar) {
        float v = scrollbar->Value();
        scrollbar->SetValue(v + (targetPos - v) * kLerp);
    }
    Place(Value());
}

void Page2Manager::OnBeginDrag(const eng::PointerEvent& ev) {
    // Only a swipe that starts on the carousel moves it.
    dragInside_ = BtnRect && BtnRect->ContainsWorldPoint(ev.pressPosition);
    if (!dragInside_) return;
    IsDrag = true;
    // Takes the picked facility, not the strip's present position, so a swipe begun in the middle
    // of a glide counts its one step from where the glide was heading.
    dragFrom_ = TargetIndex();
    if (BtnImage) BtnImage->GetNode()->color = eng::Color::FromBytes(255, 255, 255, 180);
}

void Page2Manager::OnDrag(const eng::PointerEvent& ev) {
    // The range check also guards the division below. With a range of 1000, moving the finger 100
    // to the left raises the value by 0.1.
    if (!dragInside_ || !scrollbar || contentRange <= 0) return;
    // The strip follows the finger: dragging left brings the next facility in.
    scrollbar->SetValue(std::clamp(scrollbar->Value() - ev.delta.x / contentRange, 0.f, 1.f));
}

// Acts only on a drag that began inside the carousel. Starting from 0 and let go at 0.6, the snap
// gives 2 and the clamp makes it 1. Let go exactly between two places there is no snap, and the
// strip glides back to the earlier target.
void Page2Manager::OnEndDrag(const eng::PointerEvent&) {
    if (!dragInside_) return;
    dragInside_ = false;
    IsDrag = false;
    // One swipe moves one facility: a long or fast one lands on the neighbour, never
    // past it, so a player cannot skip the shop by swiping too far.
    if (std::optional<int> i = SnapIndex(Value())) Select(std::clamp(*i, dragFrom_ - 1, dragFrom_ + 1));
    if (BtnImage) BtnImage->GetNode()->color = eng::Color::White();
}

// Returns true only when the carousel turned. A purely vertical move, a running drag or a focus
// that is on none of the touch areas returns false.
bool Page2Manager::OnMove(eng::Node* focused, eng::Vec2 direction) {
    if (direction.x == 0 || IsDrag) return false;
    int current = -1;
    for (int i = 0; i < SIZE; ++i)
        if (BtnHitBox[static_cast<size_t>(i)] == focused) current = i;
    if (current < 0) return false;
    const int next = current + (direction.x > 0 ? 1 : -1);
    if (next < 0 || next >= SIZE) return false;  // past the ends the ring moves on
    Select(next);
    return true;
}

// Must agree with Selected: taps step from that one, swipes and the wheel from this one.
int Page2Manager::TargetIndex() const {
    return std::clamp(static_cast<int>(std::lround(targetPos / 0.25f)), 0, SIZE - 1);
}

bool Page2Manager::OnScroll(const eng::ScrollEvent& ev) {
    if (IsDrag || !BtnRect || !BtnRect->ContainsWorldPoint(ev.position)) return false;
    // Sideways movement wins when there is some; otherwise the vertical amount is used with its
    // sign flipped, so that a negative y leads to the next facility.
    const float turn = ev.amount.x != 0 ? ev.amount.x : -ev.amount.y;
    if ((turn > 0) != (wheelTurn_ > 0)) wheelTurn_ = 0;  // turned back: start over
    wheelTurn_ += turn;
    int next = TargetIndex();
    // Uses up whole notches and keeps the rest: three events of 0.4 make 1.2, which is one step
    // with 0.2 left over. The small tolerance lets fractions that add up to just under 1 through
    // rounding still count as a notch.
    while (std::fabs(wheelTurn_) >= 1.f - 1e-4f) {
        next += wheelTurn_ > 0 ? 1 : -1;
        wheelTurn_ -= wheelTurn_ > 0 ? 1.f : -1.f;
    }
    next = std::clamp(next, 0, SIZE - 1);
    if ((next == 0 && wheelTurn_ < 0) || (next == SIZE - 1 && wheelTurn_ > 0)) wheelTurn_ = 0;  // nothing gathers past an end
    if (next != TargetIndex()) Select(next);
    return true;
}

// ---- the pop-up -------------------------------------------------------------------------------

std::string AssociationManager::DayLabel(int comingDay) { return fmt::format("D + {}", comingDay); }

void AssociationManager::Awake() {
    if (!associationPageMgr) associationPageMgr = GetNode()->GetComponent<AssociationPageManager>();
    if (!associationTapBtnMgr) associationTapBtnMgr = GetNode()->GetComponent<AssociationTapBtnManager>();
    // The builder laid the pages and tabs out; binding again only finds their parts.
    if (associationPageMgr)
        for (AssociationPage* p : associationPageMgr->association_pageArr)
            if (p) p->Bind();
    if (associationTapBtnMgr)
        for (size_t i = 0; i < associationTapBtnMgr->association_tapBtnArr.size(); ++i)
            if (AssociationTapBtn* t = associationTapBtnMgr->association_tapBtnArr[i]) t->Bind(static_cast<int>(i));
}

// Runs at each showing, so the label follows the calendar after a settled day, and the tabs never
// open locked.
void AssociationManager::OnEnable() {
    if (associationPageMgr) associationPageMgr->SetIsAnim(false);
    if (dayText) dayText->SetText(DayLabel(AssociationPopUpController::ComingDay(dayMgr)));
}

// ---- the notice board ------------------------------------------------------------------------

std::string AssociationNoticeBoard::HardBody(int gems, float cutPercent) {
    return fmt::format("손님을 놓치지 않으면 보석 {}개!\n한 명이라도 놓치면 순수익 -{}%\n"
                       "손님의 인내 시간은 35% 줄고\n팬의 화력은 약해집니다.",
                       gems, cutPercent);
}

void AssociationNoticeBoard::OnEnable() {
    const SkillPort& skills = Links::Skills();
    const int k = model::Skills::kHardCore;
    // Without a stall the points count as 0 and the ordinary greeting is shown.
    const int points = stall ? stall->skills.Points(k) : 0;
    const bool hard = points > 0;
    if (head) head->SetText(hard ? kHardHead : kHead);
    if (body)
        body->SetText(hard ? HardBody(settle::HardCoreGems({points, skills.Record(k)}), skills.Power(k, points)) : kBody);
    Show(seal, hard);
}

// ---- the ledger -------------------------------------------------------------------------------

void AssociationLedgerPage::OnEnable() {
    // Works on a copy of the record; with no graph the list stays empty, the stored file is not
    // read and the empty text shows.
    std::vector<int> values = graph ? graph->valueList : std::vector<int>{};
    // The graph reads its record the first time it is drawn; before that, the file.
    if (graph && !graph->IsInit) {
        if (eng::IPrefs* p = Prefs(); p && p->HasKey(PrefKey::DayPlaying))
            values = SaveLoadManager::LoadDayGoldDataToJson().dayGoldList;
    }
    const int count = static_cast<int>(values.size());
    // With three values, rows 0, 1 and 2 show indexes 2, 1 and 0, and the remaining rows are
    // hidden. When there are more values than rows, the oldest are left out.
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        eng::Label* row = rows[static_cast<size_t>(k)];
        if (!row) continue;
        // The label sits on its row's plate: the row node is what shows or hides.
        eng::Node* rowNode = row->GetNode()->Parent() ? row->GetNode()->Parent() : row->GetNode();
        // Newest first: row 0 is the last settled day.
        int i = count - 1 - k;
        if (i < 0) {
            Show(rowNode, false);
            continue;
        }
        int v = values[static_cast<size_t>(i)];
        std::string amount = UIManager::GetThousandCommaText(v);
        // A gain gets a written plus and green, a loss red without an added sign, and zero stays
        // plain.
        std::string shown = v > 0 ? "<color=#6E9A1E>+ " + amount + "</color>"
                                  : (v < 0 ? "<color=#DD413B>" + amount + "</color>" : amount);
        // Counted back from the last settled day: a stored day number may name a day
        // that was broken off and is still to be played.
        std::string when = k == 0 ? "최근 영업" : fmt::format("{}회 전", k);
        row->SetText(when + "    " + shown + " 골드");
        Show(rowNode, true);
    }
    if (emptyText) Show(emptyText->GetNode(), count == 0);
}

// ---- opening and closing ----------------------------------------------------------------------

AssociationPopUpController::AssociationPopUpController(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

// Without a day manager a temporary calendar is loaded with the stored number, so both ways answer
// through Calendar::Today.
int AssociationPopUpController::ComingDay(const DayManager* day) {
    if (day) return day->Calendar().Today();
    model::Calendar c;
    c.Load(SaveLoadManager::StoredOpenDay());
    return c.Today();
}

void AssociationPopUpController::Start() {
    if (association_ExitBtn) association_ExitBtn->onClick.AddListener([this] { CloseAssociationPopUp(); });
    // The tutorial decides what the start shows (itself, or this screen); a scene
    // without it opens this screen here.
    if (!Links::Tutorial().Present()) OpenAtStart();
}

// Sets the booth's state from outside. ResetLottery undoes it at the close, so a sold-out booth
// lasts until the next day opens.
void AssociationPopUpController::ShowLotterySoldOut(bool soldOut, const std::string& sprite) {
    if (lottoHitBox) lottoHitBox->SetInteractable(!soldOut);
    if (lottoImage) lottoImage->SetSprite(sprite);
    Show(lottoSoldOut, soldOut);
}

bool AssociationPopUpController::IsOpen() const { return association_PopUp && association_PopUp->ActiveSelf(); }

// Differs from OpenAssociationPopUp in playing no sound.
void AssociationPopUpController::OpenAtStart() {
    Show(association_Back, true);
    Show(association_PopUp, true);
    stall_->clock.Stop();
}

void AssociationPopUpController::OpenAssociationPopUp() {
    Show(association_PopUp, true);
    Show(association_Back, true);
    stall_->clock.Stop();
    Sfx("OpenBag");
}

void AssociationPopUpController::ResetLottery() {
    Links::Lottery().NewDay();
    if (lottoHitBox) lottoHitBox->SetInteractable(true);
    if (lottoImage) lottoImage->SetSprite(lottoOnSprite);
    Show(lottoSoldOut, false);
}

// The choice and the offered fillings are updated before the button is pressed, so the press acts
// on the new offer. Only an active button with index 0 is pressed.
void AssociationPopUpController::ResetFillingChoice() {
    if (pastryMgr) {
        pastryMgr->Fillings().Choose(0);
        // Hard mode has just been decided: it may offer every owned filling again.
        pastryMgr->RefreshOfferedFillings();
    }
    // The filling row shows the first filling selected again.
    if (pastryMgr) {
        for (QuickFillingButton* b : pastryMgr->QuickButtons())
            if (b->idx == 0 && b->IsActiveAndEnabled()) b->FillingBtnDown();
    }
}

void AssociationPopUpController::CloseAssociationPopUp() {
    // A second press, or a call while the screen is hidden, stops here; otherwise the day would be
    // set up twice.
    if (!IsOpen()) return;
    Show(association_PopUp, false);
    Show(association_Back, false);
    Sfx("UIButton");
    // No screen marker carries the pause here: the flag is cleared with the close.
    stall_->clock.Resume();

    // The number itself moved on with the last close; stored here for a first day
    // that has none yet.
    if (eng::IPrefs* p = Prefs()) {
        // With no day manager this writes back the number that was just loaded.
        p->SetInt(PrefKey::OpenDay, ComingDay(dayMgr));
        p->Save();
    }
    Links::Tutorial().SetFirst();
    ResetLottery();

    if (fillingCanvas && !fillingCanvas->ActiveSelf()) fillingCanvas->SetActive(true);

    // Has to come before ResetFillingChoice at the end, which refreshes the offered fillings
    // according to the day's hard mode.
    if (stall_->skills.HardCore()) stall_->clock.StartHardDay();
    for (eng::Node* mark : settle_skill_iconArr) Show(mark, false);

    if (DayManager* dm = dayMgr) {
        dm->SetSettleValueClear();
        dm->SetDayInit();
    }
    if (guestMgr) guestMgr->ResetBestPastry();
    // The book may close on a page other than the choice's, after fillings were
    // bought: the day must open with the choice that fits what is owned now.
    if (selectFillingNumCtrl) selectFillingNumCtrl->ShowForOwned();
    ResetFillingChoice();
}

}  // namespace bs
