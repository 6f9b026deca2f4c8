/*
 * Runs the office's top bar: company, grade, HP, experience, money and promotion chance, and the
 * four buttons that hang below it. Refresh copies the player's state into the labels and bars,
 * while Kw_OnUpdate counts money and experience up towards their real values and recharges HP over
 * time. A button plays its press tween and opens a popup with the office paused; closing that
 * popup normally resumes the office, unless the career was ended from it. BuildTemplate must have
 * filled the references before Awake runs, since Awake and Refresh use most of them unchecked.
 */
#include "ui/UITop.h"

#include "core/GameManager.h"
#include "core/PlayerInfo.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "office/MessageManager.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/CommonPopup.h"
#include "ui/PopupLayout.h"
#include "ui/RankingPopup.h"
#include "ui/ScreenShotPopup.h"
#include "ui/SettingPopup.h"
#include "ui/TutorialPopup.h"
#include "uikit/PopupManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/UITop", &UITop::BuildTemplate);

constexpr int kSettingTutorial = 9;
constexpr int kPresident = static_cast<int>(eGrade::President);
// Used both for the label made in BuildTemplate and for the measuring in FitOnOneLine, so the two
// agree on what fits.
constexpr float kGradeWidth = 375.0f;
constexpr int kGradeMinFontSize = 16;
// The share of the counted gap closed per second: a gain has counted up in about half a second.
constexpr float kCountRate = 8.0f;
constexpr float kLowHPBlinkSeconds = 0.4f;
// Reduced flashing: a slow fade instead of a blink.
constexpr float kLowHPFadeSeconds = 1.2f;
constexpr float kLowHPAlpha = 0.35f;

GameManager& Registry()
{
    return GameManager::Instance();
}

// Pauses the office under a popup (back key enabled), resuming it when the popup closes or
// at once when it cannot be made.
template <typename T> T* ShowPausing(std::function<void()> afterClose = nullptr)
{
    // The pause comes first so that the office is already still while the popup is built. The
    // returned popup has its close callback taken: a caller that sets another would lose the
    // resume, and should pass afterClose instead.
    Registry().SetGamePause();
    T* popup = PopupManager::Instance().Show<T>(true);
    if (!popup)
    {
        Registry().SetGameResume();
        return nullptr;
    }
    popup->SetCloseCallback(
        [afterClose = std::move(afterClose)]
        {
            // Runs while the office is still paused.
            if (afterClose)
                afterClose();
            Registry().SetGameResume();
        });
    return popup;
}
// A title worn over a long rank ("Salary Thief Senior Managing Director") would wrap into the
// HP row: a smaller font keeps it on its line.
void FitOnOneLine(engine::UILabel& label)
{
    // Each call starts again from the full size, so a short title after a long one gets its normal
    // font back. The wrap limit is lifted only for the measuring and then restored.
    label.SetFontSize(PopupLayout::kTextSize);
    label.SetWrapWidth(0.0f);
    const float width = label.PrintedSize().width;
    label.SetWrapWidth(kGradeWidth);
    if (width <= kGradeWidth)
        return;
    // Scales by the overshoot: a title 500 wide gets 375 / 500, three quarters of the normal size.
    // The cast rounds down, which keeps the result within the width, and very long titles stop at
    // the minimum size, where they may still wrap.
    const int size = static_cast<int>(static_cast<float>(PopupLayout::kTextSize) * kGradeWidth / width);
    label.SetFontSize(std::max(size, kGradeMinFontSize));
}
} // namespace

PlayerInfo* UITop::Player()
{
    return Registry().myPlayerInfo.get();
}

