/*
 * Decides from remote configuration whether to tell the player about a newer version. `OnStart`
 * only subscribes; each activation of remote values then runs `CheckForUpdate` anew, which reads
 * three keys, parses the installed and the remote version and compares them. Only an installed
 * version older than the remote one reaches the choice of banner and popup. The link read on the
 * way is kept for `OnClickUpdate`.
 */
#include "services/UpdateManager.h"

#include <charconv>

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/services/Links.h"
#include "services/RemoteConfigManager.h"

void UpdateManager::OnStart() {
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        remoteConfigSubscription_ = config->onRemoteConfigInitialized.Add([this] { OnRemoteConfigReady(); });
    }
}

void UpdateManager::OnRemoteConfigReady() { CheckForUpdate(); }

// The link is filled in by `CheckForUpdate`, so a check has to run before this can open it.
void UpdateManager::OnClickUpdate() { Services::Links::Current().OpenUrl(updateURLAndroid); }

// "1.2.10" gives {1, 2, 10}; "7", "1..2" and "1.2b" give none.
std::optional<std::vector<std::int32_t>> UpdateManager::ParseVersion(std::string_view text) {
    std::vector<std::int32_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // `from_chars` stops quietly at the first character it cannot use, so `end` must be
        // compared too: "2b" would otherwise pass as 2. A number too large for 32 bits is reported
        // in `ec`.
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

int UpdateManager::CompareVersions(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // {1, 2} against {1, 2, 0} is equal for two components, then the shorter one counts as
        // older.
        if (i >= a.size()) return -1;
        if (i >= b.size()) return 1;
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void UpdateManager::SetBanner(bool visible) {
    if (Engine::Object* banner = notifyBanner.Get()) banner->SetActive(visible);
}

void UpdateManager::CheckForUpdate() {
    const std::string& installedText = Engine::Application::Version();
    remoteVersion = RemoteConfigManager::GetValue("android_latest_version").StringValue();
    const std::int64_t behaviour = RemoteConfigManager::GetValue("android_latest_version_notify").LongValue();
    updateURLAndroid = RemoteConfigManager::GetValue("android_update_url").StringValue();
    currentUpdateBehaviour = static_cast<UpdateType>(static_cast<std::int32_t>(behaviour));

    const auto installed = ParseVersion(installedText);
    const auto remote = ParseVersion(remoteVersion);
    if (!installed || !remote) {
        // A bad remote value must not prompt the player to update.
        Engine::Log::Warning("Version is not readable: installed \"" + installedText + "\", remote \"" + remoteVersion +
                             "\"");
        currentUpdateBehaviour = UpdateType::None;
        return;
    }
    // Components compare as numbers: installed 1.10 against remote 1.9 gives 1, as 10 is above 9,
    // and the check ends here.
    if (CompareVersions(*installed, *remote) >= 0) {
        currentUpdateBehaviour = UpdateType::None;
        return;
    }
    // Tests the full 64-bit value: 4294967297 would narrow to 1, but here it takes the default
    // branch.
    switch (behaviour) {
        case 0:
            SetBanner(false);
            break;
        case 1:
            SetBanner(true);
            break;
        case 2:
        case 3:
            SetBanner(true);
            if (GUIStateManager* states = guiStateManager.Get()) states->SetState("popup_update");
            break;
        default:
            SetBanner(false);
            Engine::Log::Error(
                "Specified argument was out of the range of valid values. (Parameter 'currentUpdateBehaviour')");
            break;
    }
}
