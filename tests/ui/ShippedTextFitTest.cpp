// The shipped stories, endings, adventures and tutorials fit the screens that show them, in both
// languages, measured with the game's font: titles on one line, bodies in the room their
// popup leaves them, answers on one line of their buttons.
#include "BottomTestSupport.h"
#include "BuildSettings.h"
#include "core/EventStoryData.h"
#include "engine/Format.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/Desk.h"
#include "support/ShippedTexts.h"
#include "support/TextFit.h"
#include "ui/AdventurePopup.h"
#include "ui/CollectionDetailPopup.h"
#include "ui/CommonPopup.h"
#include "ui/EventStoryPopup.h"
#include "ui/LeaderboardViewItem.h"
#include "ui/LoadFromServerPopup.h"
#include "ui/PromotionSuccessPopup.h"
#include "ui/ResultPopup.h"
#include "ui/SettingPopup.h"
#include "ui/TutorialPopup.h"
#include "ui/UITop.h"
#include "ui/UpgradeViewItem.h"
#include "ui/UpgradeViewPopup.h"

#include <climits>
#include <set>

namespace
{

using TextFit::ExpectFits;
using TextFit::ExpectOneLine;

// The room of each body, in virtual units: from the picture or figure above it to the next
// thing below it, as the popups lay them out.
constexpr float kStoryRoom = 350.0f; // between the asking coworker and the Ok button
constexpr float kAnswerRoom = 520.0f; // the answer buttons' faces, less their rims
constexpr float kResultRoom = 120.0f; // between the ending's picture and the final rank
constexpr float kDetailRoom = 190.0f; // between the collection's picture and its survival line
constexpr float kAdventureRoom = 280.0f; // the text panel under the adventure's picture
constexpr float kTutorialRoom = 120.0f; // a tutorial's texts, 130 apart
constexpr float kLetteringRoom = 100.0f; // the text above an ending page's lettering
constexpr float kTutorialTitleWidth = 560.0f; // inside the panel
constexpr float kButtonRims = 40.0f; // a caption keeps clear of its button's rims, as the answers do

class ShippedTextFitTest : public BottomTest
{
protected:
    ShippedTextFitTest()
        : BottomTest(engine::CreateSoftwareRenderer())
    {
    }

    template <typename T> T& Open()
    {
        T* popup = Popups().Show<T>(true);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

TEST_F(ShippedTextFitTest, EveryEventStoryFitsItsPopup)
{
    // Each story once for every grade that may be asked it, with every coworker who may ask.
    std::set<int> seen;
    EventStoryPopup& popup = Open<EventStoryPopup>();
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        for (const auto& [grade, stories] : Registry().eventStoryDataList())
            for (const auto& [index, story] : stories)
            {
                SCOPED_TRACE(engine::Format("story {0} at grade {1}", index, grade));
                seen.insert(index);
                Player().AddGrade(grade - Player().grade());
                const auto rank = static_cast<eRankType>(story->rankType());
                for (int position = 0; position < static_cast<int>(story->questionerList().size()); ++position)
                {
                    engine::Random::Instance().Script({ position });
                    story->SetRandomQuestioner(rank, grade);
                    popup.Init(index, "Character_Grade01_{0}", nullptr, nullptr);
                    ExpectOneLine(*popup.titleLabel);
                    ExpectFits(*popup.storyLabel, kStoryRoom);
                    ExpectOneLine(*popup.buttonOkLabel, kAnswerRoom);
                    ExpectOneLine(*popup.buttonCancelLabel, kAnswerRoom);
                }
            }
    }
    EXPECT_FALSE(seen.empty());
}

TEST_F(ShippedTextFitTest, EveryEndingFitsTheResultAndTheCollection)
{
    ResultPopup& result = Open<ResultPopup>();
    CollectionDetailPopup& detail = Open<CollectionDetailPopup>();
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        for (const auto& [index, data] : Registry().retirementDataList())
        {
            SCOPED_TRACE(index);
            const std::string title = Text(engine::Format("RetirementTitle{0:00}", index));
            const std::string desc = Text(engine::Format("RetirementDesc{0:00}", index));
            result.titleLabel->SetText(title);
            result.descLabel->SetText(desc);
            ExpectOneLine(*result.titleLabel);
            ExpectFits(*result.descLabel, kResultRoom);
            detail.titleLabel->SetText(title);
            detail.descriptionLabel2->SetText(GameManager::ConvertTextToColor(desc));
            ExpectOneLine(*detail.titleLabel);
            ExpectFits(*detail.descriptionLabel2, kDetailRoom);
        }
        // A lost adventure ends with the adventure's own title and words.
        for (const auto& [index, data] : Registry().adventureDataList())
        {
            SCOPED_TRACE(engine::Format("adventure {0}", index));
            result.titleLabel->SetText(Text(engine::Format("AdventureTitle{0:00}", index)));
            result.descLabel->SetText(Text(engine::Format("AdventureResultFail{0:00}", index)));
            ExpectOneLine(*result.titleLabel);
            ExpectFits(*result.descLabel, kResultRoom);
        }
    }
}

TEST_F(ShippedTextFitTest, EveryAdventureFitsItsStory)
{
    AdventurePopup& popup = Open<AdventurePopup>();
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        for (const auto& [index, data] : Registry().adventureDataList())
        {
            SCOPED_TRACE(index);
            popup.titleLabel->SetText(Text(engine::Format("AdventureTitle{0:00}", index)));
            ExpectOneLine(*popup.titleLabel);
            for (const char* key : { "AdventureDesc01_{0:00}", "AdventureDesc02_{0:00}" })
            {
                popup.descLabel01->SetText(GameManager::ConvertTextToColor(Text(engine::Format(key, index))));
                ExpectFits(*popup.descLabel01, kAdventureRoom);
            }
        }
    }
}

