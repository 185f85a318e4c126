/*
 * Fills a share sheet from two remote configuration values and shows it; a link the sheet refuses
 * is logged and the text goes out alone.
 */
#include "services/SocialShareManager.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/services/ShareSheet.h"
#include "services/RemoteConfigManager.h"

void SocialShareManager::Share() {
    Services::ShareSheet sheet;
    // The static getter falls back to the built-in defaults, so this also works before the first
    // fetch.
    sheet.AddText(RemoteConfigManager::GetValue("share_text").StringValue());
    const std::string url = RemoteConfigManager::GetValue("share_app_url").StringValue();
    if (!sheet.AddUrl(url)) Engine::Log::Warning("Share link is not an https link and is left out: " + url);
    sheet.SetCompletionCallback([](Services::ShareResultCode result, const std::string&) {
        Engine::Log::Info("Share Sheet was closed. Result code: " + std::string(Services::ShareResultCodeName(result)));
    });
    sheet.Show();
}
