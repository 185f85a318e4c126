/*
 * Fills a label once with a two-line text made from the installed version and the current year,
 * which closes the notice's year range.
 */
#include "services/VersionTextManager.h"

#include "platform/app/Application.h"
#include "platform/time/DateTime.h"

std::string VersionTextManager::VersionLine(std::string_view version, int year) {
    return "v " + std::string(version) + " - Tüm hakları saklıdır.\n© 2023-" + std::to_string(year) + " Dorlan Games";
}

void VersionTextManager::OnStart() {
    if (UI::Label* label = versionText.Get()) {
        label->SetText(VersionLine(Engine::Application::Version(), Engine::DateTime::Now().Year()));
    }
}
