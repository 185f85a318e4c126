/*
 * Holds the process-wide notification service in one slot, filled on demand with a file-backed
 * local one.
 */
#include "platform/services/Notifications.h"

#include "platform/app/Application.h"
#include "platform/services/LocalNotifications.h"

namespace Services {

namespace {
std::shared_ptr<Notifications>& Slot() {
    static std::shared_ptr<Notifications> current;
    return current;
}
}  // namespace

Notifications& Notifications::Current() {
    auto& slot = Slot();
    if (!slot) {
        // Construction reads the schedule file, so calling SetCurrent before the first Current
        // avoids touching the data folder.
        slot = std::make_shared<LocalNotifications>(Engine::Application::PersistentDataPath() /
                                                    std::string(LocalNotifications::FileName));
    }
    return *slot;
}

void Notifications::SetCurrent(std::shared_ptr<Notifications> service) { Slot() = std::move(service); }

}  // namespace Services
