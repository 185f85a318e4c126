#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

// Plays short named tween motions on interface elements, driven by scene events and `autoPlay`. Every
// motion with the played identifier gets its own sequence, all started together; running motions are
// never stopped or replaced.
class GUIAnimator : public Engine::Component {
    ENGINE_COMPONENT(GUIAnimator)
public:
    enum class MotionType : std::int32_t {
        ScaleJump = 0,
        ScaleBump = 1,
        Fade = 2,
        FixedFadeIn = 3,
        FixedFadeOut = 4,
        MoveX = 5,
        MoveY = 6,
        Scale = 7,
    };

    struct GUIMotion {
        std::string id;
        // Optional; a live target given to Play comes first, the animator's own object last.
        Engine::Ref<Engine::Object> element;
        MotionType animationType = MotionType::ScaleJump;
        // Loops of a ScaleJump (yoyo), passed on unchanged: -1 loops endlessly.
        std::int32_t playCount = 0;
        // Fade, MoveX, MoveY and Scale run from `factor` to the current value.
        bool from = false;
        // A uniform scale, an alpha, or a local x or y position, by kind.
        float factor = 0.0f;
        float duration = 0.0f;
        float startDelay = 0.0f;
        // Waiting after the motion, inside its sequence (loops repeat it).
        float endDelay = 0.0f;
    };

    std::string activeMotion;
    // Enabling plays `activeMotion`.
    bool autoPlay = false;
    std::vector<GUIMotion> motions;

    void Play(std::string_view id);
    void Play(std::string_view id, Engine::Ref<Engine::Object> target);

protected:
    void OnEnable() override;

private:
    void PlayMotion(const GUIMotion& motion, Engine::Object& element);
    UI::CanvasGroup& FadeGroup(Engine::Object& element);

    // The group of the last fade; scratch only.
    Engine::Ref<UI::CanvasGroup> canvasGroup_;
};
