#include "toolkit/widgets/Haptics.h"

#include <string>

#include "platform/log/Log.h"

namespace Feedback {
namespace {
bool enabledFlag = true;
}  // namespace

bool Haptics::IsEnabled() { return enabledFlag; }

void Haptics::SetEnabled(bool enabled) { enabledFlag = enabled; }

void Haptics::Play(HapticType type) {
    if (!enabledFlag) return;
    Engine::Log::Info("[Haptics] " + std::string(HapticTypeName(type)));
}

}  // namespace Feedback
