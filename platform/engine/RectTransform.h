#pragma once

#include <cstdint>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Engine {

class Object;

// Every object's placement. Interface objects use anchors in the parent's rect; world objects (whose
// parents have no size) simply use the local position. The local position of any object is derived:
// its anchor reference point in the parent plus the anchored position, so one representation serves both.
class RectTransform {
public:
    explicit RectTransform(Object& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    void CopyFrom(const RectTransform& o);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec3 LocalScale() const { return localScale_; }
    float LocalRotationZ() const { return rotationZ_; }  // degrees, counter-clockwise
    float PositionZ() const { return z_; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec3 v);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, uniform}); }
    void SetLocalRotationZ(float degrees);
    void RotateZ(float deltaDegrees) { SetLocalRotationZ(rotationZ_ + deltaDegrees); }

    // Stretch everything to the parent's rect.
    void SetStretch();
    // Anchors at a point of the parent (both anchors equal) and a fixed size.
    void SetFixed(Vec2 anchor, Vec2 size, Vec2 position = {});

    // Offsets of the rect's corners from its anchor corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    void SetOffsetMinX(float x) { SetOffsetMin({x, OffsetMin().y}); }
    void SetOffsetMaxX(float x) { SetOffsetMax({x, OffsetMax().y}); }

    // The parent's size (zero for a root or a world object's parent without size).
    Vec2 ParentSize() const;
    // The rect in local space, relative to the pivot: computed from anchors and the parent's size now,
    // correct before any layout pass.
    Rect LocalRect() const;
    float Width() const { return LocalRect().width; }
    float Height() const { return LocalRect().height; }
    // One rect for both sides: asking for each side apart would walk the parents twice per level, a cost
    // that doubles with every level of depth.
    Vec2 Size() const {
        const Rect r = LocalRect();
        return {r.width, r.height};
    }
    // Keeps the anchors and sets sizeDelta so that the rect has this size.
    void SetSize(Vec2 size);
    void SetWidth(float w) { SetSize({w, Height()}); }
    void SetHeight(float h) { SetSize({Width(), h}); }

    // The pivot's position in the parent's local space (the parent's pivot is the origin).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);

    // Composition with the parents: position, uniform-per-axis scale and z rotation.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Vec3 LossyScale() const;
    float WorldRotationZ() const;
    // Maps a point of this object's local space into world space and back.
    Vec2 LocalToWorld(Vec2 p) const;
    Vec2 WorldToLocal(Vec2 p) const;

private:
    // Marks the world for drawing; `moved`: a value changed, so every cached local rect is stale.
    void Changed(bool moved = true);
    template <typename T>
    void Set(T& field, const T& value) {
        const bool moved = !(field == value);
        field = value;
        Changed(moved);
    }
    Rect ComputeLocalRect() const;

    Object* owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    float rotationZ_ = 0.0f;
    float z_ = 0.0f;
    // LocalRect walks up to the root; its result holds until the world's transform epoch moves on.
    mutable Rect rect_{};
    mutable std::uint64_t rectEpoch_ = 0;
};

}  // namespace Engine
