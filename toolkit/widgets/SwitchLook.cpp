/*
 * Builds one sequence that brings a switch to its on or off look and returns it for the caller to
 * play. A duration of 0 serves for a jump to the state.
 */
#include "toolkit/widgets/SwitchLook.h"

#include "platform/tween/Shortcuts.h"
#include "platform/ui/CanvasGroup.h"

namespace Tarvel::TavUI {
namespace {

void InsertFade(Tween::Sequence& seq, const Engine::Ref<UI::Image>& image, float alpha, float duration) {
    if (!image) return;
    Engine::Ref<UI::CanvasGroup> group = image->GetObject().GetComponent<UI::CanvasGroup>();
    if (!group) return;
    // Both callbacks test the group again because it may be gone by the time they run; the setter
    // then does nothing.
    seq.Insert(0.0f, Tween::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                      [group](float a) {
                                          if (group) group->SetAlpha(a);
                                      },
                                      alpha, duration, group.Get()));
}

}  // namespace

Tween::Sequence SwitchLook::Build(const Engine::Ref<UI::Image>& offImage, const Engine::Ref<UI::Image>& onImage,
                                  const Engine::Ref<UI::Image>& handleImage, bool on, float duration, bool anchored) {
    Tween::Sequence seq;
    // For on, the off image goes to alpha 0, the on image to 1 and the handle to x = 50; for off,
    // to 1, 0 and -50.
    InsertFade(seq, offImage, on ? 0.0f : 1.0f, duration);
    InsertFade(seq, onImage, on ? 1.0f : 0.0f, duration);
    if (handleImage) {
        Engine::Object& handle = handleImage->GetObject();
        const float x = on ? HandleX : -HandleX;
        seq.Insert(0.0f, anchored ? Tween::AnchorPosX(handle, x, duration) : Tween::LocalMoveX(handle, x, duration));
    }
    return seq;
}

}  // namespace Tarvel::TavUI
