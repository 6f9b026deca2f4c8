/*
 * Summarises a saved career and asks whether to load it. The opener calls Init or InitFirstConnect
 * with the save string, which is kept and, when readable, shown as picture, level, money and
 * grade; confirming passes that string to the callback and closes the popup. Cancelling closes it
 * at once, or after a further question when InitFirstConnect was used. OnEnable sets the title and
 * description separately, on the first showing only.
 */
#include "ui/LoadFromServerPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/MyCharacter.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/CommonPopup.h"
#include "ui/PopupLayout.h"
#include "uikit/PopupManager.h"

namespace
{
constexpr int kPanelHeight = 780;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 90;

const engine::TemplateRegistration s_template("Prefabs/LoadFromServerPopup", &LoadFromServerPopup::BuildTemplate);

// Pads the number to two digits for the text key, so 3 looks up GradeName03.
std::string GradeName(int number)
{
    return LocalizeManager::Instance().Get(engine::Format("GradeName{0:00}", number));
}
} // namespace

void LoadFromServerPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<LoadFromServerPopup>();
    AddDim(root);
    popup.m_title = &AddPanel(root, kPanelWidth, kPanelHeight);
    engine::GameObject& character = root.AddChild("character");
    character.GetTransform().SetLocalPosition({ 0, 170, 0 });
    popup.m_character = &character.AddComponent<engine::UISprite>();
    popup.m_information = &AddLabel(root, "information", kTextSize, kInk, { 0, -10, 0 }, 560);
    popup.m_information->SetLineSpacing(6);
    popup.m_desc = &AddLabel(root, "desc", kTextSize, kWhite, { 0, -160, 0 }, 560);

    // Checked in both handlers, so that a click does nothing once the popup no longer exists.
    const engine::ObjectRef<LoadFromServerPopup> self(&popup);
    engine::UIButton& ok = AddButton(root, "btnConfirm", "Btn_Ok", kButtonWidth, kButtonHeight, { -140, -300, 0 });
    ok.SetOnClick(
        [self]
        {
            if (self)
                self->OnClickBtnConfirm();
        });
    ok.SetDefault(true); // Enter confirms
    popup.m_btnConfirmLabel = &ButtonLabel(ok);
    engine::UIButton& cancel
        = AddButton(root, "btnCancel", "Btn_Cancel", kButtonWidth, kButtonHeight, { 140, -300, 0 });
    cancel.SetOnClick(
        [self]
        {
            if (self)
                self->OnClickBtnCancel();
        });
    popup.m_btnCancelLabel = &ButtonLabel(cancel);
}

void LoadFromServerPopup::OnEnable()
{
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    const LocalizeManager& texts = LocalizeManager::Instance();
    m_title->SetText(texts.Get("LoadFromServer"));
    m_desc->SetColor(PopupLayout::kWhite);
    m_desc->SetText(GameManager::ConvertTextToColor(texts.Get("LoadFromServerSuccessDesc")));
}

// The captions are set before the checks, so the buttons are labelled even when the data is empty
// or unreadable; in those cases the picture and information stay as they were.
void LoadFromServerPopup::Init(const std::string& saveData)
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    m_saveData = saveData;
    m_btnConfirmLabel->SetText(texts.Get("Confirm"));
    m_btnCancelLabel->SetText(texts.Get("Cancel"));
    if (saveData.empty())
    {
        engine::Log::Warning("LoadFromServerPopup:: Init - saveData is null.");
        return;
    }
    const auto summary = GameManager::ReadSaveDataSummary(saveData);
    if (!summary)
    {
        engine::Log::Warning("LoadFromServerPopup:: Init - saveData does not decrypt or parse.");
        return;
    }
    const GameManager& g = GameManager::Instance();
    // The saved career's player, with the face the office gives them.
    m_character->SetSpriteName(
        engine::Format("{0}_1", MyCharacter::OwnPicture(*m_character, summary->grade, summary->subGrade)));
    m_character->SizeToPicture(PopupLayout::kPixelScale);
    std::string grade = GradeName(summary->grade);
    // A subgrade of 0 adds nothing, and neither does one without a data row. Otherwise its name
    // goes before the grade's, looked up by the row's index and not by the subgrade value itself.
    if (summary->subGrade != 0)
        if (const SubGradeData* sub = g.GetSubGradeData(summary->subGrade))
            grade = GradeName(sub->index()) + " " + grade;
    m_information->SetText(engine::Format("Lv. : {0}\n{1} : {2}\n{3} : {4}", summary->level, texts.Get("Money"),
        engine::GroupedNumber(summary->money), texts.Get("Grade"), grade));
}

void LoadFromServerPopup::InitFirstConnect(const std::string& saveData)
{
    m_showAlertPopup = true;
    // Init must come first, because it writes the ordinary captions that are replaced below. The
    // flag set above is what makes OnClickBtnCancel ask again.
    Init(saveData);
    const LocalizeManager& texts = LocalizeManager::Instance();
    m_btnConfirmLabel->SetText(texts.Get("LoadFromServerLoad"));
    m_btnCancelLabel->SetText(texts.Get("LoadFromServerRestart"));
}

void LoadFromServerPopup::OnClickBtnConfirm()
{
    OfficeSound::PlayEffect(eEffectSoundType::ButtonOk);
    if (m_onClickConfirmCallback)
    {
        // The callback is moved to a local and the member cleared before the call, so a repeated
        // click finds nothing to run. The explicit reset is needed because a moved-from
        // std::function is left in an unspecified state.
        const OnClickConfirmCallback callback = std::move(m_onClickConfirmCallback);
        m_onClickConfirmCallback = nullptr;
        callback(m_saveData);
    }
    Close();
}

void LoadFromServerPopup::OnClickBtnCancel()
{
    if (!m_showAlertPopup)
    {
        Close();
        return;
    }
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    // If the question cannot be shown, this popup stays open and the choice stays unmade.
    if (!popup)
        return;
    const LocalizeManager& texts = LocalizeManager::Instance();
    const engine::ObjectRef<LoadFromServerPopup> self(this);
    popup->Init(
        texts.Get("LoadFromServerRestart"), texts.Get("LoadFromServerRestartConfirm"), "",
        [self]
        {
            if (self)
                self->OnClickBtnCancelConfirm();
        },
        false, CommonPopup::ButtonType::Two);
}

// Handed to the second question as its callback. It closes this popup without calling
// m_onClickConfirmCallback, so the save string is not passed on.
void LoadFromServerPopup::OnClickBtnCancelConfirm()
{
    Close();
}
