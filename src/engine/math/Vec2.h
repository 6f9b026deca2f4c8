/*
 * A plain 2D float vector with component-wise sum and difference, scaling, and exact equality
 * without tolerance.
 */
#pragma once

namespace engine
{

struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    Vec2 operator+(Vec2 o) const { return { x + o.x, y + o.y }; }
    Vec2 operator-(Vec2 o) const { return { x - o.x, y - o.y }; }
    Vec2 operator*(float s) const { return { x * s, y * s }; }
    bool operator==(const Vec2&) const = default;
};

} // namespace engine
