#pragma once

#include <cmath>

#include "platform/math/Vec2.h"

namespace Render {

// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty (the layout of a cairo matrix).
struct Transform2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr bool operator==(const Transform2D&) const = default;

    static constexpr Transform2D Identity() { return {}; }
    static constexpr Transform2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Transform2D Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Transform2D Rotation(float radians) {
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    // (this * o)(p) == this(o(p)): o is applied first.
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b,      b * o.a + d * o.b,      a * o.c + c * o.d,
                b * o.c + d * o.d,      a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    constexpr Engine::Vec2 Apply(Engine::Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Engine::Vec2 ApplyVector(Engine::Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    constexpr float Determinant() const { return a * d - b * c; }
    bool IsInvertible() const { return std::fabs(Determinant()) > 1e-12f; }
    // The inverse; the identity when the map is singular.
    Transform2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) <= 1e-12f) return {};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }

    // Lengths of the images of the unit x and y vectors: how many device units one local unit covers.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    bool IsAxisAligned() const { return b == 0.0f && c == 0.0f; }
};

}  // namespace Render
