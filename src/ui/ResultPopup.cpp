/*
 * Shows how a career ended and hands control back to the opener when the player moves on. Init
 * stores the figures of the ending, sets the picture and the texts, and calls SetCharInfo, which
 * colours the summary that CharInfoText puts together. What the summary holds depends on the kind
 * of ending: some leave out the pay or the survival chance. The restart button reports the
 * ending's type through the callback and then closes the popup.
 */
#include "ui/ResultPopup.h"

#include "core/GameManager.h"
#include "core/SubGradeData.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/ResultPopup", &ResultPopup::BuildTemplate);

constexpr int kPanelHeight = 1040;
constexpr float kPanelY = 20.0f;
constexpr float kPictureY = 230.0f;
constexpr int kTextWidth = 560;
constexpr float kButtonY = -400.0f;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// Equal up to a millionth of the larger value (or a few of the smallest floats near 0).
bool ApproximatelyEqual(float a, float b)
{
    // For values near 50 the tolerance is 0.00005, so 50 and 50.00004 count as equal. The floor
    // matters when both are 0: the comparison is strict, and without it 0 < 0 would call two zeros
    // different.
    const float tolerance
        = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

// These endings get a summary without the survival chance. InterviewFail is not listed because
// CharInfoText deals with it earlier, in a form of its own.
bool IsEarlyFailure(eGameEndType type)
{
    return type == eGameEndType::InternFail || type == eGameEndType::ContractEmployeeFail
        || type == eGameEndType::PromotionFail || type == eGameEndType::EventStoryFail;
}
} // namespace

void ResultPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<ResultPopup>();
    AddDim(root);
    // Everything but the dimming hangs under this object, so positions are relative to it: the
    // picture at 230 ends up at 250 from the root's centre.
    engine::GameObject& body = root.AddChild("body");
    body.GetTransform().SetLocalPosition({ 0.0f, kPanelY, 0.0f });
    popup.titleLabel = &AddPanel(body, kPanelWidth, kPanelHeight);
    AddSliced(body, "pictureFrame", "PictureFrame", 510, 350, { 0.0f, kPictureY, 0.0f });
    // The endings are painted at half their shown size.
    engine::GameObject& picture = body.AddChild("picture");
    picture.GetTransform().SetLocalPosition({ 0.0f, kPictureY, 0.0f });
    picture.GetTransform().SetLocalScale({ 2.0f, 2.0f, 1.0f });
    popup.endingSprite = &picture.AddChild("endingSprite").AddComponent<engine::UISprite>();
    popup.descLabel = &AddLabel(body, "descLabel", kTextSize, kInk, { 0.0f, -10.0f, 0.0f }, kTextWidth);
    popup.charInfoLabel = &AddLabel(body, "charInfoLabel", kTextSize, kWhite, { 0.0f, -190.0f, 0.0f }, kTextWidth);

    engine::UIButton& restart = AddButton(body, "btnReStart", "Btn_Ok", 320, 90, { -50.0f, kButtonY, 0.0f });
    // The handler tests this reference first, so a click does nothing once the popup is gone.
    const engine::ObjectRef<ResultPopup> self(&popup);
    restart.SetOnClick(
        [self]
        {
            if (self)
                self->OnClickReStart();
        });
    popup.btnReStartLabel = &ButtonLabel(restart);
    popup.BuildShare(body, { 190.0f, kButtonY, 0.0f });
}

void ResultPopup::Init(eGameEndType type, int retirementIndex, const std::string& title, const std::string& desc,
    const std::string& gradeStr, eSubGrade subGrade, int severancePay, float prevPercent, float nextPercent,
    ClickRestartCallback callback)
{
    PlaySound(PopupSound::Open);
    m_type = type;
    m_gradeStr = gradeStr;
    m_onClickRestartCallback = std::move(callback);
    m_subGrade = subGrade;
    m_severancePay = severancePay;
    m_prevPercent = prevPercent;
    m_nextPercent = nextPercent;
    titleLabel->SetText(title);
    descLabel->SetText(desc);
    // Only a voluntary retirement leads back to the start; for other endings the button offers the
    // next job.
    btnReStartLabel->SetText(Text(type == eGameEndType::VolunteeredRetirement ? "GoToStart" : "ReEmployment"));
    // The ending pictures are named by their bare number, so index 3 shows the sprite "3".
    endingSprite->SetSpriteName(std::to_string(retirementIndex));
    endingSprite->MakePixelPerfect();
    HideSharePopup();
    // Must come last: the summary is built from the type, grade, pay and percentages stored above.
    SetCharInfo();
}

// Decides only which caption the pay line gets; the amount is shown as Init received it. Grades
// below 1 are not looked up, and a grade without data counts as not tripled.
bool ResultPopup::IsSeveranceTripled() const
{
    if (ToInt(m_subGrade) < 1)
        return false;
    const SubGradeData* data = GameManager::Instance().GetSubGradeData(ToInt(m_subGrade));
    return data && data->rewardList().Contains(ToInt(eSubGradeRewardType::SeverancePayDouble));
}

// Builds the summary as plain lines in which double round brackets mark the part to highlight;
// SetCharInfo has them turned into colour. When a chance goes from 40 to 55, the old value stays
// plain and only the new one is bracketed. When it has not changed, the single value is bracketed
// instead.
std::string ResultPopup::CharInfoText() const
{
    const std::string gradeLine = engine::Format("{0} : {1}", Text("FinalGrade"), m_gradeStr);
    const bool unchanged = ApproximatelyEqual(m_prevPercent, m_nextPercent);
    // A failed interview shows the employment chance in place of the survival chance and returns
    // before the pay line is built.
    if (m_type == eGameEndType::InterviewFail)
    {
        if (unchanged)
            return engine::Format("{0}\n{1} : (({2}%))", gradeLine, Text("EmploymentPercent"), m_prevPercent);
        return engine::Format(
            "{0}\n{1} : {2}% → (({3}%))", gradeLine, Text("EmploymentPercent"), m_prevPercent, m_nextPercent);
    }
    const std::string caption = Text(IsSeveranceTripled() ? "SeverancePayTriple" : "SeverancePayDouble");
    // A pay of nothing is not worth a highlight.
    const std::string payLine = engine::Format(
        m_severancePay >= 1 ? "{0} : (({1}))" : "{0} : {1}", caption, engine::GroupedNumber(m_severancePay));
    // Stops after the grade and the pay, whatever the two percentages are.
    if (IsEarlyFailure(m_type))
        return engine::Format("{0}\n{1}", gradeLine, payLine);
    if (unchanged)
        return engine::Format("{0}\n{1}\n{2} : (({3}%))", gradeLine, payLine, Text("SurvivalPercent"), m_prevPercent);
    return engine::Format(
        "{0}\n{1}\n{2} : {3}% → (({4}%))", gradeLine, payLine, Text("SurvivalPercent"), m_prevPercent, m_nextPercent);
}

void ResultPopup::SetCharInfo()
{
    // White is the base colour for the text outside the highlights.
    charInfoLabel->SetColor(PopupLayout::kWhite);
    charInfoLabel->SetText(GameManager::ConvertTextToColor(CharInfoText()));
}

void ResultPopup::OnClickReStart()
{
    // Clicks are ignored while a share is under way, so the popup does not close in the middle of
    // it.
    if (m_isSharing)
        return;
    // The opener hears of the choice before the popup closes, and gets the ending's type to decide
    // where to go next. An empty callback is skipped, and the popup still closes.
    if (m_onClickRestartCallback)
        m_onClickRestartCallback(m_type);
    Close();
}
