#pragma once

#include "core/PlayerInfo.h"

#include <string>

// Every value of the saved game as both save forms carry it: the player's fields (what a
// career starts from), the registry's flags and counters, and the text forms of its lists and
// clocks.
struct SaveState : PlayerInfo::Start
{
    int saveDataVersion = 0;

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
