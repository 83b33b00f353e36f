#pragma once
// Helpers that build the usual widgets in one call, so a screen reads as a list of
// what it shows:
//
//   Node* pop = MakePanel(parent, "BagPopUp", "Sprite/UI/popup.svg", {0, 100}, {900, 1200});
//   MakeLabel(pop, "Title", "가방", 64, Hex("5A3414"), {0, 520}, {800, 90});
//   MakeButton(pop, "ExitBtn", "Sprite/UI/exit.svg", {390, 540}, {100, 100}, [this] { ExitBtnDown(); });
//
// The game's screens do not call these directly: they use the game's one screen
// vocabulary (core/ui_util.h), which places a node and then adds what it shows,
// building the composite widgets with the Build* functions below.
//
// Conventions: every Make helper returns the new node; positions are the node's centre
// relative to its parent's centre, in reference units, y up (use Pin for another
// anchor); sizes are the node's rectangle, and a size of (0, 0) for a picture means
// its own size. Child nodes get fixed names ("Text", "Viewport", "Content", "Fill
// Area", "Handle Slide Area", ...) so screens can find them by path. Components are
// reached with Get<T>(node). Text is black unless a style says otherwise (the
// game's colours are the game's, core/ui_util.h).
// Including this header brings every widget's header with it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/node.h"
// Every widget, so a screen needs only this header.
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/vertical_layout_group.h"

