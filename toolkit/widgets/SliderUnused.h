#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

// A page-dot indicator that was never finished: it holds its settings and changes nothing.
class SliderUnused : public Engine::Component {
    ENGINE_COMPONENT(SliderUnused)
public:
    Engine::Ref<UI::ScrollRect> scrollRect;
    Engine::Ref<UI::Image> dotsImage;
    Engine::Ref<UI::Image> dotPrefab;
    int pageCount = 3;
    int folderCount = 9;

    // Leaves every dot as it is.
    void SetDotColor(int /*index*/) {}
};
