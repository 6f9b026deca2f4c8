#pragma once

#include "engine/math/Affine2.h"
#include "engine/math/Vec3.h"

namespace engine
{

class GameObject;

// Where an object sits relative to its parent: local position, rotation (degrees,
// counter-clockwise) and scale. Drawing order: siblings in ascending depth, equal depths in
// the order they were added, children over their parent.
class Transform
{
public:
    explicit Transform(GameObject& owner)
        : m_owner(owner)
    {
    }

    const Vec3& LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position)
    {
        if (position.x == m_position.x && position.y == m_position.y && position.z == m_position.z)
            return;
        m_position = position;
        Changed();
    }
    float LocalRotation() const { return m_rotation; }
    void SetLocalRotation(float degrees);
    const Vec3& LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale)
    {
        if (scale.x == m_scale.x && scale.y == m_scale.y && scale.z == m_scale.z)
            return;
        m_scale = scale;
        Changed();
    }

    int Depth() const { return m_depth; }
    void SetDepth(int depth);

    Affine2 LocalMatrix() const
    {
        return Affine2::FromTrs(m_position.x, m_position.y, m_cos, m_sin, m_scale.x, m_scale.y);
    }
    Affine2 WorldMatrix() const;
    // World position (z is the sum of the local z values).
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);

    GameObject& Owner() const { return m_owner; }
    Transform* Parent() const;

private:
    void Changed() const;

    GameObject& m_owner;
    Vec3 m_position;
    float m_rotation = 0.0f;
    float m_cos = 1.0f;
    float m_sin = 0.0f;
    Vec3 m_scale { 1.0f, 1.0f, 1.0f };
    int m_depth = 0;
};

} // namespace engine
