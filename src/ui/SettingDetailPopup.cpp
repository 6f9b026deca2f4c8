/*
 * Fills a scrolling list with the licence table when the popup is shown. The template supplies an
 * empty list and the close button; Show then creates a row for each record found, lays the rows
 * out and resets the scroll position. Rows are appended without clearing the grid, so it must be
 * empty beforehand or the lines appear twice.
 */
#include "ui/SettingDetailPopup.h"

#include "core/GameManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "ui/ButtonBinding.h"
#include "ui/ScrollListLayout.h"
#include "ui/SettingDetailItem.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/SettingDetailPopup", &SettingDetailPopup::BuildTemplate);
} // namespace

void SettingDetailPopup::BuildTemplate(engine::GameObject& root)
{
    auto& popup = root.AddComponent<SettingDetailPopup>();
    const ScrollListLayout::Parts parts = ScrollListLayout::Build(root, SettingDetailItem::kRowHeight);
    popup.titleLabel = parts.titleLabel;
    // The layout hands back the window's object, while this popup keeps its panel, whose clip
    // region it changes later.
    popup.scrollViewPanel = parts.scrollViewPanel->GetComponent<engine::UIPanel>();
    popup.scrollView = parts.scrollView;
    popup.grid = parts.grid;
    BindClick(*parts.btnClose, static_cast<UIBase&>(popup), &UIBase::Close);
}

void SettingDetailPopup::Show()
{
    PlaySound(PopupSound::Open);
    titleLabel->SetText(LocalizeManager::Instance().Get("Credits"));
    AddItems();
    // This must follow AddItems, since the grid can only place rows that exist.
    grid->Reposition();
    scrollView->ResetPosition();
    SetScrollViewSize();
}

void SettingDetailPopup::AddItems()
{
    const GameManager& registry = GameManager::Instance();
    // Record numbers start at 1, so the count itself is the last valid number.
    for (int i = 1; i <= registry.GetLicenceTextDataCount(); ++i)
    {
        const LicenceTextData* record = registry.GetLicenceTextData(i);
        engine::GameObject* row = record ? GetWorld().Instantiate(scrollViewItem, &grid->GetGameObject()) : nullptr;
        SettingDetailItem* item = row ? row->GetComponent<SettingDetailItem>() : nullptr;
        // A missing record, template or component skips this line and the rest of the list still
        // loads.
        if (!item)
            continue;
        item->Init(record->text(), record->isTitle(), record->group());
        row->GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
    }
}

void SettingDetailPopup::SetScrollViewSize()
{
    ScrollListLayout::SetScrollViewSize(*scrollViewPanel);
}
