/*
 * Gives the grill code one place to ask about the rest of the game, with a neutral answer (false,
 * 0, no value or nullptr) when the manager concerned is absent. Calls into optional subsystems
 * pass through two filters: a macro set when the header exists, then a template that tests whether
 * the needed members exist. FindSceneLinks stores the tutorial, lotto and pause objects on
 * PenManager, and the tutorial and mosaic queries read them from there, so it has to run before
 * those answers mean anything.
 */
#include "grill/grill_links.h"

#include <array>
#include <vector>

#include "core/game_manager.h"
#include "core/pause_game.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "grill/burn_manager.h"
#include "grill/filling_bag_controller.h"
#include "grill/pen_controller.h"
#include "grill/pen_manager.h"
#include "grill/stock_bag_controller.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/ui/label.h"

// The subsystems built after the grill. Until a header exists its part counts as
// absent; once it exists, only the members the game's rules name are read, and a
// member spelled differently reads as absent rather than breaking the build.
#if __has_include("treasures/treasure_manager.h")
#include "treasures/treasure_manager.h"
#define BS_GRILL_HAS_TREASURES 1
#endif
#if __has_include("skills/skill_manager.h")
#include "skills/skill_manager.h"
#define BS_GRILL_HAS_SKILLS 1
#endif
#if __has_include("day/tutorial_manager.h")
#include "day/tutorial_manager.h"
#define BS_GRILL_HAS_TUTORIAL 1
#endif
#if __has_include("day/day_manager.h")
#include "day/day_manager.h"
#define BS_GRILL_HAS_DAY 1
#endif
#if __has_include("guests/guest_manager.h")
#include "guests/guest_manager.h"
#define BS_GRILL_HAS_GUESTS 1
#endif
#if __has_include("treasures/lotto_manager.h")
#include "treasures/lotto_manager.h"
#define BS_GRILL_HAS_LOTTO 1
#endif

