#pragma once

#include "engine/math/Vec3.h"

namespace engine
{
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
} // namespace engine

// The scrolling lists of the popups: a clipping window that drags vertically, with a grid of
// rows inside it.
namespace ScrollListLayout
{
struct List
{
    engine::UIPanel* scrollViewPanel;
    engine::UIScrollView* scrollView;
    engine::UIGrid* grid;
};

// A window of width x height at position; the grid's cells are cellWidth x cellHeight, perLine
// to a row, and its first cell sits at the window's top edge (the upgrade and collection screens).
List AddList(engine::GameObject& parent, int width, int height, engine::Vec3 position, float cellWidth,
    float cellHeight, int perLine);
// Lays out the rows after they were built and puts the first at the top of the window.
void Refresh(const List& list);

// The settings area's lists (credits, tutorials): a tall panel with its title, the window with
// one row of kRowWidth to a line, and the close button.
inline constexpr int kRowWidth = 560;

struct Parts
{
    engine::UILabel* titleLabel;
    engine::GameObject* scrollViewPanel;
    engine::UIScrollView* scrollView;
    engine::UIGrid* grid;
    engine::UIButton* btnClose;
};

Parts Build(engine::GameObject& root, float rowHeight);

// The window's clip region becomes a rectangle at (0, 0) of its own width and height, so the
// rows line up with the window however the template placed it.
void SetScrollViewSize(engine::UIPanel& panel);
} // namespace ScrollListLayout
