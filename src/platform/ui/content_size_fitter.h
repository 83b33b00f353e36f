#pragma once
// Sizes its node to what the node's contents ask for: the preferred size of its
// layout group (a list that grows with its items) or of its label (a text box that
// grows with its text), on the axes set to PreferredSize. Growth follows the
// pivot: a node pivoted at its top grows downwards. Applied every frame before
// the layout groups, innermost first (UiSystem).

#include "platform/component.h"
#include "platform/ui/layout_group.h"

namespace eng {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    /// Resizes the node now.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    LayoutGroup::Parts parts_;  // of the node
};

}  // namespace eng
