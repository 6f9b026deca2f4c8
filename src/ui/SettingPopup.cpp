/*
 * Shows the game's options and carries out each button's action. The template builder creates the
 * widgets and stores those that change later in the popup's fields; Show then fills in the
 * captions and picks the controls that suit the platform. GameManager holds the settings: a switch
 * handler changes the value there, saves it, applies any side effect and redraws every switch from
 * the stored values. Widgets therefore never serve as the source of a setting. Handlers that open
 * another popup either leave this one underneath or put it in the popup history first, so that it
 * can come back.
 */
#include "ui/SettingPopup.h"

#include "BuildSettings.h"
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/app/Application.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/services/FileExchange.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "platform/SoundManager.h"
#include "ui/ButtonBinding.h"
#include "ui/CommonPopup.h"
#include "ui/PopupLayout.h"
#include "ui/SettingDetailPopup.h"
#include "ui/TutorialViewPopup.h"
#include "ui/ZorvanePopup.h"
#include "uikit/PopupManager.h"

#include <array>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/SettingPopup", &SettingPopup::BuildTemplate);

constexpr int kPanelHeight = 1100;
// The six switch rows sit at 410, 330, 250, 170, 90 and 10. The menu buttons follow at -90, -190
// and -290, and the social buttons at -380 and -465, so another switch row would run into the menu
// grid.
constexpr float kFirstRowY = 410.0f;
constexpr float kRowStep = 80.0f;
constexpr float kRowLabelX = -260.0f;
constexpr float kSwitchX = 120.0f;
constexpr float kSwitchCaptionX = 230.0f;
constexpr float kGridY = -90.0f;
constexpr float kSocialY = -380.0f;

// The window scales in the order the button steps through them; 0 fits the screen.
constexpr std::array<float, 4> kWindowScales = { 1.0f, 1.5f, 2.0f, 0.0f };

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

std::string OnOff(bool on)
{
    return Text(on ? "On" : "Off");
}

void OpenPage(std::string_view url)
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    engine::Application::OpenUrl(std::string(url));
}

// A label in the ink colour at the left of a switch row: a box that starts at the row's left
// edge, the text at the box's left.
engine::UILabel& AddRowLabel(engine::GameObject& root, const char* name, float y)
{
    return PopupLayout::AddLeftLabel(root, name, PopupLayout::kTextSize, PopupLayout::kInk, kRowLabelX, y, 320);
}

// An on/off switch: its face is the button, its caption stands beside it.
engine::UISprite& AddSwitch(engine::GameObject& root, const char* name, float y, SettingPopup& popup,
    void (SettingPopup::*handler)(), engine::ObjectRef<engine::UILabel>& caption)
{
    engine::GameObject& object = root.AddChild(name);
    object.GetTransform().SetLocalPosition({ kSwitchX, y, 0.0f });
    auto& face = object.AddComponent<engine::UISprite>();
    // A starting picture, needed so that the face can take its size from it; RefreshSwitches sets
    // the real state when the popup is shown.
    face.SetSpriteName("SwitchOn");
    face.SizeToPicture(PopupLayout::kPixelScale);
    object.AddComponent<engine::BoxCollider>();
    BindClick(object.AddComponent<engine::UIButton>(), popup, handler);
    // The caption is written through the reference straight into the popup's field. It is a child
    // of the root and not of the switch, so it needs the row's y itself.
    caption = &PopupLayout::AddLabel(
        root, std::string(name) + "Label", PopupLayout::kTextSize, PopupLayout::kInk, { kSwitchCaptionX, y, 0.0f });
    return face;
}

