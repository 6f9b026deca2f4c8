/*
 * Lists the tutorials that have a text record and opens the chosen one. Show fills the grid
 * through AddItems and then lays it out; a row's click returns its index to OnClickPopupItem,
 * which puts the list in the popup history and hides it before showing the tutorial.
 */
#include "ui/TutorialViewPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "ui/ButtonBinding.h"
#include "ui/ScrollListLayout.h"
#include "ui/TutorialPopup.h"
#include "ui/TutorialViewItem.h"
#include "uikit/PopupManager.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/TutorialViewPopup", &TutorialViewPopup::BuildTemplate);
} // namespace

void TutorialViewPopup::BuildTemplate(engine::GameObject& root)
{
    auto& popup = root.AddComponent<TutorialViewPopup>();
    const ScrollListLayout::Parts parts = ScrollListLayout::Build(root, TutorialViewItem::kRowHeight);
    popup.titleLabel = parts.titleLabel;
    popup.scrollViewPanel = parts.scrollViewPanel->GetComponent<engine::UIPanel>();
    popup.scrollView = parts.scrollView;
    popup.grid = parts.grid;
    // Close is named as a UIBase member, so the popup is passed as a UIBase to match it.
    BindClick(*parts.btnClose, static_cast<UIBase&>(popup), &UIBase::Close);
}

void TutorialViewPopup::Show()
{
    PlaySound(PopupSound::Open);
    titleLabel->SetText(LocalizeManager::Instance().Get("TutorialSeeAgain"));
    AddItems();
    // The rows must exist before the grid can place them, and the scroll position is reset last,
    // once the rows and the view size are settled.
    grid->Reposition();
    SetScrollViewSize();
    scrollView->ResetPosition();
}

void TutorialViewPopup::AddItems()
{
    const GameManager& registry = GameManager::Instance();
    const LocalizeManager& texts = LocalizeManager::Instance();
    const int randomNum = engine::Random::Instance().Range(0, 3);
    const engine::ObjectRef<TutorialViewPopup> self(this);
    // Records count from 1, so the last number is included. A missing record or a row that cannot
    // be made is skipped and the rest still appear.
    for (int n = 1; n <= registry.GetTutorialTextDataListCount(); ++n)
    {
        const TutorialTextData* data = registry.GetTutorialTextData(n);
        engine::GameObject* row = data ? GetWorld().Instantiate(scrollViewItem, &grid->GetGameObject()) : nullptr;
        TutorialViewItem* item = row ? row->GetComponent<TutorialViewItem>() : nullptr;
        if (!item)
            continue;
        // The record's own index, not n, drives the title and colour and comes back with the
        // click.
        item->Init(data->index(), randomNum, texts.Get(engine::Format("TutorialText{0:00}", data->index())),
            [self](int index)
            {
                if (TutorialViewPopup* popup = self.Get())
                    popup->OnClickPopupItem(index);
            });
        row->GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
    }
}

void TutorialViewPopup::SetScrollViewSize()
{
    ScrollListLayout::SetScrollViewSize(*scrollViewPanel);
}

void TutorialViewPopup::OnClickPopupItem(int index)
{
    PopupManager& popups = PopupManager::Instance();
    // Entered in the history before anything else is shown, so that ShowHistoryPopup below has the
    // list to bring back.
    popups.AddHistoryPopup(&GetGameObject());
    Hide();
    if (TutorialPopup* tutorial = popups.Show<TutorialPopup>(false))
        tutorial->Init(index);
    else
        popups.ShowHistoryPopup(); // no tutorial to wait for: the list comes back
}
