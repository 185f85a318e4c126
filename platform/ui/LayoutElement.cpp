/*
 * Stores the size overrides and marks the world dirty after each write, even of an equal value.
 * Values are kept as given: 0 is a real override, while a negative one hands the size back to the
 * content.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/engine/World.h"

namespace UI {

void LayoutElement::Changed() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}
void LayoutElement::SetMinWidth(float v) { minWidth_ = v; Changed(); }
void LayoutElement::SetMinHeight(float v) { minHeight_ = v; Changed(); }
void LayoutElement::SetPreferredWidth(float v) { preferredWidth_ = v; Changed(); }
void LayoutElement::SetPreferredHeight(float v) { preferredHeight_ = v; Changed(); }
void LayoutElement::SetFlexibleWidth(float v) { flexibleWidth_ = v; Changed(); }
void LayoutElement::SetFlexibleHeight(float v) { flexibleHeight_ = v; Changed(); }
void LayoutElement::SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; Changed(); }

}  // namespace UI
