/*
 * Runs a guest's visit as a few sequences that share flags and the order lists. SpeechTextOut
 * starts the typing and, if none is running, the patience countdown; once a line is typed
 * isTextEnd lets a touch through GuestBtnDown. A sale then leads either to another order, back
 * through SpeechTextOut, or to LeaveContent, while patience running out leads to GiveUp.
 * isServing_ and isGivenUp_ keep those two endings apart. Both endings call GuestOut before hiding
 * the node, because GuestManager draws the next guest once the node is inactive, and OnDisable and
 * OnEnable reset the rest between visits.
 */
#include "guests/guest_controller.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/filling_bag_controller.h"
#include "core/links/links.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "grill/stock_bag_controller.h"
#include "guests/guest_animator.h"
#include "guests/guest_manager.h"
#include "guests/guest_ui_manager.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/services/language.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/utf8.h"

namespace bs {

namespace {

/// The stall is in trouble: the filling bag is locked, or a pan is broken or under the mosaic.
bool StallInTrouble(const FillingBagController* fillingBag, const GuestManager* gm) {
    // The lock counts even without a manager; without a manager or pans it is the only trouble
    // that can be reported.
    if (fillingBag && fillingBag->isClosedFilling) return true;
    const model::Pans* pans = gm ? gm->Pans() : nullptr;
    return pans && (pans->BrokenCount() > 0 || pans->MosaicCount() > 0);
}

// Gives null for a missing manager or an index outside the guest table, so callers test the result
// instead of checking guestNum themselves.
const Guest* RecordOf(const GuestManager* gm, int guestNum) {
    if (!gm || guestNum < 0 || guestNum >= guest::kGuestCount) return nullptr;
    return &gm->guestDataArr[static_cast<size_t>(guestNum)];
}

}  // namespace

// ---- binding and lifecycle ----------------------------------------------------------------

void GuestController::GuestInit() {
    // A part that isn't found stays null, and the code that uses the bubble, the bar or the
    // extra-order mark tests for that.
    guest = GetNode();
    guestSpriteRenderer = guest->GetComponent<eng::Image>();
    anim = guest->GetComponent<GuestAnimator>();
    speechObj = guest->Find("Speech");
    addOrderObj = speechObj ? speechObj->Find("AddOrder") : nullptr;
    if (eng::Node* bar = speechObj ? speechObj->Find("TimerBar/Fill") : nullptr) timerBar = bar->GetComponent<eng::Image>();
    bound_ = true;
}

// Without a stall handed in, the guest makes its own, so stall_ is set from construction on and
// the rest of the class uses it without a null check.
GuestController::GuestController(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

void GuestController::Awake() {
    // GuestManager may already have bound the parts at creation; bound_ keeps Awake and OnEnable
    // from looking them up again.
    if (!bound_) GuestInit();
}

void GuestController::Start() {
    // Registered here and not in OnEnable, which runs again for each visit and would add one more
    // listener every time.
    if (guestBtn) guestBtn->onPointerDown.AddListener([this] { GuestBtnDown(); });
}

void GuestController::OnEnable() {
    if (!bound_) GuestInit();
    isServing_ = false;
    isGivenUp_ = false;
    if (guestBtn) Show(guestBtn->GetNode(), true);
    // The power is a percentage off the drain: 20 turns a rate of 1 into 0.8. GuestOut puts the
    // rate back to 1, which keeps the cut from compounding from visit to visit.
    if (auto p9 = Links::Treasures().Power(9)) timeValue = timeValue * (1.f - *p9 / 100.f);
    SetTimerBarActive(true);
    // The pulse loop starts with the fade-in but only waits, frame by frame, until isTextEnd is
    // set.
    StartSequence(CheckSpeechAnim());
}

void GuestController::OnDisable() {
    // Hiding ended every sequence of the visit; what they were saying ends with them.
    IsTyping = IsTalking = IsCorCheck = false;
    isServing_ = false;
    // The ids belong to sequences that are gone; at zero, the next visit starts its own and
    // doesn't try to stop old ones.
    waitSeq_ = typingSeq_ = speechSeq_ = 0;
    if (speechObj) {
        // A pulse cut off halfway would leave the bubble slightly enlarged for the next guest.
        eng::KillTweens(speechObj);
        speechObj->localScale = {1, 1, 1};
    }
}

void GuestController::SetGuestSize(float width, float height) {
    if (guest) guest->SetSize({width, height});
}

void GuestController::SetGuestActive(bool active) { Show(guest, active); }

void GuestController::SetTimerBarActive(bool active) {
    // timerBar is the "Fill" picture, so its parent is switched to show or hide the whole bar.
    if (timerBar) Show(timerBar->GetNode()->Parent(), active);
}

// ---- looks ---------------------------------------------------------------------------------

void GuestController::ShowIdle() {
    if (guestSpriteRenderer && guestUIMgr) guestSpriteRenderer->SetSprite(guestUIMgr->guestIdle_spriteArr[static_cast<size_t>(guestNum)]);
}

void GuestController::ShowHappy() {
    if (guestSpriteRenderer && guestUIMgr) guestSpriteRenderer->SetSprite(guestUIMgr->guestHappy_spriteArr[static_cast<size_t>(guestNum)]);
}

void GuestController::ShowAngry() {
    if (guestSpriteRenderer && guestUIMgr) guestSpriteRenderer->SetSprite(guestUIMgr->guestAngry_spriteArr[static_cast<size_t>(guestNum)]);
}

// The mood isn't stored anywhere: it is read back from the picture now set. TypingText relies on
// this to stop a line once the guest has been served or has given up.
bool GuestController::ShowsHappyOrAngry() const {
    if (!guestSpriteRenderer || !guestUIMgr) return false;
    const std::string& s = guestSpriteRenderer->Sprite();
    auto i = static_cast<size_t>(guestNum);
    return s == guestUIMgr->guestHappy_spriteArr[i] || s == guestUIMgr->guestAngry_spriteArr[i];
}

// ---- the order speech ------------------------------------------------------------------------

float GuestController::TypingTime() const { return guest::TypingTime(textSpeed, Links::Treasures().Power(1)); }

guest::Order GuestController::CurrentOrder() const { return {guestPattern, wantedFillingNumList, wantedNumList}; }

std::vector<int> GuestController::Stocks(const model::Stock& stock) {
    std::vector<int> s(guest::kFillingCount, 0);
    for (size_t k = 0; k < s.size(); ++k) s[k] = stock.Count(static_cast<int>(k));
    return s;
}

void GuestController::SpeechTextOut() {
    GuestUIManager* ui = guestUIMgr;
    const Guest* rec = RecordOf(guestMgr, guestNum);
    if (!ui || !rec || wantedFillingNumList.empty() || wantedNumList.empty()) return;
    ui->SetGuestOrderText("");
    ui->SetGuestLikeText(guest::LikeText(likePercent));
    // Closes the guest to touches and stops new pulses while the new order is being typed.
    isTextEnd = false;
    std::string line = rec->order_ko;

    auto icon = [bm = guestMgr ? guestMgr->pastryMgr : nullptr](int filling) {
        return bm && filling >= 0 && filling < guest::kFillingCount ? bm->pastryFillingIconArr[static_cast<size_t>(filling)] : std::string();
    };
    // Both lists need a second entry for the two-part layout. Fillings {2, 5} with counts {3, 1}
    // show three of 2 and one of 5, joined by "OR" for pattern C and "AND" otherwise; pattern A
    // shows the first entry only.
    bool two = guestPattern != Pattern::A && wantedFillingNumList.size() > 1 && wantedNumList.size() > 1;
    Show(ui->groupA, true);
    Show(ui->speechText ? ui->speechText->GetNode() : nullptr, two);
    Show(ui->groupB, two);
    ui->SetGroupLayout(two);
    // OZ names no filling, so the icon gives way to a text and only the count goes into the line;
    // the filling is chosen at the touch.
    bool any = !two && guestName == Name::OZ;
    Show(ui->groupA_fillingIcon ? ui->groupA_fillingIcon->GetNode() : nullptr, !any);
    Show(ui->groupA_nothingTextObj, any);
    if (any) line = guest::CountLine(rec->order_ko, wantedNumList[0]);
    else if (ui->groupA_fillingIcon) ui->groupA_fillingIcon->SetSprite(icon(wantedFillingNumList[0]));
    ui->SetGuest_GroupA_FillingNumText(guest::CountText(wantedNumList[0]));
    if (two) {
        if (ui->groupB_fillingIcon) ui->groupB_fillingIcon->SetSprite(icon(wantedFillingNumList[1]));
        ui->SetGuest_GroupB_FillingNumText(guest::CountText(wantedNumList[1]));
        if (ui->speechText) ui->speechText->SetText(guestPattern == Pattern::C ? "OR" : "AND");
    }
    // A speech that has not started typing yet is replaced by this one.
    if (speechSeq_) StopSequence(speechSeq_);
    speechSeq_ = StartSequence(SpeechSequence(std::move(line)));
}

eng::Task GuestController::SpeechSequence(std::string line) {
    co_await eng::NextFrame();
    // From here on the speech can no longer be replaced before it types; a later one replaces it
    // through typingSeq_ instead.
    speechSeq_ = 0;
    // An extra order finds the countdown of the same visit still running and keeps it; a second
    // one would drain the patience twice as fast.
    if (!waitSeq_ || !IsSequenceRunning(waitSeq_)) waitSeq_ = StartSequence(CheckWaitTimer());
    float t = TypingTime();
    // Read a frame after SpeechTextOut, so NEWTRY's first follow-up already types in half the time
    // although isAddOrder is set after that call.
    if (guestName == Name::NEWTRY && isAddOrder) t *= 0.5f;
    StartTyping(line, t);
}

void GuestController::StartTyping(const std::string& line, float speed) {
    // One line at a time: a new line replaces whatever was being typed.
    if (typingSeq_) StopSequence(typingSeq_);
    typingSeq_ = StartSequence(TypingText(line, speed, 0));
}

eng::Task GuestController::TypingText(std::string str, float speed, float timer) {
    IsTyping = true;
    IsCorCheck = true;
    int length = static_cast<int>(eng::utf8::Count(str));
    // The delay and the number of steps come from the game's own line, not from the translation,
    // so a line takes equally long in every language.
    float delay = guest::CharDelay(speed, length, timer);
    // The line types itself in the language in force, at the pace of the game's own
    // line; once whole, the game's line is set and the label follows the language.
    const std::string shown = eng::language::Text(str);
    const size_t shownLength = eng::utf8::Count(shown);
    for (int idx = 1; idx <= length; ++idx) {
        // Checked before and after each wait, since the look can change during either; the
        // bubble's text is then left as it stands.
        if (ShowsHappyOrAngry()) {
            IsTyping = IsTalking = IsCorCheck = false;
            co_return;
        }
        // Each character waits its full delay afresh, and frames with the clock stopped don't
        // count. A delay of 0.05 s at frames of 0.02 s takes three frames, and no frame types more
        // than one character.
        float left = delay;
        while (left > 0) {
            co_await eng::NextFrame();
            if (!stall_->clock.Stopped()) left -= Time().deltaTime;
        }
        if (ShowsHappyOrAngry()) {
            IsTyping = IsTalking = IsCorCheck = false;
            co_return;
        }
        // Spreads the translation over the steps of the game's line: with 10 characters in the
        // game's line and 25 in the translation, step 3 shows 3 * 25 / 10 = 7 characters. The cut
        // is made at a character's byte offset, so no multi-byte character is split.
        const size_t typed = static_cast<size_t>(idx) * shownLength / static_cast<size_t>(length);
        if (guestUIMgr)
            guestUIMgr->SetGuestOrderText(idx == length ? str : shown.substr(0, eng::utf8::OffsetOf(shown, typed)));
    }
    if (guestName == Name::DITE && !isDITECheck) {
        co_await eng::WaitSeconds(0.25f);
        // Set before the new draw, so DITE changes its mind once: the second line's typing skips
        // this branch.
        isDITECheck = true;
        wantedFillingNumList.clear();
        wantedNumList.clear();
        if (guestMgr) guestMgr->SetTotalSpeech();
    }
    isTextEnd = true;
    // The flags stay up for one more second, during which a touch that can't be served doesn't
    // wipe the line for a refusal.
    co_await eng::WaitSeconds(1);
    IsTyping = IsTalking = IsCorCheck = false;
}

// ---- patience ------------------------------------------------------------------------------

eng::Task GuestController::CheckWaitTimer() {
    for (;;) {
        if (stall_->clock.Stopped() || isServing_) {
            // While the pastries are being handed over the guest does not lose patience:
            // a guest who was served in time must not also give up.
            co_await eng::NextFrame();
            continue;
        }
        if (waitSecond > 0) {
            // Drains by play time multiplied by the rate: at 0.8, a patience of 40 lasts 50
            // seconds.
            waitSecond -= Time().deltaTime * timeValue;
            float fill = guest::PatienceFill(waitSecond, waitSecondMax);
            if (timerBar) timerBar->fillAmount = fill;
            if (guest::WaitingLineDue(isTextEnd, fill, waitSecond, IsTyping || IsTalking || IsCorCheck)) {
                const Guest* rec = RecordOf(guestMgr, guestNum);
                if (rec) {
                    std::string line = talkNum == 0 ? rec->wait_ko1 : rec->wait_ko2;
                    // Flipped as soon as a line is picked, so the two waiting lines alternate.
                    talkNum = talkNum == 0 ? 1 : 0;
                    IsTalking = true;
                    // Only the text is cleared; the order's icons and counts stay visible while
                    // the waiting line types.
                    if (guestUIMgr) guestUIMgr->SetGuestOrderText("");
                    StartTyping(line, TypingTime());
                }
            }
        }
        // Tested after the drain, so the guest gives up in the very frame its patience reaches
        // zero. GiveUp runs inside this sequence, which ends with it.
        if (waitSecond <= 0) {
            co_await GiveUp();
            co_return;
        }
        co_await eng::NextFrame();
    }
}

eng::Task GuestController::GiveUp() {
    // Set first: the guest stays visible for another second, and touches in that time must not
    // start a sale.
    isGivenUp_ = true;
    stall_->clock.LoseGuest();
    // Has to run before GuestOut, which sets the name to NONE. For MUTE, an interval of 10 seconds
    // becomes 12.
    switch (guestName) {
        case Name::GENGA: StatePastryPan(1, 4, true); break;
        case Name::MUTE:
            if (guestMgr) guestMgr->visitTime *= 1.2f;
            break;
        case Name::EPONE: StatePastryPan(3, 4, false); break;
        case Name::NEWTRY:
            if (fillingBag) fillingBag->LockFillingBag();
            break;
        default: break;
    }
    if (anim) anim->Play(false);
    ShowAngry();
    Show(speechObj, false);
    co_await eng::WaitSeconds(1);
    // The setting is a fraction and the affinity a percentage: 0.05 takes away 5 points.
    if (GuestManager* m = guestMgr) m->SetGuestLike(guestNum, m->addchaArr[1] * -100.f);
    std::string look = guestSpriteRenderer ? guestSpriteRenderer->Sprite() : std::string();
    GuestOut();
    co_await eng::WaitSeconds(0.01f);
    FadeOut(look);
    // Comes last because hiding the node ends the guest's sequences, this one included, and frees
    // the slot for the next draw.
    SetGuestActive(false);
}

// ---- serving -------------------------------------------------------------------------------

void GuestController::GuestBtnDown() {
    if (!isTextEnd || isServing_ || isGivenUp_ || guestName == Name::NONE) return;
    if (wantedFillingNumList.empty() || wantedNumList.empty()) return;
    std::vector<int> stock = Stocks();
    // Written into the order itself, so the check and the sale use the same filling: stocks of 2,
    // 7 and 4 put index 1 here.
    if (guestPattern == Pattern::A && guestName == Name::OZ) wantedFillingNumList[0] = guest::LargestStock(stock);
    // Negative means the stock doesn't cover the order, 0 or 1 names the single entry to sell, and
    // 2 means both.
    int line = guest::ServeLine(CurrentOrder(), stock);
    if (line < 0) {
        // While a line is being typed the refusal is skipped, so repeated touches don't keep
        // restarting it.
        if (!IsTyping && !IsTalking) {
            if (const Guest* rec = RecordOf(guestMgr, guestNum)) {
                if (guestUIMgr) guestUIMgr->SetGuestOrderText("");
                StartTyping(rec->no_ko, TypingTime());
            }
        }
        return;
    }
    // Set before the sequence starts, so a second touch can't sell the same order twice; it also
    // halts the patience countdown.
    isServing_ = true;
    StartSequence(SellPastryLogic(line));
    if (guestPattern == Pattern::A) Links::Tutorial().Hook(25);
}

eng::Task GuestController::SellPastryLogic(int line) {
    isServing_ = true;
    if (line == 2) {
        SellPastry(wantedFillingNumList[0], wantedNumList[0]);
        SellPastry(wantedFillingNumList[1], wantedNumList[1]);
    } else {
        auto l = static_cast<size_t>(line);
        SellPastry(wantedFillingNumList[l], wantedNumList[l]);
    }
    // Must come before the happy look: for a guest with a late effect it stops the animation, so
    // the test below fails and the angry picture stays. The other guests still turn happy.
    if (guest::IsLate(waitSecond, waitSecondMax)) LateEffects();
    if (anim && anim->Playing()) {
        anim->Play(false);
        ShowHappy();
    }
    Show(speechObj, false);
    co_await eng::WaitSeconds(1);

    if (guestName == Name::NEWTRY) {
        int n = guestMgr ? guestMgr->OrderRange() : 1;
        if (auto next = guest::NewtryNext(wantedFillingNumList[0], n)) {
            // The next order is a single filling with the first count carried over.
            wantedFillingNumList.assign(1, *next);
            wantedNumList.resize(1);
            if (const Guest* rec = RecordOf(guestMgr, guestNum); rec && guestMgr)
                waitSecond += rec->waitSecond * guestMgr->addTime / 100.f;
            Show(speechObj, true);
            ShowIdle();
            if (anim) anim->Play(true);
            SpeechTextOut();
            isAddOrder = true;
            Show(addOrderObj, true);
            // Lets the countdown, which only idled during the serving, drain again.
            isServing_ = false;
            co_return;
        }
        LeaveContent();
        co_return;
    }
    if (guestName == Name::TRAVER) {
        // Looks at the stall a second after the sale, so trouble that has ended by then doesn't
        // count.
        if (StallInTrouble(fillingBag, guestMgr)) Links::Day().SpeedUpClock(guest::kTraverSpeedUp);
        LeaveContent();
        co_return;
    }
    AddOrderCheck();
}

// Gives a guest served late the same effect as giving up, although it has already paid. Names not
// listed return before the angry look is set.
void GuestController::LateEffects() {
    switch (guestName) {
        case Name::GENGA: StatePastryPan(1, 4, true); break;
        case Name::MUTE:
            if (guestMgr) guestMgr->visitTime *= 1.2f;
            break;
        case Name::EPONE: StatePastryPan(3, 4, false); break;
        default: return;
    }
    if (anim) anim->Play(false);
    ShowAngry();
}

void GuestController::AddOrderCheck() {
    const Guest* rec = RecordOf(guestMgr, guestNum);
    GuestManager* gm = guestMgr;
    float a = rec ? guest::ExtraOrderChance(rec->addOrderPercent, Links::Treasures().Power(4)) : 0.f;
    // Weights for Choose, where index 0 means another order: a chance of 30 gives {30, 70}.
    // Without a record or a manager the guest leaves with no draw.
    float chances[2] = {a, 100.f - a};
    if (!rec || !gm || GameManager::Choose(chances) != 0) {
        LeaveContent();
        return;
    }
    // The sale hid the bubble and stopped the animation, so both come back before the new order is
    // typed.
    if (speechObj && !speechObj->ActiveSelf()) {
        Show(speechObj, true);
        ShowIdle();
        if (anim) anim->Play(true);
    }
    waitSecond += rec->waitSecond * gm->addTime / 100.f;
    wantedFillingNumList.clear();
    wantedNumList.clear();
    // Draws a new order into the emptied lists and starts its speech; the countdown of this visit
    // carries on with the added time.
    gm->SetTotalSpeech();
    isAddOrder = true;
    Show(addOrderObj, true);
    isServing_ = false;
}

void GuestController::LeaveContent() {
    if (GuestManager* gm = guestMgr)
        gm->SetGuestLike(guestNum, guest::LeaveLike(gm->addchaArr[0], Links::Treasures().Power(8)));
    // The picture is copied first and the fade reads the guest's placement; it plays on another
    // node, so hiding the guest at the end doesn't cut it short.
    std::string look = guestSpriteRenderer ? guestSpriteRenderer->Sprite() : std::string();
    GuestOut();
    FadeOut(look);
    SetGuestActive(false);
}

void GuestController::FadeOut(const std::string& look) {
    if (!leaveFadeObj || !guest || look.empty()) return;
    auto* img = leaveFadeObj->GetComponent<eng::Image>();
    if (!img) return;
    // A fade still running from the previous guest would otherwise hide this one when it
    // completes.
    eng::KillTweens(leaveFadeObj);
    img->SetSprite(look);
    leaveFadeObj->anchorMin = guest->anchorMin;
    leaveFadeObj->anchorMax = guest->anchorMax;
    leaveFadeObj->pivot = guest->pivot;
    leaveFadeObj->anchoredPosition = guest->anchoredPosition;
    leaveFadeObj->sizeDelta = guest->sizeDelta;
    leaveFadeObj->color = eng::Color::White();
    leaveFadeObj->SetActive(true);
    eng::Node* fade = leaveFadeObj;
    // The callback holds the node alone and not the controller, so it needs nothing from the visit
    // that has ended.
    eng::DoFade(fade, 0, kLeaveFadeSeconds).SetEase(eng::Ease::Linear).OnComplete([fade] { fade->SetActive(false); });
}

void GuestController::SellPastry(int filling, int count) {
    if (filling < 0 || filling >= guest::kFillingCount) return;
    model::Stall& stall = *stall_;
    // Sells no more than is there: 5 wanted with 3 in stock take 3, and the ledger counts those 3.
    count = std::clamp(count, 0, stall.stock.Count(filling));
    const float sum = stall.stock.Take(filling, count);
    if (stockBag) stockBag->ShowTaken(filling);
    Sfx("GetGold");
    stall.ledger.AddSold(count);
    if (guestMgr) guestMgr->bestPastryNumArr[static_cast<size_t>(filling)] += 1;
    PaytoPastry(sum);
}

void GuestController::PaytoPastry(float sum) {
    float factor = guestMgr ? guestMgr->addPrice : 1.f;
    // Payment gives a whole amount for one filling, so a two-part order reaches the ledger as two
    // takings, each worked out by itself.
    int pay = guest::Payment(sum, isAddOrder, factor, Links::Treasures().Power(0));
    stall_->ledger.AddTakings(pay);
}

void GuestController::StatePastryPan(int min, int max, bool broken) {
    // One entry per pan in grill order, true where the pan is already in the state asked for; a
    // position in this list is the pan number that PickPans returns.
    std::vector<bool> hit;
    if (const model::Pans* pans = guestMgr ? guestMgr->Pans() : nullptr)
        for (const model::Pan& pan : *pans) hit.push_back(broken ? pan.Broken() : pan.Mosaic());
    int k = Rng().Range(min, max + 1);
    for (int p : guest::PickPans(k, hit, Rng())) {
        // The pan's controller breaks it or casts the mosaic, so its look follows.
        PanController* pc = guestMgr->panMgr->Pan(p);
        if (!pc) continue;
        if (broken) {
            pc->BreakPan();
            if (guestUIMgr) guestUIMgr->BrokenEffect(p);
        } else {
            pc->StartIllusion();
        }
    }
}

// ---- leaving ---------------------------------------------------------------------------------

void GuestController::GuestOut() {
    // With NONE, GuestBtnDown and GuestManager's SetTotalSpeech do nothing, so the empty slot
    // can't be served or given an order.
    guestName = Name::NONE;
    isAddOrder = isDITECheck = isTextEnd = false;
    isServing_ = false;
    waitSecond = 0;
    timeValue = 1;
    if (anim) anim->Play(false);
    if (guest) {
        // The day can close during the fade-in; if that tween kept running it would raise the
        // alpha again, and the next guest has to start transparent.
        eng::KillTweens(guest);
        guest->color = eng::Color::White().WithAlpha(0);
    }
    // The touch area is a sibling of the guest, so hiding the guest doesn't hide it; OnEnable
    // shows it again.
    if (guestBtn) Show(guestBtn->GetNode(), false);
    if (timerBar) timerBar->fillAmount = 0;
    Show(addOrderObj, false);
    wantedFillingNumList.clear();
    wantedNumList.clear();
}

// ---- the ready pulse -------------------------------------------------------------------------

eng::Task GuestController::CheckSpeechAnim() {
    auto resetScale = [this] {
        if (!speechObj || speechObj->localScale.x == 1.f) return;
        eng::KillTweens(speechObj);
        speechObj->localScale = {1, 1, 1};
    };
    for (;;) {
        if (!isTextEnd) {
            resetScale();
            co_await eng::NextFrame();
            continue;
        }
        resetScale();
        if (!wantedFillingNumList.empty() && !wantedNumList.empty()) {
            std::vector<int> stock = Stocks();
            guest::Order order = CurrentOrder();
            // OZ takes whatever is most in stock, so that is what readiness looks at.
            if (guestName == Name::OZ && order.pattern == Pattern::A) order.fillings[0] = guest::LargestStock(stock);
            if (speechObj && guest::IsReady(order, stock))
                eng::DoScale(speechObj, 1.025f, 0.5f).SetEase(eng::Ease::OutBack).SetLoops(5, eng::LoopType::Restart);
        }
        co_await eng::WaitSeconds(1);
    }
}

}  // namespace bs
