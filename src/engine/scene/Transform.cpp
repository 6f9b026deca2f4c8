/*
 * Computes where an object is in the world by walking up its parents, and tells the world when the
 * placement changes. Only the sine and cosine of the rotation are stored; the world matrix and
 * position are worked out afresh on each call, so moving a parent needs no update of its children.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/World.h"

#include <cmath>
#include <numbers>

namespace engine
{

void Transform::Changed() const
{
    m_owner.GetWorld().NotePictureChange();
}

void Transform::SetLocalRotation(float degrees)
{
    if (degrees == m_rotation)
        return;
    Changed();
    m_rotation = degrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    m_cos = std::cos(radians);
    m_sin = std::sin(radians);
}

void Transform::SetDepth(int depth)
{
    if (depth == m_depth)
        return;
    m_depth = depth;
    // The depth orders the list that holds the object, so that list is sorted again: the parent's
    // children, or the world's roots.
    if (GameObject* parent = m_owner.Parent())
        parent->SortChildren();
    else
        m_owner.GetWorld().SortRoots();
}

Transform* Transform::Parent() const
{
    GameObject* parent = m_owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Affine2 Transform::WorldMatrix() const
{
    const Affine2 local = LocalMatrix();
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * local : local;
}

Vec3 Transform::WorldPosition() const
{
    const Transform* parent = Parent();
    if (!parent)
        return m_position;
    const Vec2 p = parent->WorldMatrix().Apply({ m_position.x, m_position.y });
    // Rotation and scale leave z alone: a local z of 2 under a parent at 3 gives 5.
    return { p.x, p.y, parent->WorldPosition().z + m_position.z };
}

void Transform::SetWorldPosition(Vec3 position)
{
    const Transform* parent = Parent();
    if (!parent)
    {
        SetLocalPosition(position);
        return;
    }
    const Vec2 p = parent->WorldMatrix().Inverse().Apply({ position.x, position.y });
    SetLocalPosition({ p.x, p.y, position.z - parent->WorldPosition().z });
}

} // namespace engine
