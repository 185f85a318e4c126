/*
 * Builds a set of local notifications from two fixed text lists, each at a random moment inside a
 * daytime window. Start-up asks for permission if that has not been done and subscribes to the
 * remote config event. That event brings in the day offsets and intervals, connects the on/off
 * switch and schedules if the switch is on; from then on the switch itself also cancels or
 * rebuilds. Answers from the notification service come back on the main thread and are only
 * logged, so no later step depends on them.
 */
#include "services/NotificationManager.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/services/Notifications.h"
#include "services/RemoteConfigManager.h"

namespace {

// Hours of the day between which a reminder may appear, 9:00 to 21:00.
constexpr int WindowStartHour = 9;
constexpr int WindowEndHour = 21;

std::string MomentText(const Engine::DateTime& d) { return d.Format("dd.MM.yyyy HH:mm:ss"); }

}  // namespace

// The list is built on the first call and shared afterwards. It is const, so `SetNotifications`
// shuffles its own copy.
const std::vector<std::string>& NotificationManager::DailyReminderTexts() {
    static const std::vector<std::string> texts{
        "🧩 Bugüne ait üç yeni bulmaca seni bekliyor! Sakın kaçırma!",
        "🕹️ Binlerce bulmaca seni bekliyor, hadi eğlenceye katıl!",
        "📰 Bulmaca için gazete almana gerek kalmadı! Gazete bulmacaları artık cebinde!",
        "🌟 Günlük bulmacaların hazır! Zihnini çalıştırma zamanı!",
        "🚀 Yeni bulmaca kitapları seni bekliyor, bulmacalarla molanın tadını çıkar!",
        "📰 Sevilen yazarımızdan yepyeni bulmacalar! Günün bulmacasını kaçırmayın!",
        "🕵️ Bugünün bulmacalarını çözerek yeni sözcükler öğrenin!",
        "🎯 Başarıya bir adım daha yaklaşıyorsun, bir bulmaca daha çözmeye ne dersin?",
        "⏳ Eğlence seni bekliyor! Bugünün üç yeni bulmacasını kaçırma!",
        "🔍 Bulmaca koleksiyonunda keşfedilecek çok şey var!",
        "🌍 Her gün yeni bir bilgi yolculuğu, bugünün bulmacalarını çözmeyi unutma!",
    };
    return texts;
}

const std::vector<std::string>& NotificationManager::LongReminderTexts() {
    static const std::vector<std::string> texts{
        "🧩 Seni özledik! Bulmacalar çözülmeyi bekliyor, geri dön ve kaldığın yerden devam et!",
        "🔔 Bulmaca dünyasına dönüş zamanı! Yeni günlük bulmacalar seni bekliyor. Kaçırma!",
        "🌟 Seni yeniden aramızda görmek istiyoruz! Yepyeni içeriklerle oyun daha da keyifli hale geldi.",
        "🕹️ Merhaba! Bulmacalara ara vermek zor olsa gerek, şimdi geri dönmenin tam zamanı!",
        "🔍 Aradan geçen süreyi telafi etme zamanı! Hemen bize katıl ve zihnini harekete geçir!",
        "🎯 Seni yeniden görmek harika olurdu! Yepyeni bulmacalarla eğlenceye kaldığın yerden devam et!",
        "🚀 Uzun zaman oldu! Binlerce bulmaca seni bekliyor! Günlük bulmacalar da tüm hızıyla devam ediyor!",
    };
    return texts;
}

void NotificationManager::OnStart() {
    LogNotificationSettings();
    // The flag is written right after the request, without waiting for the answer. A refusal
    // therefore counts as asked, and start-up stays quiet for as long as the variable remains
    // true.
    if (userIsAskedForNotificationPermission && !userIsAskedForNotificationPermission->Value()) {
        RequestPermission();
        userIsAskedForNotificationPermission->SetValue(true);
    }
    // Scheduling starts from this event and not from `OnStart`, so that the day settings are read
    // first.
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        remoteConfigSubscription_ = config->onRemoteConfigInitialized.Add([this] { ReadScheduleSettings(); });
    }
}

