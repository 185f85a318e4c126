/*
 * Derives rects, positions and world mappings from a few stored values: anchors, pivot, anchored
 * position, size delta, scale, rotation and z. Sizes and positions depend on the parent, so the
 * queries recurse or walk up to the root. Setters write the stored values and report to the world,
 * whose transform epoch tells when a cached local rect is out of date. Setters for derived values,
 * such as size or world position, work backwards to the stored ones.
 */
#include "platform/engine/RectTransform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

// Counter-clockwise for positive angles: (1, 0) turned by 90 degrees becomes (0, 1), up to
// rounding.
Vec2 Rotate(Vec2 p, float degrees) {
    if (degrees == 0.0f) return p;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

void RectTransform::CopyFrom(const RectTransform& o) {
    anchorMin_ = o.anchorMin_;
    anchorMax_ = o.anchorMax_;
    pivot_ = o.pivot_;
    anchoredPosition_ = o.anchoredPosition_;
    sizeDelta_ = o.sizeDelta_;
    localScale_ = o.localScale_;
    rotationZ_ = o.rotationZ_;
    z_ = o.z_;
    // The owner and the cached rect are not copied; reporting a move makes the cache stale, so the
    // rect is worked out again under this owner's parent.
    Changed();
}

void RectTransform::Changed(bool moved) {
    World* w = owner_->GetWorld();
    if (!w) return;
    // Writing an equal value still marks the world dirty but leaves the cached rects valid.
    if (moved) w->TransformChanged();
    w->MarkDirty();
}

void RectTransform::SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Compared before the fields are overwritten, or the answer would always be "not moved".
    const bool moved = !(anchorMin_ == min && anchorMax_ == max);
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(moved);
}
void RectTransform::SetPivot(Vec2 v) { Set(pivot_, v); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
void RectTransform::SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }
void RectTransform::SetLocalScale(Vec3 v) { Set(localScale_, v); }
void RectTransform::SetLocalRotationZ(float degrees) { Set(rotationZ_, degrees); }

void RectTransform::SetStretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    // With anchors at 0 and 1, a zero size delta makes the rect exactly the parent's size. Pivot,
    // scale and rotation stay as they were.
    sizeDelta_ = {};
    Changed();
}

void RectTransform::SetFixed(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
    Changed();
}

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower corner and keeps the upper one in place. With pivot 0.5, size 100 and position 0
// the offsets are -50 and 50; setting the minimum to -30 gives d = 20, size 80 and position 10, so
// the maximum is still 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 d = v - OffsetMin();
    sizeDelta_ = sizeDelta_ - d;
    anchoredPosition_ = anchoredPosition_ + Vec2{d.x * (1.0f - pivot_.x), d.y * (1.0f - pivot_.y)};
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 d = v - OffsetMax();
    sizeDelta_ = sizeDelta_ + d;
    // The position moves by the pivot's share of the growth, which keeps the lower corner where it
    // was.
    anchoredPosition_ = anchoredPosition_ + Vec2{d.x * pivot_.x, d.y * pivot_.y};
    Changed();
}

Vec2 RectTransform::ParentSize() const {
    const Object* p = owner_->Parent();
    if (!p) return {};
    return p->Transform().Size();
}

Rect RectTransform::LocalRect() const {
    const World* w = owner_->GetWorld();
    if (!w || !Component::FastLookups()) return ComputeLocalRect();
    // Computing asks the parent for its size, which goes through the parent's own cache, so within
    // one epoch each ancestor is computed at most once.
    if (rectEpoch_ != w->TransformEpoch()) {
        rect_ = ComputeLocalRect();
        rectEpoch_ = w->TransformEpoch();
    }
    return rect_;
}

