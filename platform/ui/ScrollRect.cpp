/*
 * Scrolls by changing the content's anchored position, measuring everything in the viewport's
 * local space. Drag, wheel, inertia and SetNormalizedPosition all go through MoveContent, which
 * moves, clamps and raises the event. A drag also builds up velocity_, which OnLateUpdate spends
 * once the drag has ended. ContentBounds and ViewBounds feed both the clamp and the normalised
 * position.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/ui/ScreenGeometry.h"

namespace UI {

Engine::Object& ScrollRect::Viewport() const {
    if (Engine::Object* v = viewport_.Get()) return *v;
    return GetObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Engine::Rect r = Viewport().Transform().LocalRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// The content's rect in the viewport's space (the content is a child of the viewport), grown to the
// viewport's size around its pivot when smaller, as a clamp needs.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    Engine::Object* c = content_.Get();
    // Without content the bounds equal the view, which leaves nothing to scroll or clamp.
    if (!c) return ViewBounds();
    const Engine::Rect r = c->Transform().LocalRect();
    const Engine::Vec3 p = c->Transform().LocalPosition();
    Bounds b{{p.x + r.x, p.y + r.y}, {p.x + r.x + r.width, p.y + r.y + r.height}};
    const Bounds v = ViewBounds();
    const Engine::Vec2 pivot = c->Transform().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float& mn = axis == 0 ? b.min.x : b.min.y;
        float& mx = axis == 0 ? b.max.x : b.max.y;
        const float viewSize = axis == 0 ? v.max.x - v.min.x : v.max.y - v.min.y;
        // For a view of 0..100 and content of 40..100 with pivot 1, excess is 40: the minimum
        // drops to 0 and the maximum stays, so the content rests against the top or right edge.
        const float excess = viewSize - (mx - mn);
        if (excess > 0) {
            const float pv = axis == 0 ? pivot.x : pivot.y;
            mn -= excess * pv;
            mx += excess * (1 - pv);
        }
    }
    return b;
}

// The shift that closes a gap between the content and a viewport edge, per enabled axis. With a
// view of 0..100 and content of 10..210, minOffset is -10, which brings the content back to
// 0..200. The 0.001 tolerance keeps rounding errors from causing corrections.
Engine::Vec2 ScrollRect::ClampOffset() const {
    const Bounds c = ContentBounds();
    const Bounds v = ViewBounds();
    Engine::Vec2 off{};
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        const float minOffset = axis == 0 ? v.min.x - c.min.x : v.min.y - c.min.y;
        const float maxOffset = axis == 0 ? v.max.x - c.max.x : v.max.y - c.max.y;
        float o = 0;
        if (minOffset < -0.001f) {
            o = minOffset;
        } else if (maxOffset > 0.001f) {
            o = maxOffset;
        }
        (axis == 0 ? off.x : off.y) = o;
    }
    return off;
}

bool ScrollRect::MoveContent(Engine::Vec2 delta) {
    Engine::Object* c = content_.Get();
    if (!c) return false;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    Engine::RectTransform& t = c->Transform();
    const Engine::Vec2 before = t.AnchoredPosition();
    t.SetAnchoredPosition(before + delta);
    // The clamp reads the content's position, so it must come after the tentative move.
    const Engine::Vec2 fix = ClampOffset();
    if (fix != Engine::Vec2{}) t.SetAnchoredPosition(t.AnchoredPosition() + fix);
    // A move that the clamp undid entirely counts as none: no event is raised, and OnLateUpdate
    // takes the false result as a reason to stop.
    if (t.AnchoredPosition() == before) return false;
    OnValueChanged.Raise(NormalizedPosition());
    return true;
}

Engine::Vec2 ScrollRect::NormalizedPosition() const {
    const Bounds c = ContentBounds();
    const Bounds v = ViewBounds();
    Engine::Vec2 n{};
    // The scrollable distance is content size minus view size. For content of -50..250 in a view
    // of 0..100 it is 200, and x is 50 / 200 = 0.25. With nothing to scroll the result is 0, which
    // also avoids dividing by zero.
    const float w = (c.max.x - c.min.x) - (v.max.x - v.min.x);
    const float h = (c.max.y - c.min.y) - (v.max.y - v.min.y);
    n.x = w > 0 ? (v.min.x - c.min.x) / w : 0.0f;
    n.y = h > 0 ? (v.min.y - c.min.y) / h : 0.0f;
    return {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Engine::Vec2 p) {
    Engine::Object* c = content_.Get();
    if (!c) return;
    const Bounds cb = ContentBounds();
    const Bounds v = ViewBounds();
    const float w = (cb.max.x - cb.min.x) - (v.max.x - v.min.x);
    const float h = (cb.max.y - cb.min.y) - (v.max.y - v.min.y);
    Engine::Vec2 delta{};
    // Inverts NormalizedPosition: the content's minimum edge belongs at v.min - p * w, and the
    // delta is the way there from its present place.
    if (horizontal_ && w > 0) delta.x = (v.min.x - std::clamp(p.x, 0.0f, 1.0f) * w) - cb.min.x;
    if (vertical_ && h > 0) delta.y = (v.min.y - std::clamp(p.y, 0.0f, 1.0f) * h) - cb.min.y;
    // Leftover inertia would carry the content away from the requested position.
    velocity_ = {};
    MoveContent(delta);
}

// Measured in the viewport, which stays put while the content moves, so differences between two
// pointers are plain content deltas. Yields zero when the matrix is missing or cannot be inverted.
Engine::Vec2 ScrollRect::PointerLocal(const PointerEventData& e) const {
    const auto m = ScreenGeometry::DeviceMatrix(Viewport());
    if (!m || !m->IsInvertible()) return {};
    return m->Inverse().Apply(ScreenGeometry::ScreenToDevice(e.position));
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    dragging_ = true;
    velocity_ = {};
    // From the press, so the content stays under the finger once the drag starts.
    PointerEventData press = e;
    press.position = e.pressPosition;
    lastPointer_ = PointerLocal(press);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    const Engine::Vec2 p = PointerLocal(e);
    const Engine::Vec2 delta = p - lastPointer_;
    lastPointer_ = p;
    MoveContent(delta);
    const float dt = GetWorld() ? GetWorld()->DeltaTime() : 0.0f;
    // Averages the old velocity with this frame's to smooth out jitter: from rest, 10 units in
    // 0.02 s is 500 per second and gives 250. A zero frame time is skipped because of the
    // division.
    if (dt > 0) velocity_ = Engine::Vec2::Lerp(velocity_, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia_) velocity_ = {};
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    velocity_ = {};
    // A positive vertical wheel step moves the content down, towards the top end of the range: a
    // delta of 1 at sensitivity 60 gives -60.
    Engine::Vec2 d{e.scrollDelta.x * sensitivity_, -e.scrollDelta.y * sensitivity_};
    // A horizontal-only view also scrolls with an ordinary vertical wheel.
    if (!vertical_ && horizontal_ && d.x == 0) d.x = d.y;
    MoveContent(d);
}

void ScrollRect::OnLateUpdate() {
    if (dragging_ || velocity_ == Engine::Vec2{}) return;
    const float dt = GetWorld()->DeltaTime();
    if (dt <= 0) return;
    const bool moved = MoveContent(velocity_ * dt);
    // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of 1000
    // falls to 135 after one second. Below 1 unit per second, or once blocked, the glide ends.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    if (!moved || velocity_.Length() < 1.0f) velocity_ = {};
}

}  // namespace UI
