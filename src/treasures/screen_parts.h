#pragma once
// The two pieces every treasure screen is laid out with: a label and a picture
// centred on their parent, and the book's two ink colours.

#include <string>
#include <string_view>

#include "core/ui_util.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs::treasure_ui {

inline constexpr eng::Color kSoft = eng::Color::FromBytes(0x80, 0x5F, 0x55);
inline constexpr eng::Color kTitle = eng::Color::FromBytes(0x54, 0x34, 0x30);

inline eng::Label* Text(eng::Node* parent, const std::string& name, std::string_view text, float w, float h, float dx,
                        float dy, int size, eng::Color color = ui::kInk,
                        eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    return ui::AddLabel(ui::Centered(parent, name, w, h, dx, dy), text, size, color, align);
}

/// A picture that keeps its shape and lets touches through.
inline eng::Image* Picture(eng::Node* parent, const std::string& name, const std::string& sprite, float w, float h,
                           float dx, float dy) {
    eng::Image* img = ui::AddImage(ui::Centered(parent, name, w, h, dx, dy), sprite);
    img->raycastTarget = false;
    img->preserveAspect = true;
    return img;
}

}  // namespace bs::treasure_ui
