#include "ui/ScrollListLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace ScrollListLayout
{
List AddList(engine::GameObject& parent, int width, int height, engine::Vec3 position, float cellWidth,
    float cellHeight, int perLine)
{
    engine::GameObject& window = parent.AddChild("scrollView");
    window.GetTransform().SetLocalPosition(position);
    auto& panel = window.AddComponent<engine::UIPanel>();
    panel.SetClipping(true);
    panel.SetClipRegion({ 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height) });
    auto& scroll = window.AddComponent<engine::UIScrollView>();
    scroll.SetMovement(engine::ScrollMovement::Vertical);
    // Drags that start between the rows scroll too.
    window.AddComponent<engine::BoxCollider>().SetSize(static_cast<float>(width), static_cast<float>(height));
    engine::GameObject& gridObject = window.AddChild("grid");
    gridObject.GetTransform().SetLocalPosition(
        { -cellWidth * (perLine - 1) * 0.5f, height * 0.5f - cellHeight * 0.5f, 0.0f });
    auto& grid = gridObject.AddComponent<engine::UIGrid>();
    grid.SetCellSize(cellWidth, cellHeight);
    grid.SetMaxPerLine(perLine);
    return { &panel, &scroll, &grid };
}

void Refresh(const List& list)
{
    list.grid->Reposition();
    list.scrollView->ResetPosition();
}
} // namespace ScrollListLayout
