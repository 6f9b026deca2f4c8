#include "core/Defines.h"

#include "engine/Format.h"

const std::array<EnumMember<eGrade>, 14> EnumTraits<eGrade>::members = { {
    { eGrade::None, "None" },
    { eGrade::Intern, "Intern" },
    { eGrade::ContractEmployee, "ContractEmployee" },
    { eGrade::Employee, "Employee" },
    { eGrade::AssistantManager, "AssistantManager" },
    { eGrade::Manager, "Manager" },
    { eGrade::DeputyGeneralManager, "DeputyGeneralManager" },
    { eGrade::GeneralManager, "GeneralManager" },
    { eGrade::Director, "Director" },
    { eGrade::ManagingDirector, "ManagingDirector" },
    { eGrade::SeniorManagingDirector, "SeniorManagingDirector" },
    { eGrade::VicePresident, "VicePresident" },
    { eGrade::President, "President" },
    { eGrade::Count, "Count" },
} };

const std::array<EnumMember<eSubGrade>, 6> EnumTraits<eSubGrade>::members = { {
    { eSubGrade::None, "None" },
    { eSubGrade::SalaryThief, "SalaryThief" },
    { eSubGrade::Angel, "Angel" },
    { eSubGrade::Devil, "Devil" },
    { eSubGrade::PartTimeJobKing, "PartTimeJobKing" },
    { eSubGrade::Count, "Count" },
} };

const std::array<EnumMember<eSceneType>, 6> EnumTraits<eSceneType>::members = { {
    { eSceneType::None, "None" },
    { eSceneType::StartMenu, "StartMenu" },
    { eSceneType::Opening, "Opening" },
    { eSceneType::Loading, "Loading" },
    { eSceneType::GameMain, "GameMain" },
    { eSceneType::Count, "Count" },
} };

const std::array<EnumMember<eGameEndType>, 22> EnumTraits<eGameEndType>::members = { {
    { eGameEndType::None, "None" },
    { eGameEndType::InterviewFail, "InterviewFail" },
    { eGameEndType::NotWork, "NotWork" },
    { eGameEndType::NoWork, "NoWork" },
    { eGameEndType::NoAnswer, "NoAnswer" },
    { eGameEndType::InternFail, "InternFail" },
    { eGameEndType::ContractEmployeeFail, "ContractEmployeeFail" },
    { eGameEndType::PromotionFail, "PromotionFail" },
    { eGameEndType::OverWork, "OverWork" },
    { eGameEndType::JuniorEmployeeNoWork, "JuniorEmployeeNoWork" },
    { eGameEndType::CompanyFold, "CompanyFold" },
    { eGameEndType::CompanySecretSpill, "CompanySecretSpill" },
    { eGameEndType::LongTimeNoSee, "LongTimeNoSee" },
    { eGameEndType::WorkMistake, "WorkMistake" },
    { eGameEndType::NegativeAnswer, "NegativeAnswer" },
    { eGameEndType::TwoJob, "TwoJob" },
    { eGameEndType::EarlyLeaveWork, "EarlyLeaveWork" },
    { eGameEndType::VolunteeredRetirement, "VolunteeredRetirement" },
    { eGameEndType::LowRankEmployeeAnger, "LowRankEmployeeAnger" },
    { eGameEndType::EventStoryFail, "EventStoryFail" },
    { eGameEndType::AdventureFail, "AdventureFail" },
    { eGameEndType::Count, "Count" },
} };

const std::array<EnumMember<eUpgradeButtonType>, 6> EnumTraits<eUpgradeButtonType>::members = { {
    { eUpgradeButtonType::None, "None" },
    { eUpgradeButtonType::Adventure, "Adventure" },
    { eUpgradeButtonType::Work, "Work" },
    { eUpgradeButtonType::Talking, "Talking" },
    { eUpgradeButtonType::Health, "Health" },
    { eUpgradeButtonType::LeaderShip, "LeaderShip" },
} };

const std::array<EnumMember<eCollectionButtonType>, 3> EnumTraits<eCollectionButtonType>::members = { {
    { eCollectionButtonType::None, "None" },
    { eCollectionButtonType::Grade, "Grade" },
    { eCollectionButtonType::Retirement, "Retirement" },
} };

const std::array<EnumMember<eUpgradeWorkType>, 5> EnumTraits<eUpgradeWorkType>::members = { {
    { eUpgradeWorkType::None, "None" },
    { eUpgradeWorkType::UpgradeWorkAbility, "UpgradeWorkAbility" },
    { eUpgradeWorkType::UpgradeTouchWorkAbility, "UpgradeTouchWorkAbility" },
    { eUpgradeWorkType::ReducedHelpMaxTime, "ReducedHelpMaxTime" },
    { eUpgradeWorkType::Count, "Count" },
} };

