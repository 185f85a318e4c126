/*
 * Brings up the back-end through a chain of asynchronous steps and answers config lookups at any
 * point along the way. The chain is dependency check, defaults, fetch, activation; each step is
 * started from the completion of the one before, and a fault is logged and ends it. Beside it, a
 * listener activates updates the back-end announces. Lookups use the built-in defaults until a
 * completed fetch has stored the client in `remoteConfig_`. `onRemoteConfigInitialized` goes out
 * after every activation that did not fault, so its handlers must cope with being called again.
 */
#include "services/RemoteConfigManager.h"

#include <utility>
#include <variant>

#include "platform/app/Application.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"

namespace {

std::string TimeText(const Engine::DateTime& time) { return time.Format("dd.MM.yyyy HH:mm:ss"); }

// The separator goes in before every key but the first: "a" and "b" give "a, b", and an empty list
// gives empty text.
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& k : keys) {
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}

// Continues on the main thread only while the manager lives.
template <typename T, typename F>
void ContinueWith(const Engine::AsyncOp<T>& task, RemoteConfigManager& manager, F&& step) {
    // The step receives the manager as an argument, so the lambdas passed in need not capture it
    // and cannot hold a dangling pointer.
    task.ContinueOnMain([self = Engine::Ref<RemoteConfigManager>(manager),
                         step = std::forward<F>(step)](const Engine::AsyncOp<T>& done) mutable {
        if (RemoteConfigManager* m = self.Get()) step(*m, done);
    });
}

}  // namespace

// One table for two uses: it is registered with the client, and `DefaultValue` reads it directly,
// so both give the same answer for a key without a remote value. It is built anew on each call
// because the store addresses contain the application's identifier. The four Android notification
// numbers equal the starting values of the fields in `NotificationManager`; change them together.
Services::ConfigDefaults RemoteConfigManager::Defaults() {
    const std::string& id = Engine::Application::Identifier();
    return {
        {"ios_localads_app_id", std::string("local-ios-app")},
        {"android_localads_app_id", std::string("local-android-app")},
        {"ios_localads_banner_id", std::string("local-ios-banner")},
        {"android_localads_banner_id", std::string("local-android-banner")},
        {"ios_localads_interstitial_id", std::string("local-ios-interstitial")},
        {"android_localads_interstitial_id", std::string("local-android-interstitial")},
        {"android_latest_version", std::string("1.0.0")},
        {"android_latest_version_notify", 0},
        {"android_update_url", "https://play.google.com/store/apps/details?id=" + id},
        {"ios_latest_version", std::string("1.0.0")},
        {"ios_latest_version_notify", 0},
        {"ios_update_url", "https://apps.apple.com/app/" + id},
        {"android_notifications_day_interval", 2},
        {"android_notifications_day_offset", 2},
        {"android_long_notifications_day_interval", 8},
        {"android_long_notifications_day_offset", 30},
        {"ios_notifications_day_interval", 2},
        {"ios_notifications_day_offset", 2},
        {"ios_long_notifications_day_interval", 8},
        {"ios_long_notifications_day_offset", 30},
        {"android_rate_reset_index", 0},
        {"android_rate_interval_with_popup", 6},
        {"android_rate_second_try_with_popup_on_no", 16},
        {"android_rate_interval_without_popup", 16},
        {"ios_rate_reset_index", 0},
        {"ios_rate_interval_with_popup", 6},
        {"ios_rate_second_try_with_popup_on_no", 16},
        {"ios_rate_interval_without_popup", 16},
        {"share_app_url", std::string("https://bulmaca.example/indir")},
        {"share_text", std::string("Her gün 3 adet Dorlan Bulmaca! Hem de gazete bulmacası kalitesinde. Hemen indir:")},
    };
}

Services::ConfigValue RemoteConfigManager::DefaultValue(std::string_view key) {
    for (const auto& [k, v] : Defaults()) {
        if (k != key) continue;
        // Values are handed out as text, so a number is written out first: 16 becomes "16".
        std::string text = std::holds_alternative<std::string>(v) ? std::get<std::string>(v)
                                                                  : std::to_string(std::get<std::int32_t>(v));
        return Services::ConfigValue(k, std::move(text), Services::ValueSource::Default);
    }
    // An unknown key gives empty text marked `Static`, which lets the caller tell it from a real
    // default.
    return Services::ConfigValue(std::string(key), {}, Services::ValueSource::Static);
}

