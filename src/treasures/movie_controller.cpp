/*
 * Plays the box-opening show as a chain of timed coroutines. Enabling the component restores the
 * opening layout and starts the entrance, which ends by arming the tap on the big box; that tap
 * starts the single or the batch opening, chosen by IsMul, and either one ends by revealing the OK
 * button. The results must therefore be handed over before the node is shown, because the entrance
 * already picks the box pictures from them. Scene pointers are mostly checked before use, so a
 * missing part drops its step while the timing runs on.
 */
#include "treasures/movie_controller.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "guests/guest_manager.h"
#include "guests/guest_ui_manager.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "treasures/draw_manager.h"
#include "treasures/treasure_rules.h"

namespace bs {

namespace {

// Local position of the big box at the end of its jump; the starting position is whatever the
// scene gave it, kept in boxFirstPos.
constexpr eng::Vec2 kBoxLanding{0, -195};
constexpr eng::Vec3 kPopScale{1.1f, 1.1f, 1};
// Resting place of the light inside a small box. The batch opening raises it by 50, from y 60 to
// 110, and ResetShow puts it back here.
constexpr eng::Vec2 kSmallLightHome{0, 60};

// A grade outside 1 to 4 uses the grade 4 picture, so the path ends in one of four suffixes. For
// example, (false, "lid", 2) gives "Sprite/Treasure/Box/small_lid_g2.svg".
std::string BoxSprite(bool big, const char* part, int grade) {
    if (grade < 1 || grade > 4) grade = 4;
    return std::string("Sprite/Treasure/Box/") + (big ? "big_" : "small_") + part + "_g" + std::to_string(grade) +
           ".svg";
}

// The index is checked before Record is called, so the -1 of an unfilled slot, or a null manager,
// yields grade 4.
int GradeOf(const TreasureManager* tm, int k) {
    return tm && k >= 0 && k < treasure::kCount ? tm->Record(k).gradeNum : 4;
}

// Null comes back when the node, the child or its image is absent, so callers test only the
// result. The child may be a path, as in "TreasureLight/Treasure".
eng::Image* ImageOf(eng::Node* n, const char* child) {
    eng::Node* c = n ? n->Find(child) : nullptr;
    return c ? c->GetComponent<eng::Image>() : nullptr;
}

eng::Label* LabelOf(eng::Node* n, const char* child) {
    eng::Node* c = n ? n->Find(child) : nullptr;
    return c ? c->GetComponent<eng::Label>() : nullptr;
}

void ShowLabel(eng::Label* l, bool on) {
    if (l) Show(l->GetNode(), on);
}

}  // namespace

// ---- input ----------------------------------------------------------------------------------

void MovieController::ClearInput() {
    IsMul = false;
    treasureIdx = -1;
    boxCount = 0;
    treasureIdxArr.fill(-1);
    gainArr.fill(Gain::Piece);
}

void MovieController::SetSingle(int k, Gain g) {
    IsMul = false;
    treasureIdx = k;
    gain = g;
}

// Appends at boxCount, which ClearInput returns to 0; without that call a new batch would continue
// behind the previous one. Once kBoxes results are held, further ones are dropped.
void MovieController::AddToBatch(int k, Gain g) {
    IsMul = true;
    if (boxCount >= kBoxes) return;
    treasureIdxArr[static_cast<size_t>(boxCount)] = k;
    gainArr[static_cast<size_t>(boxCount)] = g;
    ++boxCount;
}

// ---- showing and hiding ----------------------------------------------------------------------

void MovieController::FirstShowing() {
    // Runs its body once. The home positions have to be read before any tween has moved the nodes,
    // and a second pass would also add the button listeners again, making one press count twice.
    if (firstShown_) return;
    firstShown_ = true;
    if (guestObj) guestFirstPos = guestObj->LocalPosition();
    if (boxGroup) {
        boxFirstPos = boxGroup->LocalPosition();
        boxFirstSize = boxGroup->localScale;
    }
    for (int i = 0; i < kBoxes; ++i)
        if (eng::Node* b = boxGroupArr[static_cast<size_t>(i)]) boxHomes_[static_cast<size_t>(i)] = b->LocalPosition();
    if (boxHitBtn) boxHitBtn->onClick.AddListener([this] { BoxBtnDown(); });
    if (okBtn) okBtn->onClick.AddListener([this] { OkBtnDown(); });
}

void MovieController::OnEnable() {
    // The homes must be captured before ResetShow, which writes them back to the nodes; in the
    // other order the boxes and the guest would be placed at the fields' defaults.
    FirstShowing();
    ResetShow();
    StartSequence(MovieLogic());
}

void MovieController::OnDisable() { ResetShow(); }

void MovieController::ResetShow() {
    // Running tweens are stopped before positions and scales are restored; otherwise a tween left
    // from an interrupted show would go on overwriting them.
    for (eng::Node* n : {guestObj, boxGroup, boxLightObj, treasureLightObj})
        if (n) eng::KillTweens(n);
    if (boxGroup) {
        boxGroup->SetLocalPosition(boxFirstPos);
        boxGroup->localScale = boxFirstSize;
    }
    if (guestObj) guestObj->SetLocalPosition(guestFirstPos);
    // The tap stays dead until the entrance has finished and enables it again.
    if (boxHitBtn) boxHitBtn->SetInteractable(false);
    for (eng::Node* n : {skyObj, roofObj, guestObj, boxGroup, counterObj}) Show(n, true);
    for (eng::Node* n : {boxLightObj, newLightObj, treasureLightObj, touchGroup}) Show(n, false);
    for (eng::Label* l : {gradeText, nameText, stringText, addText}) ShowLabel(l, false);
    if (box_underObj) Show(box_underObj->GetNode(), false);
    if (okBtn) Show(okBtn->GetNode(), false);
    for (int i = 0; i < kBoxes; ++i) {
        eng::Node* b = boxGroupArr[static_cast<size_t>(i)];
        if (!b) continue;
        eng::KillTweens(b);
        Show(b, false);
        b->localScale = boxFirstSize;
        b->SetLocalPosition(boxHomes_[static_cast<size_t>(i)]);
        if (eng::Node* light = b->Find("TreasureLight")) {
            eng::KillTweens(light);
            light->SetLocalPosition(kSmallLightHome);
            Show(light, false);
        }
        Show(b->Find("Upper"), true);
        Show(b->Find("StrText"), false);
    }
    shownBoxes_ = 0;
}

// Both conditions matter: BoxBtnDown switches the button off at once, so this turns false as soon
// as the tap is taken, even before the touch hint is hidden.
bool MovieController::WaitingForTap() const {
    return boxHitBtn && boxHitBtn->Interactable() && touchGroup && touchGroup->ActiveSelf();
}

// ---- dressing ------------------------------------------------------------------------------------

void MovieController::SetGuestRenderer() {
    if (!guestRenderer) return;
    GuestManager* gm = guestMgr;
    if (!gm || !gm->guestUIMgr) return;
    const auto& idle = gm->guestUIMgr->guestIdle_spriteArr;
    guestRenderer->SetSprite(idle[static_cast<size_t>(Rng().Range(0, static_cast<int>(idle.size())))]);
}

void MovieController::SetBoxGruopRenderer() {
    // A batch has one big box for all its results, so it wears the grade of the first one.
    const int grade = GradeOf(treasureMgr, IsMul ? treasureIdxArr[0] : treasureIdx);
    if (eng::Image* lid = ImageOf(boxGroup, "Lid")) lid->SetSprite(BoxSprite(true, "lid", grade));
    if (eng::Image* base = ImageOf(boxGroup, "Base")) base->SetSprite(BoxSprite(true, "base", grade));
}

void MovieController::SetBoxGroupArrRender() {
    for (int i = 0; i < boxCount && i < kBoxes; ++i) {
        eng::Node* b = boxGroupArr[static_cast<size_t>(i)];
        const int grade = GradeOf(treasureMgr, treasureIdxArr[static_cast<size_t>(i)]);
        if (eng::Image* lid = ImageOf(b, "Lid")) lid->SetSprite(BoxSprite(false, "lid", grade));
        if (eng::Image* base = ImageOf(b, "Base")) base->SetSprite(BoxSprite(false, "base", grade));
    }
}

// ---- the entrance ----------------------------------------------------------------------------------

eng::Task MovieController::MovieLogic() {
    SetGuestRenderer();
    if (IsMul) SetBoxGroupArrRender();
    SetBoxGruopRenderer();
    // The guest's walk lasts as long as the wait below it, so the box starts to move only when the
    // guest has arrived.
    if (guestObj) eng::DoLocalMoveX(guestObj, 0, 1.f).SetEase(eng::Ease::Linear);
    co_await eng::WaitSeconds(1.f);
    Sfx("VisitGuest");
    // The pop takes 0.25 s but only 0.1 s is waited, so the box is still growing when its jump
    // begins. With the walk and the 0.7 s jump, the tap is enabled after about 1.8 s.
    if (boxGroup) eng::DoScale(boxGroup, kPopScale, 0.25f).SetEase(eng::Ease::OutBack);
    co_await eng::WaitSeconds(0.1f);
    if (boxGroup) eng::DoLocalJump(boxGroup, kBoxLanding, 300, 1, 0.7f).SetEase(eng::Ease::Linear);
    co_await eng::WaitSeconds(0.7f);
    if (boxHitBtn) boxHitBtn->SetInteractable(true);
    Show(touchGroup, true);
}

void MovieController::BoxBtnDown() {
    if (!boxHitBtn || !boxHitBtn->Interactable()) return;
    // Switched off before the opening starts, so a quick second tap returns at the check above and
    // cannot run two openings side by side.
    boxHitBtn->SetInteractable(false);
    StartSequence(IsMul ? OpenBoxArrLogic() : OpenBoxLogic());
}

void MovieController::FlashLight() {
    if (!boxLightObj) return;
    Show(boxLightObj, true);
    // Scale and alpha are set afresh because the previous flash left them at 1.5 and 0.6. The fade
    // stops at 0.6, so the light doesn't vanish by itself: the caller waits boxLightClip and then
    // hides it.
    boxLightObj->localScale = {0.4f, 0.4f, 1};
    boxLightObj->groupAlpha = 1;
    eng::DoScale(boxLightObj, 1.5f, boxLightClip).SetEase(eng::Ease::OutQuad);
    eng::DoGroupFade(boxLightObj, 0.6f, boxLightClip).SetEase(eng::Ease::InQuad);
}

// ---- the single opening ----------------------------------------------------------------------------

eng::Task MovieController::OpenBoxLogic() {
    TreasureManager* tm = treasureMgr;
    const int k = treasureIdx;
    const Treasure& r = tm ? tm->Record(k) : TreasurePort::NullTwin().Record(k);
    Show(touchGroup, false);
    Sfx("UIButton");
    for (eng::Node* n : {skyObj, roofObj, guestObj}) Show(n, false);
    FlashLight();
    // Pictures and texts are filled in while their nodes are still hidden; they are revealed
    // together after the flash.
    if (treasureRenderer && tm) treasureRenderer->SetSprite(tm->SpriteOf(k));
    if (gradeText) gradeText->SetText(treasure::GradeLabel(r.gradeNum));
    if (box_underObj) box_underObj->SetSprite(BoxSprite(true, "base", r.gradeNum));
    if (nameText) nameText->SetText(r.name_ko);
    if (stringText) {
        if (gain == Gain::Max)
            stringText->SetText("최대 레벨 달성!\n" + std::to_string(treasure::MaxLevelMileage(r.gradeNum)) +
                                " 마일리지\n추가 적립!");
        else if (gain == Gain::Piece)
            stringText->SetText("보물 조각 획득!");
        else
            stringText->SetText(tm ? tm->PowerTextOf(k, 1) : r.powerStr);
    }
    if (addText && gain == Gain::Piece && tm) addText->SetText("보유 조각 수 : " + std::to_string(tm->Pieces(k)));
    Sfx("Lighting");
    co_await eng::WaitSeconds(boxLightClip);
    Show(boxLightObj, false);
    Show(boxGroup, false);
    Show(treasureLightObj, true);
    Show(newLightObj, gain == Gain::New);
    ShowLabel(addText, gain == Gain::Piece);
    for (eng::Label* l : {gradeText, nameText, stringText}) ShowLabel(l, true);
    if (box_underObj) Show(box_underObj->GetNode(), true);
    if (okBtn) Show(okBtn->GetNode(), true);
    Sfx("Treasure");
}

// ---- the batch opening -------------------------------------------------------------------------------

std::string MovieController::BatchLabel(int k, Gain g) const {
    if (g == Gain::Max) {
        std::string text = mileStr;
        std::string m = std::to_string(treasure::MaxLevelMileage(GradeOf(treasureMgr, k)));
        // The search resumes behind the inserted number, so the replacement text is never scanned
        // again. With a mileage of 30, the last line of mileStr becomes "30 획득".
        for (std::size_t at = text.find('N'); at != std::string::npos; at = text.find('N', at + m.size()))
            text.replace(at, 1, m);
        return text;
    }
    return g == Gain::New ? "신규 획득!" : lvupStr;
}

eng::Task MovieController::OpenBoxArrLogic() {
    // The count is taken once and capped at the array's size, so all the loops below cover the
    // same boxes.
    const int n = std::min(boxCount, kBoxes);
    Show(touchGroup, false);
    Sfx("UIButton");
    for (eng::Node* node : {skyObj, roofObj, guestObj}) Show(node, false);
    FlashLight();
    Sfx("Lighting");
    co_await eng::WaitSeconds(boxLightClip);
    Show(boxLightObj, false);
    Show(boxGroup, false);
    for (int i = 0; i < n; ++i) {
        Show(boxGroupArr[static_cast<size_t>(i)], true);
        shownBoxes_ = i + 1;
        co_await eng::WaitSeconds(0.01f);
    }
    for (int i = 0; i < n; ++i) {
        eng::Node* b = boxGroupArr[static_cast<size_t>(i)];
        if (!b) continue;
        // The jump's target is the box's own place, so it hops 150 up and lands where it stood.
        const eng::Vec2 home = b->LocalPosition();
        eng::DoScale(b, kPopScale, 0.25f).SetEase(eng::Ease::OutBack);
        co_await eng::WaitSeconds(0.1f);
        eng::DoLocalJump(b, home, 150, 1, 0.3f);
        // Shorter than the 0.3 s jump, so the next box begins while this one is in the air. Each
        // box adds 0.25 s, about 2.5 s for ten.
        co_await eng::WaitSeconds(0.15f);
    }
    TreasureManager* tm = treasureMgr;
    for (int i = 0; i < n; ++i) {
        eng::Node* b = boxGroupArr[static_cast<size_t>(i)];
        if (!b) continue;
        const int k = treasureIdxArr[static_cast<size_t>(i)];
        eng::DoShakePosition(b, 0.2f, 10, 10, 90, true);
        if (eng::Image* pic = ImageOf(b, "TreasureLight/Treasure"); pic && tm) pic->SetSprite(tm->SpriteOf(k));
        // Half of the 0.2 s shake passes before the upper part disappears, so the box opens while
        // still shaking. With the wait after the light's rise, each box takes 0.3 s.
        co_await eng::WaitSeconds(0.1f);
        Show(b->Find("Upper"), false);
        if (eng::Node* light = b->Find("TreasureLight")) {
            Show(light, true);
            eng::DoLocalMoveY(light, light->LocalPosition().y + 50, 0.2f).SetEase(eng::Ease::Linear);
        }
        co_await eng::WaitSeconds(0.2f);
        if (eng::Label* text = LabelOf(b, "StrText")) {
            text->SetText(BatchLabel(k, gainArr[static_cast<size_t>(i)]));
            Show(text->GetNode(), true);
        }
    }
    // A last pause of the flash's length leaves the final label on screen before OK appears.
    co_await eng::WaitSeconds(boxLightClip);
    if (okBtn) Show(okBtn->GetNode(), true);
    Sfx("Treasure");
}

// ---- closing ---------------------------------------------------------------------------------------------

void MovieController::OkBtnDown() {
    // Only hides the show; the stored results stay until ClearInput or the next hand-over replaces
    // them.
    Show(GetNode(), false);
    Sfx("UIButton");
    if (drawMgr) drawMgr->SetDrawPop();
}

}  // namespace bs
