#include "core/ui_util.h"

#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs::ui {

eng::Node* Place(eng::Node* parent, std::string name, float x, float y, float w, float h) {
    eng::Node* n = parent->AddChild(std::move(name));
    n->SetAnchor({0, 1});
    n->pivot = {0.5f, 0.5f};
    n->sizeDelta = {w, h};
    n->anchoredPosition = {x + w * 0.5f, -(y + h * 0.5f)};
    return n;
}

eng::Node* Centered(eng::Node* parent, std::string name, float w, float h, float dx, float dy) {
    eng::Node* n = parent->AddChild(std::move(name));
    n->SetAnchor({0.5f, 0.5f});
    n->sizeDelta = {w, h};
    n->anchoredPosition = {dx, dy};
    return n;
}

eng::Node* Stretched(eng::Node* parent, std::string name) {
    eng::Node* n = parent->AddChild(std::move(name));
    n->Stretch();
    return n;
}

eng::Image* AddImage(eng::Node* node, std::string sprite) { return node->AddComponent<eng::Image>(std::move(sprite)); }

eng::Label* AddLabel(eng::Node* node, std::string_view text, int fontSize, eng::Color color,
                     eng::TextAnchor alignment) {
    auto* label = node->AddComponent<eng::Label>(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->raycastTarget = false;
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
    eng::Node* t = Stretched(node, "Text");
    AddLabel(t, text, fontSize, eng::Color::White())->bold = true;
    return b;
}

eng::Node* Dimmer(eng::Node* parent, std::string name) {
    eng::Node* n = Stretched(parent, std::move(name));
    AddImage(n, "Sprite/UI/dimmer.svg");
    return n;
}

void SetText(eng::Node* node, std::string_view text) {
    if (!node) return;
    if (auto* label = node->GetComponent<eng::Label>()) label->SetText(text);
}

}  // namespace bs::ui

namespace bs {

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace bs
