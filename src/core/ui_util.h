#pragma once
// Small helpers the game's screen builders share: nodes placed by their top-left
// corner in the 1080 x 1920 reference (the way the art is measured), pictures,
// labels, buttons and full-screen dimmers.

#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/ui/ui_types.h"

namespace eng {
class Node;
class Image;
class Label;
class Button;
}  // namespace eng

namespace bs::ui {

/// The game's ink: dark brown, as the art's outlines.
inline constexpr eng::Color kInk = eng::Color::FromBytes(0x5A, 0x34, 0x14);
inline constexpr eng::Color kCream = eng::Color::FromBytes(0xFF, 0xF6, 0xE6);

/// A child at (x, y) from the parent's top-left corner, w x h, pivot at its centre.
eng::Node* Place(eng::Node* parent, std::string name, float x, float y, float w, float h);
/// A child centred on the parent's centre, moved by (dx, dy) (y up).
eng::Node* Centered(eng::Node* parent, std::string name, float w, float h, float dx = 0, float dy = 0);
/// A child stretched over the parent.
eng::Node* Stretched(eng::Node* parent, std::string name);

/// Adds a picture to a node ("" for a plain rectangle of the node's colour).
eng::Image* AddImage(eng::Node* node, std::string sprite);
/// Adds a label; it does not catch the pointer, so it never hides a button under it.
eng::Label* AddLabel(eng::Node* node, std::string_view text, int fontSize, eng::Color color = kInk,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
/// A picture with a button on it (pressed look by scale).
eng::Button* AddButton(eng::Node* node, std::string sprite);
/// A text button: picture, button and a centred "Text" label child.
eng::Button* AddTextButton(eng::Node* node, std::string sprite, std::string_view text, int fontSize = 44);
/// A full-screen translucent backdrop that catches every touch under a pop-up.
eng::Node* Dimmer(eng::Node* parent, std::string name);

/// Sets the text of the node's Label; nothing for a null node or one without a label.
void SetText(eng::Node* node, std::string_view text);

}  // namespace bs::ui

namespace bs {
/// Shorthand used by the managers.
inline void SetNodeText(eng::Node* node, std::string_view text) { ui::SetText(node, text); }
/// Shows or hides a node; nothing for a null node.
void Show(eng::Node* node, bool shown);
}  // namespace bs
