#include "platform/helpers/scroll_reset.h"

#include "platform/node.h"
#include "platform/ui/scroll_rect.h"

namespace eng {

void ScrollReset::Awake() { ResetToTop(); }

void ScrollReset::OnDisable() { ResetToTop(); }

void ScrollReset::ResetToTop() {
    Node* n = GetNode();
    // The scroll view that moves this content, if any: its glide must not carry on.
    for (Node* up = n->Parent(); up; up = up->Parent()) {
        if (auto* view = up->GetComponent<ScrollRect>(); view && view->content == n) {
            view->StopMovement();
            break;
        }
    }
    // Scroll content hangs from the top of its viewport: offset 0 shows its first line.
    n->anchoredPosition = {0, 0};
}

}  // namespace eng
