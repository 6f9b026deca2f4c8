/*
 * Holds the single table that describes the values of the saved game and hands it out as a
 * read-only span. Each row ties a key to a pointer to a SaveState member, so code walking the
 * table can reach the value in whichever SaveState it has at hand; a row with std::monostate has
 * no member behind it. The flags after the member tell the local save and the cloud document how
 * to treat the row. TypeWord works out a type name from the kind of member pointer, so it follows
 * the declaration in SaveState and is not written in the table.
 */
#include "core/SaveField.h"

namespace
{
using S = SaveState;

// Builds the common row of a player value: written locally, placed in the "player" object, and
// left to the defaults for the last three flags. A player value that needs another flag is spelled
// out in full instead, as currWorkCount is, because this takes only the key and the member.
constexpr SaveField Player(std::string_view key, SaveField::Member member)
{
    return SaveField { key, member, LocalRule::Write, true };
}

// Position gives the bare flags their meaning: after the member come local, inPlayer,
// blankInDocument, readLocally and inDocument, and those left out take the struct's defaults. So
// "true, false, false" on currWorkCount means in the player object, not blank, not read back
// locally, and "false, false, true, false" on settingWindowScale means read locally but kept out
// of the document. A new bool put between the existing ones would shift these values without a
// compile error. Moving a row changes the order in which the save is written.
const SaveField kFields[] = {
    { "saveDataVersion", &S::saveDataVersion },
    Player("level", &S::level),
    Player("grade", &S::grade),
    Player("money", &S::money),
    Player("highMoney", &S::highMoney),
    Player("experience", &S::experience),
    Player("hp", &S::hp),
    Player("hpChargingTime", &S::hpChargingTime),
    { "currWorkCount", &S::currWorkCount, LocalRule::Write, true, false, false },
    Player("workSpeed", &S::workSpeed),
    Player("availableWorkCount", &S::availableWorkCount),
    Player("processingWorkCount", &S::processingWorkCount),
    Player("totalWorkCount", &S::totalWorkCount),
    Player("numOfPossibleAdventure", &S::numOfPossibleAdventure),
    Player("promotionPercent", &S::promotionPercent),
    Player("increasedPromotionPercent", &S::increasedPromotionPercent),
    Player("upgradeAdventureCount", &S::upgradeAdventureCount),
    Player("upgradeWorkCount", &S::upgradeWorkCount),
    Player("upgradeTalingCount", &S::upgradeTalingCount),
    Player("upgradeHPCount", &S::upgradeHPCount),
    Player("upgradeLeaderShipCount", &S::upgradeLeaderShipCount),
    Player("highScoreGrade", &S::highScoreGrade),
    Player("touchHPConsume", &S::touchHPConsume),
    Player("promotionFailCount", &S::promotionFailCount),
    Player("positiveAnswerCount", &S::positiveAnswerCount),
    Player("totalPositiveAnswerCount", &S::totalPositiveAnswerCount),
    Player("negativeAnswerCount", &S::negativeAnswerCount),
    Player("totalNegativeAnswerCount", &S::totalNegativeAnswerCount),
    Player("minusHelpMaxTime", &S::minusHelpMaxTime),
    Player("interviewFailCount", &S::interviewFailCount),
    Player("retirementCount", &S::retirementCount),
    Player("adventureCount", &S::adventureCount),
    Player("partTimeJobCount", &S::partTimeJobCount),
    Player("totalAdventureSuccessCount", &S::totalAdventureSuccessCount),
    Player("totalAdventureFailCount", &S::totalAdventureFailCount),
    Player("subGrade", &S::subGrade),
    { "myRetirements", &S::myRetirements, LocalRule::WriteWhenNotEmpty },
    { "tutorialCheckList", &S::tutorialCheckList, LocalRule::WriteWhenNotEmpty },
    { "retirementPercents", &S::retirementPercents, LocalRule::WriteWhenNotEmpty },
    { "isNoMoneyToPromotion", &S::isNoMoneyToPromotion },
    { "repayStudentLoan", &S::repayStudentLoan },
    { "haveCar", &S::haveCar },
    { "getMarried", &S::getMarried },
    { "haveHouse", &S::haveHouse },
    { "winLotto", &S::winLotto },
    { "motherLuxuryBag", &S::motherLuxuryBag },
    { "goodIconSNS", &S::goodIconSNS },
    { "goodIconReview", &S::goodIconReview },
    { "goodIconBonus", &S::goodIconBonus },
    { "goToFaceBook", &S::goToFaceBook },
    { "goToZorvane", &S::goToZorvane },
    { "goodIconCount", &S::goodIconCount },
    { "clickLowRankHardWorkCount", &S::clickLowRankHardWorkCount },
    { "checkCompanySecretSpillEvent", &S::checkCompanySecretSpillEvent },
    { "checkTwoJobEvent", &S::checkTwoJobEvent },
    { "backgroundImgNum", &S::backgroundImgNum },
    { "saveTime", &S::saveTime },
    { "adventureChargeTime", &S::adventureChargeTime },
    { "adventureADChargeTime", &S::adventureADChargeTime },
    { "isCheckAdventureADTime", &S::isCheckAdventureADTime },
    { "partTimeJobChargeTime", &S::partTimeJobChargeTime },
    { "isCheckPartTimeJobTime", &S::isCheckPartTimeJobTime },
    { "settingSound", &S::settingSound },
    { "settingEffect", &S::settingEffect },
    { "settingPush", &S::settingPush },
    { "workListStr", &S::workListStr, LocalRule::DeleteWhenEmpty, false, true },
    { "bundleVersion", std::monostate {}, LocalRule::WriteConstant, false, true, false },
    { "achievementClearList", std::monostate {}, LocalRule::WriteConstant, false, true, false },
    { "achievementUpdateOkList", std::monostate {}, LocalRule::WriteConstant, false, true, false },
    { "mySubGradeList", &S::mySubGradeList, LocalRule::WriteWhenNotEmpty },
    { "lowCharImgNumArr", &S::lowCharImgNumArr, LocalRule::WriteWhenNotEmpty },
    { "notiPopupCheckList", std::monostate {}, LocalRule::WriteConstant, false, true, false },
    { "prevGameVersion", &S::prevGameVersion },
    { "notiLanguagePopupCheckList", &S::notiLanguagePopupCheckList },
    { "isSkipOpening", &S::isSkipOpening },
    { "pushPermission", &S::pushPermission },
    { "settingWindowScale", &S::settingWindowScale, LocalRule::Write, false, false, true, false },
    { "settingFullScreen", &S::settingFullScreen, LocalRule::Write, false, false, true, false },
    { "settingReducedFlashing", &S::settingReducedFlashing, LocalRule::Write, false, false, true, false },
    { "settingAwayDigest", &S::settingAwayDigest, LocalRule::Write, false, false, true, false },
};
} // namespace

// The span covers a static array and takes its length from it, so it stays valid for the whole run
// and a new row needs no count changed.
std::span<const SaveField> SaveFields()
{
    return kFields;
}

std::string_view SaveField::TypeWord() const
{
    if (std::holds_alternative<float SaveState::*>(member))
        return "float";
    // int and bool are separate alternatives of the variant, so each needs its own test; without
    // the second one, haveCar would fall through to "string".
    if (std::holds_alternative<int SaveState::*>(member) || std::holds_alternative<bool SaveState::*>(member))
        return "int";
    // Reached by std::string members and also by rows without a member, so bundleVersion answers
    // "string" too. An alternative added to Member would end up here unless it gets a test above.
    return "string";
}
