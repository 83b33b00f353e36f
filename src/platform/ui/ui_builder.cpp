/*
 * Assembles widgets as small node trees. The Make functions create a node under a parent; the
 * Build functions put a widget's parts and component on a node that already exists, and the Make
 * function of the same widget usually goes through them. A null parent or node yields null instead
 * of a widget. Parts are created before the component that refers to them, and a starting value is
 * set without notification before the caller's listener is added, so building a widget does not
 * call that listener.
 */
#include "platform/ui/ui_builder.h"

#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/covered_look.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vertical_layout_group.h"

namespace eng {

namespace {
// Anchors and pivot are both at the centre, so `pos` runs from the parent's centre to the node's
// centre and sizeDelta is the plain size. The parent is not checked here; callers reject null
// first.
Node* Child(Node* parent, std::string name, Vec2 pos, Vec2 size) {
    Node* n = parent->AddChild(std::move(name));
    n->SetAnchor({0.5f, 0.5f});
    n->pivot = {0.5f, 0.5f};
    n->anchoredPosition = pos;
    n->sizeDelta = size;
    return n;
}

Label* AddLabel(Node* n, std::string_view text, const LabelStyle& style) {
    auto* l = n->AddComponent<Label>(text);
    l->fontSize = style.fontSize;
    l->bold = style.bold;
    l->alignment = style.alignment;
    l->wordWrap = style.wordWrap;
    n->color = style.color;
    // No Outline component is added when it would not show: a fully transparent colour or a width
    // of 0.
    if (style.outlineColor.a > 0 && style.outlineWidth > 0) AddOutline(n, style.outlineColor, style.outlineWidth);
    return l;
}
}  // namespace

Color Hex(std::string_view hex) {
    // White is the result whenever ParseHexColor leaves `c` untouched, as its return value is not
    // looked at.
    Color c = Color::White();
    ParseHexColor(hex, c);
    return c;
}

Node* MakeNode(Node* parent, std::string name, Vec2 pos, Vec2 size) {
    if (!parent) return nullptr;
    return Child(parent, std::move(name), pos, size);
}

Node* MakeStretched(Node* parent, std::string name, Padding inset) {
    if (!parent) return nullptr;
    Node* n = parent->AddChild(std::move(name));
    n->pivot = {0.5f, 0.5f};
    // Stretch takes left, bottom, right, top, while Padding is built as left, right and then the
    // vertical sides; mixing up the two orders compiles without complaint.
    n->Stretch(inset.left, inset.bottom, inset.right, inset.top);
    return n;
}

// One point serves as anchor and pivot, so that point of the node sits on the same point of the
// parent, moved by `pos`. With anchor (1, 1) and pos (-10, -10) the node's top-right corner is 10
// in from the parent's. The node's size is left alone.
Node* Pin(Node* node, Vec2 anchor, Vec2 pos) {
    if (!node) return nullptr;
    node->SetAnchor(anchor);
    node->pivot = anchor;
    node->anchoredPosition = pos;
    return node;
}

Node* MakeImage(Node* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, float nativeScale) {
    if (!parent) return nullptr;
    // Native size needs both sides to be 0 or less; a size such as 200 x 0 is taken literally. The
    // 100 x 100 only stands in until SetNativeSize runs.
    bool native = size.x <= 0 && size.y <= 0;
    Node* n = Child(parent, std::move(name), pos, native ? Vec2{100, 100} : size);
    auto* img = n->AddComponent<Image>(std::move(sprite));
    if (native) img->SetNativeSize(nativeScale);
    return n;
}

Node* MakeSolid(Node* parent, std::string name, Color color, Vec2 pos, Vec2 size) {
    if (!parent) return nullptr;
    Node* n = Child(parent, std::move(name), pos, size);
    n->AddComponent<Image>();
    n->color = color;
    return n;
}

Node* MakeFilledImage(Node* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                      Image::FillMethod method, float amount, int origin) {
    // As the node comes from MakeImage, an empty size takes the sprite's native size here too.
    Node* n = MakeImage(parent, std::move(name), std::move(sprite), pos, size);
    if (!n) return nullptr;
    auto* img = n->GetComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = method;
    img->fillAmount = amount;
    img->fillOrigin = origin;
    return n;
}

Node* MakePanel(Node* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size) {
    return MakeImage(parent, std::move(name), std::move(sprite), pos, size);
}

Node* MakeDimmer(Node* parent, std::string name, float alpha, std::function<void()> onTap) {
    Node* n = MakeStretched(parent, std::move(name));
    if (!n) return nullptr;
    n->AddComponent<Image>();
    n->color = {0, 0, 0, alpha};
    // A dimmer one can see greys out what it covers; a clear one (a list's
    // tap-to-close catcher) leaves the screen as it looks.
    if (alpha > 0) n->AddComponent<Cover>();
    // Without a tap action there is no Button, but the image is still there to catch the touch.
    if (onTap) {
        auto* b = n->AddComponent<Button>();
        // With None, RefreshLook uses neither pressedColor nor disabledColor, so the dimmer keeps
        // its look when tapped or when another cover lies over it.
        b->transition = Selectable::Transition::None;
        b->onClick.AddListener(std::move(onTap));
    }
    return n;
}

Node* MakeLabel(Node* parent, std::string name, std::string text, int fontSize, Color color, Vec2 pos, Vec2 size) {
    LabelStyle style;
    style.fontSize = fontSize;
    style.color = color;
    return MakeLabel(parent, std::move(name), std::move(text), style, pos, size);
}

Node* MakeLabel(Node* parent, std::string name, std::string text, const LabelStyle& style, Vec2 pos, Vec2 size) {
    if (!parent) return nullptr;
    Node* n = Child(parent, std::move(name), pos, size);
    AddLabel(n, text, style);
    return n;
}

Outline* AddOutline(Node* labelNode, Color color, float width) {
    if (!labelNode) return nullptr;
    return labelNode->AddComponent<Outline>(color, Vec2{width, width});
}

Node* MakeButton(Node* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                 std::function<void()> onClick) {
    Node* n = MakeImage(parent, std::move(name), std::move(sprite), pos, size);
    if (!n) return nullptr;
    auto* b = n->AddComponent<Button>();
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return n;
}

Node* MakeTextButton(Node* parent, std::string name, std::string sprite, std::string text, const LabelStyle& style,
                     Vec2 pos, Vec2 size, std::function<void()> onClick) {
    Node* n = MakeButton(parent, std::move(name), std::move(sprite), pos, size, std::move(onClick));
    if (!n) return nullptr;
    // The text gets a child node because AddLabel writes the label colour to its node's colour; on
    // the button's own node that would recolour the sprite as well. Being stretched, the child
    // follows the button's size.
    AddLabel(MakeStretched(n, "Text"), text, style);
    return n;
}

Button* BuildHitBox(Node* n) {
    if (!n) return nullptr;
    // The image is what the pointer hits; the clear colour set below hides it, replacing whatever
    // colour the node had.
    n->AddComponent<Image>();
    auto* b = n->AddComponent<Button>();
    n->color = Color::Clear();
    b->transition = Selectable::Transition::None;
    return b;
}

Node* MakeHitBox(Node* parent, std::string name, Vec2 pos, Vec2 size, std::function<void()> onClick) {
    if (!parent) return nullptr;
    Node* n = Child(parent, std::move(name), pos, size);
    Button* b = BuildHitBox(n);
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return n;
}

Toggle* BuildToggle(Node* n, std::string checkmark, bool isOn) {
    if (!n) return nullptr;
    Node* check = MakeStretched(n, "Checkmark");
    auto* img = check->AddComponent<Image>(std::move(checkmark));
    // Left out of hit testing so a tap on the check mark reaches the toggle's own graphic. The
    // caller has to supply that graphic on `n`, as MakeToggle does with its background; none is
    // added here.
    img->raycastTarget = false;
    img->preserveAspect = true;
    auto* t = n->AddComponent<Toggle>();
    t->graphic = check;
    // `graphic` has to be set by now, since this call also shows or hides the check mark.
    t->SetIsOnWithoutNotify(isOn);
    return t;
}

Node* MakeToggle(Node* parent, std::string name, std::string background, std::string checkmark, Vec2 pos, Vec2 size,
                 bool isOn, std::function<void(bool)> onChanged) {
    Node* n = MakeImage(parent, std::move(name), std::move(background), pos, size);
    if (!n) return nullptr;
    Toggle* t = BuildToggle(n, std::move(checkmark), isOn);
    if (onChanged) t->onValueChanged.AddListener(std::move(onChanged));
    return n;
}

Slider* BuildSlider(Node* n, const SliderLook& look, float minValue, float maxValue, float value) {
    if (!n) return nullptr;
    // sizeDelta is the real size only while the anchors coincide, as on nodes made by Child. On a
    // stretched node it is a difference from the parent's size, and the handle's height below
    // would come out wrong.
    const Vec2 size = n->sizeDelta;
    Node* bg = MakeStretched(n, "Background");
    bg->AddComponent<Image>(look.background);
    bg->color = look.backgroundColor;

    Node* fillArea = MakeStretched(n, "Fill Area");
    Node* fill = MakeStretched(fillArea, "Fill");
    auto* fillImg = fill->AddComponent<Image>(look.fill);
    // A Filled image makes the slider change the fill amount; any other type would be stretched by
    // its anchors instead.
    fillImg->type = Image::Type::Filled;
    fillImg->fillMethod = Image::FillMethod::Horizontal;
    fillImg->raycastTarget = false;
    fill->color = look.fillColor;

    // The handle's centre runs the whole length; the area is inset by half a handle
    // so the handle stays on the bar at both ends.
    float inset = look.handle.empty() ? 0 : look.handleSize.x * 0.5f;
    // Example: a handle 40 wide on a bar 300 wide gets an area from 20 to 280. At the lowest value
    // the handle covers 0 to 40, at the highest 260 to 300.
    Node* handleArea = MakeStretched(n, "Handle Slide Area", Padding(inset, inset, 0, 0));
    Node* handle = nullptr;
    if (!look.handle.empty()) {
        handle = handleArea->AddChild("Handle");
        handle->pivot = {0.5f, 0.5f};
        // The height is stored as the excess over the bar, counting on anchors that span the
        // area's height: a handle 60 high on a bar 20 high stores 40, and 20 + 40 gives 60 again.
        handle->sizeDelta = {look.handleSize.x, look.handleSize.y - size.y};
        handle->AddComponent<Image>(look.handle)->preserveAspect = true;
    }

    auto* s = n->AddComponent<Slider>();
    // Set explicitly because the default lookup searches only the slider's own node, while the
    // images made here sit on its children.
    s->targetGraphic = handle ? handle->GetComponent<Image>() : bg->GetComponent<Image>();
    s->fillRect = fill;
    s->handleRect = handle;
    if (!handle) {
        // Without a handle the slide area is the fill's area; keep the handle area
        // out of the way.
        handleArea->SetActive(false);
    }
    s->minValue = minValue;
    s->maxValue = maxValue;
    // Comes after the parts and the range, because the value is clamped to the range and the fill
    // and handle are moved to it. With the default range of 0..1 still in place, 50 would count as
    // 1.
    s->SetValueWithoutNotify(value);
    return s;
}

Node* MakeSlider(Node* parent, std::string name, const SliderLook& look, Vec2 pos, Vec2 size, float minValue,
                 float maxValue, float value, std::function<void(float)> onChanged) {
    if (!parent) return nullptr;
    Node* n = Child(parent, std::move(name), pos, size);
    Slider* s = BuildSlider(n, look, minValue, maxValue, value);
    if (onChanged) s->onValueChanged.AddListener(std::move(onChanged));
    return n;
}

Scrollbar* BuildScrollbar(Node* n, std::string handle, SlideDirection direction) {
    if (!n) return nullptr;
    Node* area = MakeStretched(n, "Sliding Area");
    Node* h = area->AddChild("Handle");
    h->pivot = {0.5f, 0.5f};
    // The handle's own size is added to its share of the track, so zero makes it exactly that
    // share: a size of 0.25 on a track of 200 gives 50, where a sizeDelta of 30 would give 80.
    h->sizeDelta = {0, 0};
    h->AddComponent<Image>(std::move(handle));
    auto* bar = n->AddComponent<Scrollbar>();
    bar->direction = direction;
    bar->handleRect = h;
    // Points the pressed and disabled tint at the handle; the default would be the track's image
    // on the bar's node.
    bar->targetGraphic = h->GetComponent<Image>();
    // The bar still has its initial value 0 and size 0.2 here, so a BottomToTop handle starts on
    // the bottom fifth of the track.
    bar->UpdateVisuals();
    return bar;
}

Node* MakeScrollbar(Node* parent, std::string name, std::string track, std::string handle, Vec2 pos, Vec2 size,
                    SlideDirection direction) {
    Node* n = MakeImage(parent, std::move(name), std::move(track), pos, size);
    if (!n) return nullptr;
    BuildScrollbar(n, std::move(handle), direction);
    return n;
}

ScrollRect* BuildScrollView(Node* n, bool vertical, std::string background, std::string viewportName,
                            std::string contentName) {
    if (!n) return nullptr;
    const Vec2 size = n->sizeDelta;
    auto* bg = n->AddComponent<Image>(std::move(background));
    if (bg->Sprite().empty()) n->color = Color::Clear();  // catches drags on empty parts
    // Clipping happens on this inner node and not on `n`, so a scrollbar that AttachScrollbar adds
    // to `n` is neither cut off nor moved with the content.
    Node* view = MakeStretched(n, std::move(viewportName));
    view->AddComponent<RectMask>();
    Node* content = view->AddChild(std::move(contentName));
    if (vertical) {
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        // With anchor and pivot at the top edge, a change of height moves only the bottom edge:
        // growing from 400 to 1000 leaves the first row in place. The zero width in sizeDelta
        // means as wide as the viewport.
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, size.y};
    } else {
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        // The sideways counterpart: the left edge stays put, the content grows to the right, and
        // its height follows the viewport.
        content->pivot = {0, 0.5f};
        content->sizeDelta = {size.x, 0};
    }
    content->anchoredPosition = {0, 0};
    // Only the scrolling axis is fitted; fitting the other one too would override the size that
    // comes from the viewport. The size set above is a starting value. A layout group for the
    // items is the caller's to add.
    FitContent(content, !vertical, vertical);
    auto* sr = n->AddComponent<ScrollRect>();
    sr->content = content;
    sr->viewport = view;
    // Exactly one axis scrolls, and AttachScrollbar later reads `vertical` to choose the bar's
    // edge and direction.
    sr->vertical = vertical;
    sr->horizontal = !vertical;
    return sr;
}

