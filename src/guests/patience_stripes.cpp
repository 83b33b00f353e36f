/*
 * Copies the bar's fill to the stripes on each update and shows them once it reaches kFrom.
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
}

}  // namespace bs
