#pragma once

#include "toolkit/widgets/HapticType.h"

namespace Feedback {

// The haptic back-end. There is no vibration motor here, so a pattern is written to the log as
// "[Haptics] " followed by its name. The global switch (on at start) silences every pattern; the sound
// settings own it. Process-wide, main thread only.
class Haptics {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static void Play(HapticType type);
};

}  // namespace Feedback
