// Which keys the game asks for, and with how many values it fills each text.
#include "core/Defines.h"
#include "engine/Format.h"
#include "platform/LocalizationCheck.h"

#include <algorithm>
#include <map>

namespace
{
// Every key the code names as it stands.
constexpr const char* kFixedKeys[] = { "Accept", "Achievement", "AchievementEarnedOn", "AchievementNotYet",
    "AchievementPercent", "AchievementViewEarnedCount", "AchievementViewEmpty", "AchievementViewTitle", "Adventure",
    "AdventureChargingComplete", "AdventureChargingSuccessDesc", "AdventureChargingSuccessTitle", "AdventureFail",
    "AdventureFailDesc", "AdventureNotAvailable", "AdventureSuccess", "AdventureSuccessDesc", "Agrement", "Alert",
    "AppName", "AppStore", "AppStoreConnectionError", "Buy", "BuyCar", "BuyHouse", "Camera", "Cancel", "Click",
    "Collection", "Company", "CompanyShort", "Confirm", "Connecting", "ConnectingDesc", "ContactMail", "Credits",
    "CurrentGrade", "DoYouWantToStartAdventure", "EmployerInComing", "EmploymentPercent", "EmploymentPreparation",
    "ExpUp", "Fail", "FinalGrade", "GameEnd", "GameExit", "GetGoodIcon", "GetMarried", "GoHome", "GoodIconBonus",
    "GooglePlay", "GooglePlayConnectionError", "GoToStart", "Grade", "HP", "Img_BtnStart", "Img_EndText01",
    "Img_FeverTimeText", "InterviewSuccessDesc", "LackOfMoney", "LackOfMoneyAlert", "LackOfMoneyDesc",
    "LackOfMoneyTitle", "LeaderBoard", "LeaderBoardBestOn", "LeaderBoardMoney", "LeaderBoardMoneyScore",
    "LeaderBoardNoScore", "LeaderBoardRetirement", "LeaderBoardRetirementScore", "LeaderBoardViewDesc",
    "LeaderBoardViewEmpty", "LeaderBoardViewTitle", "LevelShort", "Load", "LoadDesc", "LoadFromServer",
    "LoadFromServer_LastestData", "LoadFromServerExist", "LoadFromServerFail", "LoadFromServerFail_AppStore",
    "LoadFromServerFail_GooglePlay", "LoadFromServerLoad", "LoadFromServerRestart", "LoadFromServerRestartConfirm",
    "LoadFromServerSuccessDesc", "Loading", "Loading_LoadData", "LoadSuccess", "LoadSuccessDesc", "LowestClass",
    "MiddleClass", "Money", "NetworkConnectionIsUnstable", "Networks", "NextTo", "NextToCharging", "NextToPartTimeWork",
    "NoChange", "NoSalaryToPromotion", "NotiPopupClose", "NotiPopupDesc", "NotiPopupGoToStore", "NotiPopupTitle", "Off",
    "On", "Option", "OrdinaryPeople", "PartTimeJobRewardExpDesc", "PartTimeJobRewardExpSubDesc",
    "PartTimeJobRewardExpTitle", "PartTimeJobRewardMoneyDesc", "PartTimeJobRewardMoneySubDesc",
    "PartTimeJobRewardMoneyTitle", "PartTimeJobWorkReward", "PartTimeWork", "PartTimeWorkDesc", "PercentToSurvival",
    "Price", "PromotionFailDesc", "PromotionFailTitle", "PromotionHiddenSuccessDesc", "PromotionHiddenSuccessTitle",
    "PromotionPercent", "PromotionPercentBonus", "PromotionSuccessDesc", "PromotionSuccessTitle", "PropertyList",
    "PropertyListDesc", "Purchase", "PurchaseDesc", "PurchaseSuccess", "PurchaseSuccessDesc", "PushNoti", "Rank",
    "RateThisApp", "ReasonForRetirement", "ReducedHelpMaxTime", "ReEmployment", "Refusal", "RemainCount",
    "RetirementAchievementBonus", "RewardMoneyUp", "ScreeningOfInterview", "ScreeningOfPromotion", "SeverancePay",
    "SeverancePayAdd", "SeverancePayDouble", "SeverancePayTriple", "SeverancePayTripleDesc", "Skip", "Slave", "SNSFail",
    "SNSMessage", "Sound", "StudentLoan", "Success", "SurvivalPercent", "Timeout", "TimeoutDesc", "Tutorial",
    "TutorialSeeAgain", "UITop_Experience", "UITop_GradeText", "UITop_MyCompany", "Upgrade", "UpgradeAddExp",
    "UpgradeAddSalary", "UpgradeAdventure", "UpgradeHP", "UpgradeHPChargeQuantity", "UpgradeLeaderShip",
    "UpgradeLeaderShipDisabledDesc", "UpgradeLeaderShipDisabledTitle", "UpgradeLowRankExp", "UpgradeLowRankMoney",
    "UpgradeLowRankWorkAbility", "UpgradePromotionPercent", "UpgradeTalking", "UpgradeTouchWorkAbility", "UpgradeWork",
    "UpgradeWorkAbility", "UpperClass", "View", "VoluntaryRetirement", "VoluntaryRetirementDesc", "WhyDoNotYouGoToWork",
    "WinLotto", "YouCanNotGetAnyMoreWork", "YouWantGameExit", "YouWantToGoHome", "YouWantToPost", "ZorvaneGames",
    "ZorvaneNext", "ZorvaneOtherGames", "ZorvanePendrake", "ZorvaneThankYou", "ZorvaneVellacourt",
    // The desktop's settings, the share and link buttons and the ranking popup's own title.
    "Blog", "Facebook", "FullScreen", "Instagram", "Mail", "Ranking", "ReducedFlashing", "ShareEtc", "Twitter",
    "WhatsApp", "WindowScale", "WindowScaleFit", "WindowScaleTimes",
    // What the clocks changed while the player was away.
    "AwayDigest", "AwayDigestTitle", "AwayDigestHP", "AwayDigestHPFull", "AwayDigestAdventures",
    "AwayDigestNextAdventure", "AwayDigestFreeCharge", "AwayDigestPartTimeJob", "AwayDigestReminder",
    "AwayDigestLongAbsence", "AwayDigestClockBack", "AwayDigestClose" };

// How one fixed text is filled. The code passes `arguments` values, and the text must show the
// first `required` of them: { 2, 2 } demands both {0} and {1}, while { 1, 0 } allows {0} but does
// not insist on it. Needs looks a row up by a key from kFixedKeys, so a row whose key is absent
// there has no effect.
struct Formatted
{
    const char* key;
    // The upper limit: with 3 values, a text can use {0}, {1} and {2}.
    int arguments;
    // Counted from {0}, so it must not exceed arguments.
    int required;
};

// The fixed texts the code fills with values (all of them among the keys above). CompanyShort is filled with the empty
// text, so it need not show its placeholder.
constexpr Formatted kFormattedKeys[] = {
    { "Company", 1, 1 },
    { "CompanyShort", 1, 0 },
    { "InterviewSuccessDesc", 1, 1 },
    { "PromotionSuccessDesc", 1, 1 },
    { "PromotionHiddenSuccessDesc", 2, 2 },
    { "PurchaseDesc", 2, 2 },
    { "Img_EndText01", 1, 1 },
    { "WindowScaleTimes", 1, 1 },
    { "AwayDigestHP", 1, 1 },
    { "AwayDigestAdventures", 3, 3 },
    { "AwayDigestNextAdventure", 1, 1 },
    { "AwayDigestReminder", 1, 1 },
    // The views of the game services: dates as year, month and day, counts and scores.
    { "AchievementEarnedOn", 3, 3 },
    { "AchievementViewEarnedCount", 2, 2 },
    { "LeaderBoardBestOn", 3, 3 },
    { "LeaderBoardMoneyScore", 1, 1 },
    { "LeaderBoardRetirementScore", 1, 1 },
};

// Keys in the order first asked for; a key asked for twice must suit both uses.
class NeedList
{
public:
    // Adds a key or tightens the one already there. The merged need is the strictest of its uses:
    // the fewest values supplied, the most placeholders demanded, and a lottery if one use is a
    // lottery. For example, a key added with (1, 0) and again with (2, 1) ends as (1, 1).
    void Add(const std::string& key, int arguments = 0, int required = 0, bool lottery = false)
    {
        // m_needs.size() is the index the new need will get, so the map entry must be made before
        // the push_back. For a known key emplace changes nothing and `it` points to the earlier
        // position.
        const auto [it, added] = m_positions.emplace(key, m_needs.size());
        if (added)
        {
            m_needs.push_back({ key, arguments, required, lottery });
            return;
        }
        auto& need = m_needs[it->second];
        // A placeholder is filled only if every use supplies its value, hence the minimum.
        need.arguments = std::min(need.arguments, arguments);
        // Each use must find the placeholders it relies on, hence the maximum.
        need.required = std::max(need.required, required);
        need.lottery = need.lottery || lottery;
    }
    // The number goes into the key, not into the text: "GradeName{0:00}" with 3 asks for
    // "GradeName03". The remaining parameters describe how the text under that key is filled.
    void AddNumbered(const char* pattern, int number, int arguments = 0, int required = 0, bool lottery = false)
    {
        Add(engine::Format(pattern, number), arguments, required, lottery);
    }
    // Asks for a plain text under the name of each member of E. None and Count are left out
    // because they mark no row of their own. Renaming a member therefore changes the key that the
    // resource must hold.
    template <typename E> void AddMemberNames()
    {
        for (const auto& member : EnumTraits<E>::members)
            if (member.value != E::None && member.value != E::Count)
                Add(std::string(member.name));
    }
    // Call it last: the needs are moved out, but m_positions keeps its indexes, so an Add of a
    // known key afterwards would reach into a vector that no longer holds it.
    std::vector<LocalizationCheck::Need> Take() { return std::move(m_needs); }

private:
    // In order of first Add; merging changes a need in place and never moves it.
    std::vector<LocalizationCheck::Need> m_needs;
    // Key to index in m_needs. Indexes stay valid when push_back reallocates the vector, which
    // pointers to its elements would not.
    std::map<std::string, std::size_t> m_positions;
};

// Asks for the six texts of one story. Apart from the lottery flag, the uses differ only in how
// many values they may rely on.
void AddStoryNeeds(NeedList& needs, const LocalizationCheck::Story& story)
{
    // Every story text is filled with the asking grade's name, which it may leave out.
    const int ended = story.canEndCareer ? 0 : 1;
    // `ended` is 0 for a story that can end the career, since the result screen shows this title
    // unfilled and a {0} in it would reach the player as written. For other stories it is 1.
    needs.AddNumbered("EventStoryTitle{0:00}", story.index, ended);
    needs.AddNumbered("EventStoryDesc{0:00}", story.index, 1);
    needs.AddNumbered("EventStoryOkLabel{0:00}", story.index, 1);
    needs.AddNumbered("EventStoryCancelLabel{0:00}", story.index, 1);
    // The 0 is the default for required, written out only to reach the lottery parameter.
    needs.AddNumbered("EventStoryOkAnswer{0:00}", story.index, 1, 0, story.lottery);
    // Shown unfilled by the result screen as well, so it follows the same rule as the title.
    needs.AddNumbered("EventStoryCancelAnswer{0:00}", story.index, ended);
}

// The texts of the career tables' rows: ranks, titles, endings, adventures and stories.
void AddCareerNeeds(NeedList& needs, const LocalizationCheck::Demand& demand)
{
    // A copy, because the demand is const and the sub-grades are appended to it. Both kinds share
    // the same key patterns, and a number found in both lists merges in Add.
    std::vector<int> grades = demand.grades;
    grades.insert(grades.end(), demand.subGrades.begin(), demand.subGrades.end());
    for (const int grade : grades)
    {
        needs.AddNumbered("GradeName{0:00}", grade);
        needs.AddNumbered("GradeNameShort{0:00}", grade);
        needs.AddNumbered("GradeDesc{0:00}", grade);
    }
    for (const int index : demand.retirements)
    {
        needs.AddNumbered("RetirementTitle{0:00}", index);
        needs.AddNumbered("RetirementDesc{0:00}", index);
    }
    // The ending pictures' patterns are filled with 1 to 4.
    for (const std::string& key : demand.endTextImgKeys)
        needs.Add(key, 1, 1);
    for (const int index : demand.adventures)
    {
        // The index is always the last pair of digits. In the two descriptions the first pair is
        // fixed, so adventure 3 asks for AdventureDesc01_03 and AdventureDesc02_03.
        needs.AddNumbered("AdventureTitle{0:00}", index);
        needs.AddNumbered("AdventureDesc01_{0:00}", index);
        needs.AddNumbered("AdventureDesc02_{0:00}", index);
        needs.AddNumbered("AdventureResultFail{0:00}", index);
    }
    for (const LocalizationCheck::Story& story : demand.eventStories)
        AddStoryNeeds(needs, story);
    // The achievements view names each achievement and fills its request with the count.
    for (const LocalizationCheck::Achievement& achievement : demand.achievements)
    {
        needs.AddNumbered("AchievementName{0:00}", achievement.type);
        // Both kinds of request are given one value, but only a counted achievement has to show
        // it; for the others {0} is optional.
        needs.AddNumbered("AchievementDesc{0:00}", achievement.type, 1, achievement.counted ? 1 : 0);
    }
}

// The texts of the scenes around the office: the interview, tutorials, tips, the boss, reminders.
void AddSceneNeeds(NeedList& needs, const LocalizationCheck::Demand& demand)
{
    for (const int index : demand.openingStories)
        needs.AddNumbered("OpeningStory{0:00}", index);
    for (const int index : demand.tutorials)
    {
        // A tutorial needs its base text and all four pages, whatever its index: 5 asks for
        // TutorialText05 and for TutorialText05_01 to TutorialText05_04.
        needs.AddNumbered("TutorialText{0:00}", index);
        for (const char* page :
            { "TutorialText{0:00}_01", "TutorialText{0:00}_02", "TutorialText{0:00}_03", "TutorialText{0:00}_04" })
            needs.AddNumbered(page, index);
    }
    // The last number is included here, unlike in the employer loop below. A count of 3 asks for
    // LoadingText01 to LoadingText03 but only for EmployerText01 and EmployerText02. A count of 0
    // asks for nothing in either loop, and a count of 1 gives no employer text.
    for (int index = 1; index <= demand.loadingTextCount; ++index)
        needs.AddNumbered("LoadingText{0:00}", index);
    // The boss draws from 1 up to, not including, the count.
    for (int index = 1; index < demand.employerTextCount; ++index)
        needs.AddNumbered("EmployerText{0:00}", index);
    for (const int index : demand.pushMessages)
        needs.AddNumbered("PushMessage{0:00}", index);
    // These two keys depend on no table, so they are asked for even when the demand is empty.
    for (const int index : { 1, 2 })
        needs.AddNumbered("Img_TitleText{0:00}", index);
    // Licence keys are complete already and are added as they stand, with no number and no values.
    for (const std::string& title : demand.licenceKeys)
        needs.Add(title);
}
} // namespace