// Builds the rows from the top down, with y lowered by one step between them. The third row holds
// two sets of controls at the same height, and Show activates just one of them.
void BuildSwitchRows(engine::GameObject& root, SettingPopup& popup)
{
    using P = SettingPopup;
    float y = kFirstRowY;
    popup.soundLabel = &AddRowLabel(root, "soundLabel", y);
    popup.btnSound = &AddSwitch(root, "btnSound", y, popup, &P::OnClickSound, popup.btnSoundLabel);
    y -= kRowStep;
    popup.pushLabel = &AddRowLabel(root, "pushLabel", y);
    popup.btnPush = &AddSwitch(root, "btnPush", y, popup, &P::OnClickPush, popup.btnPushLabel);
    y -= kRowStep;
    popup.windowScaleLabel = &AddRowLabel(root, "windowScaleLabel", y);
    engine::UIButton& scale
        = PopupLayout::AddButton(root, "btnWindowScale", "Btn_Grey", 160, 70, { kSwitchX + 40.0f, y, 0.0f });
    BindClick(scale, popup, &P::OnClickWindowScale);
    popup.btnWindowScale = &scale;
    popup.btnWindowScaleLabel = &PopupLayout::ButtonLabel(scale);
    // The browser has no window to size: its row moves the cloud save in and out as a file.
    const struct
    {
        const char* name;
        const char* textKey;
        float x;
        // A pointer to member names the field to fill, so one loop can store each button in its
        // own place.
        engine::ObjectRef<engine::UIButton> SettingPopup::*button;
        void (SettingPopup::*handler)();
    } fileButtons[] = {
        { "btnExportSave", "ExportSave", -140.0f, &P::btnExportSave, &P::OnClickExportSave },
        { "btnImportSave", "ImportSave", 140.0f, &P::btnImportSave, &P::OnClickImportSave },
    };
    for (const auto& entry : fileButtons)
    {
        // Each button is 260 wide and centred at -140 or 140, so the pair covers -270 to -10 and
        // 10 to 270 with a gap of 20.
        engine::UIButton& button = PopupLayout::AddButton(root, entry.name, "Btn_Grey", 260, 70, { entry.x, y, 0.0f });
        BindClick(button, popup, entry.handler);
        // These captions are set here, while the template is built; Show does not set them again.
        PopupLayout::ButtonLabel(button).SetText(Text(entry.textKey));
        popup.*entry.button = &button;
    }
    y -= kRowStep;
    popup.fullScreenLabel = &AddRowLabel(root, "fullScreenLabel", y);
    popup.btnFullScreen = &AddSwitch(root, "btnFullScreen", y, popup, &P::OnClickFullScreen, popup.btnFullScreenLabel);
    y -= kRowStep;
    popup.reducedFlashingLabel = &AddRowLabel(root, "reducedFlashingLabel", y);
    popup.btnReducedFlashing
        = &AddSwitch(root, "btnReducedFlashing", y, popup, &P::OnClickReducedFlashing, popup.btnReducedFlashingLabel);
    y -= kRowStep;
    popup.awayDigestLabel = &AddRowLabel(root, "awayDigestLabel", y);
    popup.btnAwayDigest = &AddSwitch(root, "btnAwayDigest", y, popup, &P::OnClickAwayDigest, popup.btnAwayDigestLabel);
}

// One menu button, with the popup field that receives its label and the handler for its click. The
// captions are not part of the table, because Show writes them through those label fields.
struct MenuButton
{
    const char* name;
    const char* sprite;
    engine::ObjectRef<engine::UILabel> SettingPopup::*label;
    void (SettingPopup::*handler)();
};

