/*
 * Defines the enumerations the game shares, together with a table of names for each, and the
 * lookups between value, name and number. A list macro feeds ORLUMET_ENUM, which creates the
 * enumeration and its EnumTraits specialisation from the same lines, so the two cannot drift
 * apart. EnumName, EnumFromName and EnumFromValue search that table, while ToInt is a plain cast.
 * The tables are constexpr, so nothing has to be set up before the first lookup. The helper macros
 * are undefined after the last list, so new enumerations belong above that point.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The game's shared vocabulary. The values are written in the data tables and the saves,
// so they never change; several member names are also localisation keys or resource names.

// Member names, both ways. Names are keys (localisation, resources), so they are exact.
template <typename E> struct EnumMember
{
    // The member itself, not its number. EnumName compares it directly, while EnumFromValue casts
    // it to int first, so that a number from outside can be compared without being turned into an
    // enumeration value beforehand.
    E value;
    // The spelling of the member in its list, taken from a string literal. The view therefore
    // stays valid for the whole run, and callers may keep what EnumName returns without copying
    // it. Renaming a member changes this text too, and with it whatever is built from the name:
    // renaming AddWork would move its sound path away from "Sound/Effect/AddWork". The odd
    // spelling in Test_UpgrdaeGrade is part of its name in the same way, and a lookup by name has
    // to use it.
    std::string_view name;
};

// Only declared here, with no general definition. The specialisations made by ORLUMET_ENUM supply
// the members table, so using EnumName, EnumFromName or EnumFromValue with an enumeration not
// defined that way fails to compile instead of finding nothing at run time. Code that has to visit
// a whole enumeration loops over EnumTraits of it, as DataCheck::CheckLinks does for endings and
// achievements. That loop meets None and Count as well where the list has them, so it has to skip
// them itself.
template <typename E> struct EnumTraits;

// Each enumeration is one list of X(member, value): the enumeration, its members' names and its
// count all come from it, so a member is added in one place.
#define ORLUMET_ENUM_VALUE(member, value) member = value,
// Makes one row of the name table: Intern becomes the pair Enum::Intern and "Intern". The macro is
// given only the member and its number, not the enumeration, so it relies on the alias Enum that
// the specialisation declares just before the table; it cannot be used outside such a scope. The
// number is not needed here, since the member already carries it, but the parameter has to stay
// because both helpers are called with the same list lines. The comma at the end is allowed after
// the last row too.
#define ORLUMET_ENUM_NAME(member, value) { Enum::member, #member },
// MEMBERS is the name of a list macro, expanded twice: with ORLUMET_ENUM_VALUE it writes the
// enumerators, with ORLUMET_ENUM_NAME the rows of the table. The enumeration has to come first
// because the rows refer to it. std::to_array takes the table's length from the rows, so no count
// is kept by hand. The fixed type int lets None be -1 in eSceneType and makes a cast from any int
// well defined, even to a number without a member. Use it at global scope, where EnumTraits is
// declared.
#define ORLUMET_ENUM(E, MEMBERS)                                                                                       \
    enum class E : int                                                                                                 \
    {                                                                                                                  \
        MEMBERS(ORLUMET_ENUM_VALUE)                                                                                    \
    };                                                                                                                 \
    template <> struct EnumTraits<E>                                                                                   \
    {                                                                                                                  \
        using Enum = E;                                                                                                \
        static constexpr auto members = std::to_array<EnumMember<E>>({ MEMBERS(ORLUMET_ENUM_NAME) });                  \
    };

// The pattern for the lists below: one X line per member with its number written out, so a line
// put in between does not shift the others. Every line but the last ends in a backslash, and a
// missing one cuts the list short. The grades must stay without gaps from Intern, 1, to President,
// 12, because DataCheck::CheckLinks counts through them and asks for a row for each number. Count,
// 13, is one past the last grade; it is an ordinary member, so the lookups find it by name and by
// value.
#define ORLUMET_GRADE(X)                                                                                               \
    X(None, 0)                                                                                                         \
    X(Intern, 1)                                                                                                       \
    X(ContractEmployee, 2)                                                                                             \
    X(Employee, 3)                                                                                                     \
    X(AssistantManager, 4)                                                                                             \
    X(Manager, 5)                                                                                                      \
    X(DeputyGeneralManager, 6)                                                                                         \
    X(GeneralManager, 7)                                                                                               \
    X(Director, 8)                                                                                                     \
    X(ManagingDirector, 9)                                                                                             \
    X(SeniorManagingDirector, 10)                                                                                      \
    X(VicePresident, 11)                                                                                               \
    X(President, 12)                                                                                                   \
    X(Count, 13)
// Expands to enum class eGrade and EnumTraits for eGrade. The list macro is dropped right after,
// which has to come after this line, as the expansion still needs it. The lists that follow repeat
// these steps. Their Count is not the number of members: it is 105 in eSubGrade, which has four
// titles, and 61 in eAchievementType, where the last achievement is 59. eUpgradeButtonType and
// eCollectionButtonType have no Count. For a true number of entries use the size of the members
// table, which includes None and Count.
ORLUMET_ENUM(eGrade, ORLUMET_GRADE)
#undef ORLUMET_GRADE

#define ORLUMET_SUB_GRADE(X)                                                                                           \
    X(None, 0)                                                                                                         \
    X(SalaryThief, 101)                                                                                                \
    X(Angel, 102)                                                                                                      \
    X(Devil, 103)                                                                                                      \
    X(PartTimeJobKing, 104)                                                                                            \
    X(Count, 105)
ORLUMET_ENUM(eSubGrade, ORLUMET_SUB_GRADE)
#undef ORLUMET_SUB_GRADE

#define ORLUMET_SCENE_TYPE(X)                                                                                          \
    X(None, -1)                                                                                                        \
    X(StartMenu, 0)                                                                                                    \
    X(Opening, 1)                                                                                                      \
    X(Loading, 2)                                                                                                      \
    X(GameMain, 3)                                                                                                     \
    X(Count, 4)
ORLUMET_ENUM(eSceneType, ORLUMET_SCENE_TYPE)
#undef ORLUMET_SCENE_TYPE

#define ORLUMET_GAME_END_TYPE(X)                                                                                       \
    X(None, 0)                                                                                                         \
    X(InterviewFail, 1)                                                                                                \
    X(NotWork, 2)                                                                                                      \
    X(NoWork, 3)                                                                                                       \
    X(NoAnswer, 4)                                                                                                     \
    X(InternFail, 5)                                                                                                   \
    X(ContractEmployeeFail, 6)                                                                                         \
    X(PromotionFail, 7)                                                                                                \
    X(OverWork, 8)                                                                                                     \
    X(JuniorEmployeeNoWork, 9)                                                                                         \
    X(CompanyFold, 10)                                                                                                 \
    X(CompanySecretSpill, 11)                                                                                          \
    X(LongTimeNoSee, 12)                                                                                               \
    X(WorkMistake, 13)                                                                                                 \
    X(NegativeAnswer, 14)                                                                                              \
    X(TwoJob, 15)                                                                                                      \
    X(EarlyLeaveWork, 16)                                                                                              \
    X(VolunteeredRetirement, 17)                                                                                       \
    X(LowRankEmployeeAnger, 18)                                                                                        \
    X(EventStoryFail, 51)                                                                                              \
    X(AdventureFail, 101)                                                                                              \
    X(Count, 102)
ORLUMET_ENUM(eGameEndType, ORLUMET_GAME_END_TYPE)
#undef ORLUMET_GAME_END_TYPE

#define ORLUMET_UPGRADE_BUTTON_TYPE(X)                                                                                 \
    X(None, 0)                                                                                                         \
    X(Adventure, 1)                                                                                                    \
    X(Work, 2)                                                                                                         \
    X(Talking, 3)                                                                                                      \
    X(Health, 4)                                                                                                       \
    X(LeaderShip, 5)
ORLUMET_ENUM(eUpgradeButtonType, ORLUMET_UPGRADE_BUTTON_TYPE)
#undef ORLUMET_UPGRADE_BUTTON_TYPE

#define ORLUMET_COLLECTION_BUTTON_TYPE(X)                                                                              \
    X(None, 0)                                                                                                         \
    X(Grade, 1)                                                                                                        \
    X(Retirement, 2)
ORLUMET_ENUM(eCollectionButtonType, ORLUMET_COLLECTION_BUTTON_TYPE)
#undef ORLUMET_COLLECTION_BUTTON_TYPE

#define ORLUMET_UPGRADE_WORK_TYPE(X)                                                                                   \
    X(None, 0)                                                                                                         \
    X(UpgradeWorkAbility, 1)                                                                                           \
    X(UpgradeTouchWorkAbility, 2)                                                                                      \
    X(ReducedHelpMaxTime, 3)                                                                                           \
    X(Count, 4)
ORLUMET_ENUM(eUpgradeWorkType, ORLUMET_UPGRADE_WORK_TYPE)
#undef ORLUMET_UPGRADE_WORK_TYPE

#define ORLUMET_UPGRADE_TALKING_TYPE(X)                                                                                \
    X(None, 0)                                                                                                         \
    X(UpgradePromotionPercent, 1)                                                                                      \
    X(UpgradeAddSalary, 2)                                                                                             \
    X(UpgradeAddExp, 3)                                                                                                \
    X(UpgradeLowRankWorkAbility, 4)                                                                                    \
    X(Count, 5)
ORLUMET_ENUM(eUpgradeTalkingType, ORLUMET_UPGRADE_TALKING_TYPE)
#undef ORLUMET_UPGRADE_TALKING_TYPE

#define ORLUMET_UPGRADE_HP_TYPE(X)                                                                                     \
    X(None, 0)                                                                                                         \
    X(UpgradeHP, 1)                                                                                                    \
    X(UpgradeHPChargeQuantity, 2)                                                                                      \
    X(Count, 3)
ORLUMET_ENUM(eUpgradeHPType, ORLUMET_UPGRADE_HP_TYPE)
#undef ORLUMET_UPGRADE_HP_TYPE

#define ORLUMET_UPGRADE_LEADER_SHIP_TYPE(X)                                                                            \
    X(None, 0)                                                                                                         \
    X(UpgradeHP, 1)                                                                                                    \
    X(UpgradeLowRankMoney, 2)                                                                                          \
    X(UpgradeLowRankExp, 3)                                                                                            \
    X(Count, 4)
ORLUMET_ENUM(eUpgradeLeaderShipType, ORLUMET_UPGRADE_LEADER_SHIP_TYPE)
#undef ORLUMET_UPGRADE_LEADER_SHIP_TYPE

#define ORLUMET_RANK_TYPE(X)                                                                                           \
    X(None, 0)                                                                                                         \
    X(HighRank, 1)                                                                                                     \
    X(Equal, 2)                                                                                                        \
    X(LowRank, 3)                                                                                                      \
    X(Count, 4)
ORLUMET_ENUM(eRankType, ORLUMET_RANK_TYPE)
#undef ORLUMET_RANK_TYPE

#define ORLUMET_OK_REWARD_TYPE(X)                                                                                      \
    X(None, 0)                                                                                                         \
    X(PromotionPercentUp, 1)                                                                                           \
    X(PlusMoney, 2)                                                                                                    \
    X(MinusMoney, 3)                                                                                                   \
    X(NoSalaryToPromotion, 4)                                                                                          \
    X(PlusHP, 5)                                                                                                       \
    X(MinusHP, 6)                                                                                                      \
    X(BuyCar, 7)                                                                                                       \
    X(GetMarried, 8)                                                                                                   \
    X(BuyHouse, 9)                                                                                                     \
    X(BuyLotto, 10)                                                                                                    \
    X(StudentLoan, 11)                                                                                                 \
    X(GoodIconSNS, 12)                                                                                                 \
    X(GoodIconReview, 13)                                                                                              \
    X(MotherLuxuryBag, 14)                                                                                             \
    X(PromotionPercentDown, 15)                                                                                        \
    X(ExpUp, 16)                                                                                                       \
    X(GoodIconBonus, 17)                                                                                               \
    X(GoToFaceBook, 18)                                                                                                \
    X(GoToZorvane, 19)                                                                                                 \
    X(Count, 20)
ORLUMET_ENUM(eOkRewardType, ORLUMET_OK_REWARD_TYPE)
#undef ORLUMET_OK_REWARD_TYPE

#define ORLUMET_CANCEL_REWARD_TYPE(X)                                                                                  \
    X(None, 0)                                                                                                         \
    X(PromotionPercentDown, 1)                                                                                         \
    X(PlusMoney, 2)                                                                                                    \
    X(MinusMoney, 3)                                                                                                   \
    X(GameEnd, 4)                                                                                                      \
    X(PromotionPercentZero, 5)                                                                                         \
    X(MinusHP, 6)                                                                                                      \
    X(PromotionPercentUp, 7)                                                                                           \
    X(Count, 8)
ORLUMET_ENUM(eCancelRewardType, ORLUMET_CANCEL_REWARD_TYPE)
#undef ORLUMET_CANCEL_REWARD_TYPE

#define ORLUMET_SUB_GRADE_REWARD_TYPE(X)                                                                               \
    X(None, 0)                                                                                                         \
    X(PromotionPercentUp, 1)                                                                                           \
    X(PromotionPercentDown, 2)                                                                                         \
    X(SeverancePayDouble, 3)                                                                                           \
    X(PartTimeJobRewardUp, 4)                                                                                          \
    X(RewardMoneyUp, 5)                                                                                                \
    X(Count, 6)
ORLUMET_ENUM(eSubGradeRewardType, ORLUMET_SUB_GRADE_REWARD_TYPE)
#undef ORLUMET_SUB_GRADE_REWARD_TYPE

#define ORLUMET_EFFECT_SOUND_TYPE(X)                                                                                   \
    X(None, 0)                                                                                                         \
    X(AddWork, 1)                                                                                                      \
    X(Burning, 2)                                                                                                      \
    X(ButtonCancel, 3)                                                                                                 \
    X(ButtonOk, 4)                                                                                                     \
    X(CameraClick, 5)                                                                                                  \
    X(CarHorn1, 6)                                                                                                     \
    X(CarHorn2, 7)                                                                                                     \
    X(CarHorn3, 8)                                                                                                     \
    X(CarPassing1, 9)                                                                                                  \
    X(CarPassing2, 10)                                                                                                 \
    X(Chair1, 11)                                                                                                      \
    X(Chair2, 12)                                                                                                      \
    X(Chair3, 13)                                                                                                      \
    X(Coin1, 14)                                                                                                       \
    X(Coin2, 15)                                                                                                       \
    X(Coin3, 16)                                                                                                       \
    X(EmergencyIcon, 17)                                                                                               \
    X(EmployerAppear, 18)                                                                                              \
    X(EventIcon, 19)                                                                                                   \
    X(FeverTime, 20)                                                                                                   \
    X(GameEndText, 21)                                                                                                 \
    X(HelpIcon, 22)                                                                                                    \
    X(MenuClick, 23)                                                                                                   \
    X(MorningBird, 24)                                                                                                 \
    X(PaperTurn1, 25)                                                                                                  \
    X(PaperTurn2, 26)                                                                                                  \
    X(PaperTurn3, 27)                                                                                                  \
    X(PenWriting, 28)                                                                                                  \
    X(PopupClose, 29)                                                                                                  \
    X(PopupOpen, 30)                                                                                                   \
    X(PromotionFail, 31)                                                                                               \
    X(PromotionSuccess, 32)                                                                                            \
    X(SleepIcon, 33)                                                                                                   \
    X(TitleEffect01, 34)                                                                                               \
    X(TitleEffect02, 35)                                                                                               \
    X(TopButtonClick, 36)                                                                                              \
    X(Typing, 37)                                                                                                      \
    X(Count, 38)
ORLUMET_ENUM(eEffectSoundType, ORLUMET_EFFECT_SOUND_TYPE)
#undef ORLUMET_EFFECT_SOUND_TYPE

#define ORLUMET_CHARACTER_CLASS_TYPE(X)                                                                                \
    X(None, 0)                                                                                                         \
    X(SlaveClass, 1)                                                                                                   \
    X(LowestClass, 2)                                                                                                  \
    X(OrdinaryClass, 3)                                                                                                \
    X(MiddleClass, 4)                                                                                                  \
    X(HighClass, 5)                                                                                                    \
    X(Count, 6)
ORLUMET_ENUM(eCharacterClassType, ORLUMET_CHARACTER_CLASS_TYPE)
#undef ORLUMET_CHARACTER_CLASS_TYPE

#define ORLUMET_WEATHER_TYPE(X)                                                                                        \
    X(None, 0)                                                                                                         \
    X(YellowDust, 1)                                                                                                   \
    X(HeatWave, 2)                                                                                                     \
    X(Rain, 3)                                                                                                         \
    X(FallFoliage, 4)                                                                                                  \
    X(Snow, 5)                                                                                                         \
    X(Blossom, 6)                                                                                                      \
    X(Count, 7)
ORLUMET_ENUM(eWeatherType, ORLUMET_WEATHER_TYPE)
#undef ORLUMET_WEATHER_TYPE

#define ORLUMET_ACHIEVEMENT_TYPE(X)                                                                                    \
    X(None, 0)                                                                                                         \
    X(Interview_5, 1)                                                                                                  \
    X(Interview_10, 2)                                                                                                 \
    X(Interview_30, 3)                                                                                                 \
    X(Retirement_10, 10)                                                                                               \
    X(Retirement_20, 11)                                                                                               \
    X(Retirement_40, 12)                                                                                               \
    X(Retirement_60, 13)                                                                                               \
    X(Adventure_10, 20)                                                                                                \
    X(Adventure_30, 21)                                                                                                \
    X(Adventure_60, 22)                                                                                                \
    X(PartTimeJob_10, 30)                                                                                              \
    X(PartTimeJob_30, 31)                                                                                              \
    X(PartTimeJob_60, 32)                                                                                              \
    X(EarnMoney_10000, 40)                                                                                             \
    X(EarnMoney_100000, 41)                                                                                            \
    X(EarnMoney_1000000, 42)                                                                                           \
    X(EarnMoney_10000000, 43)                                                                                          \
    X(EmployerSecret, 50)                                                                                              \
    X(StudentLoan, 51)                                                                                                 \
    X(SNS, 52)                                                                                                         \
    X(Review, 53)                                                                                                      \
    X(Bonus, 54)                                                                                                       \
    X(Car, 55)                                                                                                         \
    X(Married, 56)                                                                                                     \
    X(House, 57)                                                                                                       \
    X(Lotto, 58)                                                                                                       \
    X(ImEmployer, 59)                                                                                                  \
    X(Count, 61)
ORLUMET_ENUM(eAchievementType, ORLUMET_ACHIEVEMENT_TYPE)
#undef ORLUMET_ACHIEVEMENT_TYPE

#define ORLUMET_CALL_BACK_TYPE(X)                                                                                      \
    X(None, 0)                                                                                                         \
    X(Success, 1)                                                                                                      \
    X(ConnectFail, 2)                                                                                                  \
    X(NetworkFail, 3)                                                                                                  \
    X(LoadDataNotExist, 11)                                                                                            \
    X(LoadDataFail, 12)                                                                                                \
    X(Count, 15)
ORLUMET_ENUM(eCallBackType, ORLUMET_CALL_BACK_TYPE)
#undef ORLUMET_CALL_BACK_TYPE

#define ORLUMET_SCREEN_RATIO_TYPE(X)                                                                                   \
    X(None, 0)                                                                                                         \
    X(Long, 1)                                                                                                         \
    X(Normal, 2)                                                                                                       \
    X(Wide, 3)                                                                                                         \
    X(Count, 4)
ORLUMET_ENUM(eScreenRatioType, ORLUMET_SCREEN_RATIO_TYPE)
#undef ORLUMET_SCREEN_RATIO_TYPE

#define ORLUMET_MESSAGE_RECEIVER(X)                                                                                    \
    X(None, 0)                                                                                                         \
    X(Opening, 1)                                                                                                      \
    X(Loading, 2)                                                                                                      \
    X(GameMain, 3)                                                                                                     \
    X(UITop, 4)                                                                                                        \
    X(UIBottom, 5)                                                                                                     \
    X(Count, 6)
ORLUMET_ENUM(eMessageReceiver, ORLUMET_MESSAGE_RECEIVER)
#undef ORLUMET_MESSAGE_RECEIVER

#define ORLUMET_MESSAGE_TYPE(X)                                                                                        \
    X(None, 0)                                                                                                         \
    X(Refresh, 1)                                                                                                      \
    X(Test_OnClickSkip, 3)                                                                                             \
    X(Test_AddOpeningText, 4)                                                                                          \
    X(Test_AddLoadingText, 5)                                                                                          \
    X(Test_StartFeverTime, 6)                                                                                          \
    X(Test_StartSubGrade, 7)                                                                                           \
    X(Test_UpgrdaeGrade, 8)                                                                                            \
    X(Test_StartEventStory, 9)                                                                                         \
    X(Count, 10)
ORLUMET_ENUM(eMessageType, ORLUMET_MESSAGE_TYPE)
#undef ORLUMET_MESSAGE_TYPE

#undef ORLUMET_ENUM
#undef ORLUMET_ENUM_NAME
#undef ORLUMET_ENUM_VALUE

// The member's name, or "" for a value that is not a member.
template <typename E> std::string_view EnumName(E value)
{
    // Goes through the table in list order and stops at the first match, so if two members were
    // given the same number, the earlier one would supply the name for both. The cost grows with
    // the list, about forty comparisons at most for the sound effects. None and Count have names
    // like the rest: eEffectSoundType::None gives "None" and not an empty text. A caller that
    // builds a key or a path from the result has to turn those two away first, as EffectSoundPath
    // does.
    for (const auto& member : EnumTraits<E>::members)
        if (member.value == value)
            return member.name;
    // Reached for a number cast to the type that no list line has, such as 2 in eMessageType,
    // which goes from Refresh, 1, to Test_OnClickSkip, 3. The view is a default one: its size is 0
    // and its data pointer is null, so test it with empty() and do not hand data() to a function
    // that expects a C string.
    return {};
}

// The member of that exact name, or none.
template <typename E> std::optional<E> EnumFromName(std::string_view name)
{
    // The whole name has to match, including case, and nothing is trimmed: "intern" or "Intern "
    // does not find eGrade::Intern. E cannot be worked out from the argument, so the caller names
    // it, and the choice matters because names repeat between enumerations: "StudentLoan" is 11 in
    // eOkRewardType but 51 in eAchievementType, and "PromotionFail" is 7 in eGameEndType but 31 in
    // eEffectSoundType.
    for (const auto& member : EnumTraits<E>::members)
        if (member.name == name)
            return member.value;
    // No match is kept apart from the member None: the text "None" gives a filled result holding
    // None, while an unknown word gives an empty one. Test the result before reading it, and do
    // not treat a filled one as a usable choice without looking for None and Count, which are
    // found by name like other members.
    return std::nullopt;
}

// The member of that value, or none (a value in a gap is no member).
template <typename E> std::optional<E> EnumFromValue(int value)
{
    // Compares as plain numbers, so the argument becomes an enumeration value only once a member
    // is known to have it. In eGameEndType, 18 gives LowRankEmployeeAnger, 30 falls in the gap
    // before EventStoryFail, 51, and gives nothing, and 102 gives Count. A number that must stand
    // for a real ending therefore still needs a test against None and Count. As with EnumFromName,
    // the caller has to name E.
    for (const auto& member : EnumTraits<E>::members)
        if (static_cast<int>(member.value) == value)
            return member.value;
    // This is what sets the function apart from a static_cast, which would accept 5 as an
    // eAchievementType although the list goes from 3 to 10. Numbers read from a table or a save
    // are better turned into members here, where a gap shows at once, than by a cast, after which
    // only an empty EnumName would reveal it.
    return std::nullopt;
}

// The tutorial shown at the first press of the back key or the camera, before either can end a
// career.
constexpr int RISKY_BUTTONS_TUTORIAL = 12;

// The enumerations are scoped and do not turn into int by themselves, so code that counts through
// them or uses them as int keys goes through this; DataCheck::CheckLinks does both. Being
// constexpr, it can also be used where a constant is required. EnumFromValue is the checked way
// back: for a member, passing it the result gives the same member, as long as no two members share
// a number.
template <typename E> constexpr int ToInt(E value)
{
    // No table is consulted, so a value without a member comes through with its number unchanged.
    // The result is the number written in the list, not the position in it: eSubGrade::SalaryThief
    // gives 101 and eSceneType::None gives -1. Neither would do as an index into an array sized by
    // the number of members.
    return static_cast<int>(value);
}

// The effect's resource path ("Sound/Effect/AddWork"); none for None, Count or a non-member.
std::optional<std::string> EffectSoundPath(eEffectSoundType type);
