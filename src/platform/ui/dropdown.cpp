/*
 * Keeps a chosen index in step with its caption and builds the pop-up list on demand. Show places
 * a blocker and a scroll view on the top-level canvas, and callbacks on both lead back to Hide. An
 * item's tap then goes on through SetValue to Set, which updates the caption and fires the event.
 * A non-null list_ is what marks the list as open.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_builder.h"

namespace eng {

namespace {
// OptionText returns a reference, so its out-of-range result must outlive the call.
const std::string kEmpty;

/// The top-level canvas holding `n` (the ancestor just below the scene root).
Node* CanvasOf(Node* n) {
    while (n && n->Parent() && n->Parent()->Parent()) n = n->Parent();
    return n;
}
}  // namespace

// Clamps the index: with 3 options, 7 becomes 2 and -1 becomes 0. The caption is refreshed even
// when the index stays, since the option's text may differ. The event comes last, so listeners see
// the new value and caption.
void Dropdown::Set(int index, bool notify) {
    int count = static_cast<int>(options.size());
    int v = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

const std::string& Dropdown::OptionText(int index) const {
    if (index < 0 || index >= static_cast<int>(options.size())) return kEmpty;
    return options[static_cast<size_t>(index)];
}

void Dropdown::RefreshShownValue() {
    if (captionText) captionText->SetText(OptionText(value_));
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!Accepting()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !Accepting() || options.empty()) return;
    Node* self = GetNode();
    Node* canvas = CanvasOf(self);
    // A drop-down that is itself the top-level node has no canvas above it to hold the list.
    if (!canvas || canvas == self) return;

    // Where the drop-down is, in the canvas's own space.
    Affine toCanvas = canvas->WorldMatrix().Inverse() * self->WorldMatrix();
    Rect r = self->LocalRect();
    Vec2 bottomLeft = toCanvas.Apply({r.x, r.y});
    Vec2 topRight = toCanvas.Apply({r.xMax(), r.yMax()});
    float width = std::max(10.f, topRight.x - bottomLeft.x);
    // With the default sizes, 3 options give 280 and 8 would give 730, capped at 600.
    float listH = std::min(listMaxHeight, itemHeight * static_cast<float>(options.size()) + 10.f);
    Rect cr = canvas->LocalRect();
    // Opens upwards only when the list does not fit below but does fit above; if neither fits, it
    // goes below.
    bool below = bottomLeft.y - listH >= cr.y || topRight.y + listH > cr.yMax();
    float top = below ? bottomLeft.y : topRight.y + listH;

    blocker_ = MakeDimmer(canvas, "Blocker", 0.f, [this] { Hide(); });

    list_ = MakeScrollView(canvas, "Dropdown List", {}, {width, listH});
    list_->anchorMin = list_->anchorMax = {0.5f, 0.5f};
    list_->pivot = {0, 1};
    list_->anchoredPosition = {bottomLeft.x, top};
    auto* bg = list_->GetComponent<Image>();
    bg->SetSprite(listSprite);
    list_->color = listColor;

    Node* content = ScrollContent(list_);
    content->SetSize({content->Size().x, itemHeight * static_cast<float>(options.size())});
    LabelStyle style;
    style.fontSize = itemFontSize;
    style.color = itemTextColor;
    style.alignment = TextAnchor::MiddleLeft;
    style.wordWrap = false;
    for (size_t i = 0; i < options.size(); ++i) {
        int index = static_cast<int>(i);
        Node* item = MakeTextButton(content, "Item " + std::to_string(i), "", options[i], style, {}, {0, itemHeight},
                                    [this, index] {
                                        // Closing first lets onValueChanged listeners run with the
                                        // list already closed.
                                        Hide();
                                        SetValue(index);
                                    });
        item->anchorMin = {0, 1};
        item->anchorMax = {1, 1};
        item->pivot = {0.5f, 1};
        item->sizeDelta = {0, itemHeight};
        // Items stack down from the content's top edge: at height 90, item 2 sits at -180.
        item->anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        item->color = index == value_ ? selectedItemColor : Color::Clear();
        if (Node* text = item->Find("Text")) text->Stretch(24, 0, 16, 0);
    }
    // Show the chosen item.
    float hidden = itemHeight * static_cast<float>(options.size()) - listH;
    // Ten 90-high items in a 600-high list hide 300: value 2 scrolls to 0.4, value 4 is clamped to
    // 0.
    if (hidden > 0)
        list_->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(
            std::clamp(1.f - itemHeight * static_cast<float>(value_) / hidden, 0.f, 1.f));
}

void Dropdown::Hide() {
    // Hidden at once, freed at the end of the frame (we may be inside its button).
    // Outside a running scene (being torn down, or not begun) freeing is not
    // deferred, so the list is only hidden; the scene frees it with the canvas.
    Scene* scene = GetScene();
    bool running = scene && scene->Running();
    for (Node** n : {&list_, &blocker_}) {
        if (!*n) continue;
        (*n)->SetActive(false);
        if (running) (*n)->Destroy();
        *n = nullptr;
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

// The list hangs from the canvas, not from this node, so it must be closed here explicitly.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace eng
