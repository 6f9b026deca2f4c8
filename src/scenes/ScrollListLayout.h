#pragma once

namespace engine
{
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
} // namespace engine

// The frame of the settings area's lists (credits, tutorials): a tall panel with its title,
// a clipped window that scrolls vertically and the grid of rows inside it, and the close button.
namespace ScrollListLayout
{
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