namespace eng {

/// "#RRGGBB", "RRGGBB" or eight digits with alpha; white for anything else.
Color Hex(std::string_view hex);

struct LabelStyle {
    int fontSize = 40;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wordWrap = true;
    Color outlineColor = Color::Clear();  ///< alpha 0: no outline
    float outlineWidth = 0;
};

/// The component of type T on `node` (nullptr for a null node or none).
template <class T>
T* Get(const Node* node) {
    return node ? node->GetComponent<T>() : nullptr;
}

// ---- nodes and placement ------------------------------------------------------
/// An empty node (a group to move or hide things together).
Node* MakeNode(Node* parent, std::string name, Vec2 pos = {}, Vec2 size = {100, 100});
/// An empty node filling its parent, inset by the padding.
Node* MakeStretched(Node* parent, std::string name, Padding inset = {});
/// Pins `node` to a point of its parent, its own pivot at the same point, `pos`
/// away: Pin(bar, {0.5f, 1}, {0, -60}) hangs a bar 60 units below the top edge.
Node* Pin(Node* node, Vec2 anchor, Vec2 pos);

// ---- pictures -------------------------------------------------------------------
/// A picture; size (0, 0) takes the picture's own size (times `nativeScale`).
Node* MakeImage(Node* parent, std::string name, std::string sprite, Vec2 pos = {}, Vec2 size = {},
                float nativeScale = 1.f);
/// A plain rectangle of one colour.
Node* MakeSolid(Node* parent, std::string name, Color color, Vec2 pos, Vec2 size);
/// A picture shown in part, for bars and hearts (see Image's filled mode).
Node* MakeFilledImage(Node* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                      Image::FillMethod method = Image::FillMethod::Horizontal, float amount = 1.f, int origin = 0);
/// A pop-up's body: a picture that also catches the pointer.
Node* MakePanel(Node* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size);
/// A full-parent black veil that blocks the pointer to everything under it; with
/// `onTap`, tapping it calls that (to close a pop-up).
Node* MakeDimmer(Node* parent, std::string name = "Back", float alpha = 0.6f, std::function<void()> onTap = {});

// ---- text ----------------------------------------------------------------------------
Node* MakeLabel(Node* parent, std::string name, std::string text, int fontSize, Color color, Vec2 pos, Vec2 size);
Node* MakeLabel(Node* parent, std::string name, std::string text, const LabelStyle& style, Vec2 pos, Vec2 size);
/// Adds an outline effect to a label's node.
Outline* AddOutline(Node* labelNode, Color color, float width);

// ---- buttons and controls ------------------------------------------------------
/// A button showing a picture ("" for a plain white rectangle); `onClick` may be empty.
Node* MakeButton(Node* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                 std::function<void()> onClick = {});
/// A button with a label child "Text" filling it.
Node* MakeTextButton(Node* parent, std::string name, std::string sprite, std::string text, const LabelStyle& style,
                     Vec2 pos, Vec2 size, std::function<void()> onClick = {});
/// An invisible button (a touch area over other art), with no press look.
Node* MakeHitBox(Node* parent, std::string name, Vec2 pos, Vec2 size, std::function<void()> onClick = {});
/// A toggle: `background` picture with a check-mark child "Checkmark" shown while on.
Node* MakeToggle(Node* parent, std::string name, std::string background, std::string checkmark, Vec2 pos, Vec2 size,
                 bool isOn = false, std::function<void(bool)> onChanged = {});

struct SliderLook {
    std::string background;   ///< "" for a plain rectangle
    std::string fill;
    std::string handle;       ///< "" for no handle
    Vec2 handleSize{60, 60};
    Color backgroundColor = Color::White();
    Color fillColor = Color::White();
};
/// A slider: "Background", "Fill Area/Fill" (a filled picture) and
/// "Handle Slide Area/Handle".
Node* MakeSlider(Node* parent, std::string name, const SliderLook& look, Vec2 pos, Vec2 size, float minValue = 0,
                 float maxValue = 1, float value = 0, std::function<void(float)> onChanged = {});
/// A scrollbar: the track picture with "Sliding Area/Handle".
Node* MakeScrollbar(Node* parent, std::string name, std::string track, std::string handle, Vec2 pos, Vec2 size,
                    SlideDirection direction = SlideDirection::BottomToTop);

// ---- scrolling lists -----------------------------------------------------------
/// A scroll view: the node (background picture, "" for none, and the ScrollRect),
/// "Viewport" clipping, and "Content" anchored to the top (or the left, for a
/// horizontal view) growing with its children through a ContentSizeFitter. Give
/// the content a layout (AddVerticalLayout) and fill it.
Node* MakeScrollView(Node* parent, std::string name, Vec2 pos, Vec2 size, bool vertical = true,
                     std::string background = "", std::string viewportName = "Viewport",
                     std::string contentName = "Content");
/// The content node of a scroll view made by MakeScrollView.
Node* ScrollContent(Node* scrollView);
/// Adds a linked scrollbar "Scrollbar" along the view's right edge (bottom edge
/// for a horizontal view), `thickness` wide.
Node* AttachScrollbar(Node* scrollView, std::string track, std::string handle, float thickness = 20);

// ---- text entry and choices ------------------------------------------------------
/// A text field: the background picture with "Placeholder" and "Text" labels.
Node* MakeInputField(Node* parent, std::string name, std::string sprite, std::string placeholder,
                     const LabelStyle& style, Vec2 pos, Vec2 size,
                     InputField::ContentType type = InputField::ContentType::Standard, int characterLimit = 0);
/// A drop-down: the background picture with the caption "Label" and an "Arrow".
Node* MakeDropdown(Node* parent, std::string name, std::string sprite, std::vector<std::string> options,
                   const LabelStyle& style, Vec2 pos, Vec2 size, std::function<void(int)> onChanged = {});

// ---- the composite widgets built on a node already placed ----------------------------
// Each adds the widget's children and components to `node` (sized already) and
// returns the widget's component; the Make helpers above are these on a new node.
/// A touch area with no look and no press feedback.
Button* BuildHitBox(Node* node);
/// `checkmark` as child "Checkmark", shown while on; the node's picture is the background.
Toggle* BuildToggle(Node* node, std::string checkmark, bool isOn = false);
Slider* BuildSlider(Node* node, const SliderLook& look, float minValue = 0, float maxValue = 1, float value = 0);
/// The node's picture is the track; adds "Sliding Area/Handle".
Scrollbar* BuildScrollbar(Node* node, std::string handle, SlideDirection direction = SlideDirection::BottomToTop);
ScrollRect* BuildScrollView(Node* node, bool vertical = true, std::string background = "",
                            std::string viewportName = "Viewport", std::string contentName = "Content");
/// The node's picture is the field's background.
InputField* BuildInputField(Node* node, std::string placeholder, const LabelStyle& style,
                            InputField::ContentType type = InputField::ContentType::Standard, int characterLimit = 0);
/// The node's picture is the closed drop-down's background.
Dropdown* BuildDropdown(Node* node, std::vector<std::string> options, const LabelStyle& style);

// ---- layout ------------------------------------------------------------------------
VerticalLayoutGroup* AddVerticalLayout(Node* node, float spacing = 0, Padding padding = {},
                                       TextAnchor alignment = TextAnchor::UpperCenter);
HorizontalLayoutGroup* AddHorizontalLayout(Node* node, float spacing = 0, Padding padding = {},
                                           TextAnchor alignment = TextAnchor::MiddleLeft);
/// A grid of `cell`-sized children; `columns` 0 fits as many as the width allows.
GridLayoutGroup* AddGridLayout(Node* node, Vec2 cell, Vec2 spacing = {}, int columns = 0, Padding padding = {},
                               TextAnchor alignment = TextAnchor::UpperCenter);
/// Makes the node grow with its contents (layout group or label) on the axes asked.
ContentSizeFitter* FitContent(Node* node, bool width = false, bool height = true);

}  // namespace eng