Node* MakeScrollView(Node* parent, std::string name, Vec2 pos, Vec2 size, bool vertical, std::string background,
                     std::string viewportName, std::string contentName) {
    if (!parent) return nullptr;
    Node* n = Child(parent, std::move(name), pos, size);
    BuildScrollView(n, vertical, std::move(background), std::move(viewportName), std::move(contentName));
    return n;
}

// Items to be scrolled belong under the returned node; put directly under the scroll view they
// would be neither clipped nor moved.
Node* ScrollContent(Node* scrollView) {
    auto* sr = Get<ScrollRect>(scrollView);
    return sr ? sr->content : nullptr;
}

Node* AttachScrollbar(Node* scrollView, std::string track, std::string handle, float thickness) {
    auto* sr = Get<ScrollRect>(scrollView);
    if (!sr) return nullptr;
    // A view whose two axes were both switched on by hand gets the vertical bar.
    bool vertical = sr->vertical;
    // The empty size makes MakeImage take the track sprite's native size for a moment; the
    // anchors, pivot and sizeDelta set below replace it, and those depend on the direction.
    Node* bar = MakeScrollbar(scrollView, "Scrollbar", std::move(track), std::move(handle), {}, {},
                              vertical ? SlideDirection::BottomToTop : SlideDirection::LeftToRight);
    if (vertical) {
        // Spans the full height along the right edge, `thickness` wide and growing inwards from
        // its right-hand pivot. The viewport is not narrowed to make room for it.
        bar->anchorMin = {1, 0};
        bar->anchorMax = {1, 1};
        bar->pivot = {1, 0.5f};
        bar->sizeDelta = {thickness, 0};
    } else {
        // Spans the full width along the bottom edge, growing upwards from its pivot.
        bar->anchorMin = {0, 0};
        bar->anchorMax = {1, 0};
        bar->pivot = {0.5f, 0};
        bar->sizeDelta = {0, thickness};
    }
    bar->anchoredPosition = {};
    auto* sb = bar->GetComponent<Scrollbar>();
    if (vertical)
        sr->SetVerticalScrollbar(sb);
    else
        sr->SetHorizontalScrollbar(sb);
    return bar;
}

