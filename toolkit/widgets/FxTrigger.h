#pragma once

#include <cstdint>

// The moment at which a UIFxPlayer plays its feedback.
enum class FxTrigger : std::int32_t {
    OnClicked = 0,
    OnPressedDown = 1,
    OnPressedUp = 2,
    OnActivated = 3,
    OnDeactivated = 4
};
