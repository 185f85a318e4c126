/*
 * Turns a motion identifier into running tween sequences. Play walks the motions, picks an element
 * for each match and hands both to PlayMotion, which builds one sequence: an optional start
 * interval, the tweens of the motion's kind, an optional end interval. Fades go through a
 * CanvasGroup, which FadeGroup adds to an element that has none. The sequence is not kept here, so
 * playing an identifier again starts another one beside the first.
 */
#include "toolkit/screens/GUIAnimator.h"

#include "platform/math/Vec3.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace {

// Both closures hold a Ref instead of a raw reference, so a group destroyed while the tween runs
// reads as 0 and is no longer written.
Tween::TweenOf<float> AlphaTo(UI::CanvasGroup& group, float alpha, float duration) {
    Engine::Ref<UI::CanvasGroup> g(group);
    return Tween::To<float>([g] { return g ? g->Alpha() : 0.0f; },
                            [g](float v) {
                                if (g) g->SetAlpha(v);
                            },
                            alpha, duration, &group);
}

}  // namespace

void GUIAnimator::OnEnable() {
    if (autoPlay) Play(activeMotion);
}

void GUIAnimator::Play(std::string_view id) { Play(id, nullptr); }

void GUIAnimator::Play(std::string_view id, Engine::Ref<Engine::Object> target) {
    for (const GUIMotion& motion : motions) {
        if (motion.id != id) continue;
        Engine::Object* element = target.Get();
        if (!element) element = motion.element.Get();
        if (!element) element = &GetObject();
        PlayMotion(motion, *element);
    }
}

UI::CanvasGroup& GUIAnimator::FadeGroup(Engine::Object& element) {
    UI::CanvasGroup& group = element.GetOrAddComponent<UI::CanvasGroup>();
    // Overwritten by every fade; the tweens hold their own Ref, so a later fade on another element
    // does not disturb a running one.
    canvasGroup_ = &group;
    return group;
}

void GUIAnimator::PlayMotion(const GUIMotion& m, Engine::Object& element) {
    Tween::Sequence sequence;
    if (m.startDelay > 0.0f) sequence.PrependInterval(m.startDelay);
    switch (m.animationType) {
        case MotionType::ScaleJump:
            sequence.Append(Tween::ScaleTo(element, m.factor, m.duration));
            sequence.SetLoops(m.playCount, Tween::LoopType::Yoyo);
            break;
        case MotionType::ScaleBump: {
            // Read before the sequence runs, because the second half has to return to it: with
            // factor 1.2 and duration 0.4, the element takes 0.2 to reach 1.2 and 0.2 to come
            // back.
            const Engine::Vec3 original = element.Transform().LocalScale();
            sequence.Append(Tween::ScaleTo(element, m.factor, m.duration * 0.5f));
            sequence.Append(Tween::ScaleTo(element, original, m.duration * 0.5f));
            sequence.SetLoops(1, Tween::LoopType::Yoyo);
            sequence.SetEase(Tween::Ease::OutExpo);
            break;
        }
        case MotionType::Fade: {
            UI::CanvasGroup& group = FadeGroup(element);
            auto tween = AlphaTo(group, m.factor, m.duration);
            if (m.from) tween.From(m.factor);
            sequence.Append(tween);
            break;
        }
        case MotionType::FixedFadeIn: {
            UI::CanvasGroup& group = FadeGroup(element);
            // Set now, not by the sequence, so the element is already transparent during a start
            // delay.
            group.SetAlpha(0.0f);
            sequence.Append(AlphaTo(group, 1.0f, m.duration));
            break;
        }
        case MotionType::FixedFadeOut: {
            UI::CanvasGroup& group = FadeGroup(element);
            group.SetAlpha(1.0f);
            sequence.Append(AlphaTo(group, 0.0f, m.duration));
            break;
        }
        case MotionType::MoveX:
        case MotionType::MoveY: {
            auto tween = m.animationType == MotionType::MoveX ? Tween::LocalMoveX(element, m.factor, m.duration)
                                                              : Tween::LocalMoveY(element, m.factor, m.duration);
            // With factor 100, an element standing at 20 then moves from 100 to 20.
            if (m.from) tween.From(m.factor);
            sequence.Append(tween);
            break;
        }
        case MotionType::Scale: {
            const Engine::Vec3 target{m.factor, m.factor, m.factor};
            auto tween = Tween::ScaleTo(element, target, m.duration);
            if (m.from) tween.From(target);
            sequence.Append(tween);
            break;
        }
    }
    if (m.endDelay > 0.0f) sequence.AppendInterval(m.endDelay);
    sequence.Play();
}