InputField* BuildInputField(Node* n, std::string placeholder, const LabelStyle& style, InputField::ContentType type,
                            int characterLimit) {
    if (!n) return nullptr;
    const float inset = 20;
    LabelStyle ph = style;
    // The placeholder is the text colour at half its opacity, so a style with alpha 0.8 shows it
    // at 0.4.
    ph.color = style.color.WithAlpha(style.color.a * 0.5f);
    ph.wordWrap = false;
    Node* phNode = MakeStretched(n, "Placeholder", Padding(inset, inset, 0, 0));
    AddLabel(phNode, placeholder, ph);
    LabelStyle ts = style;
    ts.wordWrap = false;
    Node* textNode = MakeStretched(n, "Text", Padding(inset, inset, 0, 0));
    auto* label = AddLabel(textNode, "", ts);
    // What the player types is shown literally, markup included, instead of being read as
    // formatting.
    label->richText = false;
    auto* f = n->AddComponent<InputField>();
    f->textComponent = label;
    f->placeholder = phNode;
    f->contentType = type;
    f->characterLimit = characterLimit;
    // Pressing the field or making it not interactable leaves its graphic untinted.
    f->transition = Selectable::Transition::None;
    return f;
}

Node* MakeInputField(Node* parent, std::string name, std::string sprite, std::string placeholder,
                     const LabelStyle& style, Vec2 pos, Vec2 size, InputField::ContentType type, int characterLimit) {
    Node* n = MakeImage(parent, std::move(name), std::move(sprite), pos, size);
    if (!n) return nullptr;
    BuildInputField(n, std::move(placeholder), style, type, characterLimit);
    return n;
}

