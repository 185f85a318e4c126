#pragma once

#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Tarvel::TavUI {

// The animation the two on/off switches share: the off and on images fade through their canvas groups
// and the handle slides to x = +50 (on) or -50 (off), all three inserted at time 0 of one sequence.
// `anchored` moves the handle's anchored position, otherwise its local position. Images that are gone,
// or that carry no canvas group, are left out.
class SwitchLook {
public:
    static constexpr float HandleX = 50.0f;

    static Tween::Sequence Build(const Engine::Ref<UI::Image>& offImage, const Engine::Ref<UI::Image>& onImage,
                                 const Engine::Ref<UI::Image>& handleImage, bool on, float duration, bool anchored);
};

}  // namespace Tarvel::TavUI
