/*
 * Each update copies the bar's fill to the stripes and the edge, which keep no progress of their
 * own.
 */
#include "guests/patience_stripes.h"

#include "platform/node.h"
#include "platform/ui/image.h"

namespace bs {

void PatienceStripes::Update() {
    if (!fill || !stripes) return;
    const bool on = fill->fillAmount >= kFrom;
    if (stripes->GetNode()->ActiveSelf() != on) stripes->GetNode()->SetActive(on);
    stripes->fillAmount = fill->fillAmount;
    if (edge) {
        const float f = fill->fillAmount;
        // An empty or full bar has no inner boundary to mark.
        const bool shown = f > 0 && f < 1;
        if (edge->ActiveSelf() != shown) edge->SetActive(shown);
        if (shown) edge->anchorMin.x = edge->anchorMax.x = f;
    }
}

}  // namespace bs
