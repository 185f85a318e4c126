#pragma once

#include <string>
#include <string_view>

namespace Services {

// The analytics client: one event with one named text parameter. Main thread only.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view eventName, std::string_view parameterName,
                          std::string_view parameterValue) = 0;
};

}  // namespace Services
