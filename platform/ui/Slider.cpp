/*
 * Holds a value within a range and shows it through the anchors of the fill and handle objects.
 * The pointer position becomes a fraction of the slider's own rect and goes through
 * SetNormalizedValue into SetValue. SetValue clamps, refreshes the visuals and then raises the
 * event, so listeners find the anchors already updated.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ScreenGeometry.h"

namespace UI {

float Slider::Clamp(float v) const {
    // Ordering the bounds lets the range run backwards, since std::clamp needs the lower one
    // first.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

// A reversed range works too: value 2.5 between 10 and 0 gives 0.75. An empty range gives 0
// instead of dividing by zero.
float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::SetValue(float value) {
    value = Clamp(value);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    OnValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    SetValue(value_);
    // Needed even when the value survives: 0.5 stays 0.5 when 0..1 becomes 0..2, but its fraction
    // drops to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(Engine::Object* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(Engine::Object* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    const int axis = direction_ == Direction::LeftToRight ? 0 : 1;
    if (Engine::Object* f = fill_.Get()) {
        Engine::RectTransform& t = f->Transform();
        // Starting from the present anchors leaves the cross axis as it was laid out.
        Engine::Vec2 amin = t.AnchorMin(), amax = t.AnchorMax();
        (axis == 0 ? amin.x : amin.y) = 0.0f;
        (axis == 0 ? amax.x : amax.y) = n;
        if (amin != t.AnchorMin() || amax != t.AnchorMax()) t.SetAnchors(amin, amax);
    }
    if (Engine::Object* h = handle_.Get()) {
        Engine::RectTransform& t = h->Transform();
        Engine::Vec2 amin = t.AnchorMin(), amax = t.AnchorMax();
        (axis == 0 ? amin.x : amin.y) = n;
        (axis == 0 ? amax.x : amax.y) = n;
        if (amin != t.AnchorMin() || amax != t.AnchorMax()) t.SetAnchors(amin, amax);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    const auto m = ScreenGeometry::DeviceMatrix(GetObject());
    if (!m || !m->IsInvertible()) return;
    const Engine::Vec2 local = m->Inverse().Apply(ScreenGeometry::ScreenToDevice(e.position));
    const Engine::Rect r = Transform().LocalRect();
    // The rect's origin is subtracted because it depends on the pivot: with x = -100 and width
    // 200, a local x of 50 gives 0.75.
    const float n = direction_ == Direction::LeftToRight ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f)
                                                         : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
    SetNormalizedValue(std::clamp(n, 0.0f, 1.0f));
}

}  // namespace UI