void BuildMenuButtons(engine::GameObject& root, SettingPopup& popup)
{
    using P = SettingPopup;
    const MenuButton buttons[] = {
        { "btnLoad", "Btn_Confirm", &P::btnLoadLabel, &P::OnClickLoad },
        { "btnTutorial", "Btn_Ok", &P::btnTutorialLabel, &P::OnClickTutorial },
        { "btnRate", "Btn_Yellow", &P::btnRateLabel, &P::OnClickRate },
        { "btnLicenceCredit", "Btn_Pink", &P::btnLicenceCreditLabel, &P::OnClickLicence },
        { "btnAgreement", "Btn_Grey", &P::btnAgreementLabel, &P::OnClickAgreement },
        { "btnZorvane", "Btn_Cancel", &P::btnZorvaneLabel, &P::OnClickZorvane },
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i)
    {
        // Two columns, filled row by row: even indexes go left, odd ones right, and i / 2 is the
        // row. Index 3 lands at x 140, y -190.
        const float x = i % 2 == 0 ? -140.0f : 140.0f;
        const float y = kGridY - 100.0f * static_cast<float>(i / 2);
        engine::UIButton& button
            = PopupLayout::AddButton(root, buttons[i].name, buttons[i].sprite, 260, 80, { x, y, 0 });
        BindClick(button, popup, buttons[i].handler);
        popup.*buttons[i].label = &PopupLayout::ButtonLabel(button);
    }
}

void BuildSocialButtons(engine::GameObject& root, SettingPopup& popup)
{
    using P = SettingPopup;
    const struct
    {
        const char* name;
        const char* textKey;
        void (SettingPopup::*handler)();
    } buttons[] = {
        { "btnFaceBook", "Facebook", &P::OnClickFaceBook },
        { "btnTwitter", "Twitter", &P::OnClickTwitter },
        { "btnInstagram", "Instagram", &P::OnClickInstagram },
        { "btnBlog", "Blog", &P::OnClickBlog },
        { "btnMail", "Mail", &P::OnClickMail },
    };
    // Three on the first row, two centred under them.
    for (std::size_t i = 0; i < std::size(buttons); ++i)
    {
        const bool firstRow = i < 3;
        // The second row starts half a step further right, which centres two buttons under three.
        // Index 4 lands at x 95, y -465.
        const float x
            = firstRow ? -190.0f + 190.0f * static_cast<float>(i) : -95.0f + 190.0f * static_cast<float>(i - 3);
        const float y = firstRow ? kSocialY : kSocialY - 85.0f;
        engine::UIButton& button = PopupLayout::AddButton(root, buttons[i].name, "Btn_Grey", 180, 70, { x, y, 0.0f });
        BindClick(button, popup, buttons[i].handler);
        // The caption is final here, so the popup keeps no reference to these buttons.
        PopupLayout::ButtonLabel(button).SetText(Text(buttons[i].textKey));
    }
}
} // namespace

void SettingPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    // The component comes first because the builders below write into its fields and bind clicks
    // to it.
    auto& popup = root.AddComponent<SettingPopup>();
    AddDim(root);
    popup.m_title = &AddPanel(root, kPanelWidth, kPanelHeight);
    BuildSwitchRows(root, popup);
    BuildMenuButtons(root, popup);
    BuildSocialButtons(root, popup);
    BindClick(AddCloseButton(root, kPanelWidth, kPanelHeight), static_cast<UIBase&>(popup), &UIBase::Close);
}

void SettingPopup::Show()
{
    PlaySound(PopupSound::Open);
    m_title->SetText(Text("Option"));
    soundLabel->SetText(Text("Sound"));
    pushLabel->SetText(Text("PushNoti"));
    btnLoadLabel->SetText(Text("LoadFromServer"));
    btnTutorialLabel->SetText(Text("TutorialSeeAgain"));
    btnRateLabel->SetText(Text("RateThisApp"));
    btnLicenceCreditLabel->SetText(Text("Credits"));
    btnAgreementLabel->SetText(Text("Agrement"));
    btnZorvaneLabel->SetText(Text("ZorvaneOtherGames"));
    windowScaleLabel->SetText(Text("WindowScale"));
    fullScreenLabel->SetText(Text("FullScreen"));
    reducedFlashingLabel->SetText(Text("ReducedFlashing"));
    awayDigestLabel->SetText(Text("AwayDigest"));
    // Where files can be exchanged, the export and import buttons take the third row; elsewhere
    // the window scale does. The two flags must stay opposite, as the controls overlap.
    const bool files = engine::services::CanExchangeFiles();
    windowScaleLabel->GetGameObject().SetActive(!files);
    btnWindowScale->GetGameObject().SetActive(!files);
    btnExportSave->GetGameObject().SetActive(files);
    btnImportSave->GetGameObject().SetActive(files);
    // F11 switches full screen without this screen: an open window has the last word.
    GameManager& g = GameManager::Instance();
    // The setting follows the window here, the reverse of ApplyWindowMode. Saving happens only
    // when they differ, so opening the popup normally writes nothing.
    if (engine::Application::HasWindow() && engine::Application::GetWindowMode().fullScreen != g.settingFullScreen())
    {
        g.SetSettingFullScreen(engine::Application::GetWindowMode().fullScreen);
        g.SaveGameData();
    }
    // Last, so that the switches show the full screen value just taken from the window.
    RefreshSwitches();
}

