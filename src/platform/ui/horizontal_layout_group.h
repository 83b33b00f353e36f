#pragma once
// Children side by side from left to right (see LinearLayoutGroup).

#include "platform/ui/linear_layout_group.h"

namespace eng {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace eng
