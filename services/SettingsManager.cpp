/*
 * Button presses become writes to shared volume variables, a theme change or an opened link.
 */
#include "services/SettingsManager.h"

#include "platform/services/Links.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace Crossword {

void SettingsManager::ToggleVolume(Variables::FloatVariable& volume) {
    // The earlier level is not kept: 0.8 becomes 0, and the next press gives 0.5.
    volume.SetValue(volume.Value() > 0.01f ? 0.0f : 0.5f);
}

void SettingsManager::ToggleSound() {
    if (sfxVolume) ToggleVolume(*sfxVolume);
}

void SettingsManager::ToggleMusic() {
    if (musicVolume) ToggleVolume(*musicVolume);
}

void SettingsManager::SetTheme(std::string_view themeId) {
    if (auto* library = TavTools::TavTheme::ThemeLibrary::Instance()) library->SetTheme(themeId);
}

void SettingsManager::OnClickPrivacyPolicy() { Services::Links::Current().OpenUrl(PrivacyPolicyUrl); }

}  // namespace Crossword
