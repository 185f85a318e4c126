#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/time/DateTime.h"

namespace Services {

enum class LastFetchStatus { Success, Failure, Pending };

constexpr std::string_view LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Failure";
}

// Why a live configuration update could not be delivered.
enum class RemoteConfigError { None, Unknown, StreamError, MessageInvalid, NotFetched, Unavailable };

constexpr std::string_view RemoteConfigErrorName(RemoteConfigError error) {
    switch (error) {
        case RemoteConfigError::None:
            return "None";
        case RemoteConfigError::Unknown:
            return "Unknown";
        case RemoteConfigError::StreamError:
            return "StreamError";
        case RemoteConfigError::MessageInvalid:
            return "MessageInvalid";
        case RemoteConfigError::NotFetched:
            return "NotFetched";
        case RemoteConfigError::Unavailable:
            return "Unavailable";
    }
    return "Unknown";
}

// Where a value that a reader got comes from.
enum class ValueSource { Static, Default, Remote };

// The last fetch: its status and when it ended (local time).
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    Engine::DateTime fetchTime;
};

// What a live update reports: the keys whose fetched values changed, or an error.
struct ConfigUpdateEventArgs {
    std::vector<std::string> updatedKeys;
    RemoteConfigError error = RemoteConfigError::None;
};

// A built-in default: a 32-bit whole number or a text.
using ConfigDefault = std::variant<std::int32_t, std::string>;
// Defaults in registration order.
using ConfigDefaults = std::vector<std::pair<std::string, ConfigDefault>>;

}  // namespace Services
