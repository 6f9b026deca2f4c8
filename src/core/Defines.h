#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The game's shared vocabulary. The values are written in the data tables and the saves,
// so they never change; several member names are also localisation keys or resource names.

enum class eGrade : int
{
    None = 0,
    Intern = 1,
    ContractEmployee = 2,
    Employee = 3,
    AssistantManager = 4,
    Manager = 5,
    DeputyGeneralManager = 6,
    GeneralManager = 7,
    Director = 8,
    ManagingDirector = 9,
    SeniorManagingDirector = 10,
    VicePresident = 11,
    President = 12,
    Count = 13,
};

enum class eSubGrade : int
{
    None = 0,
    SalaryThief = 101,
    Angel = 102,
    Devil = 103,
    PartTimeJobKing = 104,
    Count = 105,
};

enum class eSceneType : int
{
    None = -1,
    StartMenu = 0,
    Opening = 1,
    Loading = 2,
    GameMain = 3,
    Count = 4,
};

enum class eGameEndType : int
{
    None = 0,
    InterviewFail = 1,
    NotWork = 2,
    NoWork = 3,
    NoAnswer = 4,
    InternFail = 5,
    ContractEmployeeFail = 6,
    PromotionFail = 7,
    OverWork = 8,
    JuniorEmployeeNoWork = 9,
    CompanyFold = 10,
    CompanySecretSpill = 11,
    LongTimeNoSee = 12,
    WorkMistake = 13,
    NegativeAnswer = 14,
    TwoJob = 15,
    EarlyLeaveWork = 16,
    VolunteeredRetirement = 17,
    LowRankEmployeeAnger = 18,
    EventStoryFail = 51,
    AdventureFail = 101,
    Count = 102,
};

enum class eUpgradeButtonType : int
{
    None = 0,
    Adventure = 1,
    Work = 2,
    Talking = 3,
    Health = 4,
    LeaderShip = 5,
};

enum class eCollectionButtonType : int
{
    None = 0,
    Grade = 1,
    Retirement = 2,
};

enum class eUpgradeWorkType : int
{
    None = 0,
    UpgradeWorkAbility = 1,
    UpgradeTouchWorkAbility = 2,
    ReducedHelpMaxTime = 3,
    Count = 4,
};

enum class eUpgradeTalkingType : int
{
    None = 0,
    UpgradePromotionPercent = 1,
    UpgradeAddSalary = 2,
    UpgradeAddExp = 3,
    UpgradeLowRankWorkAbility = 4,
    Count = 5,
};

enum class eUpgradeHPType : int
{
    None = 0,
    UpgradeHP = 1,
    UpgradeHPChargeQuantity = 2,
    Count = 3,
};

enum class eUpgradeLeaderShipType : int
{
    None = 0,
    UpgradeHP = 1,
    UpgradeLowRankMoney = 2,
    UpgradeLowRankExp = 3,
    Count = 4,
};

enum class eRankType : int
{
    None = 0,
    HighRank = 1,
    Equal = 2,
    LowRank = 3,
    Count = 4,
};

enum class eOkRewardType : int
{
    None = 0,
    PromotionPercentUp = 1,
    PlusMoney = 2,
    MinusMoney = 3,
    NoSalaryToPromotion = 4,
    PlusHP = 5,
    MinusHP = 6,
    BuyCar = 7,
    GetMarried = 8,
    BuyHouse = 9,
    BuyLotto = 10,
    StudentLoan = 11,
    GoodIconSNS = 12,
    GoodIconReview = 13,
    MotherLuxuryBag = 14,
    PromotionPercentDown = 15,
    ExpUp = 16,
    GoodIconBonus = 17,
    GoToFaceBook = 18,
    GoToZorvane = 19,
    Count = 20,
};

enum class eCancelRewardType : int
{
    None = 0,
    PromotionPercentDown = 1,
    PlusMoney = 2,
    MinusMoney = 3,
    GameEnd = 4,
    PromotionPercentZero = 5,
    MinusHP = 6,
    PromotionPercentUp = 7,
    Count = 8,
};

enum class eSubGradeRewardType : int
{
    None = 0,
    PromotionPercentUp = 1,
    PromotionPercentDown = 2,
    SeverancePayDouble = 3,
    PartTimeJobRewardUp = 4,
    RewardMoneyUp = 5,
    Count = 6,
};

enum class eEffectSoundType : int
{
    None = 0,
    AddWork = 1,
    Burning = 2,
    ButtonCancel = 3,
    ButtonOk = 4,
    CameraClick = 5,
    CarHorn1 = 6,
    CarHorn2 = 7,
    CarHorn3 = 8,
    CarPassing1 = 9,
    CarPassing2 = 10,
    Chair1 = 11,
    Chair2 = 12,
    Chair3 = 13,
    Coin1 = 14,
    Coin2 = 15,
    Coin3 = 16,
    EmergencyIcon = 17,
    EmployerAppear = 18,
    EventIcon = 19,
    FeverTime = 20,
    GameEndText = 21,
    HelpIcon = 22,
    MenuClick = 23,
    MorningBird = 24,
    PaperTurn1 = 25,
    PaperTurn2 = 26,
    PaperTurn3 = 27,
    PenWriting = 28,
    PopupClose = 29,
    PopupOpen = 30,
    PromotionFail = 31,
    PromotionSuccess = 32,
    SleepIcon = 33,
    TitleEffect01 = 34,
    TitleEffect02 = 35,
    TopButtonClick = 36,
    Typing = 37,
    Count = 38,
};