// Works before start-up has finished and even without an instance, since each missing piece leads
// to the built-in default. The source of the returned value tells where it came from.
Services::ConfigValue RemoteConfigManager::GetValue(std::string_view key) {
    if (RemoteConfigManager* m = Instance(); m && m->remoteConfig_) {
        Services::ConfigValue v = m->remoteConfig_->GetValue(key);
        // A client that never registered this key still answers with the built-in default.
        if (v.Source() != Services::ValueSource::Static) return v;
    }
    return DefaultValue(key);
}

void RemoteConfigManager::OnStart() {
    // A discarded duplicate must not start the back-end a second time.
    if (Instance() != this) return;
    Engine::Log::Info("Initializing back-end services...");
    InitializeServices();
}

void RemoteConfigManager::InitializeServices() {
    ContinueWith(Services::Backend::Current().CheckAndFixDependenciesAsync(), *this,
                 [](RemoteConfigManager& m, const Engine::AsyncOp<Services::DependencyStatus>& task) {
                     m.OnDependenciesChecked(task);
                 });
}

void RemoteConfigManager::OnDependenciesChecked(const Engine::AsyncOp<Services::DependencyStatus>& task) {
    // A faulted check carries no status; it must not read as "available".
    if (task.IsFaulted()) {
        Engine::Log::Error("Could not resolve all back-end dependencies: " + task.ExceptionText());
        return;
    }
    const Services::DependencyStatus status = task.Result();
    if (status != Services::DependencyStatus::Available) {
        Engine::Log::Error("Could not resolve all back-end dependencies: " +
                           std::string(Services::DependencyStatusName(status)));
        return;
    }
    // Reached only when the dependencies are available; the other outcomes return above, and the
    // defaults, the fetch and the listener are then not started.
    app_ = Services::Backend::Current().DefaultApp();
    Engine::Log::Info("Back-end services initialized. Initializing remote config...");
    SetRemoteConfigDefaults();
    // Does not wait for the defaults to be set, so an update can be announced before the first
    // fetch has completed; `OnConfigUpdated` checks for that.
    ListenForConfigUpdates();
}

void RemoteConfigManager::SetRemoteConfigDefaults() {
    const std::shared_ptr<Services::RemoteConfig> client = Services::Backend::Current().DefaultRemoteConfig();
    // Silent because `ListenForConfigUpdates`, called right after this method, logs the missing
    // client.
    if (!client) return;
    ContinueWith(client->SetDefaultsAsync(Defaults()), *this,
                 [](RemoteConfigManager& m, const Engine::AsyncOp<bool>& task) { m.OnDefaultsSet(task); });
}

void RemoteConfigManager::ListenForConfigUpdates() {
    const std::shared_ptr<Services::RemoteConfig> client = Services::Backend::Current().DefaultRemoteConfig();
    if (!client) {
        Engine::Log::Error("Remote config default instance is null; live updates are off.");
        return;
    }
    // The subscription is kept in a member, and the handler goes through a reference that yields
    // null once the manager is gone.
    configUpdateSubscription_ = client->OnConfigUpdateListener.Add(
        [self = Engine::Ref<RemoteConfigManager>(*this)](const Services::ConfigUpdateEventArgs& args) {
            if (RemoteConfigManager* m = self.Get()) m->OnConfigUpdated(args);
        });
}

void RemoteConfigManager::OnDefaultsSet(const Engine::AsyncOp<bool>& task) {
    if (task.IsFaulted()) {
        Engine::Log::Error("Error setting defaults: " + task.ExceptionText());
        return;
    }
    // Fetching starts only after the defaults are in place. Nothing here waits for the returned
    // operation, hence the explicit discard.
    static_cast<void>(FetchDataAsync());
}

