#pragma once

#include "engine/math/Vec3.h"

namespace engine
{
class GameObject;
class UIGrid;
class UIPanel;
class UIScrollView;
} // namespace engine

// The scrolling lists of the upgrade and collection screens: a clipping window that drags
// vertically, with a grid of rows inside it.
namespace ScrollListLayout
{
struct List
{
    engine::UIPanel* scrollViewPanel;
    engine::UIScrollView* scrollView;
    engine::UIGrid* grid;
};

// A window of width x height at position; the grid's cells are cellWidth x cellHeight, perLine
// to a row, and its first cell sits at the window's top edge.
List AddList(engine::GameObject& parent, int width, int height, engine::Vec3 position, float cellWidth,
    float cellHeight, int perLine);
// Lays out the rows after they were built and puts the first at the top of the window.
void Refresh(const List& list);
} // namespace ScrollListLayout
