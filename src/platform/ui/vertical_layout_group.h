#pragma once
// Children stacked from top to bottom (see LinearLayoutGroup).

#include "platform/ui/linear_layout_group.h"

namespace eng {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace eng
