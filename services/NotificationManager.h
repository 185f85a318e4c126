#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/AsyncOp.h"
#include "platform/engine/Event.h"
#include "platform/services/NotificationTypes.h"
#include "platform/time/DateTime.h"
#include "platform/variables/Variable.h"
#include "toolkit/tavtools/SingletonPersistent.h"

// Keeps the device's reminder schedule: eleven daily and seven come-back notifications, rebuilt from
// scratch on every activation of remote values and whenever the player switches notifications on.
// Talks to `Services::Notifications::Current()`.
class NotificationManager : public Tarvel::TavTools::SingletonPersistent<NotificationManager> {
    ENGINE_COMPONENT(NotificationManager)
public:
    // Set in the scene (shared variables outlive the manager); none reads as false and is never written.
    Variables::BoolVariable* userIsAskedForNotificationPermission = nullptr;
    Variables::BoolVariable* notificationsEnabled = nullptr;

    std::vector<std::string> dailyTexts;
    std::vector<std::string> longTexts;
    std::int32_t dayInterval = 2;
    std::int32_t dayOffset = 2;
    std::int32_t longDayInterval = 8;
    std::int32_t longDayOffset = 30;

    void RequestPermission();
    void SetNotifications();

    static const std::vector<std::string>& DailyReminderTexts();
    static const std::vector<std::string>& LongReminderTexts();

protected:
    void OnStart() override;

private:
    struct ScheduledNotification {
        std::string identifier;
        Engine::DateTime moment;
    };

    void LogNotificationSettings();
    void OnSettingsReceived(const Services::NotificationSettings& settings);
    void OnPermissionResult(const Services::NotificationPermissionResult& result);
    void ReadScheduleSettings();
    void OnNotificationsEnabledChanged(bool enabled);
    void ScheduleOne(const ScheduledNotification& record, const std::string& body, double intervalSeconds, bool isLong);

    Engine::ScopedSubscription remoteConfigSubscription_;
    Engine::ScopedSubscription switchSubscription_;
};