void UITop::Awake()
{
    const float frame = GetWorld().GetTime().DeltaTime();
    const PlayerInfo* player = Player();
    m_time = frame;
    // Sets the first recharge one charging time after this frame; Kw_OnUpdate compares the two
    // clocks.
    m_passTime = frame + (player ? player->hpChargingTime() : 0.0f);
    m_checkClickCamera = false;
    if (player)
        levelLabel->SetText(engine::ToText(player->level()));

    // A starting state for the case where Refresh returns early, with no player or grade to choose
    // between the two groups.
    otherCompany->SetActive(true);
    myCompany->SetActive(false);
    const LocalizeManager& texts = LocalizeManager::Instance();
    experienceTextLabel->SetText(texts.Get("UITop_Experience"));
    gradeTextLabel->SetText(texts.Get("UITop_GradeText"));
    HPTextLabel->SetText(texts.Get("HP"));
    myCompanyLabel->SetText(texts.Get("UITop_MyCompany"));
    // The caption is formatted with an empty value because the level has a label of its own beside
    // it.
    levelTextLabel->SetText(engine::Format(texts.Get("CompanyShort"), ""));

    // The template gives each press tween its end; it starts where the button rests.
    for (const auto& tween : btnTPList)
    {
        if (!tween)
            continue;
        // Only the end's height is taken from the template; its x follows the resting place so
        // that the press moves straight down. The camera button goes from (110, 425) to (110,
        // 420).
        const engine::Vec3 rest = tween->GetTransform().LocalPosition();
        tween->SetFrom(rest);
        tween->SetTo({ rest.x, tween->To().y, tween->To().z });
    }
    Refresh();
}

void UITop::Start()
{
    MessageManager::Instance().AttachListener(eMessageReceiver::UITop, this);
    UpdateManager::Instance().AddUpdateableObject(this);
}

// Brings the whole bar in line with the player, and can be called at any time. A negative shown
// amount means that nothing has been shown yet, so the real one appears at once. With 80 shown, a
// drop to 10 also appears at once, while a rise to 120 leaves 80 standing for CountUp to raise.
void UITop::Refresh()
{
    const PlayerInfo* player = Player();
    const GradeData* grade = Registry().GetMyGradeData();
    // After the end of the career the bar keeps its last values.
    if (Registry().isGameEnd() || !player || !grade)
        return;
    // Experience counts up like money; a drop (a promotion starts the bar again) shows at once.
    ShowExperience(
        m_shownExperience < 0 || player->experience() < m_shownExperience ? player->experience() : m_shownExperience);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    hpProgressBar->SetFillAmount(
        player->maxHP() > 0 ? static_cast<float>(player->hp()) / static_cast<float>(player->maxHP()) : 0.0f);
    gradeLabel->SetText(player->GetMyGradeName());
    FitOnOneLine(*gradeLabel);
    // A gain counts up in the frames that follow; anything else shows at once.
    ShowMoney(m_shownMoney < 0 || player->money() < m_shownMoney ? player->money() : m_shownMoney);
    RefreshLowHP(*player);
    RefreshPromotionPercent(player->promotionPercent());
    // HP above the maximum is capped in the text only: 120 of 100 reads 100/100.
    hpStatusLabel->SetText(engine::Format("{0}/{1}", std::min(player->hp(), player->maxHP()), player->maxHP()));

    // This flag lets Kw_OnUpdate recharge; it goes on below the maximum and off at exactly full.
    if (player->hp() < player->maxHP())
        m_isHPRechargingTime = true;
    else if (player->hp() == player->maxHP())
        m_isHPRechargingTime = false;

    // A President owns the company and has no further promotion, so the company group and the
    // retirement button take the place of the level and the promotion chance.
    const bool president = player->grade() == kPresident;
    btnVolunteer->GetGameObject().SetActive(president);
    myCompany->SetActive(president);
    promotionPercentLabel->GetGameObject().SetActive(!president);
    otherCompany->SetActive(!president);
}

// The amount is stored together with the text, because CountUp goes on from what is on screen.
void UITop::ShowMoney(int money)
{
    m_shownMoney = money;
    moneyLabel->SetText(LocalizeManager::Instance().ShortMoney(money));
}

void UITop::ShowExperience(int experience)
{
    m_shownExperience = experience;
    const GradeData* grade = Registry().GetMyGradeData();
    // Without grade data the bar is empty and the text reads 0/0.
    const int needed = grade ? grade->experience() : 0;
    exProgressBar->SetFillAmount(needed > 0 ? static_cast<float>(experience) / needed : 0.0f);
    exStatusLabel->SetText(engine::Format("{0}/{1}", std::min(experience, needed), needed));
}

// Needs target above shown, as both callers check: with no gap the clamp's upper bound would fall
// below its lower one.
int UITop::CountUpStep(int shown, int target, float frame)
{
    const int gap = target - shown;
    // A gap of 101 in a frame of 0.0625 s closes by half, 50.5, rounded up to 51. Frames of 0.125
    // s or longer close the whole gap. The clamp moves at least 1 even in a frame of no length,
    // and float rounding of a large gap cannot carry it past the target.
    const int step = static_cast<int>(std::ceil(static_cast<float>(gap) * std::min(1.0f, frame * kCountRate)));
    return shown + std::clamp(step, 1, gap);
}