const std::array<EnumMember<eUpgradeTalkingType>, 6> EnumTraits<eUpgradeTalkingType>::members = { {
    { eUpgradeTalkingType::None, "None" },
    { eUpgradeTalkingType::UpgradePromotionPercent, "UpgradePromotionPercent" },
    { eUpgradeTalkingType::UpgradeAddSalary, "UpgradeAddSalary" },
    { eUpgradeTalkingType::UpgradeAddExp, "UpgradeAddExp" },
    { eUpgradeTalkingType::UpgradeLowRankWorkAbility, "UpgradeLowRankWorkAbility" },
    { eUpgradeTalkingType::Count, "Count" },
} };

const std::array<EnumMember<eUpgradeHPType>, 4> EnumTraits<eUpgradeHPType>::members = { {
    { eUpgradeHPType::None, "None" },
    { eUpgradeHPType::UpgradeHP, "UpgradeHP" },
    { eUpgradeHPType::UpgradeHPChargeQuantity, "UpgradeHPChargeQuantity" },
    { eUpgradeHPType::Count, "Count" },
} };

const std::array<EnumMember<eUpgradeLeaderShipType>, 5> EnumTraits<eUpgradeLeaderShipType>::members = { {
    { eUpgradeLeaderShipType::None, "None" },
    { eUpgradeLeaderShipType::UpgradeHP, "UpgradeHP" },
    { eUpgradeLeaderShipType::UpgradeLowRankMoney, "UpgradeLowRankMoney" },
    { eUpgradeLeaderShipType::UpgradeLowRankExp, "UpgradeLowRankExp" },
    { eUpgradeLeaderShipType::Count, "Count" },
} };

const std::array<EnumMember<eRankType>, 5> EnumTraits<eRankType>::members = { {
    { eRankType::None, "None" },
    { eRankType::HighRank, "HighRank" },
    { eRankType::Equal, "Equal" },
    { eRankType::LowRank, "LowRank" },
    { eRankType::Count, "Count" },
} };

const std::array<EnumMember<eOkRewardType>, 21> EnumTraits<eOkRewardType>::members = { {
    { eOkRewardType::None, "None" },
    { eOkRewardType::PromotionPercentUp, "PromotionPercentUp" },
    { eOkRewardType::PlusMoney, "PlusMoney" },
    { eOkRewardType::MinusMoney, "MinusMoney" },
    { eOkRewardType::NoSalaryToPromotion, "NoSalaryToPromotion" },
    { eOkRewardType::PlusHP, "PlusHP" },
    { eOkRewardType::MinusHP, "MinusHP" },
    { eOkRewardType::BuyCar, "BuyCar" },
    { eOkRewardType::GetMarried, "GetMarried" },
    { eOkRewardType::BuyHouse, "BuyHouse" },
    { eOkRewardType::BuyLotto, "BuyLotto" },
    { eOkRewardType::StudentLoan, "StudentLoan" },
    { eOkRewardType::GoodIconSNS, "GoodIconSNS" },
    { eOkRewardType::GoodIconReview, "GoodIconReview" },
    { eOkRewardType::MotherLuxuryBag, "MotherLuxuryBag" },
    { eOkRewardType::PromotionPercentDown, "PromotionPercentDown" },
    { eOkRewardType::ExpUp, "ExpUp" },
    { eOkRewardType::GoodIconBonus, "GoodIconBonus" },
    { eOkRewardType::GoToFaceBook, "GoToFaceBook" },
    { eOkRewardType::GoToZorvane, "GoToZorvane" },
    { eOkRewardType::Count, "Count" },
} };

const std::array<EnumMember<eCancelRewardType>, 9> EnumTraits<eCancelRewardType>::members = { {
    { eCancelRewardType::None, "None" },
    { eCancelRewardType::PromotionPercentDown, "PromotionPercentDown" },
    { eCancelRewardType::PlusMoney, "PlusMoney" },
    { eCancelRewardType::MinusMoney, "MinusMoney" },
    { eCancelRewardType::GameEnd, "GameEnd" },
    { eCancelRewardType::PromotionPercentZero, "PromotionPercentZero" },
    { eCancelRewardType::MinusHP, "MinusHP" },
    { eCancelRewardType::PromotionPercentUp, "PromotionPercentUp" },
    { eCancelRewardType::Count, "Count" },
} };

