/*
 * Walks the grid object's children in order and writes each one's local x and y from a running
 * cell and line count, leaving z alone.
 */
#include "engine/ui/UIGrid.h"

#include "engine/scene/GameObject.h"

namespace engine
{

void UIGrid::Reposition()
{
    GameObject& grid = GetGameObject();
    int line = 0;
    int cell = 0;
    for (std::size_t i = 0; i < grid.ChildCount(); ++i)
    {
        GameObject& child = grid.Child(i);
        if (child.IsDestroying() || (m_hideInactive && !child.ActiveSelf()))
            continue;
        Transform& t = child.GetTransform();
        const float z = t.LocalPosition().z;
        if (m_arrangement == GridArrangement::Horizontal)
            t.SetLocalPosition({ m_cellWidth * cell, -m_cellHeight * line, z });
        else
            t.SetLocalPosition({ m_cellWidth * line, -m_cellHeight * cell, z });
        if (++cell >= m_maxPerLine && m_maxPerLine > 0)
        {
            cell = 0;
            ++line;
        }
    }
}

} // namespace engine