void UITop::CountUp(float frame)
{
    const PlayerInfo* player = Player();
    if (!player)
        return;
    // Skipped until Refresh has shown a first amount, and once the target is reached.
    if (m_shownMoney >= 0 && m_shownMoney < player->money())
        ShowMoney(CountUpStep(m_shownMoney, player->money(), frame));
    if (m_shownExperience >= 0 && m_shownExperience < player->experience())
        ShowExperience(CountUpStep(m_shownExperience, player->experience(), frame));
}

// The tween's enabled state serves as the memory of whether the bar is flashing. Only a change
// gets past the second test, so the frequent calls from Refresh do not restart a running flash.
void UITop::RefreshLowHP(const PlayerInfo& player)
{
    if (!hpLowFlash)
        return;
    const bool low = player.IsHPLow();
    if (low == hpLowFlash->Enabled())
        return;
    if (!low)
    {
        // Puts the alpha back to its start first; disabling alone would leave the bar at whatever
        // fade it had reached.
        hpLowFlash->Sample(0.0f, true);
        hpLowFlash->SetEnabled(false);
        return;
    }
    // Read as the flash starts, so a change of the setting applies from the next time HP runs low.
    hpLowFlash->SetDuration(Registry().settingReducedFlashing() ? kLowHPFadeSeconds : kLowHPBlinkSeconds);
    hpLowFlash->ResetToBeginning();
    hpLowFlash->PlayForward();
}

void UITop::RefreshPromotionPercent(float percent)
{
    const std::string caption = LocalizeManager::Instance().Get("PromotionPercent");
    // The chance can exceed 100, but the player is shown no more than 100%.
    if (percent > 100.0f)
        promotionPercentLabel->SetText(engine::Format("{0} : 100%", caption));
    else
        promotionPercentLabel->SetText(engine::Format("{0} : {1}%", caption, percent));
}

void UITop::OnMessage(eMessageType msgType, const std::string& /*msgValue*/)
{
    if (msgType == eMessageType::Refresh)
        Refresh();
}

// Counts the amounts up even during a pause, then advances the recharge clock only while the
// office runs and HP is below full. With a charging time of 10 s and frames of 0.02 s, the clock
// starts at 0.02 and HP is added once it has passed 10.02.
void UITop::Kw_OnUpdate()
{
    const float frame = GetWorld().GetTime().DeltaTime();
    CountUp(frame);
    PlayerInfo* player = Player();
    if (Registry().isGamePause() || !m_isHPRechargingTime || !player)
        return;
    if (m_time > m_passTime)
    {
        // Both clocks restart from this frame, which is why the branch returns before the addition
        // at the end.
        m_time = frame;
        m_passTime = frame + player->hpChargingTime();
        player->AddHP(player->hpChargeQuantity());
        // Shows the new HP and, when it has become full, clears the flag that keeps the recharge
        // going.
        Refresh();
        return;
    }
    m_time += frame;
}

// The click sound plays even when the button has no tween to run.
void UITop::StartPressTween(ButtonIndex button)
{
    OfficeSound::PlayEffect(eEffectSoundType::TopButtonClick);
    // The button is an index into btnTPList, so ButtonIndex must follow the order in which
    // BuildTemplate adds the tweens.
    if (button >= btnTPList.size() || !btnTPList[button])
        return;
    engine::TweenPosition& tween = *btnTPList[button];
    tween.SetEnabled(true);
    tween.PlayForward();
}

void UITop::EndPressTween(ButtonIndex button)
{
    if (button >= btnTPList.size() || !btnTPList[button])
        return;
    engine::TweenPosition& tween = *btnTPList[button];
    // Rewinds to the resting place before switching off, so the button does not stay pressed down.
    tween.ResetToBeginning();
    tween.SetEnabled(false);
}