TEST_F(ShippedTextFitTest, EveryRankFitsItsDeskPlate)
{
    constexpr float kPlateFace = 110.0f; // the plate's light face, 22 art pixels
    engine::GameObject& office = world.CreateObject("Office");
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        for (int grade = 1; grade <= static_cast<int>(eGrade::President); ++grade)
        {
            SCOPED_TRACE(grade);
            Desk& desk = Desk::Create(office, static_cast<eGrade>(grade));
            harness.Step();
            ExpectOneLine(*desk.gradeLabel, kPlateFace - 10.0f);
            EXPECT_EQ(desk.gradeLabel->Text(), Text(engine::Format("GradeNameShort{0:00}", grade)));
        }
    }
}

TEST_F(ShippedTextFitTest, EveryTutorialPageFitsItsPopup)
{
    TutorialPopup& popup = Open<TutorialPopup>();
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        for (int index = 1; index <= static_cast<int>(popup.tutorialObjList.size()); ++index)
        {
            SCOPED_TRACE(index);
            popup.Init(index);
            ExpectOneLine(*popup.subTitleLabel, kTutorialTitleWidth);
            std::vector<engine::UILabel*> texts;
            popup.m_currTutorialObj->GetComponentsInChildren(texts);
            const bool endPage
                = index == TutorialPopup::kInterviewEndTutorial || index == TutorialPopup::kCareerEndTutorial;
            for (std::size_t i = 0; i < texts.size(); ++i)
                ExpectFits(*texts[i], endPage && i == 0 ? kLetteringRoom : kTutorialRoom);
        }
    }
}

// Every caption of the settings, on the browser's file buttons too, on one line inside its face.
TEST_F(ShippedTextFitTest, EverySettingsButtonFitsItsFace)
{
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        // A new popup in each language: some captions are set when it is built.
        SettingPopup& popup = Open<SettingPopup>();
        std::vector<engine::UIButton*> buttons;
        popup.GetGameObject().GetComponentsInChildren(buttons);
        ASSERT_FALSE(buttons.empty());
        for (engine::UIButton* button : buttons)
        {
            engine::GameObject& object = button->GetGameObject();
            engine::GameObject* caption = object.FindChild("label");
            const auto* face = object.GetComponent<engine::UISprite>();
            if (!caption || !face)
                continue;
            SCOPED_TRACE(object.Name());
            ExpectOneLine(*caption->GetComponent<engine::UILabel>(), static_cast<float>(face->Width()) - kButtonRims);
        }
        popup.Close();
        harness.Step();
    }
}

// The leaderboards' names say when their score is taken (the best fortune is reported when a
// career ends) and still fit their card on one line, with the largest scores beside them.
TEST_F(ShippedTextFitTest, EveryLeaderboardRowFitsItsCard)
{
    constexpr float kTextWidth = 400.0f;
    engine::GameObject& row = world.Instantiate(&LeaderboardViewItem::BuildTemplate, "row", uiRoot);
    LeaderboardViewItem& item = *row.GetComponent<LeaderboardViewItem>();
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        const std::pair<std::string_view, std::int64_t> boards[]
            = { { BuildSettings::kLeaderboardMoney, 999999999 }, { BuildSettings::kLeaderboardRetire, 999 } };
        for (const auto& [id, score] : boards)
        {
            SCOPED_TRACE(std::string(id));
            item.Init({ std::string(id), "", score, engine::Clock::Now() });
            ExpectOneLine(*item.nameLabel, kTextWidth);
            ExpectOneLine(*item.scoreLabel, kTextWidth);
        }
    }
}

