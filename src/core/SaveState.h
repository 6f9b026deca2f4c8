#pragma once

#include <string>

// Every value of the saved game as both save forms carry it: the player's fields, the
// registry's flags and counters, and the text forms of its lists and clocks.
struct SaveState
{
    int saveDataVersion = 0;

    int level = 0;
    int grade = 0;
    int money = 0;
    int highMoney = 0;
    int experience = 0;
    int hp = 0;
    float hpChargingTime = 0.0f;
    int currWorkCount = 0;
    int workSpeed = 0;
    int availableWorkCount = 0;
    int processingWorkCount = 0;
    int totalWorkCount = 0;
    int numOfPossibleAdventure = 0;
    float promotionPercent = 0.0f;
    float increasedPromotionPercent = 0.0f;
    int upgradeAdventureCount = 0;
    int upgradeWorkCount = 0;
    int upgradeTalingCount = 0;
    int upgradeHPCount = 0;
    int upgradeLeaderShipCount = 0;
    int highScoreGrade = 0;
    int touchHPConsume = 0;
    int promotionFailCount = 0;
    int positiveAnswerCount = 0;
    int totalPositiveAnswerCount = 0;
    int negativeAnswerCount = 0;
    int totalNegativeAnswerCount = 0;
    int minusHelpMaxTime = 0;
    int interviewFailCount = 0;
    int retirementCount = 0;
    int adventureCount = 0;
    int partTimeJobCount = 0;
    int totalAdventureSuccessCount = 0;
    int totalAdventureFailCount = 0;
    int subGrade = 0;

    std::string myRetirements;
    std::string tutorialCheckList;
    std::string retirementPercents;

    bool isNoMoneyToPromotion = false;
    bool repayStudentLoan = false;
    bool haveCar = false;
    bool getMarried = false;
    bool haveHouse = false;
    bool winLotto = false;
    bool motherLuxuryBag = false;
    bool goodIconSNS = false;
    bool goodIconReview = false;
    bool goodIconBonus = false;
    bool goToFaceBook = false;
    bool goToZorvane = false;
    int goodIconCount = 0;
    int clickLowRankHardWorkCount = 0;
    bool checkCompanySecretSpillEvent = false;
    bool checkTwoJobEvent = false;
    int backgroundImgNum = 0;

    std::string saveTime;
    std::string adventureChargeTime;
    std::string adventureADChargeTime;
    bool isCheckAdventureADTime = false;
    std::string partTimeJobChargeTime;
    bool isCheckPartTimeJobTime = false;

    bool settingSound = false;
    bool settingEffect = false;
    bool settingPush = false;

    std::string workListStr;
    std::string mySubGradeList;
    std::string lowCharImgNumArr;
    std::string prevGameVersion;
    std::string notiLanguagePopupCheckList;
    bool isSkipOpening = false;
    bool pushPermission = false;

    // The desktop's switches, kept on the device only.
    float settingWindowScale = 0.0f;
    bool settingFullScreen = false;
    bool settingReducedFlashing = false;
    bool settingAwayDigest = true;
};