void NotificationManager::LogNotificationSettings() {
    Services::Notifications::Current().GetSettings().ContinueOnMain(
        [ref = Engine::Ref<NotificationManager>(this)](const Engine::AsyncOp<Services::NotificationSettings>& op) {
            if (NotificationManager* self = ref.Get()) self->OnSettingsReceived(op.Result());
        });
}

void NotificationManager::OnSettingsReceived(const Services::NotificationSettings& settings) {
    Engine::Log::Info(settings.text);
    Engine::Log::Info("Permission status : " + std::string(Services::PermissionStatusName(settings.permissionStatus)));
}

void NotificationManager::RequestPermission() {
    constexpr int options =
        Services::NotificationOptionAlert | Services::NotificationOptionBadge | Services::NotificationOptionSound;
    Services::Notifications::Current()
        .RequestPermission(options, true)
        .ContinueOnMain([ref = Engine::Ref<NotificationManager>(this)](
                            const Engine::AsyncOp<Services::NotificationPermissionResult>& op) {
            if (NotificationManager* self = ref.Get()) self->OnPermissionResult(op.Result());
        });
}

void NotificationManager::OnPermissionResult(const Services::NotificationPermissionResult& result) {
    Engine::Log::Info("Request for access finished.");
    Engine::Log::Info("Notification access status: " +
                      std::string(Services::PermissionStatusName(result.permissionStatus)));
}

// Runs on every activation of remote values. `GetValue` answers with the built-in default for a
// key the back-end does not know, so these four keys have a value either way.
void NotificationManager::ReadScheduleSettings() {
    auto read = [](std::string_view key, std::int32_t& field) {
        field = static_cast<std::int32_t>(RemoteConfigManager::GetValue(key).LongValue());
    };
    read("android_notifications_day_interval", dayInterval);
    read("android_notifications_day_offset", dayOffset);
    read("android_long_notifications_day_interval", longDayInterval);
    read("android_long_notifications_day_offset", longDayOffset);

    // The connection test keeps the one handler in place when later activations come through here
    // again.
    if (notificationsEnabled && !switchSubscription_.IsConnected()) {
        switchSubscription_ =
            notificationsEnabled->OnValueChanged.Add([this](bool enabled) { OnNotificationsEnabledChanged(enabled); });
    }
    // The values are read before this line because the schedule is computed from the fields just
    // filled.
    if (notificationsEnabled && notificationsEnabled->Value()) SetNotifications();
}

// Switching off drops the whole schedule. Switching on asks for permission again, whatever the
// start-up flag says, and rebuilds without waiting for the answer.
void NotificationManager::OnNotificationsEnabledChanged(bool enabled) {
    if (!enabled) {
        Services::Notifications::Current().CancelAllScheduled();
        return;
    }
    RequestPermission();
    SetNotifications();
}

