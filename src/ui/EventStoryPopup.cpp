/*
 * Shows a numbered story with two answers and reports the chosen one through callbacks. Init turns
 * the story's index and a grade name into localised texts, copies both reward lists and adds money
 * notes to the answers. OnClickOk checks the costs against the player's money and either runs its
 * callback or shows a timed notice. OnClickCancel counts refusals and may hand over to a game
 * ending first. The two click flags are shared by both handlers, so while either one is set
 * neither button reacts.
 */
#include "ui/EventStoryPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/KwSpriteAnimation.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{

const engine::TemplateRegistration s_template("Prefabs/EventStoryPopup", &EventStoryPopup::BuildTemplate);

constexpr int kPanelHeight = 900;
constexpr int kButtonWidth = 560;
constexpr int kButtonHeight = 90;
constexpr float kOkY = -230.0f;
// The buttons stand 115 apart and are 90 high, which leaves a gap of 25 between them.
constexpr float kCancelY = -345.0f;
constexpr float kAlertRise = 40.0f;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// The key formatted with the story's number, the text formatted with the grade's name.
std::string StoryText(const char* key, int index, const std::string& gradeName)
{
    // Two passes of formatting: index 3 turns "EventStoryTitle{0:00}" into the key
    // "EventStoryTitle03", and the text found under that key then has its own placeholder filled
    // with the grade name.
    return engine::Format(Text(engine::Format(key, index)), gradeName);
}

std::string MoneyNote(const char* sign, float amount)
{
    // The sign is joined into the pattern before formatting, so "-" gives " ({0} -{1})", which
    // then takes the localised money word and the grouped amount.
    return engine::Format(std::string(" ({0} ") + sign + "{1})", Text("Money"), engine::GroupedAmount(amount));
}

bool IsCostly(eOkRewardType type)
{
    // For these types the reward's amount is a price that CanAffordOk compares with the player's
    // money. A type not listed here never blocks the Ok answer.
    switch (type)
    {
    case eOkRewardType::MinusMoney:
    case eOkRewardType::BuyCar:
    case eOkRewardType::GetMarried:
    case eOkRewardType::BuyHouse:
    case eOkRewardType::BuyLotto:
    case eOkRewardType::StudentLoan:
        return true;
    default:
        return false;
    }
}

// The lack-of-money notice over an answer button: it rises and fades in.
engine::GameObject& AddAlert(engine::GameObject& root, const char* name, float buttonY, engine::UILabel*& label)
{
    using namespace PopupLayout;
    engine::GameObject& alert = root.AddChild(name);
    // The notice starts 30 above its button's position and ends kAlertRise higher: for the Ok
    // button at -230 it moves from -200 to -160.
    alert.GetTransform().SetLocalPosition({ 0.0f, buttonY + 30.0f, 0.0f });
    alert.GetTransform().SetDepth(10);
    AddSliced(alert, "back", "Alert", kButtonWidth - 80, 60, {});
    label = &AddLabel(alert, "label", kTextSize, kWhite, {}, kButtonWidth - 120);
    auto& rise = alert.AddComponent<engine::TweenPosition>();
    rise.SetTo({ 0.0f, buttonY + 30.0f + kAlertRise, 0.0f });
    rise.SetDuration(0.3f);
    // The tween stays off and the notice hidden until a refused click rewinds and plays it.
    rise.SetEnabled(false);
    alert.SetActive(false);
    return alert;
}

} // namespace

void EventStoryPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<EventStoryPopup>();
    // The click handlers capture this reference and test it on each click, so they do nothing once
    // it is empty.
    const engine::ObjectRef<EventStoryPopup> self(&popup);
    AddDim(root);
    popup.titleLabel = &AddPanel(root, kPanelWidth, kPanelHeight);

    engine::GameObject& character = root.AddChild("characterAni");
    character.GetTransform().SetLocalPosition({ 0.0f, 230.0f, 0.0f });
    character.AddComponent<engine::UISprite>();
    popup.characterAni = &character.AddComponent<KwSpriteAnimation>();
    engine::GameObject& icon = root.AddChild("iconSprite");
    icon.GetTransform().SetLocalPosition({ 170.0f, 230.0f, 0.0f });
    popup.iconSprite = &icon.AddComponent<engine::UISprite>();

    popup.storyLabel = &AddLabel(root, "storyLabel", kTextSize, kWhite, { 0.0f, 0.0f, 0.0f }, kButtonWidth);

    engine::UIButton& ok = AddButton(root, "btnOk", "Btn_Ok", kButtonWidth, kButtonHeight, { 0.0f, kOkY, 0.0f });
    ok.SetOnClick(
        [self]
        {
            if (self)
                self->OnClickOk();
        });
    popup.buttonOkLabel = &ButtonLabel(ok);
    engine::UIButton& cancel
        = AddButton(root, "btnCancel", "Btn_Cancel", kButtonWidth, kButtonHeight, { 0.0f, kCancelY, 0.0f });
    cancel.SetOnClick(
        [self]
        {
            if (self)
                self->OnClickCancel();
        });
    popup.buttonCancelLabel = &ButtonLabel(cancel);

    engine::UILabel* okAlertLabel = nullptr;
    engine::GameObject& okAlert = AddAlert(root, "btnOkAlert", kOkY, okAlertLabel);
    // The fade sits on the same object as the rise, and OnClickOk plays the two together.
    auto& fade = okAlert.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(0.0f);
    fade.SetTo(1.0f);
    fade.SetDuration(0.3f);
    fade.SetEnabled(false);
    popup.btnOkAlert = &okAlert;
    popup.buttonOkAlertLabel = okAlertLabel;
    popup.m_btnOkAlertTP = okAlert.GetComponent<engine::TweenPosition>();
    popup.m_btnOkAlertTA = &fade;
    engine::UILabel* cancelAlertLabel = nullptr;
    engine::GameObject& cancelAlert = AddAlert(root, "btnCancelAlert", kCancelY, cancelAlertLabel);
    popup.btnCancelAlert = &cancelAlert;
    popup.buttonCancelAlertLabel = cancelAlertLabel;
    popup.m_btnCancelAlertTP = cancelAlert.GetComponent<engine::TweenPosition>();
}

void EventStoryPopup::Init(
    int index, const std::string& charImgPath, ClickOkCallback clickOkCallback, ClickCancelCallback clickCancelCallback)
{
    PlaySound(PopupSound::Open);
    m_index = index;
    GameManager& gm = GameManager::Instance();
    const EventStoryData* story = gm.GetEventStoryData(index);
    const PlayerInfo* player = gm.myPlayerInfo.get();
    // Without story data or a player the texts, reward lists and callbacks keep what they held
    // before; only the index has changed by now.
    if (!story || !player)
        return;
    const int myGrade = player->grade();
    // A HighRank story names the grade of its questioner, other stories the player's own. With
    // questioner 7 and player grade 3, the first looks up "GradeName07" and the second
    // "GradeName03".
    const int nameGrade
        = static_cast<eRankType>(story->rankType()) == eRankType::HighRank ? story->randomQuestioner() : myGrade;
    m_gradeName = Text(engine::Format("GradeName{0:00}", nameGrade));

    const int number = story->index();
    std::string okText = StoryText("EventStoryOkLabel{0:00}", number, m_gradeName);
    std::string cancelText = StoryText("EventStoryCancelLabel{0:00}", number, m_gradeName);
    titleLabel->SetText(StoryText("EventStoryTitle{0:00}", number, m_gradeName));
    storyLabel->SetText(GameManager::ConvertTextToColor(StoryText("EventStoryDesc{0:00}", number, m_gradeName)));
    buttonOkAlertLabel->SetText(Text("LackOfMoneyAlert"));
    buttonCancelAlertLabel->SetText(Text("LackOfMoneyAlert"));

    m_okRewardList = story->okRewardList();
    m_cancelRewardList = story->cancelRewardList();
    // OnClickCancel reads this: refusing a question from the player's own grade does not raise the
    // negative count.
    m_isSelfQuestion = story->randomQuestioner() == myGrade;
    m_clickOkCallback = std::move(clickOkCallback);
    m_clickCancelCallback = std::move(clickCancelCallback);
    // Must come before AddRewardNotes, which turns the icon back on when a reward has one.
    iconSprite->GetGameObject().SetActive(false);

    AddRewardNotes(okText, cancelText);
    buttonOkLabel->SetText(okText);
    buttonCancelLabel->SetText(cancelText);

    // charImgPath is a format pattern; its placeholder is filled with "01" to get the name passed
    // to the animation.
    characterAni->PlaySpriteAnimation(engine::Format(charImgPath, "01"), 2, 0.4f, true, 10.0f);
    // The rise starts from where the notice rests, while its end point was fixed in the template.
    if (m_btnOkAlertTP)
        m_btnOkAlertTP->SetFrom(btnOkAlert->GetTransform().LocalPosition());
    if (m_btnCancelAlertTP)
        m_btnCancelAlertTP->SetFrom(btnCancelAlert->GetTransform().LocalPosition());
}

