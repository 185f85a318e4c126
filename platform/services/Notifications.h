#pragma once

#include <memory>

#include "platform/engine/AsyncOp.h"
#include "platform/services/NotificationTypes.h"

namespace Services {

// The device's local notification service. Answers reach the caller on the main thread.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual Engine::AsyncOp<NotificationSettings> GetSettings() = 0;
    virtual Engine::AsyncOp<NotificationPermissionResult> RequestPermission(int options, bool prePermissionDialog) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual Engine::AsyncOp<NotificationScheduleResult> Schedule(const NotificationRequest& request) = 0;

    // The process's service: a `LocalNotifications` on the data folder unless one was set.
    // The reference stays valid until the next `SetCurrent`.
    static Notifications& Current();
    // None puts a fresh local service back (on next use).
    static void SetCurrent(std::shared_ptr<Notifications> service);
};

}  // namespace Services
