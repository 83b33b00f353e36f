#include "guests/guest_manager.h"

#include <cmath>
#include <vector>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "grill/pastry_manager.h"
#include "core/links/links.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "guests/guest_animator.h"
#include "guests/guest_controller.h"
#include "guests/guest_pages.h"
#include "guests/guest_ui_manager.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/services/clock.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace bs {

namespace {

bool DayClosed() { return Links::Day().IsClosed(); }

std::optional<float> SkillPowerIfAny(const model::Skills& skills, int k) {
    if (skills.Points(k) < 1) return std::nullopt;
    return Links::Skills().Power(k, skills.Points(k));
}

/// Today as yyyymmdd, read when asked: a game left running over midnight dates a
/// card by the day it was earned.
int TodayNumber() {
    eng::LocalDateTime now = eng::GetServices().clock ? eng::GetServices().clock->Now() : eng::SystemClock().Now();
    // Month 3, day 5 adds 305 to the year's part. A real day never gives 0, so 0 in heartDateArr
    // can mean "not dated yet".
    return now.year * 10000 + now.month * 100 + now.day;
}

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

GuestManager::GuestManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

void GuestManager::Awake() {
    Links::Install<GuestsPort>(*this);
    if (!guestUIMgr) guestUIMgr = GetNode()->GetComponent<GuestUIManager>();
    SetGuestData();
    SetGuestCtrlInit();
    SetDicGuestInit();
    SetBestPastryNum();
}

void GuestManager::Start() {
    if (!Links::Tutorial().IsRunning()) VisitGuest();
}

void GuestManager::OnDestroy() {
    Links::Remove<GuestsPort>(*this);
}

void GuestManager::SetGuestData() {
    if (DataBaseManager::IsLoaded()) {
        guestDataArr = DataBaseManager::Guests();
        const GameValues& v = DataBaseManager::Values();
        addchaArr = v.Like;
        visitTime = visitTimeMax = v.VisitSec;
        addTime = v.AddSec;
        addPrice = v.AddPrice;
    }
    // A saved affinity from outside 0 .. 100 (a hand-edited file) is brought back
    // into it by the book rather than shown as a nonsense percentage.
    if (SaveLoadManager::HasKey(PrefKey::FirstLike)) {
        const GuestData saved = SaveLoadManager::LoadDataGuestToJson();
        Book().Load(saved.likeArr, saved.heartDateArr);
        DateEarnedCards();
    } else {
        Book().Load({}, {});
    }
}

void GuestManager::SetGuestCtrlInit() {
    if (!guestCtrl) return;
    if (!guestCtrl->guestUIMgr) guestCtrl->guestUIMgr = guestUIMgr;
    guestCtrl->GuestInit();
}

void GuestManager::DateEarnedCards() {
    // The affinities written are the ones just read: nothing of the day is saved early.
    if (Book().DateUndatedCards(TodayNumber())) SaveLoadManager::SaveGuestDataToJson(Record());
}

void GuestManager::SetDicGuestInit() {
    for (size_t i = 0; i < dic_guestBox.size() && i < guestDataArr.size(); ++i)
        if (Dic_GuestController* entry = dic_guestBox[i]) entry->SetDicGuestInit(guestDataArr[i]);
}

void GuestManager::SetBestPastryNum() { bestPastryNumArr.fill(0); }

void GuestManager::ResetBestPastry() { SetBestPastryNum(); }

GuestData GuestManager::Record() const {
    GuestData d;
    d.likeArr = Book().Affinities();
    d.heartDateArr = Book().CardDates();
    return d;
}

void GuestManager::SaveWithClose() {
    SaveLoadManager::SaveGuestDataToJson(Record());
    if (!SaveLoadManager::HasKey(PrefKey::FirstLike)) SaveLoadManager::SetFirstRunKey(PrefKey::FirstLike);
}

void GuestManager::SetGuestLike(int g, float d) { Book().Befriend(g, d, TodayNumber()); }

// ---- arrivals ----------------------------------------------------------------------------

void GuestManager::VisitGuest() {
    // A second loop would draw guests into the same slot, so a new one starts only once the
    // earlier sequence has stopped.
    if (visitSeq_ && IsSequenceRunning(visitSeq_)) return;
    visitSeq_ = StartSequence(VisitLoop());
}

eng::Task GuestManager::VisitLoop() {
    for (;;) {
        eng::Node* slot = guestCtrl ? guestCtrl->guest : nullptr;
        bool present = slot && slot->ActiveSelf();
        if (DayClosed()) {
            // The day's end sends a present guest away at once: no payment, no affinity change.
            if (present) {
                std::string look = guestCtrl->guestSpriteRenderer ? guestCtrl->guestSpriteRenderer->Sprite() : "";
                guestCtrl->GuestOut();
                guestCtrl->FadeOut(look);
                guestCtrl->SetGuestActive(false);
            } else if (isVisitDelay && visitTime > 0 && timerSeq_ && IsSequenceRunning(timerSeq_)) {
                // An arrival still counting down belongs to the day that ended (the
                // settlement and the association pause it): the next day starts its
                // own from the full interval, with a guest drawn that day. (One
                // already fading in is sent away above and ends its own countdown.)
                StopSequence(timerSeq_);
                timerSeq_ = 0;
                visitTime = visitTimeMax;
                isVisitDelay = false;
                tempNum = lastVisitor_;
            }
        } else if (!isVisitDelay && !present && guestCtrl) {
            visitTime = guest::ShortenVisit(visitTime, Links::Treasures().Power(3), SkillPowerIfAny(stall_->skills, 1));
            // The guest before this draw: the one who last came, if this one never does.
            lastVisitor_ = tempNum;
            SetVisitGuest();
            // Marked at once, also while the clock is paused, so one countdown runs at a time.
            isVisitDelay = true;
            timerSeq_ = StartSequence(CheckGuestTimer());
        }
        co_await eng::NextFrame();
    }
}

eng::Task GuestManager::CheckGuestTimer() {
    for (;;) {
        if (clock && clock->Stopped()) {
            co_await eng::NextFrame();
            continue;
        }
        if (visitTime <= 0) break;
        isVisitDelay = true;
        visitTime -= Time().deltaTime;
        co_await eng::NextFrame();
    }
    if (DayClosed() || !guestCtrl) {
        visitTime = visitTimeMax;
        isVisitDelay = false;
        co_return;
    }
    // The guest fades in; it was left transparent by the last visit's end.
    GuestController& g = *guestCtrl;
    if (g.speechObj && g.speechObj->ActiveSelf()) g.speechObj->SetActive(false);
    if (g.guestSpriteRenderer) {
        g.guestSpriteRenderer->SetSprite(guestUIMgr ? guestUIMgr->guestIdle_spriteArr[static_cast<size_t>(g.guestNum)]
                                                    : g.guestSpriteRenderer->Sprite());
        eng::Vec2 native = g.guestSpriteRenderer->NativeSize();
        if (native.x <= 0 || native.y <= 0) native = {520, 560};
        g.SetGuestSize(native.x * 1.1f, native.y * 1.1f);
    }
    g.SetGuestActive(true);
    if (g.guest) eng::DoFade(g.guest, 1, 1).SetEase(eng::Ease::Linear);
    co_await eng::WaitSeconds(1);
    // The day may have closed during the fade: the guest was sent away, nobody orders.
    if (DayClosed() || !g.guest || !g.guest->ActiveSelf()) {
        visitTime = visitTimeMax;
        isVisitDelay = false;
        co_return;
    }
    Arrive();
}

void GuestManager::Arrive() {
    GuestController& g = *guestCtrl;
    if (g.anim) g.anim->Play(true);
    Sfx("VisitGuest");
    if (g.speechObj) g.speechObj->SetActive(true);
    SetTotalSpeech();
    Links::Day().AddSettleValue(day::kGuests, 1);
    visitTime = visitTimeMax;
    isVisitDelay = false;
    Links::Tutorial().Hook(21);
}

void GuestManager::SetVisitGuest() {
    int index = 0;
    if (Links::Tutorial().WantsOwnGuest()) {
        index = guest::kCheese;
    } else {
        if (pastryMgr) unlockIdx = guest::UnlockIdx(pastryMgr->Fillings().OwnedArr());
        index = guest::DrawVisitor(unlockIdx, tempNum, false, Rng());
    }
    if (const model::Pans* grill = Pans()) {
        std::vector<guest::PanState> pans;
        for (const model::Pan& pan : *grill) pans.push_back({pan.Broken(), pan.Mosaic()});
        index = guest::PanCheck(index, unlockIdx, pans, Rng());
    }
    SetVisitor(index);
}

void GuestManager::SetVisitor(int index) {
    if (!guestCtrl || index < 0 || index >= guest::kGuestCount) return;
    auto i = static_cast<size_t>(index);
    const Guest& rec = guestDataArr[i];
    GuestController& g = *guestCtrl;
    g.guestNum = index;
    tempNum = index;
    g.waitSecond = g.waitSecondMax = guest::ArrivalPatience(rec.waitSecond, clock && clock->Hard(), Links::Treasures().Power(9));
    g.wantedNum = guest::OrderSize(Links::Tutorial().WantsOwnGuest(), rec.wantedMin, rec.wantedMax, Rng());
    if (guestUIMgr) {
        if (g.guestSpriteRenderer) g.guestSpriteRenderer->SetSprite(guestUIMgr->guestIdle_spriteArr[i]);
        if (g.anim) g.anim->SetClip(guestUIMgr->guestIdle_spriteArr[i], guestUIMgr->guestIdle_AnimArr[i]);
    }
    g.likePercent = Book().Affinity(index);
    g.textSpeed = rec.textSpeed;
    g.guestName = guest::NameOf(index);
}

// ---- orders ------------------------------------------------------------------------------

int GuestManager::OrderRange() const {
    PastryManager* bm = pastryMgr;
    std::array<bool, guest::kFillingCount> owned{true};
    if (bm) owned = bm->Fillings().OwnedArr();
    bool selectActive = bm && bm->IsCountChoiceInForce();
    return guest::OrderRange(owned, clock && clock->Hard(), selectActive, selectStep);
}

void GuestManager::SetTotalSpeech() {
    if (!guestCtrl || guestCtrl->guestName == GuestName::NONE) return;
    GuestController& g = *guestCtrl;
    guest::Order order =
        guest::DrawOrder(g.guestName, g.wantedNum, OrderRange(), guest::BestSeller(bestPastryNumArr), Rng());
    g.guestPattern = order.pattern;
    g.wantedFillingNumList = std::move(order.fillings);
    g.wantedNumList = std::move(order.nums);
    g.SpeechTextOut();
}

}  // namespace bs
