#include "grill/filling_bag_controller.h"

#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "grill/burn_manager.h"
#include "core/links/links.h"
#include "grill/material_select_button.h"
#include "grill/pen_manager.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"

namespace bs {

namespace {
const eng::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1.f};
}

void FillingBagController::Awake() {
    if (entries.empty())
        if (eng::Scene* s = GetScene())
            if (eng::Node* list = s->Find(std::string("PopUpCanvas/PopUpParent/") + kEntryListPath))
                for (int i = 0; i < list->ChildCount(); ++i)
                    if (auto* e = list->GetChild(i)->GetComponent<MaterialSelectButton>()) entries.push_back(e);
}

bool FillingBagController::IsOpen() const { return mat_PopUp && mat_PopUp->ActiveSelf(); }

void FillingBagController::OpenMatBtnDown() {
    if (isClosedMat || isDelayOpen) return;
    isDelayOpen = true;
    if (!StartSequence(OpenNextFrame())) isDelayOpen = false;
}

eng::Task FillingBagController::OpenNextFrame() {
    co_await eng::NextFrame();
    if (mat_PopUp) mat_PopUp->SetActive(true);
    if (UIManager::instance) UIManager::instance->SetBackGround(true);
    Sfx("OpenBag");
    if (BurnManager* bm = BurnManager::instance) bm->SetMatNum(bm->burntypeNum, true);
    isDelayOpen = false;
    Links::Tutorial().Hook(2);
    if (PenManager::instance) PenManager::instance->HideMosaics();
}

void FillingBagController::CloseMatBtnDown() {
    if (mat_PopUp) mat_PopUp->SetActive(false);
    if (UIManager::instance) UIManager::instance->SetBackGround(false);
    Sfx("UIButton");
    Links::Tutorial().Hook(5);
}

void FillingBagController::TintButton(bool white) {
    if (mat_Btn) mat_Btn->GetNode()->color = white ? eng::Color::White() : kLockedGrey;
}

void FillingBagController::LockMatBag() {
    isClosedMat = true;
    TintButton(false);
    if (lockSeq_ && IsSequenceRunning(lockSeq_)) return;  // already counting
    lockSeq_ = StartSequence(DontOpenMatBag());
}

eng::Task FillingBagController::DontOpenMatBag() {
    while (isClosedMat) {
        if (closeTime < closeTimeMax) {
            closeTime += Time().deltaTime;
        } else {
            closeTime = 0;
            isClosedMat = false;
            TintButton(true);
            break;
        }
        co_await eng::NextFrame();
    }
    lockSeq_ = 0;
}

}  // namespace bs
