#pragma once
// Tells layout groups and size fitters how to treat a node: leave it alone
// (ignoreLayout, e.g. a badge drawn over a list), or use a fixed preferred size
// on an axis instead of what its contents ask for (values below 0: not set).

#include "platform/component.h"

namespace eng {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace eng
