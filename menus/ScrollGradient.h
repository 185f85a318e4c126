#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ListView.h"

namespace Crossword::UI {

// Edge gradients of a scrolling list, each shown while cells lie hidden beyond its edge.
class ScrollGradient : public Engine::Component {
    ENGINE_COMPONENT(ScrollGradient)
public:
    Engine::Ref<Engine::Object> firstGradient;
    Engine::Ref<Engine::Object> lastGradient;
    Engine::Ref<::UI::ListView> scroller;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnScrollerScrolled();
    void UpdateGradients();

    Engine::Ref<Engine::Object> leadingSpacer_;
    Engine::Ref<Engine::Object> trailingSpacer_;
    Engine::ScopedSubscription scrolled_;
};

}  // namespace Crossword::UI
