#pragma once

namespace Tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Maps t in [0, 1] to the eased fraction (0 -> 0, 1 -> 1; back and elastic overshoot in between).
float Evaluate(Ease ease, float t);

}  // namespace Tween
