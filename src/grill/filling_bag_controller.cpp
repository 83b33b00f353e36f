/*
 * Opens and closes the filling bag pop-up and runs the timed lock that keeps it shut. A press goes
 * through OpenFillingBtnDown to OpenNextFrame, which shows the pop-up one frame later, and
 * isDelayOpen turns away further presses in between. LockFillingBag raises isClosedFilling and
 * starts DontOpenFillingBag, which counts closeTime up to closeTimeMax and then lowers the flag.
 */
#include "grill/filling_bag_controller.h"

#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "grill/pastry_manager.h"
#include "core/links/links.h"
#include "grill/material_select_button.h"
#include "grill/pan_manager.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"

namespace bs {

namespace {
const eng::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1.f};
}

void FillingBagController::Awake() {
    // BuildFillingBag fills the entries itself; the scene is searched only when the list is still
    // empty.
    if (entries.empty())
        if (eng::Scene* s = GetScene())
            if (eng::Node* list = s->Find(std::string("PopUpCanvas/PopUpParent/") + kEntryListPath))
                for (int i = 0; i < list->ChildCount(); ++i)
                    if (auto* e = list->GetChild(i)->GetComponent<MaterialSelectButton>()) entries.push_back(e);
}

bool FillingBagController::IsOpen() const { return filling_PopUp && filling_PopUp->ActiveSelf(); }

void FillingBagController::OpenFillingBtnDown() {
    if (isClosedFilling || isDelayOpen) return;
    isDelayOpen = true;
    // If the sequence does not start, OpenNextFrame never clears the flag, and every later press
    // would be ignored.
    if (!StartSequence(OpenNextFrame())) isDelayOpen = false;
}

eng::Task FillingBagController::OpenNextFrame() {
    co_await eng::NextFrame();
    if (filling_PopUp) filling_PopUp->SetActive(true);
    if (shell) shell->SetBackGround(true);
    Sfx("OpenBag");
    if (PastryManager* bm = pastryMgr) bm->SetFillingNum(bm->Fillings().InHand(), true);
    isDelayOpen = false;
    Links::Tutorial().Hook(2);
    if (panMgr) panMgr->HideMosaics();
}

void FillingBagController::CloseFillingBtnDown() {
    if (filling_PopUp) filling_PopUp->SetActive(false);
    if (shell) shell->SetBackGround(false);
    Sfx("UIButton");
    Links::Tutorial().Hook(5);
}

void FillingBagController::TintButton(bool white) {
    if (filling_Btn) filling_Btn->GetNode()->color = white ? eng::Color::White() : kLockedGrey;
}

void FillingBagController::LockFillingBag() {
    isClosedFilling = true;
    TintButton(false);
    // A second lock during the count neither restarts nor extends it: at closeTime 15 of 20, five
    // seconds remain.
    if (lockSeq_ && IsSequenceRunning(lockSeq_)) return;  // already counting
    lockSeq_ = StartSequence(DontOpenFillingBag());
}

eng::Task FillingBagController::DontOpenFillingBag() {
    while (isClosedFilling) {
        if (closeTime < closeTimeMax) {
            closeTime += Time().deltaTime;
        } else {
            closeTime = 0;
            isClosedFilling = false;
            TintButton(true);
            break;
        }
        co_await eng::NextFrame();
    }
    lockSeq_ = 0;
}

}  // namespace bs
