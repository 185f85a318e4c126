#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "toolkit/screens/GUIStateManager.h"

// Compares the installed version with the one published in remote configuration at every activation
// of remote values and shows the update banner, or the banner and the "popup_update" state.
class UpdateManager : public Engine::Component {
    ENGINE_COMPONENT(UpdateManager)
public:
    enum class UpdateType : std::int32_t { None = 0, OnlyNotify = 1, OptionalPopup = 2, MandatoryPopup = 3 };

    Engine::Ref<GUIStateManager> guiStateManager;
    Engine::Ref<Engine::Object> notifyBanner;
    UpdateType currentUpdateBehaviour = UpdateType::None;
    std::string remoteVersion;
    std::string updateURLAndroid;
    std::string updateText;
    std::string updateURLiOS;

    void OnClickUpdate();
    void CheckForUpdate();

    // Two to four whole numbers joined by points; none for any other text.
    static std::optional<std::vector<std::int32_t>> ParseVersion(std::string_view text);
    // Negative, zero or positive as `a` is older than, the same as or newer than `b`; a missing
    // component counts lower than a present one.
    static int CompareVersions(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b);

protected:
    void OnStart() override;

private:
    void OnRemoteConfigReady();
    void SetBanner(bool visible);

    Engine::ScopedSubscription remoteConfigSubscription_;
};