const std::array<EnumMember<eSubGradeRewardType>, 7> EnumTraits<eSubGradeRewardType>::members = { {
    { eSubGradeRewardType::None, "None" },
    { eSubGradeRewardType::PromotionPercentUp, "PromotionPercentUp" },
    { eSubGradeRewardType::PromotionPercentDown, "PromotionPercentDown" },
    { eSubGradeRewardType::SeverancePayDouble, "SeverancePayDouble" },
    { eSubGradeRewardType::PartTimeJobRewardUp, "PartTimeJobRewardUp" },
    { eSubGradeRewardType::RewardMoneyUp, "RewardMoneyUp" },
    { eSubGradeRewardType::Count, "Count" },
} };

const std::array<EnumMember<eEffectSoundType>, 39> EnumTraits<eEffectSoundType>::members = { {
    { eEffectSoundType::None, "None" },
    { eEffectSoundType::AddWork, "AddWork" },
    { eEffectSoundType::Burning, "Burning" },
    { eEffectSoundType::ButtonCancel, "ButtonCancel" },
    { eEffectSoundType::ButtonOk, "ButtonOk" },
    { eEffectSoundType::CameraClick, "CameraClick" },
    { eEffectSoundType::CarHorn1, "CarHorn1" },
    { eEffectSoundType::CarHorn2, "CarHorn2" },
    { eEffectSoundType::CarHorn3, "CarHorn3" },
    { eEffectSoundType::CarPassing1, "CarPassing1" },
    { eEffectSoundType::CarPassing2, "CarPassing2" },
    { eEffectSoundType::Chair1, "Chair1" },
    { eEffectSoundType::Chair2, "Chair2" },
    { eEffectSoundType::Chair3, "Chair3" },
    { eEffectSoundType::Coin1, "Coin1" },
    { eEffectSoundType::Coin2, "Coin2" },
    { eEffectSoundType::Coin3, "Coin3" },
    { eEffectSoundType::EmergencyIcon, "EmergencyIcon" },
    { eEffectSoundType::EmployerAppear, "EmployerAppear" },
    { eEffectSoundType::EventIcon, "EventIcon" },
    { eEffectSoundType::FeverTime, "FeverTime" },
    { eEffectSoundType::GameEndText, "GameEndText" },
    { eEffectSoundType::HelpIcon, "HelpIcon" },
    { eEffectSoundType::MenuClick, "MenuClick" },
    { eEffectSoundType::MorningBird, "MorningBird" },
    { eEffectSoundType::PaperTurn1, "PaperTurn1" },
    { eEffectSoundType::PaperTurn2, "PaperTurn2" },
    { eEffectSoundType::PaperTurn3, "PaperTurn3" },
    { eEffectSoundType::PenWriting, "PenWriting" },
    { eEffectSoundType::PopupClose, "PopupClose" },
    { eEffectSoundType::PopupOpen, "PopupOpen" },
    { eEffectSoundType::PromotionFail, "PromotionFail" },
    { eEffectSoundType::PromotionSuccess, "PromotionSuccess" },
    { eEffectSoundType::SleepIcon, "SleepIcon" },
    { eEffectSoundType::TitleEffect01, "TitleEffect01" },
    { eEffectSoundType::TitleEffect02, "TitleEffect02" },
    { eEffectSoundType::TopButtonClick, "TopButtonClick" },
    { eEffectSoundType::Typing, "Typing" },
    { eEffectSoundType::Count, "Count" },
} };

const std::array<EnumMember<eCharacterClassType>, 7> EnumTraits<eCharacterClassType>::members = { {
    { eCharacterClassType::None, "None" },
    { eCharacterClassType::SlaveClass, "SlaveClass" },
    { eCharacterClassType::LowestClass, "LowestClass" },
    { eCharacterClassType::OrdinaryClass, "OrdinaryClass" },
    { eCharacterClassType::MiddleClass, "MiddleClass" },
    { eCharacterClassType::HighClass, "HighClass" },
    { eCharacterClassType::Count, "Count" },
} };

const std::array<EnumMember<eWeatherType>, 8> EnumTraits<eWeatherType>::members = { {
    { eWeatherType::None, "None" },
    { eWeatherType::YellowDust, "YellowDust" },
    { eWeatherType::HeatWave, "HeatWave" },
    { eWeatherType::Rain, "Rain" },
    { eWeatherType::FallFoliage, "FallFoliage" },
    { eWeatherType::Snow, "Snow" },
    { eWeatherType::Blossom, "Blossom" },
    { eWeatherType::Count, "Count" },
} };