// The first time, the settings tutorial comes before the settings: its close marks it seen and
// opens them. Later clicks go straight to the settings.
void UITop::OnClickSetting()
{
    if (Registry().isFeverTime())
        return;
    StartPressTween(kSetting);
    // No tutorial for settings that cannot open: it would be marked seen unread.
    if (Registry().GetTutorialCheck(kSettingTutorial) || !PopupManager::HasTemplate(SettingPopup::kPopupName))
    {
        OpenSettingPopup();
        return;
    }
    Registry().SetGamePause();
    TutorialPopup* tutorial = PopupManager::Instance().Show<TutorialPopup>(false);
    if (!tutorial)
    {
        // Without the tutorial the player still gets the settings asked for.
        OpenSettingPopup();
        return;
    }
    tutorial->Init(kSettingTutorial);
    // A reference that can be tested, since the bar may be gone by the time the tutorial closes.
    const engine::ObjectRef<UITop> self(this);
    tutorial->SetCloseCallback(
        [self]
        {
            Registry().SetTutorialCheck(kSettingTutorial, true);
            // With the bar gone no settings popup follows, so the pause taken for the tutorial has
            // to be ended here.
            if (self)
                self->OpenSettingPopup();
            else
                Registry().SetGameResume();
        });
}

void UITop::OpenSettingPopup()
{
    ShowPausing<SettingPopup>();
}

void UITop::OnClickVolunteer()
{
    StartPressTween(kVolunteer);
    // Paused by hand rather than through ShowPausing, whose close callback would resume the office
    // even after a confirmed retirement.
    Registry().SetGamePause();
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    if (!popup)
    {
        Registry().SetGameResume();
        return;
    }
    const LocalizeManager& texts = LocalizeManager::Instance();
    // Confirming ends the career; only a dismissal gives the office back.
    auto confirmed = std::make_shared<bool>(false);
    const engine::ObjectRef<UITop> self(this);
    popup->Init(texts.Get("VoluntaryRetirement"), texts.Get("VoluntaryRetirementDesc"), "",
        [self, confirmed]
        {
            *confirmed = true;
            if (self && self->m_gameEndCallback)
                self->m_gameEndCallback(eGameEndType::VolunteeredRetirement, 17);
        });
    popup->SetCloseCallback(
        [confirmed]
        {
            if (!*confirmed)
                Registry().SetGameResume();
        });
}

void UITop::OnClickRanking()
{
    if (Registry().isFeverTime())
        return;
    StartPressTween(kRanking);
    ShowPausing<RankingPopup>();
}

void UITop::OnClickCamera()
{
    if (Registry().isFeverTime() || m_checkClickCamera)
        return;
    // Held from the click until the screenshot popup closes, so that further taps during the delay
    // cannot queue a second popup.
    m_checkClickCamera = true;
    StartPressTween(kCamera);
    OfficeSound::PlayEffect(eEffectSoundType::CameraClick);
    if (Registry().CheckGameEnd(eGameEndType::CompanySecretSpill, 11))
    {
        // Released before the end callback because the return below opens no popup whose close
        // could release it. A President, whose career goes on, gets it set again.
        m_checkClickCamera = false;
        if (m_gameEndCallback)
            m_gameEndCallback(eGameEndType::CompanySecretSpill, 11);
        // Only a spill that ended the career counts; a President cannot be fired for it and
        // just takes the picture.
        if (Registry().isGameEnd())
        {
            PluginManager::Instance().ReportAchievement(eAchievementType::EmployerSecret);
            Registry().SetCompanySecretSpillEvent(true);
            return;
        }
        m_checkClickCamera = true;
    }
    Registry().SetGamePause();
    // The office is already paused when the short delay begins.
    Invoke([this] { ShowScreenShotPopup(); }, 0.1f, "ShowScreenShotPopup");
}

void UITop::ShowScreenShotPopup()
{
    const engine::ObjectRef<UITop> self(this);
    // Passed as afterClose, so the camera can be used again just before the office resumes.
    const auto release = [self]
    {
        if (self)
            self->m_checkClickCamera = false;
    };
    ScreenShotPopup* popup = ShowPausing<ScreenShotPopup>(release);
    if (!popup)
    {
        // ShowPausing has already resumed the office in this case, but it drops afterClose, so the
        // button is released here.
        release();
        return;
    }
    popup->Init(LocalizeManager::Instance().Get("Camera"));
}

