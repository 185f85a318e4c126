/*
 * Keeps two theme buttons in step with the chosen theme. The start and a theme change both end in
 * `UpdateToggles`, which waits for the end of the frame and then restyles both buttons from the id
 * it was given.
 */
#include "services/ToggleThemeSetting.h"

#include "platform/engine/Routine.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace {
constexpr std::string_view Selected = "popup_panel_toggle_selected";
constexpr std::string_view Normal = "popup_panel_toggle_normal";
}  // namespace

void ToggleThemeSetting::OnStart() {
    std::string active;
    if (auto* library = TavTools::TavTheme::ThemeLibrary::Instance(); library && library->activeTheme) {
        active = library->activeTheme->themeId;
    }
    StartRoutine(UpdateToggles(std::move(active)));
}

void ToggleThemeSetting::ChangeTheme(std::string_view themeId) {
    if (auto* library = TavTools::TavTheme::ThemeLibrary::Instance()) library->SetTheme(themeId);
    StartRoutine(UpdateToggles(std::string(themeId)));
}

// The id is taken by value because the routine outlives the call that starts it; a view could
// dangle during the wait. An id other than "light" or "dark" leaves both buttons normal.
Engine::Routine ToggleThemeSetting::UpdateToggles(std::string toggleId) {
    co_await Engine::Wait::EndOfFrame();
    if (auto* day = dayColorLink.Get()) day->SetActiveStyleKey(toggleId == "light" ? Selected : Normal);
    if (auto* night = nightColorLink.Get()) night->SetActiveStyleKey(toggleId == "dark" ? Selected : Normal);
}
