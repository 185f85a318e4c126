#include "toolkit/widgets/Haptics.h"

#include <string>

#include "platform/log/Log.h"

namespace Feedback {
namespace {
bool enabledFlag = true;
}  // namespace

bool Haptics::IsEnabled() { return enabledFlag; }

void Haptics::SetEnabled(bool enabled) {
    if (enabled == enabledFlag) return;
    enabledFlag = enabled;
    // A desktop has no motor: the switch only decides whether patterns are logged.
    Engine::Log::Info(enabled ? "[Haptics] vibration on (logged only: no vibration on this computer)"
                              : "[Haptics] vibration off");
}

void Haptics::Play(HapticType type) {
    if (!enabledFlag) return;
    Engine::Log::Info("[Haptics] " + std::string(HapticTypeName(type)));
}

}  // namespace Feedback