const std::array<EnumMember<eAchievementType>, 29> EnumTraits<eAchievementType>::members = { {
    { eAchievementType::None, "None" },
    { eAchievementType::Interview_5, "Interview_5" },
    { eAchievementType::Interview_10, "Interview_10" },
    { eAchievementType::Interview_30, "Interview_30" },
    { eAchievementType::Retirement_10, "Retirement_10" },
    { eAchievementType::Retirement_20, "Retirement_20" },
    { eAchievementType::Retirement_40, "Retirement_40" },
    { eAchievementType::Retirement_60, "Retirement_60" },
    { eAchievementType::Adventure_10, "Adventure_10" },
    { eAchievementType::Adventure_30, "Adventure_30" },
    { eAchievementType::Adventure_60, "Adventure_60" },
    { eAchievementType::PartTimeJob_10, "PartTimeJob_10" },
    { eAchievementType::PartTimeJob_30, "PartTimeJob_30" },
    { eAchievementType::PartTimeJob_60, "PartTimeJob_60" },
    { eAchievementType::EarnMoney_10000, "EarnMoney_10000" },
    { eAchievementType::EarnMoney_100000, "EarnMoney_100000" },
    { eAchievementType::EarnMoney_1000000, "EarnMoney_1000000" },
    { eAchievementType::EarnMoney_10000000, "EarnMoney_10000000" },
    { eAchievementType::EmployerSecret, "EmployerSecret" },
    { eAchievementType::StudentLoan, "StudentLoan" },
    { eAchievementType::SNS, "SNS" },
    { eAchievementType::Review, "Review" },
    { eAchievementType::Bonus, "Bonus" },
    { eAchievementType::Car, "Car" },
    { eAchievementType::Married, "Married" },
    { eAchievementType::House, "House" },
    { eAchievementType::Lotto, "Lotto" },
    { eAchievementType::ImEmployer, "ImEmployer" },
    { eAchievementType::Count, "Count" },
} };

const std::array<EnumMember<eCallBackType>, 7> EnumTraits<eCallBackType>::members = { {
    { eCallBackType::None, "None" },
    { eCallBackType::Success, "Success" },
    { eCallBackType::ConnectFail, "ConnectFail" },
    { eCallBackType::NetworkFail, "NetworkFail" },
    { eCallBackType::LoadDataNotExist, "LoadDataNotExist" },
    { eCallBackType::LoadDataFail, "LoadDataFail" },
    { eCallBackType::Count, "Count" },
} };

const std::array<EnumMember<eScreenRatioType>, 5> EnumTraits<eScreenRatioType>::members = { {
    { eScreenRatioType::None, "None" },
    { eScreenRatioType::Long, "Long" },
    { eScreenRatioType::Normal, "Normal" },
    { eScreenRatioType::Wide, "Wide" },
    { eScreenRatioType::Count, "Count" },
} };

const std::array<EnumMember<eMessageReceiver>, 7> EnumTraits<eMessageReceiver>::members = { {
    { eMessageReceiver::None, "None" },
    { eMessageReceiver::Opening, "Opening" },
    { eMessageReceiver::Loading, "Loading" },
    { eMessageReceiver::GameMain, "GameMain" },
    { eMessageReceiver::UITop, "UITop" },
    { eMessageReceiver::UIBottom, "UIBottom" },
    { eMessageReceiver::Count, "Count" },
} };

const std::array<EnumMember<eMessageType>, 9> EnumTraits<eMessageType>::members = { {
    { eMessageType::None, "None" },
    { eMessageType::Refresh, "Refresh" },
    { eMessageType::Test_OnClickSkip, "Test_OnClickSkip" },
    { eMessageType::Test_AddOpeningText, "Test_AddOpeningText" },
    { eMessageType::Test_AddLoadingText, "Test_AddLoadingText" },
    { eMessageType::Test_StartFeverTime, "Test_StartFeverTime" },
    { eMessageType::Test_StartSubGrade, "Test_StartSubGrade" },
    { eMessageType::Test_UpgrdaeGrade, "Test_UpgrdaeGrade" },
    { eMessageType::Count, "Count" },
} };

std::optional<std::string> EffectSoundPath(eEffectSoundType type)
{
    if (type == eEffectSoundType::None || type == eEffectSoundType::Count)
        return std::nullopt;
    const std::string_view name = EnumName(type);
    if (name.empty())
        return std::nullopt;
    return engine::Format("Sound/Effect/{0}", name);
}