// Copies the stored settings to the widgets and never the other way. Handlers call it after
// changing a value; it redraws all the switches, since one click can change two settings, as the
// window scale button does with full screen.
void SettingPopup::RefreshSwitches()
{
    const GameManager& g = GameManager::Instance();
    const auto show = [](engine::UISprite& face, engine::UILabel& caption, bool on)
    {
        face.SetSpriteName(on ? "SwitchOn" : "SwitchOff");
        caption.SetText(OnOff(on));
    };
    show(*btnSound, *btnSoundLabel, g.settingSound());
    show(*btnPush, *btnPushLabel, g.settingPush());
    show(*btnFullScreen, *btnFullScreenLabel, g.settingFullScreen());
    show(*btnReducedFlashing, *btnReducedFlashingLabel, g.settingReducedFlashing());
    show(*btnAwayDigest, *btnAwayDigestLabel, g.settingAwayDigest());
    const float scale = g.settingWindowScale();
    // The scales are 1, 1.5 and 2: one decimal only where it has one.
    const std::string times = scale == 1.5f ? "1.5" : std::to_string(static_cast<int>(scale));
    btnWindowScaleLabel->SetText(
        scale > 0.0f ? engine::Format(Text("WindowScaleTimes"), times) : Text("WindowScaleFit"));
}

void SettingPopup::OnClickSound()
{
    // Played before the switch changes, so switching sound off is still heard once.
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    GameManager& g = GameManager::Instance();
    // The old value is kept because the setter has already flipped the setting when the music is
    // stopped or started.
    const bool wasOn = g.settingSound();
    g.SetSettingSound(!wasOn);
    // Without a sound manager the setting is still changed and saved.
    if (SoundManager* sound = SoundManager::Instance())
    {
        if (wasOn)
            sound->StopBGM(eSceneType::GameMain);
        else
            sound->PlayBGM(eSceneType::GameMain);
    }
    g.SaveGameData();
    RefreshSwitches();
}

void SettingPopup::OnClickPush()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    GameManager& g = GameManager::Instance();
    if (g.settingPush())
    {
        g.SetSettingPush(false);
        // Switching off also drops the reminders already scheduled, which would otherwise still
        // arrive.
        PluginManager::Instance().ClearNotifications();
    }
    else
        g.SetSettingPush(true); // scheduled again by the next tap on the start button
    g.SaveGameData();
    RefreshSwitches();
}

void SettingPopup::OnClickWindowScale()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    GameManager& g = GameManager::Instance();
    const auto current = std::find(kWindowScales.begin(), kWindowScales.end(), g.settingWindowScale());
    // Steps to the next scale and wraps after the last: 1.5 gives 2, 2 gives 0, and 0 gives 1. A
    // stored value that is not in the list, such as 1.25, also restarts at 1. The end test comes
    // first, so that current + 1 is never formed from the end iterator.
    const auto next
        = current == kWindowScales.end() || current + 1 == kWindowScales.end() ? kWindowScales.begin() : current + 1;
    g.SetSettingWindowScale(*next);
    // A size is for a window: asking for one leaves full screen.
    g.SetSettingFullScreen(false);
    g.SaveGameData();
    // ApplyWindowMode reads both values back from GameManager, so it has to run after the two
    // setters.
    ApplyWindowMode();
    RefreshSwitches();
}