enum class eCharacterClassType : int
{
    None = 0,
    SlaveClass = 1,
    LowestClass = 2,
    OrdinaryClass = 3,
    MiddleClass = 4,
    HighClass = 5,
    Count = 6,
};

enum class eWeatherType : int
{
    None = 0,
    YellowDust = 1,
    HeatWave = 2,
    Rain = 3,
    FallFoliage = 4,
    Snow = 5,
    Blossom = 6,
    Count = 7,
};

enum class eAchievementType : int
{
    None = 0,
    Interview_5 = 1,
    Interview_10 = 2,
    Interview_30 = 3,
    Retirement_10 = 10,
    Retirement_20 = 11,
    Retirement_40 = 12,
    Retirement_60 = 13,
    Adventure_10 = 20,
    Adventure_30 = 21,
    Adventure_60 = 22,
    PartTimeJob_10 = 30,
    PartTimeJob_30 = 31,
    PartTimeJob_60 = 32,
    EarnMoney_10000 = 40,
    EarnMoney_100000 = 41,
    EarnMoney_1000000 = 42,
    EarnMoney_10000000 = 43,
    EmployerSecret = 50,
    StudentLoan = 51,
    SNS = 52,
    Review = 53,
    Bonus = 54,
    Car = 55,
    Married = 56,
    House = 57,
    Lotto = 58,
    ImEmployer = 59,
    Count = 61,
};

enum class eCallBackType : int
{
    None = 0,
    Success = 1,
    ConnectFail = 2,
    NetworkFail = 3,
    LoadDataNotExist = 11,
    LoadDataFail = 12,
    Count = 15,
};

enum class eScreenRatioType : int
{
    None = 0,
    Long = 1,
    Normal = 2,
    Wide = 3,
    Count = 4,
};

enum class eMessageReceiver : int
{
    None = 0,
    Opening = 1,
    Loading = 2,
    GameMain = 3,
    UITop = 4,
    UIBottom = 5,
    Count = 6,
};

enum class eMessageType : int
{
    None = 0,
    Refresh = 1,
    Test_OnClickSkip = 3,
    Test_AddOpeningText = 4,
    Test_AddLoadingText = 5,
    Test_StartFeverTime = 6,
    Test_StartSubGrade = 7,
    Test_UpgrdaeGrade = 8,
    Count = 9,
};

// Member names, both ways. Names are keys (localisation, resources), so they are exact.
template <typename E> struct EnumMember
{
    E value;
    std::string_view name;
};

// Specialised in Defines.cpp for every enumeration above.
template <typename E> struct EnumTraits;

#define ORLUMET_ENUM_TRAITS(E, N)                                                                                      \
    template <> struct EnumTraits<E>                                                                                   \
    {                                                                                                                  \
        static const std::array<EnumMember<E>, N> members;                                                             \
    };

ORLUMET_ENUM_TRAITS(eGrade, 14)
ORLUMET_ENUM_TRAITS(eSubGrade, 6)
ORLUMET_ENUM_TRAITS(eSceneType, 6)
ORLUMET_ENUM_TRAITS(eGameEndType, 22)
ORLUMET_ENUM_TRAITS(eUpgradeButtonType, 6)
ORLUMET_ENUM_TRAITS(eCollectionButtonType, 3)
ORLUMET_ENUM_TRAITS(eUpgradeWorkType, 5)
ORLUMET_ENUM_TRAITS(eUpgradeTalkingType, 6)
ORLUMET_ENUM_TRAITS(eUpgradeHPType, 4)
ORLUMET_ENUM_TRAITS(eUpgradeLeaderShipType, 5)
ORLUMET_ENUM_TRAITS(eRankType, 5)
ORLUMET_ENUM_TRAITS(eOkRewardType, 21)
ORLUMET_ENUM_TRAITS(eCancelRewardType, 9)
ORLUMET_ENUM_TRAITS(eSubGradeRewardType, 7)
ORLUMET_ENUM_TRAITS(eEffectSoundType, 39)
ORLUMET_ENUM_TRAITS(eCharacterClassType, 7)
ORLUMET_ENUM_TRAITS(eWeatherType, 8)
ORLUMET_ENUM_TRAITS(eAchievementType, 29)
ORLUMET_ENUM_TRAITS(eCallBackType, 7)
ORLUMET_ENUM_TRAITS(eScreenRatioType, 5)
ORLUMET_ENUM_TRAITS(eMessageReceiver, 7)
ORLUMET_ENUM_TRAITS(eMessageType, 9)

#undef ORLUMET_ENUM_TRAITS

// The member's name, or "" for a value that is not a member.
template <typename E> std::string_view EnumName(E value)
{
    for (const auto& member : EnumTraits<E>::members)
        if (member.value == value)
            return member.name;
    return {};
}

// The member of that exact name, or none.
template <typename E> std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& member : EnumTraits<E>::members)
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

// The member of that value, or none (a value in a gap is no member).
template <typename E> std::optional<E> EnumFromValue(int value)
{
    for (const auto& member : EnumTraits<E>::members)
        if (static_cast<int>(member.value) == value)
            return member.value;
    return std::nullopt;
}

// The tutorial shown at the first press of the back key or the camera, before either can end a
// career.
constexpr int RISKY_BUTTONS_TUTORIAL = 12;

template <typename E> constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

// The effect's resource path ("Sound/Effect/AddWork"); none for None, Count or a non-member.
std::optional<std::string> EffectSoundPath(eEffectSoundType type);
