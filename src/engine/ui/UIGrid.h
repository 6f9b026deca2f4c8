#pragma once

#include "engine/scene/Component.h"

namespace engine
{

enum class GridArrangement
{
    Horizontal, // fill a row, then the next one below
    Vertical, // fill a column, then the next one to the right
};

// Lays its children out in cells: the first at the grid's origin, rows going down (y - cell
// height), columns going right. Repositions at Start and whenever Reposition is called.
class UIGrid : public Component
{
public:
    void SetArrangement(GridArrangement arrangement) { m_arrangement = arrangement; }
    void SetCellSize(float width, float height)
    {
        m_cellWidth = width;
        m_cellHeight = height;
    }
    float CellWidth() const { return m_cellWidth; }
    float CellHeight() const { return m_cellHeight; }
    // Cells per row (or column); 0: one line without end.
    void SetMaxPerLine(int count) { m_maxPerLine = count < 0 ? 0 : count; }
    // Inactive children (and ones being destroyed) take no cell.
    void SetHideInactive(bool hide) { m_hideInactive = hide; }

    void Reposition();
    void Start() override { Reposition(); }

private:
    GridArrangement m_arrangement = GridArrangement::Horizontal;
    float m_cellWidth = 200.0f;
    float m_cellHeight = 200.0f;
    int m_maxPerLine = 0;
    bool m_hideInactive = true;
};

} // namespace engine
