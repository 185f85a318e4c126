/*
 * Plain data types passed between callers and the notification service. Results start out
 * pessimistic: permission undetermined, scheduling unsuccessful.
 */
#pragma once

#include <string>
#include <string_view>

namespace Services {

enum class NotificationPermissionStatus { NotDetermined, Denied, Authorized, Provisional };

// The names the notification service gives its statuses.
constexpr std::string_view PermissionStatusName(NotificationPermissionStatus s) {
    switch (s) {
        case NotificationPermissionStatus::NotDetermined:
            return "NotDetermined";
        case NotificationPermissionStatus::Denied:
            return "Denied";
        case NotificationPermissionStatus::Authorized:
            return "Authorized";
        case NotificationPermissionStatus::Provisional:
            return "Provisional";
    }
    // Reached just for a value outside the enumerators, such as one cast from an integer.
    return "NotDetermined";
}

// Permission option bits.
constexpr int NotificationOptionBadge = 1;
// Each option is a separate bit, so they combine with |: badge, sound and alert together give 7.
constexpr int NotificationOptionSound = 2;
constexpr int NotificationOptionAlert = 4;

struct NotificationSettings {
    std::string text;
    NotificationPermissionStatus permissionStatus = NotificationPermissionStatus::NotDetermined;
};

struct NotificationPermissionResult {
    NotificationPermissionStatus permissionStatus = NotificationPermissionStatus::NotDetermined;
    std::string error;
};

// A body text with a one-shot trigger `intervalSeconds` after scheduling.
struct NotificationRequest {
    // Acts as the key in LocalNotifications: a later request with the same identifier replaces the
    // earlier one.
    std::string identifier;
    std::string body;
    // The default of zero is refused by LocalNotifications::Schedule, so callers have to set it.
    double intervalSeconds = 0.0;
};

struct NotificationScheduleResult {
    bool success = false;
    std::string error;
};

}  // namespace Services
