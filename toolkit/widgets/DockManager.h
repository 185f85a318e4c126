#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "toolkit/widgets/DockItemController.h"

namespace Tarvel::TavUI {

// The tab bar: its items are the direct children that carry a DockItemController, in child order, and
// exactly one of them is selected. When the scene starts it selects the starting item and, with
// `runDockClickEventOnStart`, taps it again at the end of that frame. Destroying the dock destroys its
// children.
class DockManager : public Engine::Component {
    ENGINE_COMPONENT(DockManager)
public:
    std::vector<Engine::Ref<DockItemController>> dockItems;
    std::int32_t startingDockItemIndex = 0;
    bool runDockClickEventOnStart = true;

    // A tap on the item at that position; out of range: nothing.
    void DockItemClickByIndex(std::int32_t index);
    // Selects the item at that position without its scene events; out of range: nothing.
    void DockItemClickWithoutEventByIndex(std::int32_t index);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnDockItemClicked(DockItemController& item);
    Engine::Routine StartClickRoutine();
    DockItemController* ItemAt(std::int32_t index) const;

    std::vector<Engine::ScopedSubscription> subscriptions_;
};

}  // namespace Tarvel::TavUI