// Returns an operation that completes once the fetch has been handled. Its `true` means finished,
// not successful: a failed fetch also ends with `true`, and so does a missing client, at once.
// Activation may still be running at that point.
Engine::AsyncOp<bool> RemoteConfigManager::FetchDataAsync() {
    Engine::Log::Info("Fetching data...");
    const std::shared_ptr<Services::RemoteConfig> client = Services::Backend::Current().DefaultRemoteConfig();
    if (!client) return Engine::AsyncOp<bool>::FromResult(true);
    Engine::AsyncOp<bool> done;
    // The callback completes its own copy of `done`, which relies on copies of an `AsyncOp`
    // sharing one state with the operation returned below.
    ContinueWith(client->FetchAsync(Engine::TimeSpan{}), *this,
                 [done](RemoteConfigManager& m, const Engine::AsyncOp<bool>& task) mutable {
                     m.OnFetchCompleted(task);
                     done.SetResult(true);
                 });
    return done;
}

void RemoteConfigManager::OnFetchCompleted(const Engine::AsyncOp<bool>& task) {
    if (task.IsFaulted()) {
        Engine::Log::Error("Retrieval failed.");
        return;
    }
    std::shared_ptr<Services::RemoteConfig> client = Services::Backend::Current().DefaultRemoteConfig();
    if (!client) {
        Engine::Log::Error("RemoteConfig instance is null.");
        return;
    }
    // Stored before the fetch status is checked, so `GetValue` asks the client from here on even
    // if the status ends the chain below.
    remoteConfig_ = std::move(client);
    // Taken before activation and passed along by value, so the final message reports the time of
    // this fetch.
    const Services::ConfigInfo info = remoteConfig_->Info();
    if (info.lastFetchStatus != Services::LastFetchStatus::Success) {
        Engine::Log::Error("FetchComplete was unsuccessful: " +
                           std::string(Services::LastFetchStatusName(info.lastFetchStatus)));
        return;
    }
    ContinueWith(remoteConfig_->ActivateAsync(), *this,
                 [info](RemoteConfigManager& m, const Engine::AsyncOp<bool>& activation) {
                     m.OnFetchActivated(activation, info);
                 });
}

// Only a fault holds the event back; the activation's `bool` result is not examined, so listeners
// are told even when it is false.
void RemoteConfigManager::OnFetchActivated(const Engine::AsyncOp<bool>& task, const Services::ConfigInfo& fetchInfo) {
    if (task.IsFaulted()) {
        Engine::Log::Error("Activation failed.");
        return;
    }
    onRemoteConfigInitialized.Raise();
    Engine::Log::Info("Remote data loaded and ready. Last fetch time: " + TimeText(fetchInfo.fetchTime));
}

void RemoteConfigManager::OnConfigUpdated(const Services::ConfigUpdateEventArgs& args) {
    if (args.error != Services::RemoteConfigError::None) {
        Engine::Log::Error("Error occurred while listening: " +
                           std::string(Services::RemoteConfigErrorName(args.error)));
        return;
    }
    Engine::Log::Info("Updated keys: " + JoinKeys(args.updatedKeys));
    // No client is stored until a fetch has completed without a fault; before that, an announced
    // update is only logged.
    if (!remoteConfig_) return;
    ContinueWith(remoteConfig_->ActivateAsync(), *this,
                 [](RemoteConfigManager& m, const Engine::AsyncOp<bool>& task) { m.OnUpdateActivated(task); });
}

void RemoteConfigManager::OnUpdateActivated(const Engine::AsyncOp<bool>& task) {
    if (task.IsFaulted()) {
        Engine::Log::Error("Activation in listener failed.");
        return;
    }
    // The same event as after the first activation, so listeners such as the reminder schedule
    // read the new values without a restart.
    onRemoteConfigInitialized.Raise();
    Engine::Log::Info("Remote data updated (last fetch time: " +
                      TimeText(remoteConfig_ ? remoteConfig_->Info().fetchTime : Engine::DateTime{}) + ").");
}

// Sends the event to analytics and returns a line describing it, without logging that line itself:
// "level", "id", "5" gives "Event logged: level id 5".
std::string RemoteConfigManager::LogEvent(std::string_view eventName, std::string_view parameterName,
                                          std::string_view parameterValue) {
    Services::Backend::Current().GetAnalytics().LogEvent(eventName, parameterName, parameterValue);
    return "Event logged: " + std::string(eventName) + " " + std::string(parameterName) + " " +
           std::string(parameterValue);
}
