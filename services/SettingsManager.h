#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/variables/Variable.h"

namespace Crossword {

// The settings screen's buttons: effects and music on and off, theme choice, privacy page.
class SettingsManager : public Engine::Component {
    ENGINE_COMPONENT(SettingsManager)
public:
    static constexpr std::string_view PrivacyPolicyUrl = "https://dorlan.games/bulmaca/gizlilik";

    // Set in the scene; the variables `SoundManager` listens to. None makes its switch do nothing.
    Variables::FloatVariable* sfxVolume = nullptr;
    Variables::FloatVariable* musicVolume = nullptr;

    void ToggleSound();
    void ToggleMusic();
    void SetTheme(std::string_view themeId);
    void OnClickPrivacyPolicy();

    // Above 0.01 counts as on and becomes 0; anything else becomes 0.5.
    static void ToggleVolume(Variables::FloatVariable& volume);
};

}  // namespace Crossword