void EventStoryPopup::AddRewardNotes(std::string& okText, std::string& cancelText)
{
    // There is one icon sprite, so if several rewards carry an icon, the last in list order is the
    // one shown. Money notes, in contrast, are appended one after another.
    for (const auto& [key, amount] : m_okRewardList)
        switch (static_cast<eOkRewardType>(key))
        {
        case eOkRewardType::PlusMoney:
            okText += MoneyNote("+", amount);
            break;
        case eOkRewardType::MinusMoney:
        case eOkRewardType::BuyLotto:
            okText += MoneyNote("-", amount);
            break;
        case eOkRewardType::BuyCar:
            ShowRewardIcon("CarIcon");
            break;
        case eOkRewardType::GetMarried:
            ShowRewardIcon("MarryIcon");
            break;
        case eOkRewardType::BuyHouse:
            ShowRewardIcon("HouseIcon");
            break;
        case eOkRewardType::GoodIconSNS:
        case eOkRewardType::GoodIconReview:
        case eOkRewardType::GoodIconBonus:
            ShowRewardIcon("GoodIcon");
            break;
        default:
            break;
        }
    for (const auto& [key, amount] : m_cancelRewardList)
    {
        if (key == static_cast<int>(eCancelRewardType::PlusMoney))
            cancelText += MoneyNote("+", amount);
        else if (key == static_cast<int>(eCancelRewardType::MinusMoney))
            cancelText += MoneyNote("-", amount);
    }
}

void EventStoryPopup::ShowRewardIcon(const char* spriteName)
{
    iconSprite->GetGameObject().SetActive(true);
    // The sprite name has to be set before sizing, because the size is taken from the picture.
    iconSprite->SetSpriteName(spriteName);
    iconSprite->SizeToPicture(PopupLayout::kPixelScale);
}

bool EventStoryPopup::CanAffordOk() const
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    if (!player)
        return false;
    // The amount is cut to a whole number before comparing, so a price of 1500.9 counts as 1500,
    // and having exactly the price is enough.
    for (const auto& [key, amount] : m_okRewardList)
        if (IsCostly(static_cast<eOkRewardType>(key)) && player->money() < static_cast<int>(amount))
            return false;
    return true;
}

void EventStoryPopup::OnClickOk()
{
    if (m_isClickOk || m_isClickCancel)
        return;
    m_isClickOk = true;
    if (CanAffordOk())
    {
        if (m_clickOkCallback)
            m_clickOkCallback(m_index, m_gradeName);
        // The click flag stays set on this path, so a second click cannot run the callback again.
        return;
    }
    btnOkAlert->SetActive(true);
    // Rewinding lets the notice play in full on every refusal, as after the first one the tweens
    // are at their end. A missing tween is skipped.
    for (engine::UITweener* tween : { static_cast<engine::UITweener*>(m_btnOkAlertTP.Get()),
             static_cast<engine::UITweener*>(m_btnOkAlertTA.Get()) })
        if (tween)
        {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    // Until this fires after ALERT_TIME, m_isClickOk blocks both buttons, so the other answer
    // cannot be picked while the notice shows.
    Invoke([this] { ResetBtnOkAlert(); }, ALERT_TIME, "ResetBtnOkAlert");
}

void EventStoryPopup::ResetBtnOkAlert()
{
    m_isClickOk = false;
    btnOkAlert->SetActive(false);
}

void EventStoryPopup::OnClickCancel()
{
    if (m_isClickOk || m_isClickCancel)
        return;
    m_isClickCancel = true;
    GameManager& gm = GameManager::Instance();
    PlayerInfo* player = gm.myPlayerInfo.get();
    if (!player)
        return;
    if (!m_isSelfQuestion)
        player->AddNegativeAnswerCount();
    // The count was raised just above, so the present refusal is included: with a check number of
    // 3, the third counted refusal gets in here. The count restarts whether or not an ending
    // follows.
    if (gm.etcData() && player->negativeAnswerCount() >= gm.etcData()->negativeAnswerCheckNum())
    {
        player->ResetNegativeAnswerCount();
        // The order of the tests matters: CheckGameEnd is asked only if a callback is set, and the
        // callback runs only if that check passes. When the callback returns true the popup closes
        // and the cancel callback is skipped; otherwise the refusal goes on as usual.
        if (m_gameEndCallback && gm.CheckGameEnd(eGameEndType::NegativeAnswer, 14)
            && m_gameEndCallback(eGameEndType::NegativeAnswer, 14))
        {
            Close();
            return;
        }
    }
    if (m_clickCancelCallback)
        m_clickCancelCallback(m_index, m_gradeName);
}