namespace bs {

namespace {

// A member may be a plain field or an accessor; a pointer or an object.
template <class T>
[[maybe_unused]] decltype(auto) Deref(T&& x) {
    // The return type decltype(auto) keeps this a reference in both branches, so the object is not
    // copied. A pointer must pass IsNull first.
    if constexpr (std::is_pointer_v<std::remove_cvref_t<T>>) return *x;
    else return std::forward<T>(x);
}

template <class T>
[[maybe_unused]] bool IsNull(const T& x) {
    // Only raw pointers can be null here. A smart pointer counts as an object, so its members are
    // then looked up on the pointer itself and read as absent.
    if constexpr (std::is_pointer_v<T>) return x == nullptr;
    else return false;
}

// The node's ancestors count too: a pop-up that is active under a hidden parent is not shown.
[[maybe_unused]] bool Shown(const eng::Node* n) { return n && n->ActiveInHierarchy(); }

}  // namespace

// ---- game manager ---------------------------------------------------------------------

bool GrillLinks::IsTimeStop() { return GameManager::instance && GameManager::instance->isTimeStop; }

bool GrillLinks::IsHardMode() { return GameManager::instance && GameManager::instance->IsHardMode; }

int GrillLinks::Choose(std::initializer_list<float> persent) {
    std::vector<float> p(persent);
    return GameManager::Choose(p);
}

// ---- sound ------------------------------------------------------------------------------

void GrillLinks::PlaySFX(std::string_view name) {
    if (SoundManager::instance) SoundManager::instance->PlaySFX(name);
}

// ---- treasures and skills -------------------------------------------------------------------
// The readers are templates so that a member the later subsystem spells otherwise
// is simply not found (a requires-test outside a template would not compile).

namespace {

// No value means not owned, which differs from a power of 0. At level 1 the power stands alone,
// and from level 2 the addition is multiplied by the whole level: power 10 with powerAdd 2 gives
// 10, 14 and 16 at levels 1, 2 and 3.
template <class TM>
std::optional<float> PowerOf(TM* tm, int k) {
    if (!tm || k < 0) return std::nullopt;
    if constexpr (requires { tm->treasureBox[0]; std::size(tm->treasureBox); }) {
        // Negative k was turned away above, so the cast is sound and only the upper end is left to
        // test.
        if (static_cast<size_t>(k) >= std::size(tm->treasureBox)) return std::nullopt;
        const auto& box = tm->treasureBox[static_cast<size_t>(k)];
        if (IsNull(box)) return std::nullopt;
        const auto& t = Deref(box);
        if constexpr (requires { t.isActive; t.lv; t.power; t.powerAdd; }) {
            if (!t.isActive) return std::nullopt;
            int lv = t.lv;
            float power = t.power, add = t.powerAdd;
            return lv >= 2 ? power + add * static_cast<float>(lv) : power;
        }
    }
    return std::nullopt;
}

template <class SM>
int PointsOf(SM* sm, int k) {
    if (!sm || k < 0) return 0;
    if constexpr (requires { sm->skillCtrlArr[0]; std::size(sm->skillCtrlArr); }) {
        if (static_cast<size_t>(k) >= std::size(sm->skillCtrlArr)) return 0;
        const auto& ctrl = sm->skillCtrlArr[static_cast<size_t>(k)];
        if (IsNull(ctrl)) return 0;
        const auto& s = Deref(ctrl);
        // The accessor wins when both spellings exist. With neither, control falls through to the
        // final 0.
        if constexpr (requires { s.GetGetPoints(); }) return s.GetGetPoints();
        else if constexpr (requires { s.getPoints; }) return s.getPoints;
    }
    return 0;
}

// The first point gives the base power and each further one adds skillPowerAdd: base 10 with 5 per
// point gives 20 at 3 points. Without points the power is 0, not the base.
template <class SM>
float SkillPowerOf(SM* sm, int k, int points) {
    if (!sm || k < 0 || points < 1) return 0;
    if constexpr (requires { sm->skillDataArr[0].skillPower; sm->skillDataArr[0].skillPowerAdd; std::size(sm->skillDataArr); }) {
        if (static_cast<size_t>(k) >= std::size(sm->skillDataArr)) return 0;
        const auto& d = sm->skillDataArr[static_cast<size_t>(k)];
        return d.skillPower + d.skillPowerAdd * static_cast<float>(points - 1);
    }
    return 0;
}

template <class TU>
bool TutorialRuns(TU* t) {
    if (!t) return false;
    if constexpr (requires { t->IsTutorial; }) return t->IsTutorial;
    return false;
}

// Reports that the player did the action of step n. It counts only while the tutorial waits on
// exactly that step, so actions done early or repeated later leave the tutorial where it is.
template <class TU>
void Hook(TU* t, int n) {
    if (!t) return;
    if constexpr (requires { t->IsTutorial; t->tutNum; t->TutorialBtnEvent(); }) {
        if (!t->IsTutorial || t->tutNum != n) return;
        // The step moves on before the event runs, so the event sees the new number. With n = 2,
        // TutorialBtnEvent finds tutNum at 3.
        t->tutNum = n + 1;
        t->TutorialBtnEvent();
    }
}

template <class DM>
bool Closed(DM* d) {
    if (!d) return false;
    // The method is preferred to the field when both exist. A manager with neither counts as open.
    if constexpr (requires { d->isClosedP(); }) return d->isClosedP();
    else if constexpr (requires { d->isClosed; }) return d->isClosed;
    return false;
}

template <class DM>
void AddCost(DM* d, int cost) {
    if (!d) return;
    // The requires-test only checks that the addition would compile and does not carry it out, so
    // the cost is added once.
    if constexpr (requires { d->settleValueArr[3] += cost; }) d->settleValueArr[3] += cost;
}

template <class GM>
void SelectStep(GM* g, int step) {
    if (!g) return;
    if constexpr (requires { g->selectStep = step; }) g->selectStep = step;
}

// Either sign is enough, the flag or a visible pop-up. Each is tested on its own, so a manager
// that has only one of them still gives an answer.
template <class LM>
bool LottoOpen(LM* lm) {
    if (!lm) return false;
    if constexpr (requires { lm->IsLotto; })
        if (lm->IsLotto) return true;
    if constexpr (requires { lm->popUp; })
        if (Shown(lm->popUp)) return true;
    return false;
}

}  // namespace

namespace {
// An empty std::function tests as false, so until one is set TreasurePower goes on to the real
// manager. The function-local static is built on first use, whatever the order in which other
// statics start.
std::function<std::optional<float>(int)>& TreasureOverride() {
    static std::function<std::optional<float>(int)> powers;
    return powers;
}
}  // namespace

void GrillLinks::SetTreasurePowersForTesting(std::function<std::optional<float>(int)> powers) {
    // Passing an empty function brings back the real treasures. While one is set it answers for
    // every k, so it must return no value for treasures meant to be not owned.
    TreasureOverride() = std::move(powers);
}

std::optional<float> GrillLinks::TreasurePower(int k) {
    if (const auto& powers = TreasureOverride()) return powers(k);
#ifdef BS_GRILL_HAS_TREASURES
    return PowerOf(TreasureManager::instance, k);
#else
    (void)k;
    return std::nullopt;
#endif
}

int GrillLinks::SkillPoints(int k) {
#ifdef BS_GRILL_HAS_SKILLS
    return PointsOf(BurnManager::instance ? BurnManager::instance->skillMgr : nullptr, k);
#else
    (void)k;
    return 0;
#endif
}

float GrillLinks::SkillPower(int k) {
#ifdef BS_GRILL_HAS_SKILLS
    SkillManager* sm = BurnManager::instance ? BurnManager::instance->skillMgr : nullptr;
    // The points decide the power, so both are read from the same manager. An unknown index gives
    // 0 points and therefore 0 power.
    return SkillPowerOf(sm, k, PointsOf(sm, k));
#else
    (void)k;
    return 0;
#endif
}

// ---- tutorial --------------------------------------------------------------------------------

bool GrillLinks::IsTutorial() {
#ifdef BS_GRILL_HAS_TUTORIAL
    return TutorialRuns(PenManager::instance ? PenManager::instance->tutManager : nullptr);
#else
    return false;
#endif
}

void GrillLinks::TutorialHook(int n) {
#ifdef BS_GRILL_HAS_TUTORIAL
    Hook(PenManager::instance ? PenManager::instance->tutManager : nullptr, n);
#else
    (void)n;
#endif
}

// ---- business day -------------------------------------------------------------------------------

bool GrillLinks::IsDayClosed() {
#ifdef BS_GRILL_HAS_DAY
    return Closed(DayManager::instance);
#else
    return false;
#endif
}

void GrillLinks::AddFillingCost(int cost) {
#ifdef BS_GRILL_HAS_DAY
    AddCost(DayManager::instance, cost);
#else
    (void)cost;
#endif
}

// ---- guests -------------------------------------------------------------------------------------

void GrillLinks::SetSelectStep(int step) {
#ifdef BS_GRILL_HAS_GUESTS
    SelectStep(GuestManager::instance, step);
#else
    (void)step;
#endif
}

// ---- main screen shell ----------------------------------------------------------------------------

void GrillLinks::SetBackGround(bool active) {
    if (UIManager::instance) UIManager::instance->SetBackGround(active);
}

eng::Label* GrillLinks::TextProtin(int p) {
    UIManager* ui = UIManager::instance;
    // Callers must expect nullptr, both without a UIManager and for a pan number outside the
    // array. The sign is tested before the cast, since a negative p would turn into a huge index.
    if (!ui || p < 0 || p >= static_cast<int>(ui->textProtinArr.size())) return nullptr;
    return ui->textProtinArr[static_cast<size_t>(p)];
}

eng::Label* GrillLinks::TextDouble(int p) {
    UIManager* ui = UIManager::instance;
    if (!ui || p < 0 || p >= static_cast<int>(ui->textDoubleArr.size())) return nullptr;
    return ui->textDoubleArr[static_cast<size_t>(p)];
}

// One open window is enough to block the mosaic: the stock bag, the filling bag, the pause pop-up
// or the lotto. The last two are reached through PenManager, so without it they count as closed.
bool GrillLinks::IsMosaicBlocked() {
    if (StockBagController::instance && StockBagController::instance->IsOpen()) return true;
    if (FillingBagController::instance && FillingBagController::instance->IsOpen()) return true;
    PenManager* pm = PenManager::instance;
    if (pm && pm->pauseGame && Shown(pm->pauseGame->popUp)) return true;
#ifdef BS_GRILL_HAS_LOTTO
    if (pm && LottoOpen(pm->lottoMgr)) return true;
#endif
    return false;
}

void GrillLinks::HideAllIllusions(eng::Scene& scene) {
    if (PenManager* pm = PenManager::instance) {
        for (eng::Node* pan : pm->penObjArr)
            if (PenController* pc = pan->GetComponent<PenController>())
                if (pc->illusion && pc->illusion->ActiveSelf()) pc->illusion->SetActive(false);
        // The pans have been dealt with one by one, so the search through the scene is left for
        // when there is no PenManager.
        return;
    }
    // The bs:: prefix is needed. The plain name would find this member function first and call
    // itself without end.
    bs::HideAllIllusions(scene);
}

// Run this once the managers have set their instance pointers: a missing one is skipped without
// notice and its links stay as they were. Objects created afterwards are not picked up until it
// runs again.
void GrillLinks::FindSceneLinks(eng::Scene& scene) {
    eng::Node* root = scene.Root();
    if (PenManager* pm = PenManager::instance) {
        pm->pauseGame = root->GetComponentInChildren<PauseGame>();
#ifdef BS_GRILL_HAS_TUTORIAL
        pm->tutManager = root->GetComponentInChildren<TutorialManager>();
        // Each PenController holds its own tutorial pointer, so the pans are updated together with
        // PenManager. Setting only one of them would let the two disagree.
        for (eng::Node* pan : pm->penObjArr)
            if (PenController* pc = pan->GetComponent<PenController>()) pc->tutManager = pm->tutManager;
#endif
#ifdef BS_GRILL_HAS_LOTTO
        pm->lottoMgr = root->GetComponentInChildren<LottoManager>();
#endif
    }
#ifdef BS_GRILL_HAS_SKILLS
    if (BurnManager* bm = BurnManager::instance) bm->skillMgr = root->GetComponentInChildren<SkillManager>();
#endif
}

}  // namespace bs
