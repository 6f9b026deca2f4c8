#pragma once

#include "engine/math/Vec2.h"

namespace engine
{

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2
{
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Translate * rotate (degrees, counter-clockwise) * scale, the order a transform applies.
    static Affine2 FromTrs(float x, float y, float cosR, float sinR, float sx, float sy)
    {
        return { cosR * sx, sinR * sx, -sinR * sy, cosR * sy, x, y };
    }

    Vec2 Apply(Vec2 p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }
    Vec2 ApplyVector(Vec2 v) const { return { a * v.x + c * v.y, b * v.x + d * v.y }; }

    // this * other: other applies first.
    Affine2 operator*(const Affine2& o) const
    {
        return { a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty };
    }

    // Identity when the map is degenerate (a scale of 0), so hit tests simply miss.
    Affine2 Inverse() const
    {
        const float det = a * d - b * c;
        if (det == 0.0f)
            return { 0.0f, 0.0f, 0.0f, 0.0f, 1e30f, 1e30f };
        const float inv = 1.0f / det;
        const float ia = d * inv;
        const float ib = -b * inv;
        const float ic = -c * inv;
        const float id = a * inv;
        return { ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty) };
    }
};

} // namespace engine
