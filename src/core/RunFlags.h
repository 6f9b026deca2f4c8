#pragma once

struct SaveState;

// The flags and counters of the running game, its life events and the player's switches. The
// office, the popups, the services and the tests go through the properties and setters; the
// saves through CaptureSave and ApplySave.
class RunFlags
{
public:
    void SetGamePause() { m_isGamePause = true; }
    void SetGameResume() { m_isGamePause = false; }
    void SetGameEnd(bool v) { m_isGameEnd = v; }
    void StartFeverTime() { m_isFeverTime = true; }
    void EndFeverTime() { m_isFeverTime = false; }
    void SetEventStory(bool v) { m_isEventStory = v; }
    void SetEventStoryQuestionerGrade(int v) { m_eventStoryQuestionerGrade = v; }
    void SetIsNoMoneyToPromotion(bool v) { m_isNoMoneyToPromotion = v; }
    void SetRepayStudentLoan(bool v) { m_repayStudentLoan = v; }
    void SetHaveCar(bool v) { m_haveCar = v; }
    void SetGetMarried(bool v) { m_getMarried = v; }
    void SetHaveHouse(bool v) { m_haveHouse = v; }
    void SetWinLotto(bool v) { m_winLotto = v; }
    void SetMotherLuxuryBag(bool v) { m_motherLuxuryBag = v; }
    void SetGoodIconSNS(bool v) { m_goodIconSNS = v; }
    void SetGoodIconReview(bool v) { m_goodIconReview = v; }
    void SetGoodIconBonus(bool v) { m_goodIconBonus = v; }
    void SetGoToFaceBook(bool v) { m_goToFaceBook = v; }
    void SetGoToZorvane(bool v) { m_goToZorvane = v; }
    void AddGoodIcon(int v) { m_goodIconCount += v; }
    void SetGoodIconCount(int v) { m_goodIconCount = v; }
    void AddClickLowRankHardWorkCount() { m_clickLowRankHardWorkCount += 1; }
    void ResetClickLowRankHardWorkCount() { m_clickLowRankHardWorkCount = 0; }
    void SetCompanySecretSpillEvent(bool v) { m_checkCompanySecretSpillEvent = v; }
    void SetCheckTwoJobEvent(bool v) { m_checkTwoJobEvent = v; }
    void SetIsCheckAdventureADTime(bool v) { m_isCheckAdventureADTime = v; }
    void SetIsCheckPartTimeJobTime(bool v) { m_isCheckPartTimeJobTime = v; }
    void SetSettingSound(bool v) { m_settingSound = v; }
    void SetSettingEffect(bool v) { m_settingEffect = v; }
    void SetSettingPush(bool v) { m_settingPush = v; }
    // The desktop window's size: 1, 1.5 or 2 times 450 x 800, or 0 to fit the screen; any other
    // value (a damaged save) reads as 1.
    void SetSettingWindowScale(float v);
    void SetSettingFullScreen(bool v) { m_settingFullScreen = v; }
    void SetSettingReducedFlashing(bool v) { m_settingReducedFlashing = v; }
    void SetSettingAwayDigest(bool v) { m_settingAwayDigest = v; }
    void SetPushPermission(bool v) { m_pushPermission = v; }
    void SetIsSkipOpening(bool v) { m_isSkipOpening = v; }
    void SetBackgroundImgNum(int v) { m_backgroundImgNum = v; }
    // The test panel: a development build (or the command line) switches it on.
    void SetCheckTestMode(bool v) { m_checkTestMode = v; }
    void DisableTestMode() { m_checkTestMode = false; }
    void SetPrevSceneNum(int v) { m_prevSceneNum = v; }
    void SetNextSceneNum(int v) { m_nextSceneNum = v; }
    void SetIsNewGame(bool v);

