#include "toolkit/widgets/DockManager.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace Tarvel::TavUI {

void DockManager::OnStart() {
    dockItems.clear();
    subscriptions_.clear();
    for (const auto& child : GetObject().Children()) {
        DockItemController* item = child->GetComponent<DockItemController>();
        if (!item) continue;
        dockItems.emplace_back(item);
        subscriptions_.emplace_back(
            item->OnDockItemClicked.Add([this](DockItemController& i) { OnDockItemClicked(i); }));
    }
    if (dockItems.empty()) return;
    // A negative index would read before the list; it falls back like one that is too large.
    if (startingDockItemIndex < 0 || startingDockItemIndex >= static_cast<std::int32_t>(dockItems.size()))
        startingDockItemIndex = 0;
    if (DockItemController* start = ItemAt(startingDockItemIndex)) OnDockItemClicked(*start);
    if (runDockClickEventOnStart) StartRoutine(StartClickRoutine());
}

Engine::Routine DockManager::StartClickRoutine() {
    co_await Engine::Wait::EndOfFrame();
    if (DockItemController* start = ItemAt(startingDockItemIndex)) start->OnClick();
}

DockItemController* DockManager::ItemAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(dockItems.size())) return nullptr;
    return dockItems[static_cast<std::size_t>(index)].Get();
}

void DockManager::OnDockItemClicked(DockItemController& item) {
    for (const auto& other : dockItems)
        if (other && other.Get() != &item) other->OnDeselected();
    item.OnSelected();
}

void DockManager::DockItemClickByIndex(std::int32_t index) {
    if (DockItemController* item = ItemAt(index)) item->OnClick();
}

void DockManager::DockItemClickWithoutEventByIndex(std::int32_t index) {
    if (DockItemController* item = ItemAt(index)) item->OnClickWithoutEvent();
}

void DockManager::OnDestroy() {
    subscriptions_.clear();
    Engine::World* world = GetWorld();
    for (const auto& child : GetObject().Children())
        if (world) world->Destroy(*child);
    dockItems.clear();
}

}  // namespace Tarvel::TavUI
