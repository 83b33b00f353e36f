/*
 * Builds screen elements by creating child nodes and attaching components to them. The placing
 * functions add a named child and turn design measurements into anchor, size and offset; the
 * adding functions take such a node and put pictures, labels or widgets on it. Simple parts are
 * assembled here from one another, so a text button is a picture, a button and a stretched label
 * child, while composite widgets are handed to the platform's builders. No state is kept between
 * calls: what a screen holds lives in its nodes.
 */
#include "core/ui_util.h"

#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/covered_look.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_builder.h"

namespace bs::ui {

// The anchor is the parent's top-left corner, in a space where y runs up, so the y measured
// downwards has to be negated. The pivot is the child's centre, so half the size is added to reach
// it.
eng::Node* Place(eng::Node* parent, std::string name, float x, float y, float w, float h) {
    eng::Node* n = parent->AddChild(std::move(name));
    n->SetAnchor({0, 1});
    n->pivot = {0.5f, 0.5f};
    n->sizeDelta = {w, h};
    // For x 40, y 30, w 880, h 100 this gives {480, -80}, the centre of a box whose top-left
    // corner is 40 right of and 30 below the parent's.
    n->anchoredPosition = {x + w * 0.5f, -(y + h * 0.5f)};
    return n;
}

eng::Node* Centered(eng::Node* parent, std::string name, float w, float h, float dx, float dy) {
    eng::Node* n = parent->AddChild(std::move(name));
    n->SetAnchor({0.5f, 0.5f});
    n->sizeDelta = {w, h};
    // Unlike in Place, dy is not negated: a positive value moves the child up.
    n->anchoredPosition = {dx, dy};
    return n;
}

eng::Node* Stretched(eng::Node* parent, std::string name) {
    eng::Node* n = parent->AddChild(std::move(name));
    n->Stretch();
    return n;
}

eng::Node* Pinned(eng::Node* parent, std::string name, float w, float h, eng::Vec2 anchor, float dx, float dy) {
    eng::Node* n = parent->AddChild(std::move(name));
    n->sizeDelta = {w, h};
    eng::Pin(n, anchor, {dx, dy});
    return n;
}

eng::Image* AddImage(eng::Node* node, std::string sprite) { return node->AddComponent<eng::Image>(std::move(sprite)); }

eng::Label* AddLabel(eng::Node* node, std::string_view text, int fontSize, eng::Color color,
                     eng::TextAnchor alignment) {
    auto* label = node->AddComponent<eng::Label>(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->raycastTarget = false;
    // The colour belongs to the node, not the label, so it is shared with whatever else the node
    // draws in its own colour. A caption over a picture therefore gets its own child node, as in
    // AddTextButton.
    node->color = color;
    return label;
}

eng::Button* AddButton(eng::Node* node, std::string sprite) {
    AddImage(node, std::move(sprite));
    auto* b = node->AddComponent<eng::Button>();
    b->transition = eng::Selectable::Transition::Scale;
    return b;
}

eng::Button* AddTextButton(eng::Node* node, std::string sprite, std::string_view text, int fontSize) {
    eng::Button* b = AddButton(node, std::move(sprite));
    // The caption covers the whole button; presses still reach the button because AddLabel turns
    // off the label's raycastTarget.
    eng::Node* t = Stretched(node, "Text");
    AddLabel(t, text, fontSize, eng::Color::White())->bold = true;
    return b;
}

eng::Button* AddHitBox(eng::Node* node) { return eng::BuildHitBox(node); }

eng::ScrollRect* AddScrollView(eng::Node* node, bool vertical, std::string background, std::string viewportName,
                               std::string contentName) {
    return eng::BuildScrollView(node, vertical, std::move(background), std::move(viewportName), std::move(contentName));
}

eng::Scrollbar* AddScrollbar(eng::ScrollRect* view, std::string track, std::string handle, float thickness) {
    // Only the view is checked, so the result must be tested when the view may be null.
    if (!view) return nullptr;
    // The platform returns the bar's node, so the component is fetched from it for the caller.
    eng::Node* bar = eng::AttachScrollbar(view->GetNode(), std::move(track), std::move(handle), thickness);
    return eng::Get<eng::Scrollbar>(bar);
}

eng::Scrollbar* AddScrollbar(eng::Node* node, std::string track, std::string handle, eng::SlideDirection direction) {
    AddImage(node, std::move(track));
    return eng::BuildScrollbar(node, std::move(handle), direction);
}

eng::Toggle* AddToggle(eng::Node* node, std::string background, std::string checkmark, bool isOn) {
    AddImage(node, std::move(background));
    return eng::BuildToggle(node, std::move(checkmark), isOn);
}

eng::Slider* AddSlider(eng::Node* node, std::string background, std::string fill, std::string handle,
                       eng::Vec2 handleSize, float minValue, float maxValue, float value) {
    // The background goes in with the look instead of through AddImage, unlike in the toggle and
    // the stand-alone scrollbar.
    eng::SliderLook look;
    look.background = std::move(background);
    look.fill = std::move(fill);
    look.handle = std::move(handle);
    look.handleSize = handleSize;
    return eng::BuildSlider(node, look, minValue, maxValue, value);
}

namespace {
// Shared by the input field and the drop-down; the style's other fields keep their defaults.
eng::LabelStyle Style(int fontSize, eng::Color color) {
    eng::LabelStyle s;
    s.fontSize = fontSize;
    s.color = color;
    return s;
}
}  // namespace

eng::InputField* AddInputField(eng::Node* node, std::string sprite, std::string placeholder, int fontSize,
                               eng::Color color, eng::InputField::ContentType type, int characterLimit) {
    AddImage(node, std::move(sprite));
    return eng::BuildInputField(node, std::move(placeholder), Style(fontSize, color), type, characterLimit);
}

eng::Dropdown* AddDropdown(eng::Node* node, std::string sprite, std::vector<std::string> options, int fontSize,
                           eng::Color color) {
    AddImage(node, std::move(sprite));
    return eng::BuildDropdown(node, std::move(options), Style(fontSize, color));
}

eng::VerticalLayoutGroup* AddVerticalLayout(eng::Node* node, float spacing, eng::Padding padding,
                                            eng::TextAnchor alignment) {
    // The eng:: prefix is needed here and in the three functions below: the bare name would also
    // find the function of the same name in this namespace.
    return eng::AddVerticalLayout(node, spacing, padding, alignment);
}

eng::HorizontalLayoutGroup* AddHorizontalLayout(eng::Node* node, float spacing, eng::Padding padding,
                                                eng::TextAnchor alignment) {
    return eng::AddHorizontalLayout(node, spacing, padding, alignment);
}

eng::GridLayoutGroup* AddGridLayout(eng::Node* node, eng::Vec2 cell, eng::Vec2 spacing, int columns,
                                    eng::Padding padding, eng::TextAnchor alignment) {
    return eng::AddGridLayout(node, cell, spacing, columns, padding, alignment);
}

void FitContent(eng::Node* node, bool width, bool height) { eng::FitContent(node, width, height); }

eng::Node* Dimmer(eng::Node* parent, std::string name) {
    eng::Node* n = Stretched(parent, std::move(name));
    AddImage(n, "Sprite/UI/dimmer.svg");
    // What it dims cannot be pressed, and looks it.
    n->AddComponent<eng::Cover>();
    return n;
}

// To change the caption of a button made by AddTextButton, pass its "Text" child, which is the
// node that holds the label.
void SetText(eng::Node* node, std::string_view text) {
    if (!node) return;
    if (auto* label = node->GetComponent<eng::Label>()) label->SetText(text);
}

}  // namespace bs::ui

namespace bs {

// Accepting null lets callers pass pop-ups that may not exist yet, such as UIManager's bag_PopUp,
// without a check of their own.
void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace bs
