/*
 * Builds vertical scrolling lists: a clipped window that takes the drags, and inside it a grid
 * that lays out the rows. AddList and Build share one window builder; Build also puts a dim, a
 * titled panel and a close button around the window. The grid is handed back empty, so callers add
 * their rows under it first and have them laid out afterwards.
 */
#include "ui/ScrollListLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/PopupLayout.h"

#include <string_view>

namespace ScrollListLayout
{
namespace
{
constexpr int kPanelHeight = 1040;
constexpr int kWindowHeight = 840;
// The window is 840 high around this centre, so it spans from 375 down to -465 in the root's
// coordinates.
constexpr float kWindowY = -45.0f;

// The clipped window and its grid; the grid's first cell is placed by the caller.
List AddWindow(engine::GameObject& parent, std::string_view name, int width, int height, engine::Vec3 position,
    float cellWidth, float cellHeight, int perLine)
{
    engine::GameObject& window = parent.AddChild(std::string(name));
    window.GetTransform().SetLocalPosition(position);
    auto& panel = window.AddComponent<engine::UIPanel>();
    panel.SetClipping(true);
    panel.SetClipRegion({ 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height) });
    auto& scroll = window.AddComponent<engine::UIScrollView>();
    scroll.SetMovement(engine::ScrollMovement::Vertical);
    // Drags that start between the rows scroll too.
    window.AddComponent<engine::BoxCollider>().SetSize(static_cast<float>(width), static_cast<float>(height));
    auto& grid = window.AddChild("grid").AddComponent<engine::UIGrid>();
    grid.SetCellSize(cellWidth, cellHeight);
    grid.SetMaxPerLine(perLine);
    return { &panel, &scroll, &grid };
}
} // namespace

List AddList(engine::GameObject& parent, int width, int height, engine::Vec3 position, float cellWidth,
    float cellHeight, int perLine)
{
    const List list = AddWindow(parent, "scrollView", width, height, position, cellWidth, cellHeight, perLine);
    // Cells are placed by their centres, so the columns are centred by moving left half the
    // distance between the first and the last. With three cells of 200 x 70 in a window 840 high,
    // the grid starts at (-200, 385), and the first row's top edge is at 420, the window's own.
    list.grid->GetGameObject().GetTransform().SetLocalPosition(
        { -cellWidth * (perLine - 1) * 0.5f, height * 0.5f - cellHeight * 0.5f, 0.0f });
    return list;
}

void Refresh(const List& list)
{
    // The rows need their final places before the scroll view goes back to its start.
    list.grid->Reposition();
    list.scrollView->ResetPosition();
}

Parts Build(engine::GameObject& root, float rowHeight)
{
    using namespace PopupLayout;
    AddDim(root);
    Parts parts {};
    parts.titleLabel = &AddPanel(root, kPanelWidth, kPanelHeight);
    const List list = AddWindow(root, "scrollViewPanel", kRowWidth, kWindowHeight, { 0.0f, kWindowY, 0.0f },
        static_cast<float>(kRowWidth), rowHeight, 1);
    parts.scrollViewPanel = &list.scrollViewPanel->GetGameObject();
    parts.scrollView = list.scrollView;
    parts.grid = list.grid;
    parts.btnClose = &AddCloseButton(root, kPanelWidth, kPanelHeight);
    return parts;
}

void SetScrollViewSize(engine::UIPanel& panel)
{
    // Only the region's offset is dropped; its size is written back unchanged.
    const engine::ClipRegion region = panel.GetClipRegion();
    panel.SetClipRegion({ 0.0f, 0.0f, region.width, region.height });
}
} // namespace ScrollListLayout