    // Read-only properties.
    int eventStoryQuestionerGrade() const { return m_eventStoryQuestionerGrade; }
    int backgroundImgNum() const { return m_backgroundImgNum; }
    int prevSceneNum() const { return m_prevSceneNum; }
    int nextSceneNum() const { return m_nextSceneNum; }
    bool isGamePause() const { return m_isGamePause; }
    bool isGameEnd() const { return m_isGameEnd; }
    bool isFeverTime() const { return m_isFeverTime; }
    bool isEventStory() const { return m_isEventStory; }
    bool isNoMoneyToPromotion() const { return m_isNoMoneyToPromotion; }
    bool repayStudentLoan() const { return m_repayStudentLoan; }
    bool haveCar() const { return m_haveCar; }
    bool getMarried() const { return m_getMarried; }
    bool haveHouse() const { return m_haveHouse; }
    bool winLotto() const { return m_winLotto; }
    bool motherLuxuryBag() const { return m_motherLuxuryBag; }
    bool goodIconSNS() const { return m_goodIconSNS; }
    bool goodIconReview() const { return m_goodIconReview; }
    bool goodIconBonus() const { return m_goodIconBonus; }
    bool goToFaceBook() const { return m_goToFaceBook; }
    bool goToZorvane() const { return m_goToZorvane; }
    int goodIconCount() const { return m_goodIconCount; }
    int clickLowRankHardWorkCount() const { return m_clickLowRankHardWorkCount; }
    bool checkCompanySecretSpillEvent() const { return m_checkCompanySecretSpillEvent; }
    bool checkTwoJobEvent() const { return m_checkTwoJobEvent; }
    bool isNewGame() const { return m_isNewGame; }
    bool isCheckAdventureADTime() const { return m_isCheckAdventureADTime; }
    bool isCheckPartTimeJobTime() const { return m_isCheckPartTimeJobTime; }
    bool settingSound() const { return m_settingSound; }
    bool settingEffect() const { return m_settingEffect; }
    bool settingPush() const { return m_settingPush; }
    float settingWindowScale() const { return m_settingWindowScale; }
    bool settingFullScreen() const { return m_settingFullScreen; }
    // Screen flashes of the promotion, fever and ending popups become a short fade.
    bool settingReducedFlashing() const { return m_settingReducedFlashing; }
    // The "while you were away" popup on coming back.
    bool settingAwayDigest() const { return m_settingAwayDigest; }
    bool checkFirstConnect() const { return m_checkFirstConnect; }
    bool isSkipOpening() const { return m_isSkipOpening; }
    bool checkTestMode() const { return m_checkTestMode; }
    bool pushPermission() const { return m_pushPermission; }

    // The saved flags, counters and switches into the state and back; the desktop's own
    // switches (window, flashing, away digest) only from the device's save.
    void CaptureSave(SaveState& state) const;
    void ApplySave(const SaveState& state);
    void ApplySavedDeviceSwitches(const SaveState& state);

private:
    // Calls visit(the state's member, the flag's member) for every saved flag and counter
    // but the device's switches: one list for both ways.
    template <typename Visit> static void ForEachSaved(Visit&& visit);

protected:
    // The registry's rules (stories, clocks, the next career) read and write them directly.
    int m_backgroundImgNum = 0;
    bool m_isNoMoneyToPromotion = false;
    bool m_repayStudentLoan = false;
    bool m_haveCar = false;
    bool m_getMarried = false;
    bool m_haveHouse = false;
    bool m_winLotto = false;
    bool m_motherLuxuryBag = false;
    bool m_goodIconSNS = false;
    bool m_goodIconReview = false;
    bool m_goodIconBonus = false;
    bool m_goToFaceBook = false;
    bool m_goToZorvane = false;
    int m_goodIconCount = 0;
    int m_clickLowRankHardWorkCount = 0;
    bool m_checkCompanySecretSpillEvent = false;
    bool m_checkTwoJobEvent = false;
    bool m_isCheckAdventureADTime = false;
    bool m_isCheckPartTimeJobTime = false;
    bool m_settingSound = false;
    bool m_settingEffect = false;
    bool m_settingPush = false;
    bool m_isSkipOpening = false;
    bool m_checkTestMode = false;
    bool m_pushPermission = false;
    int m_eventStoryQuestionerGrade = 0;
    int m_prevSceneNum = 0;
    int m_nextSceneNum = 0;
    bool m_isGamePause = false;
    bool m_isGameEnd = false;
    bool m_isFeverTime = false;
    bool m_isEventStory = false;
    bool m_isNewGame = false;
    bool m_isCheckAdventureTime = false;
    bool m_checkFirstConnect = true;
    int m_isNewGameCheckCount = 3;
    float m_settingWindowScale = 1.0f;
    bool m_settingFullScreen = false;
    bool m_settingReducedFlashing = false;
    bool m_settingAwayDigest = true;
};