// Every money figure at its largest: the money a save can hold (an int), the dearest upgrade,
// the richest severance tripled, each in the label that shows it, in both languages.
TEST_F(ShippedTextFitTest, EveryMoneyFigureFitsAtItsLargest)
{
    constexpr float kTopMoneyWidth = 250.0f; // the top bar's money label
    constexpr float kListMoneyWidth = 220.0f; // the upgrade list's money plate, less its coin
    constexpr float kPriceWidth = 380.0f;
    int dearest = 0;
    const auto dearer = [&dearest](const auto& rows)
    {
        for (const auto& row : rows)
            dearest = std::max(dearest, row->price());
    };
    dearer(Registry().upgradeWorkDataList());
    dearer(Registry().upgradeTalkingDataList());
    dearer(Registry().upgradeHPDataList());
    dearer(Registry().upgradeLeaderShipDataList());
    int richest = 0;
    for (const auto& [index, grade] : Registry().gradeDataList())
        richest = std::max(richest, grade->severancePay());
    ASSERT_GT(dearest, 0);
    ASSERT_GT(richest, 0);
    engine::GameObject& top = world.Instantiate(&UITop::BuildTemplate, "top", uiRoot);
    engine::UILabel& topMoney = *top.GetComponent<UITop>()->moneyLabel;
    UpgradeViewPopup& list = Open<UpgradeViewPopup>();
    engine::GameObject& row = world.Instantiate(&UpgradeViewItem::BuildTemplate, "row", uiRoot);
    engine::UILabel& price = *row.GetComponent<UpgradeViewItem>()->priceLabel;
    ResultPopup& result = Open<ResultPopup>();
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        topMoney.SetText(LocalizeManager::Instance().ShortMoney(INT_MAX));
        ExpectOneLine(topMoney, kTopMoneyWidth);
        list.moneyLabel->SetText(engine::GroupedNumber(INT_MAX));
        ExpectOneLine(*list.moneyLabel, kListMoneyWidth);
        price.SetText(engine::Format("{0} : {1}", Text("Price"), engine::GroupedNumber(dearest)));
        ExpectOneLine(price, kPriceWidth);
        // The summary keeps one line each for the rank, the pay and the chance.
        const std::string pay = engine::Format(
            "{0} : (({1}))", Text("SeverancePayTriple"), engine::GroupedNumber(static_cast<long long>(richest) * 3));
        const std::string chance = engine::Format("{0} : 99.9% → ((99.9%))", Text("SurvivalPercent"));
        const std::string hired = engine::Format("{0} : 99.9% → ((99.9%))", Text("EmploymentPercent"));
        const std::string rank = engine::Format("{0} : {1}", Text("FinalGrade"), Text("GradeName10"));
        for (const std::string& line : { rank, pay, chance, hired })
        {
            result.charInfoLabel->SetText(GameManager::ConvertTextToColor(line));
            ExpectOneLine(*result.charInfoLabel);
        }
    }
}

// The money figures of the other screens at their largest, each line in the label that shows
// it: the severance of a promotion and of a hire (the richest rank's, doubled), the collection's
// severance of a rank (tripled), a cloud career's money, the money lacking for the dearest
// upgrade, a side job's best pay and a story's (any int).
TEST_F(ShippedTextFitTest, EveryOtherMoneyFigureFitsAtItsLargest)
{
    int dearest = 0;
    for (const auto& row : Registry().upgradeLeaderShipDataList())
        dearest = std::max(dearest, row->price());
    int richest = 0;
    for (const auto& [index, grade] : Registry().gradeDataList())
        richest = std::max(richest, grade->severancePay());
    const EtcData* etc = Registry().etcData().get();
    ASSERT_NE(etc, nullptr);
    const std::string doubled = engine::GroupedNumber(static_cast<long long>(richest) * 2);
    const std::string tripled = engine::GroupedNumber(static_cast<long long>(richest) * 3);
    const std::string most = engine::GroupedNumber(INT_MAX);
    PromotionSuccessPopup& promotion = Open<PromotionSuccessPopup>();
    CollectionDetailPopup& detail = Open<CollectionDetailPopup>();
    LoadFromServerPopup& load = Open<LoadFromServerPopup>();
    CommonPopup& message = Open<CommonPopup>();
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language, &ReadResource);
        const std::pair<engine::UILabel*, std::string> lines[] = {
            { promotion.descLabel.Get(), Text("SeverancePayDouble") },
            { promotion.descLabel.Get(), engine::Format("{0} → (({0}))", doubled) },
            { promotion.descLabel.Get(), engine::Format("{0} : (({1}))", Text("SeverancePayDouble"), doubled) },
            { detail.subDescLabel.Get(),
                engine::Format("{0} : {1}", Text("SeverancePay"), engine::GroupedNumber(richest)) },
            { detail.subDescLabel.Get(), engine::Format("({0} : {1})", Text("SeverancePayTriple"), tripled) },
            { load.m_information.Get(), engine::Format("{0} : {1}", Text("Money"), most) },
            { message.m_descTwoSub.Get(),
                engine::Format("{0} : (({1}))", Text("LackOfMoney"), engine::GroupedNumber(dearest)) },
            { message.m_descTwoSub.Get(),
                engine::Format("{0} : (({1} (+200)))", Text("PartTimeJobRewardMoneySubDesc"),
                    engine::GroupedNumber(etc->partTimeJobRewardMax())) },
            { message.m_descTwoSub.Get(), engine::Format("{0} ((+{1}))", Text("Money"), most) },
            { message.m_descTwoSub.Get(), engine::Format("{0} ((+{1}))", Text("WinLotto"), most) },
        };
        for (const auto& [label, line] : lines)
        {
            ASSERT_NE(label, nullptr);
            label->SetText(GameManager::ConvertTextToColor(line));
            ExpectOneLine(*label);
        }
    }
}

} // namespace
