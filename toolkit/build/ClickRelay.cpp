/*
 * Shows a press by scaling the object and turns a click into the target's call followed by
 * `onClick`.
 */
#include "toolkit/build/ClickRelay.h"

#include "platform/engine/Object.h"

namespace Build {

void ClickRelay::OnPointerDown(const UI::PointerEventData&) { GetObject().Transform().SetLocalScale(pressedScale); }

void ClickRelay::OnPointerUp(const UI::PointerEventData&) { GetObject().Transform().SetLocalScale(1.0f); }

void ClickRelay::OnPointerClick(const UI::PointerEventData&) {
    // Without a live target or a `call` this step is skipped, but `onClick` still runs.
    if (Engine::Component* component = target.Get(); component && call) call(*component);
    onClick.Invoke();
}

// Undoes the press scale when the object is disabled before the release arrives.
void ClickRelay::OnDisable() { GetObject().Transform().SetLocalScale(1.0f); }

}  // namespace Build