Dropdown* BuildDropdown(Node* n, std::vector<std::string> options, const LabelStyle& style) {
    if (!n) return nullptr;
    const Vec2 size = n->sizeDelta;
    LabelStyle cs = style;
    cs.wordWrap = false;
    // The arrow gets a square as wide as the dropdown is high, and the caption's right inset is
    // the same width, so the two do not overlap: at 300 x 60 the caption runs from 20 to 240 and
    // the arrow from 240 to 300.
    float arrowW = size.y;
    Node* caption = MakeStretched(n, "Label", Padding(20, arrowW, 0, 0));
    auto* label = AddLabel(caption, "", cs);
    LabelStyle as = style;
    as.alignment = TextAnchor::MiddleCenter;
    Node* arrow = MakeLabel(n, "Arrow", "▼", as, {}, {arrowW, size.y});
    // MakeLabel placed the arrow at the centre; this moves it to the right edge and keeps its
    // size.
    Pin(arrow, {1, 0.5f}, {0, 0});
    auto* d = n->AddComponent<Dropdown>();
    d->captionText = label;
    d->itemFontSize = style.fontSize;
    d->itemTextColor = style.color;
    // List items are at least 60 high even under a low dropdown: a height of 40 gives 60, a height
    // of 90 gives 90.
    d->itemHeight = std::max(60.f, size.y);
    d->options = std::move(options);
    // Needs captionText and options in place, as it writes the chosen option's text into the
    // caption.
    d->RefreshShownValue();
    return d;
}