// The order of the calls below fixes the order of the result: fixed keys, career texts, scene
// texts, then upgrade names. A key met again in a later group keeps its first place and is merged
// there. With an empty demand the fixed keys, the two title pictures and the upgrade names still
// remain.
std::vector<LocalizationCheck::Need> LocalizationCheck::Needs(const Demand& demand)
{
    NeedList needs;
    for (const char* key : kFixedKeys)
    {
        // The comparison goes through string_view because both sides are char pointers, and
        // comparing those directly would compare addresses instead of characters.
        const auto formatted = std::find_if(std::begin(kFormattedKeys), std::end(kFormattedKeys),
            [key](const Formatted& f) { return std::string_view(f.key) == key; });
        // A fixed key without a row in kFormattedKeys is shown as it stands, so it is added with
        // no values.
        if (formatted != std::end(kFormattedKeys))
            needs.Add(key, formatted->arguments, formatted->required);
        else
            needs.Add(key);
    }
    AddCareerNeeds(needs, demand);
    AddSceneNeeds(needs, demand);
    // The upgrade rows are named by their type's member name.
    needs.AddMemberNames<eUpgradeWorkType>();
    // The four upgrade enums share one key space with everything added before, so equal member
    // names end up as a single need.
    needs.AddMemberNames<eUpgradeTalkingType>();
    needs.AddMemberNames<eUpgradeHPType>();
    needs.AddMemberNames<eUpgradeLeaderShipType>();
    return needs.Take();
}
