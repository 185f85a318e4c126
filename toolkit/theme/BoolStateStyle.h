#pragma once

#include <vector>

#include "toolkit/theme/BoolControlledLink.h"
#include "toolkit/theme/StyleState.h"

namespace TavTools::TavTheme {

// Sets the keys of its links from a flag that interface events switch. The initial value is not
// applied until the first set.
class BoolStateStyle : public StyleState {
    ENGINE_COMPONENT(BoolStateStyle)
public:
    std::vector<BoolControlledLink> boolControlledLinks;

    bool BoolValue() const { return boolValue_; }
    void SetBoolValue(bool value);

private:
    bool boolValue_ = false;
};

}  // namespace TavTools::TavTheme