Rect RectTransform::ComputeLocalRect() const {
    const Vec2 ps = owner_->Parent() ? ParentSize() : Vec2{};
    // The anchor span takes its share of the parent and the size delta is added: parent width 800,
    // anchors 0 to 1 and delta -20 give 780, and with pivot 0.5 the rect starts at x = -390. A
    // root's size is its size delta alone.
    const float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 ps = owner_->Parent() ? ParentSize() : Vec2{};
    // The inverse of the size formula: for width 500 in a parent of 800 with anchors 0.25 and
    // 0.75, the anchors give 400 and the delta becomes 100.
    sizeDelta_ = {size.x - ps.x * (anchorMax_.x - anchorMin_.x), size.y - ps.y * (anchorMax_.y - anchorMin_.y)};
    Changed();
}

Vec3 RectTransform::LocalPosition() const {
    const Object* parent = owner_->Parent();
    Vec2 anchorRef{};
    if (parent) {
        const Rect pr = parent->Transform().LocalRect();
        const Vec2 amin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
        const Vec2 amax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
        // The reference point lies between the anchor corners at the pivot's fraction. For a
        // parent rect from -400 to 400, anchors 0 and 1 and pivot 0.25, it is x = -200.
        anchorRef = Vec2::Lerp(amin, amax, 0.0f) + Vec2::Scale(amax - amin, pivot_);
    }
    const Vec2 p = anchorRef + anchoredPosition_;
    return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    const Vec3 cur = LocalPosition();
    // The reference point does not depend on the anchored position, so adding the difference lands
    // exactly on the target without knowing the anchors.
    anchoredPosition_ = anchoredPosition_ + Vec2{p.x - cur.x, p.y - cur.y};
    z_ = p.z;
    Changed();
}

Vec3 RectTransform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Object* p = owner_->Parent(); p; p = p->Parent()) {
        const Vec3 ps = p->Transform().localScale_;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

float RectTransform::WorldRotationZ() const {
    // A plain sum, not wrapped: 350 under a parent at 20 gives 370.
    float r = rotationZ_;
    for (const Object* p = owner_->Parent(); p; p = p->Parent()) r += p->Transform().rotationZ_;
    return r;
}

Vec2 RectTransform::LocalToWorld(Vec2 p) const {
    // Scale, then rotation, then translation; WorldToLocal undoes these in reverse, so the two
    // must change together.
    Vec2 q = Rotate({p.x * localScale_.x, p.y * localScale_.y}, rotationZ_);
    const Vec3 lp = LocalPosition();
    q = q + Vec2{lp.x, lp.y};
    if (const Object* parent = owner_->Parent()) return parent->Transform().LocalToWorld(q);
    return q;
}

Vec2 RectTransform::WorldToLocal(Vec2 p) const {
    Vec2 q = p;
    // The ancestors are undone first, from the root down, which brings the point into the parent's
    // space.
    if (const Object* parent = owner_->Parent()) q = parent->Transform().WorldToLocal(q);
    const Vec3 lp = LocalPosition();
    q = Rotate(q - Vec2{lp.x, lp.y}, -rotationZ_);
    // An axis scaled to zero has no inverse; it yields 0 instead of a division by zero.
    return {localScale_.x != 0.0f ? q.x / localScale_.x : 0.0f, localScale_.y != 0.0f ? q.y / localScale_.y : 0.0f};
}

Vec3 RectTransform::WorldPosition() const {
    float z = z_;
    for (const Object* p = owner_->Parent(); p; p = p->Parent()) z += p->Transform().z_;
    const Object* parent = owner_->Parent();
    const Vec3 lp = LocalPosition();
    // The local position is already in the parent's space, so the own scale and rotation play no
    // part.
    const Vec2 w = parent ? parent->Transform().LocalToWorld({lp.x, lp.y}) : Vec2{lp.x, lp.y};
    return {w.x, w.y, z};
}

void RectTransform::SetWorldPosition(Vec3 p) {
    const Object* parent = owner_->Parent();
    Vec2 local{p.x, p.y};
    float parentZ = 0.0f;
    if (parent) {
        local = parent->Transform().WorldToLocal(local);
        parentZ = parent->Transform().WorldPosition().z;
    }
    // Depth only adds up along the parents, so subtracting theirs is enough: world z 5 under a
    // parent at 2 stores 3.
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

}  // namespace Engine
