#pragma once

#include <string_view>

namespace Feedback {

// The patterns a device's vibration motor can play.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

std::string_view HapticTypeName(HapticType type);

}  // namespace Feedback