namespace
{
// The bar fills the frame's top from y = 480 and reaches on up for taller screens.
constexpr float kBarBottom = 480.0f;
// Row centres lie 50 apart, which leaves 15 between bars 35 high.
constexpr float kRow1Y = 605.0f;
constexpr float kRow2Y = 555.0f;
constexpr float kRow3Y = 505.0f;
constexpr float kLeft = -345.0f;
constexpr int kBarWidth = 200;
constexpr int kBarHeight = 35;
// The buttons hang under the bar, over the window's top edge.
constexpr float kButtonY = 425.0f;
constexpr float kButtonPressDepth = 5.0f;
constexpr float kButtonPressTime = 0.08f;
// The palette's light grey, for captions beside their values.
constexpr engine::Color kCaption { 0xc7 / 255.0f, 0xd3 / 255.0f, 0xde / 255.0f, 1.0f };

// Takes the left edge and converts it to the centre that AddLabel places by: left -290 with width
// 60 gives x = -260. Columns can so be lined up by their edges.
engine::UILabel& AddText(engine::GameObject& parent, const std::string& name, const engine::Color& color, float left,
    float y, int width, engine::TextAlign align = engine::TextAlign::Left)
{
    engine::UILabel& label
        = PopupLayout::AddLabel(parent, name, PopupLayout::kTextSize, color, { left + width * 0.5f, y, 0.0f }, width);
    label.SetAlignment(align);
    label.SetOutline(true);
    label.SetEffectColor(PopupLayout::kInk);
    return label;
}

// Unlike AddText, x is the icon's centre, not its left edge.
engine::UISprite& AddIcon(
    engine::GameObject& parent, const std::string& name, const std::string& sprite, float x, float y)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition({ x, y, 0.0f });
    auto& icon = object.AddComponent<engine::UISprite>();
    icon.SetSpriteName(sprite);
    icon.SizeToPicture(PopupLayout::kPixelScale);
    return icon;
}

// A bar of the art's sliced back with its fill, left edge at left; the fill is returned.
engine::UISprite& AddProgressBar(
    engine::GameObject& parent, const std::string& name, const std::string& fill, float left, float y)
{
    const engine::Vec3 at { left + kBarWidth * 0.5f, y, 0.0f };
    engine::UISprite& back = PopupLayout::AddSliced(parent, name, "BarBack", kBarWidth, kBarHeight, at);
    // The fill is centred in the back and smaller by 20 and 15, leaving a rim of 10 at the sides
    // and 7.5 above and below. Fill amounts and the low-HP flash act on it alone.
    engine::UISprite& bar
        = PopupLayout::AddSliced(back.GetGameObject(), "fill", fill, kBarWidth - 20, kBarHeight - 15, {});
    bar.SetFillDirection(engine::FillDirection::Horizontal);
    return bar;
}

engine::UIButton& AddTopButton(engine::GameObject& parent, const std::string& name, const std::string& icon, float x)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition({ x, kButtonY, 0.0f });
    auto& face = object.AddComponent<engine::UISprite>();
    face.SetSpriteName("TopButton");
    face.SizeToPicture(PopupLayout::kPixelScale);
    object.AddComponent<engine::BoxCollider>();
    auto& button = object.AddComponent<engine::UIButton>();
    button.SetNormalSprite("TopButton");
    button.SetPressedSprite("TopButtonPress");
    AddIcon(object, "icon", icon, 0.0f, 5.0f);
    return button;
}
} // namespace

