/*
 * Builds the frame of a popup with a scrolling list: a dimmed backdrop, a titled panel, a clipped
 * window with an empty one-column grid, and a close button. The caller fills the grid through the
 * returned pointers.
 */
#include "scenes/ScrollListLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/PopupLayout.h"

namespace ScrollListLayout
{
namespace
{
constexpr int kPanelHeight = 1040;
constexpr int kWindowHeight = 840;
// The window is 200 shorter than the panel. Shifting it down by 45 makes the gap above it 90
// larger than the one below, which leaves room for the title.
constexpr float kWindowY = -45.0f;
} // namespace

Parts Build(engine::GameObject& root, float rowHeight)
{
    using namespace PopupLayout;
    AddDim(root);
    Parts parts {};
    parts.titleLabel = &AddPanel(root, kPanelWidth, kPanelHeight);

    engine::GameObject& window = root.AddChild("scrollViewPanel");
    window.GetTransform().SetLocalPosition({ 0.0f, kWindowY, 0.0f });
    auto& panel = window.AddComponent<engine::UIPanel>();
    panel.SetClipping(true);
    // The same size as the collider below, so the area that takes drags matches the visible one.
    panel.SetClipRegion({ 0.0f, 0.0f, static_cast<float>(kRowWidth), static_cast<float>(kWindowHeight) });
    // Drags that start between the rows still scroll.
    window.AddComponent<engine::BoxCollider>().SetSize(kRowWidth, kWindowHeight);
    parts.scrollViewPanel = &window;
    parts.scrollView = &window.AddComponent<engine::UIScrollView>();
    parts.scrollView->SetMovement(engine::ScrollMovement::Vertical);

    engine::GameObject& gridObject = window.AddChild("grid");
    auto& grid = gridObject.AddComponent<engine::UIGrid>();
    grid.SetCellSize(static_cast<float>(kRowWidth), rowHeight);
    // One cell per line stacks the rows downwards, rowHeight apart.
    grid.SetMaxPerLine(1);
    parts.grid = &grid;

    parts.btnClose = &AddCloseButton(root, kPanelWidth, kPanelHeight);
    return parts;
}

// Puts the clip region's offset back to 0 and keeps its width and height.
void SetScrollViewSize(engine::UIPanel& panel)
{
    const engine::ClipRegion region = panel.GetClipRegion();
    panel.SetClipRegion({ 0.0f, 0.0f, region.width, region.height });
}
} // namespace ScrollListLayout