// Cancels first, so a rebuild replaces the old reminders instead of adding to them. It does not
// look at `notificationsEnabled`; both callers in this class check the switch before calling.
void NotificationManager::SetNotifications() {
    Services::Notifications::Current().CancelAllScheduled();
    dailyTexts = DailyReminderTexts();
    longTexts = LongReminderTexts();

    const Engine::DateTime now = Engine::DateTime::Now();
    Engine::DateTime windowStart = now.Date().WithTimeOfDay(WindowStartHour, 0, 0);
    Engine::DateTime windowEnd = now.Date().WithTimeOfDay(WindowEndHour, 0, 0);
    // The base day is today until 21:00 has passed, then tomorrow. With an offset of 2, a rebuild
    // at 20:00 on the 1st puts the first reminder on the 3rd; at 22:00 the base is the 2nd and the
    // reminder falls on the 4th.
    if (now > windowEnd) {
        windowStart = windowStart.AddDays(1);
        windowEnd = windowEnd.AddDays(1);
    }
    const int windowSeconds = (WindowEndHour - WindowStartHour) * 3600;

    Engine::Random& random = Engine::Random::Shared();
    // Fisher-Yates shuffle: place i swaps with itself or a later place. It relies on `Range`
    // leaving out its upper bound, because r is used as an index. The long texts are not shuffled
    // and keep their written order.
    for (std::size_t i = 0; i < dailyTexts.size(); ++i) {
        const auto r = static_cast<std::size_t>(random.Range(static_cast<int>(i), static_cast<int>(dailyTexts.size())));
        std::swap(dailyTexts[i], dailyTexts[r]);
    }

    auto plan = [&](std::int64_t dayNumber, std::string identifier, const std::string& body, bool isLong) {
        // A remote value far out of range must not throw out of the frame; such a reminder is skipped.
        try {
            // Checked while the number is still 64 bits wide, because the cast below would change
            // a larger one. Throwing sends it to the same handler as an `std::out_of_range` from
            // the date steps.
            if (dayNumber > std::numeric_limits<int>::max() || dayNumber < std::numeric_limits<int>::min()) {
                throw std::out_of_range("day");
            }
            const Engine::DateTime day = windowStart.AddDays(static_cast<int>(dayNumber));
            // The window is 12 * 3600 = 43200 seconds long, so a draw of 5400 gives 10:30 on that
            // day.
            const Engine::DateTime moment = day.Add(Engine::TimeSpan::FromSeconds(random.Range(0, windowSeconds)));
            const double interval = Engine::DateTime::SecondsBetween(now, moment);
            // The identifier is copied into the record, not moved, because the handler below still
            // needs it for its message.
            ScheduleOne({identifier, moment}, body, interval, isLong);
        } catch (const std::out_of_range&) {
            Engine::Log::Warning("Notification day out of range: " + identifier);
        }
    };
    for (std::size_t i = 0; i < dailyTexts.size(); ++i) {
        // The sum is done in 64 bits so that large remote values cannot overflow before the range
        // check. With offset 2 and interval 2, the eleven texts fall on days 2, 4, ... 22.
        const std::int64_t dayNumber = std::int64_t{dayOffset} + static_cast<std::int64_t>(i) * dayInterval;
        // The number is the place in the shuffled order, not a fixed text, so the same identifier
        // can carry another text after the next rebuild.
        plan(dayNumber, "notification-" + std::to_string(i), dailyTexts[i], false);
    }
    for (std::size_t j = 0; j < longTexts.size(); ++j) {
        // With offset 30 and interval 8, the seven texts fall on days 30, 38, ... 78.
        const std::int64_t dayNumber = std::int64_t{longDayOffset} + static_cast<std::int64_t>(j) * longDayInterval;
        plan(dayNumber, "long_notification-" + std::to_string(j), longTexts[j], true);
    }
}

void NotificationManager::ScheduleOne(const ScheduledNotification& record, const std::string& body,
                                      double intervalSeconds, bool isLong) {
    Services::NotificationRequest request{record.identifier, body, intervalSeconds};
    // The callback owns a copy of the record because it runs after this call has returned. It does
    // not use the manager, so the result is logged even if the manager is gone by then.
    Services::Notifications::Current().Schedule(request).ContinueOnMain(
        [record, isLong](const Engine::AsyncOp<Services::NotificationScheduleResult>& op) {
            const auto result = op.Result();
            const std::string kind = isLong ? "long notification" : "notification";
            if (result.success) {
                Engine::Log::Info("Scheduled " + kind + ": " + record.identifier + " at " + MomentText(record.moment));
            } else {
                std::string failure =
                    isLong ? "Failed to schedule long notification: " : "Failed to schedule notification: ";
                Engine::Log::Info(failure + record.identifier + ", Error: " + result.error);
            }
        });
}