void UITop::BuildTemplate(engine::GameObject& root)
{
    using PopupLayout::kWhite;
    auto& top = root.AddComponent<UITop>();
    // The centre is at 480 + 210 - 10 = 680, so the back spans 470 to 890: 10 below the bar's
    // nominal bottom, and far up for tall screens.
    PopupLayout::AddSliced(root, "back", "TopBarBack", 740, 420, { 0.0f, kBarBottom + 210.0f - 10.0f, 0.0f });

    // This group and myCompany occupy the same place in the first row; Refresh shows one of them
    // at a time.
    engine::GameObject& other = root.AddChild("otherCompany");
    AddIcon(other, "icon", "LevelIcon", kLeft + 25.0f, kRow1Y);
    top.levelTextLabel = &AddText(other, "levelTextLabel", kCaption, kLeft + 55.0f, kRow1Y, 50);
    top.levelLabel = &AddText(other, "levelLabel", kWhite, kLeft + 105.0f, kRow1Y, 60);
    top.otherCompany = other;
    engine::GameObject& mine = root.AddChild("myCompany");
    AddIcon(mine, "icon", "LevelIcon", kLeft + 25.0f, kRow1Y);
    top.myCompanyLabel = &AddText(mine, "myCompanyLabel", kWhite, kLeft + 55.0f, kRow1Y, 160);
    top.myCompany = mine;
    top.gradeTextLabel = &AddText(root, "gradeTextLabel", kCaption, -110.0f, kRow1Y, 70);
    // Ends at -30 + 375 = 345, the mirror of the left margin at -345; the promotion label in the
    // third row ends there too.
    top.gradeLabel = &AddText(root, "gradeLabel", kWhite, -30.0f, kRow1Y, static_cast<int>(kGradeWidth));

    AddIcon(root, "hpIcon", "HeartIcon", kLeft + 25.0f, kRow2Y);
    top.HPTextLabel = &AddText(root, "HPTextLabel", kCaption, kLeft + 55.0f, kRow2Y, 60);
    top.hpProgressBar = &AddProgressBar(root, "hpProgressBar", "BarHP", -230.0f, kRow2Y);
    auto& blink = top.hpProgressBar->GetGameObject().AddComponent<engine::TweenAlpha>();
    blink.SetFrom(1.0f);
    blink.SetTo(kLowHPAlpha);
    blink.SetStyle(engine::TweenStyle::PingPong);
    blink.SetMethod(engine::Ease::EaseInOut);
    // Made switched off, and without a duration: RefreshLowHP sets that when it starts the flash.
    blink.SetEnabled(false);
    top.hpLowFlash = &blink;
    // Covers the same area as the bar, so the centred numbers lie over the fill.
    top.hpStatusLabel = &AddText(root, "hpStatusLabel", kWhite, -230.0f, kRow2Y, kBarWidth, engine::TextAlign::Center);
    top.experienceTextLabel = &AddText(root, "experienceTextLabel", kCaption, -20.0f, kRow2Y, 90);
    top.exProgressBar = &AddProgressBar(root, "exProgressBar", "BarExp", 75.0f, kRow2Y);
    top.exStatusLabel = &AddText(root, "exStatusLabel", kWhite, 75.0f, kRow2Y, kBarWidth, engine::TextAlign::Center);

    AddIcon(root, "moneyIcon", "GoldIcon_1", kLeft + 25.0f, kRow3Y);
    top.moneyLabel = &AddText(root, "moneyLabel", kWhite, kLeft + 55.0f, kRow3Y, 250);
    top.promotionPercentLabel
        = &AddText(root, "promotionPercentLabel", kWhite, -60.0f, kRow3Y, 405, engine::TextAlign::Right);

    const engine::ObjectRef<UITop> self(&top);
    struct TopButton
    {
        const char* name;
        const char* icon;
        float x;
        void (UITop::*click)();
        void (UITop::*finished)();
    };
    // The order matters: each entry's tween is appended to btnTPList and later found there by its
    // ButtonIndex.
    const TopButton buttons[] = {
        { "btnSetting", "IconSetting", 300.0f, &UITop::OnClickSetting, &UITop::OnFinishedClickSetting },
        { "btnVolunteer", "IconRetire", -300.0f, &UITop::OnClickVolunteer, &UITop::OnFinishedClickVolunteer },
        { "btnRanking", "IconRanking", 205.0f, &UITop::OnClickRanking, &UITop::OnFinishedClickRanking },
        { "btnCamera", "IconCamera", 110.0f, &UITop::OnClickCamera, &UITop::OnFinishedClickCamera },
    };
    for (const TopButton& entry : buttons)
    {
        engine::UIButton& button = AddTopButton(root, entry.name, entry.icon, entry.x);
        // The member pointer is copied into the handler, because the table is a local that is gone
        // when a click comes.
        button.SetOnClick(
            [self, click = entry.click]
            {
                if (self)
                    (self.Get()->*click)();
            });
        auto& tween = button.GetGameObject().AddComponent<engine::TweenPosition>();
        // Only the end is given here; Awake fills in the start from where the button rests.
        tween.SetTo({ entry.x, kButtonY - kButtonPressDepth, 0.0f });
        tween.SetDuration(kButtonPressTime);
        tween.SetMethod(engine::Ease::EaseOut);
        tween.SetEnabled(false);
        tween.SetOnFinished(
            [self, finished = entry.finished]
            {
                if (self)
                    (self.Get()->*finished)();
            });
        top.btnTPList.emplace_back(&tween);
        // Kept because Refresh shows this button to a President only.
        if (entry.click == &UITop::OnClickVolunteer)
            top.btnVolunteer = &button;
    }
}
