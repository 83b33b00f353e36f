#include "frontend/reading_gate.h"

#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"

namespace bs {

namespace {
constexpr const char* kCheckName = "CheckScrollbarValue";
// The end of the notes, allowing for the float error of a drag or a spring back.
constexpr float kAtEnd = 0.001f;
}  // namespace

void ReadingGate::Awake() {
    if (bar) bar->onValueChanged.AddListener([this](float v) { FollowBar(v); });
}

void ReadingGate::Update() {
    // The scroll view gives the handle the visible share of a new text; it keeps its own size.
    if (!bar || bar->Size() == 0) return;
    bar->SetSize(0);
    if (bar->handleRect) bar->handleRect->SetSize(kHandleSize);
}

void ReadingGate::TextChanged() {
    CancelInvoke(kCheckName);
    long_ = false;
    if (ok) SetOk(false);
    Invoke(kCheckName, kCheckDelay, [this] { Check(); });
}

void ReadingGate::Check() {
    CancelInvoke(kCheckName);
    eng::Node* view = scroll ? (scroll->viewport ? scroll->viewport : scroll->GetNode()) : nullptr;
    eng::Node* content = scroll ? scroll->content : nullptr;
    long_ = view && content && content->Size().y >= view->Size().y;
    if (!ok) return;
    if (!long_) {
        SetOk(true);
        return;
    }
    SetOk(bar && bar->Value() <= kAtEnd);
}

void ReadingGate::SetOk(bool pressable) {
    if (!ok) return;
    ok->SetInteractable(pressable);
    if (auto* img = ok->GetNode()->GetComponent<eng::Image>())
        if (!liveSprite.empty() && !waitSprite.empty()) img->SetSprite(pressable ? liveSprite : waitSprite);
    if (hint) hint->SetActive(!pressable);
}

void ReadingGate::FollowBar(float value) {
    if (long_ && ok && !IsInvoking(kCheckName)) SetOk(value <= kAtEnd);
}

}  // namespace bs