Node* MakeDropdown(Node* parent, std::string name, std::string sprite, std::vector<std::string> options,
                   const LabelStyle& style, Vec2 pos, Vec2 size, std::function<void(int)> onChanged) {
    Node* n = MakeImage(parent, std::move(name), std::move(sprite), pos, size);
    if (!n) return nullptr;
    Dropdown* d = BuildDropdown(n, std::move(options), style);
    if (onChanged) d->onValueChanged.AddListener(std::move(onChanged));
    return n;
}

VerticalLayoutGroup* AddVerticalLayout(Node* node, float spacing, Padding padding, TextAnchor alignment) {
    if (!node) return nullptr;
    auto* g = node->AddComponent<VerticalLayoutGroup>();
    g->spacing = spacing;
    g->padding = padding;
    g->childAlignment = alignment;
    return g;
}

HorizontalLayoutGroup* AddHorizontalLayout(Node* node, float spacing, Padding padding, TextAnchor alignment) {
    if (!node) return nullptr;
    auto* g = node->AddComponent<HorizontalLayoutGroup>();
    g->spacing = spacing;
    g->padding = padding;
    g->childAlignment = alignment;
    return g;
}

GridLayoutGroup* AddGridLayout(Node* node, Vec2 cell, Vec2 spacing, int columns, Padding padding,
                               TextAnchor alignment) {
    if (!node) return nullptr;
    auto* g = node->AddComponent<GridLayoutGroup>();
    g->cellSize = cell;
    g->spacing = spacing;
    g->padding = padding;
    g->childAlignment = alignment;
    // With 0 or fewer columns the group keeps its own default constraint.
    if (columns > 0) {
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = columns;
    }
    return g;
}

ContentSizeFitter* FitContent(Node* node, bool width, bool height) {
    if (!node) return nullptr;
    // An existing fitter is reused, so calling this on a scroll view's content adjusts the one
    // BuildScrollView added. Both axes are written on every call: passing false for one releases a
    // fit set earlier.
    auto* f = node->GetComponent<ContentSizeFitter>();
    if (!f) f = node->AddComponent<ContentSizeFitter>();
    f->horizontalFit = width ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
    f->verticalFit = height ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
    return f;
}

}  // namespace eng
