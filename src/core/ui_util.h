#pragma once
// The game's one screen-building vocabulary. A screen is written in two moves:
// place a node, then add what it shows.
//
//   eng::Node* pop = ui::Centered(parent, "BankPopUp", 960, 1440);        // place
//   ui::AddImage(pop, "Sprite/UI/popup_large.svg");                       // add
//   ui::AddLabel(ui::Place(pop, "Title", 40, 30, 880, 100), "은행", 56)->bold = true;
//   eng::ScrollRect* list = ui::AddScrollView(ui::Centered(pop, "List", 880, 900));
//   ui::AddVerticalLayout(list->content, 12);
//
// Placing returns the node: Place by its top-left corner in the 1080 x 1920
// reference (x right, y down: the way the art is measured), Centered on the
// parent's centre (dx right, dy up), Stretched over the parent, Pinned to a point
// of the parent. Adding returns the component, so its fields can be set in the
// same line. Composite widgets (scroll views, toggles, sliders, fields,
// drop-downs) add their fixed child names ("Viewport/Content", "Checkmark",
// "Placeholder", "Text", "Label", "Arrow") so tests find them by path. Text is in
// the game's colours below unless a screen says otherwise.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_types.h"

namespace eng {
class Node;
class Image;
class Label;
class Button;
class Toggle;
class Slider;
class Scrollbar;
class ScrollRect;
class Dropdown;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
class GridLayoutGroup;
}  // namespace eng

namespace bs::ui {

// ---- the game's colours --------------------------------------------------------------
/// The game's ink: dark brown, as the art's outlines.
inline constexpr eng::Color kInk = eng::Color::FromBytes(0x5A, 0x34, 0x14);
inline constexpr eng::Color kCream = eng::Color::FromBytes(0xFF, 0xF6, 0xE6);

// ---- placing ---------------------------------------------------------------------------

/// A child at (x, y) from the parent's top-left corner, w x h, pivot at its centre.
eng::Node* Place(eng::Node* parent, std::string name, float x, float y, float w, float h);
/// A child centred on the parent's centre, moved by (dx, dy) (y up).
eng::Node* Centered(eng::Node* parent, std::string name, float w, float h, float dx = 0, float dy = 0);
/// A child stretched over the parent.
eng::Node* Stretched(eng::Node* parent, std::string name);
/// A child w x h whose pivot sits on the parent's point `anchor` (0..1 each way),
/// moved by (dx, dy): Pinned(bar, "Badge", 60, 60, {1, 1}, -10, -10) is a badge in
/// the top-right corner.
eng::Node* Pinned(eng::Node* parent, std::string name, float w, float h, eng::Vec2 anchor, float dx = 0,
                  float dy = 0);

// ---- adding what a node shows ------------------------------------------------------------

/// Adds a picture to a node ("" for a plain rectangle of the node's colour).
eng::Image* AddImage(eng::Node* node, std::string sprite);
/// Adds a label; it does not catch the pointer, so it never hides a button under it.
eng::Label* AddLabel(eng::Node* node, std::string_view text, int fontSize, eng::Color color = kInk,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
/// A picture with a button on it (pressed look by scale).
eng::Button* AddButton(eng::Node* node, std::string sprite);
/// A text button: picture, button and a centred "Text" label child.
eng::Button* AddTextButton(eng::Node* node, std::string sprite, std::string_view text, int fontSize = 44);
/// A touch area over other art: no look, no press feedback.
eng::Button* AddHitBox(eng::Node* node);
/// A full-screen translucent backdrop that catches every touch under a pop-up.
eng::Node* Dimmer(eng::Node* parent, std::string name);

/// A scroll view over the node: "Viewport" clipping and "Content" (reached as the
/// returned ScrollRect's `content`), which grows with its children.
eng::ScrollRect* AddScrollView(eng::Node* node, bool vertical = true, std::string background = "",
                               std::string viewportName = "Viewport", std::string contentName = "Content");
/// A scrollbar along the scroll view's right edge (bottom edge when horizontal).
eng::Scrollbar* AddScrollbar(eng::ScrollRect* view, std::string track, std::string handle, float thickness = 20);
/// A stand-alone scrollbar on the node; the node's picture is the track.
eng::Scrollbar* AddScrollbar(eng::Node* node, std::string track, std::string handle,
                             eng::SlideDirection direction = eng::SlideDirection::BottomToTop);
/// An on/off switch: the node's picture `background`, `checkmark` shown while on.
eng::Toggle* AddToggle(eng::Node* node, std::string background, std::string checkmark, bool isOn = false);
/// A slider with its background, fill and handle pictures.
eng::Slider* AddSlider(eng::Node* node, std::string background, std::string fill, std::string handle,
                       eng::Vec2 handleSize = {60, 60}, float minValue = 0, float maxValue = 1, float value = 0);
/// A text field on the picture `sprite` with a greyed placeholder.
eng::InputField* AddInputField(eng::Node* node, std::string sprite, std::string placeholder, int fontSize,
                               eng::Color color = kInk,
                               eng::InputField::ContentType type = eng::InputField::ContentType::Standard,
                               int characterLimit = 0);
/// A drop-down on the picture `sprite`: the chosen option's caption and an arrow.
eng::Dropdown* AddDropdown(eng::Node* node, std::string sprite, std::vector<std::string> options, int fontSize,
                           eng::Color color = kInk);

// ---- arranging children ---------------------------------------------------------------------
eng::VerticalLayoutGroup* AddVerticalLayout(eng::Node* node, float spacing = 0, eng::Padding padding = {},
                                            eng::TextAnchor alignment = eng::TextAnchor::UpperCenter);
eng::HorizontalLayoutGroup* AddHorizontalLayout(eng::Node* node, float spacing = 0, eng::Padding padding = {},
                                                eng::TextAnchor alignment = eng::TextAnchor::MiddleLeft);
/// A grid of `cell`-sized children; `columns` 0 fits as many as the width allows.
eng::GridLayoutGroup* AddGridLayout(eng::Node* node, eng::Vec2 cell, eng::Vec2 spacing = {}, int columns = 0,
                                    eng::Padding padding = {}, eng::TextAnchor alignment = eng::TextAnchor::UpperCenter);
/// Makes the node grow with what it holds (a layout or a label) on the axes asked.
void FitContent(eng::Node* node, bool width = false, bool height = true);

/// Sets the text of the node's Label; nothing for a null node or one without a label.
void SetText(eng::Node* node, std::string_view text);

}  // namespace bs::ui

namespace bs {
/// Shorthand used by the managers.
inline void SetNodeText(eng::Node* node, std::string_view text) { ui::SetText(node, text); }
/// Shows or hides a node; nothing for a null node.
void Show(eng::Node* node, bool shown);
}  // namespace bs