void SettingPopup::OnClickFullScreen()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    GameManager& g = GameManager::Instance();
    // The chosen window scale is left alone, so leaving full screen returns to it.
    g.SetSettingFullScreen(!g.settingFullScreen());
    g.SaveGameData();
    ApplyWindowMode();
    RefreshSwitches();
}

void SettingPopup::OnClickReducedFlashing()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    GameManager& g = GameManager::Instance();
    g.SetSettingReducedFlashing(!g.settingReducedFlashing());
    g.SaveGameData();
    RefreshSwitches();
}

void SettingPopup::OnClickAwayDigest()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    GameManager& g = GameManager::Instance();
    g.SetSettingAwayDigest(!g.settingAwayDigest());
    g.SaveGameData();
    RefreshSwitches();
}

// Hands the stored scale and full screen flag to the window together. It uses no popup state, so
// it can run without a popup open.
void SettingPopup::ApplyWindowMode()
{
    const GameManager& g = GameManager::Instance();
    engine::Application::SetWindowMode({ g.settingWindowScale(), g.settingFullScreen() });
}

void SettingPopup::OnClickTutorial()
{
    PopupManager& popups = PopupManager::Instance();
    // This popup enters the history before it hides, so that there is something to return to. If
    // the tutorial list cannot be shown, the history brings this popup back and the player is not
    // left with an empty screen.
    popups.AddHistoryPopup(&GetGameObject());
    Hide();
    if (!popups.Show<TutorialViewPopup>(true))
        popups.ShowHistoryPopup();
}

void SettingPopup::OnClickLicence()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    PopupManager& popups = PopupManager::Instance();
    // The same hand-over as in OnClickTutorial, with the same return if the credits fail to open.
    popups.AddHistoryPopup(&GetGameObject());
    Hide();
    if (!popups.Show<SettingDetailPopup>(true))
        popups.ShowHistoryPopup();
}

void SettingPopup::OnClickRate()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    PluginManager::Instance().RequestAppReivew();
}

void SettingPopup::OnClickAgreement()
{
    OpenPage(BuildSettings::kTermsUrl);
}

void SettingPopup::OnClickZorvane()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    // Opens on top: this popup is neither hidden nor added to the history.
    PopupManager::Instance().Show<ZorvanePopup>(false);
}

void SettingPopup::OnClickFaceBook()
{
    OpenPage(BuildSettings::kMakerFacebookUrl);
}

void SettingPopup::OnClickTwitter()
{
    OpenPage(BuildSettings::kMakerTwitterUrl);
}

void SettingPopup::OnClickInstagram()
{
    OpenPage(BuildSettings::kMakerInstagramUrl);
}

void SettingPopup::OnClickBlog()
{
    OpenPage(BuildSettings::kMakerBlogUrl);
}

void SettingPopup::OnClickMail()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    // The contact address is shown as text under its caption, on a line of its own. Show can
    // return null, and then no message appears.
    if (CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(false))
        popup->Init(Text("Mail"), Text("ContactMail") + "\n" + std::string(BuildSettings::kContactMail));
}

// Puts this popup in the history and opens a message without hiding this one here. The flag goes
// to PopupManager::Show unchanged, and the texts are set afterwards because the message popup
// exists only once Show has returned it.
void SettingPopup::ShowMessage(const std::string& title, const std::string& desc, bool enableBackBtn)
{
    PopupManager::Instance().AddHistoryPopup(&GetGameObject());
    if (CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(enableBackBtn))
        popup->Init(title, desc);
}
