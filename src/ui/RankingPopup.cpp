/*
 * Builds a small menu with two buttons that lead to the platform's leaderboard and achievement
 * views. BuildTemplate creates the widgets, binds the clicks and stores the references; Show then
 * writes the texts for the current platform and language. The click handlers hold no state of
 * their own and pass straight on to PluginManager.
 */
#include "ui/RankingPopup.h"

#include "engine/app/Application.h"
#include "engine/scene/TemplateRegistry.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/ButtonBinding.h"
#include "ui/PopupLayout.h"

namespace
{
// Ties the prefab name to BuildTemplate during static initialisation, so the template is found by
// this string and not through a direct call.
const engine::TemplateRegistration s_template("Prefabs/RankingPopup", &RankingPopup::BuildTemplate);

constexpr int kPanelHeight = 560;
constexpr int kButtonWidth = 440;
constexpr int kButtonHeight = 100;
} // namespace

void RankingPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<RankingPopup>();
    AddDim(root);
    popup.m_title = &AddPanel(root, kPanelWidth, kPanelHeight);
    // The title the desktop keeps: it is neither of the phone stores.
    popup.m_title->SetText(LocalizeManager::Instance().Get("Ranking"));

    engine::UIButton& leaderBoard
        = AddButton(root, "btnLeaderBoard", "Btn_Confirm", kButtonWidth, kButtonHeight, { 0.0f, 40.0f, 0.0f });
    // The handlers are bound to this popup as member functions, so renaming one or changing its
    // signature also affects this call.
    BindClick(leaderBoard, popup, &RankingPopup::OnClickLeaderBoard);
    popup.m_btnLeaderBoard = &leaderBoard;
    popup.btnLeaderBoardLabel = &ButtonLabel(leaderBoard);

    engine::UIButton& achievement
        = AddButton(root, "btnAchievement", "Btn_Yellow", kButtonWidth, kButtonHeight, { 0.0f, -110.0f, 0.0f });
    BindClick(achievement, popup, &RankingPopup::OnClickAchievement);
    popup.m_btnAchievement = &achievement;
    popup.btnAchievementLabel = &ButtonLabel(achievement);

    // Close is named through UIBase, so the popup is passed as a UIBase too, giving BindClick an
    // object and a handler of the same class.
    BindClick(AddCloseButton(root, kPanelWidth, kPanelHeight), static_cast<UIBase&>(popup), &UIBase::Close);
}

// Replaces the title on iOS and Android only; elsewhere the one from BuildTemplate stays. The
// button captions are read on each call, so they follow the texts loaded at that time.
void RankingPopup::Show()
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    if (engine::Application::IsIOS())
        m_title->SetText(texts.Get("AppStore"));
    else if (engine::Application::IsAndroid())
        m_title->SetText(texts.Get("GooglePlay"));
    btnLeaderBoardLabel->SetText(texts.Get("LeaderBoard"));
    btnAchievementLabel->SetText(texts.Get("Achievement"));
}

void RankingPopup::OnClickLeaderBoard()
{
    // Nothing is closed here: the popup stays open, so the player can go on to the other button
    // afterwards.
    PluginManager::Instance().ShowLeaderBoardUI();
}

void RankingPopup::OnClickAchievement()
{
    PluginManager::Instance().ShowAchievementUI();
}
