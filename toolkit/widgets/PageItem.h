#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

namespace Tarvel::TavUI {

// One page of a page manager; the manager runs its scene events as it comes and goes.
class PageItem : public Engine::Component {
    ENGINE_COMPONENT(PageItem)
public:
    Engine::SceneEvent onPageSelected;
    Engine::SceneEvent onPageDeselected;

    void OnSelect() { onPageSelected.Invoke(); }
    void OnDeselect() { onPageDeselected.Invoke(); }
};

}  // namespace Tarvel::TavUI
