/*
 * Stores the flag, then offers each link its matching key; an empty key leaves that link as it is.
 */
#include "toolkit/theme/BoolStateStyle.h"

namespace TavTools::TavTheme {

void BoolStateStyle::SetBoolValue(bool value) {
    boolValue_ = value;
    for (const BoolControlledLink& link : boolControlledLinks)
        if (link.controllerLink)
            link.controllerLink->SetActiveStyleKey(value ? link.trueStateStyleKey : link.falseStateStyleKey);
}

}  // namespace TavTools::TavTheme
