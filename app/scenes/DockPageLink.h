#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/PageManager.h"

namespace App {

// Keeps the dock and the lobby pages in step. A dock tap asks for its page; a tap that comes while a
// slide runs (which the pages refuse) is kept and served once the slide is over. When no request is
// waiting the dock follows the page each time the pages report one, so a page turned by other code
// also shows on the dock. Each slide reports its page twice; both reports lead to the same state.
class DockPageLink : public Engine::Component {
    ENGINE_COMPONENT(DockPageLink)
public:
    Engine::Ref<Tarvel::TavUI::DockManager> dock;
    Engine::Ref<Tarvel::TavUI::PageManager> pages;

    // The dock item at `index` was tapped: turn to its page now, or once the running slide is over.
    void Request(std::int32_t index);
    std::optional<std::int32_t> Pending() const { return pending_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnPageChanged(std::int32_t index);

    std::optional<std::int32_t> pending_;
    Engine::ScopedSubscription pageChanged_;
};

}  // namespace App
