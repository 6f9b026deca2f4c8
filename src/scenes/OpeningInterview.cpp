// The job interview of the opening: the roll, the verdict popups and the way out of the scene.
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "platform/SoundManager.h"
#include "scenes/Opening.h"
#include "ui/GameEndPopup.h"
#include "ui/PromotionPopup.h"
#include "ui/PromotionSuccessPopup.h"
#include "ui/ResultPopup.h"
#include "ui/TutorialPopup.h"
#include "uikit/PopupManager.h"

namespace
{
// The index passed with InterviewFail wherever this scene checks, records or shows the failure.
constexpr int kInterviewIndex = 1;
// The tutorial shown once after a failed interview; OnCloseGameEndPopup checks and sets its mark
// under this number.
constexpr int kInterviewTutorial = 8;

const LocalizeManager& Texts()
{
    return LocalizeManager::Instance();
}

void StopOpeningMusic()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopBGM(eSceneType::Opening);
}

// LoadScene is given only the Loading scene. The real target is left with the GameManager, so both
// numbers must be set before the load.
void LoadThroughLoading(engine::World& world, eSceneType next)
{
    GameManager& g = GameManager::Instance();
    g.SetPrevSceneNum(ToInt(eSceneType::Opening));
    g.SetNextSceneNum(ToInt(next));
    world.LoadScene(ToInt(eSceneType::Loading));
}
} // namespace

// Settles and saves the outcome before the player learns it. The verdict popup only reveals the
// result it captured, then hands over to the success or the fail popup.
void Opening::RollInterview()
{
    StopOpeningMusic();
    GameManager& g = GameManager::Instance();
    PromotionPopup* verdict = PopupManager::Instance().Show<PromotionPopup>(false);
    // Rolled once and captured by value below, so the popup shown later agrees with what was
    // saved.
    const bool failed = g.CheckGameEnd(eGameEndType::InterviewFail, kInterviewIndex);
    if (failed)
    {
        // The failure is on the device before any popup: quitting now does not undo it.
        if (g.myPlayerInfo)
        {
            // The next opening reads the raised level in its Start: failing at company 3 leads to
            // company 4. This scene keeps the level it read earlier.
            g.myPlayerInfo->AddLevel(1);
            g.myPlayerInfo->AddInterviewFailCount(1);
            g.myPlayerInfo->AddRetirementCount(1);
        }
        g.SetIsSkipOpening(false);
        PluginManager::Instance().ReportAchievementInterview();
        PluginManager::Instance().ReportLeaderBoardRetirement();
    }
    else
    {
        g.InitLowCharImgNumArr();
        g.SetIsSkipOpening(true);
    }
    // Must follow both branches, since this one save carries the changes of either.
    g.SaveGameData();
    if (verdict)
        verdict->Init(Texts().Get("ScreeningOfInterview"),
            [this, failed]
            {
                if (failed)
                    ShowFailPopup();
                else
                    ShowSuccessPopup();
            });
}

// The grade's name comes from the player's grade number, while the description and the picture
// come from the grade data; without that data the pay and the description number are 0.
void Opening::ShowSuccessPopup()
{
    StopOpeningMusic();
    GameManager& g = GameManager::Instance();
    const GradeData* grade = g.GetMyGradeData();
    PromotionSuccessPopup* popup = PopupManager::Instance().Show<PromotionSuccessPopup>(true);
    if (!popup)
        return;
    const int gradeNumber = g.myPlayerInfo ? g.myPlayerInfo->grade() : 0;
    const std::string gradeName = Texts().Get(engine::Format("GradeName{0:00}", gradeNumber));
    const std::string first
        = engine::Format(Texts().Get("InterviewSuccessDesc"), GameManager::InsertTextColor(gradeName));
    const int severancePay = grade ? grade->severancePay() : 0;
    // The amount shown is twice the grade's pay. A pay of 1500 appears as 3000 in double brackets;
    // a pay of 0 appears as a plain 0.
    const std::string desc = engine::Format(severancePay >= 1 ? "{0}\n{1} : (({2}))" : "{0}\n{1} : {2}", first,
        Texts().Get("SeverancePayDouble"), engine::GroupedNumber(severancePay * 2));
    const std::string charInfo = Texts().Get(engine::Format("GradeDesc{0:00}", grade ? grade->index() : 0));
    popup->Init(Texts().Get("Success"), desc, charInfo, grade ? grade->imgPath() : std::string());
    popup->SetCloseCallback([this] { ClosePromotionSuccessPopup(); });
}

void Opening::ClosePromotionSuccessPopup()
{
    // Popups are cleared before leaving, and the new-game mark is set before the office scene is
    // asked for.
    PopupManager::Instance().Clear();
    GameManager::Instance().SetIsNewGame(true);
    LoadThroughLoading(GetWorld(), eSceneType::GameMain);
}

// Records the failure in the list of retirements and raises its percentage, then shows both the
// old and the new value.
void Opening::ShowFailPopup()
{
    StopOpeningMusic();
    GameManager& g = GameManager::Instance();
    g.AddMyRetirement(eGameEndType::InterviewFail, kInterviewIndex, true);
    const int r = g.GetRetirementIndex(eGameEndType::InterviewFail, kInterviewIndex);
    // Both percentages must be read before IncreaseRetirementPercent, or the popup would show
    // values from one step later.
    const float prev = g.GetRetirementPercent(r);
    const float next = g.GetNextRetirementPercent(r);
    g.IncreaseRetirementPercent(eGameEndType::InterviewFail, kInterviewIndex);
    const GradeData* grade = g.GetMyGradeData();
    GameEndPopup* popup = PopupManager::Instance().Show<GameEndPopup>(false);
    if (!popup)
        return;
    popup->Init(eGameEndType::InterviewFail, kInterviewIndex, r, Texts().Get("EmploymentPreparation"), eSubGrade::None,
        grade ? grade->severancePay() : 0, prev, next,
        [this](eGameEndType type, int index, float prevPercent, float nextPercent, const std::string& gradeStr,
            eSubGrade subGrade, int severancePay)
        { OnCloseGameEndPopup(type, index, prevPercent, nextPercent, gradeStr, subGrade, severancePay); });
}

// Can run twice for one failure. The first time it shows the tutorial and returns; closing that
// calls it again with the same values, and it goes on to the result. If the tutorial popup cannot
// be made, the result follows at once.
void Opening::OnCloseGameEndPopup(eGameEndType type, int index, float prevPercent, float nextPercent,
    const std::string& gradeStr, eSubGrade subGrade, int severancePay)
{
    GameManager& g = GameManager::Instance();
    if (!g.GetTutorialCheck(kInterviewTutorial))
    {
        if (TutorialPopup* tutorial = PopupManager::Instance().Show<TutorialPopup>(false))
        {
            tutorial->Init(kInterviewTutorial);
            tutorial->SetCloseCallback(
                [=, this]
                {
                    // Marked before the call below, or the tutorial would open again without end.
                    GameManager::Instance().SetTutorialCheck(kInterviewTutorial, true);
                    OnCloseGameEndPopup(type, index, prevPercent, nextPercent, gradeStr, subGrade, severancePay);
                });
            return;
        }
    }
    const RetirementData* retirement = g.GetRetirementData(eGameEndType::InterviewFail);
    ResultPopup* result = PopupManager::Instance().Show<ResultPopup>(false);
    if (!result)
        return;
    // Number 7 picks "RetirementTitle07" and "RetirementDesc07"; without data the number is 0.
    const int number = retirement ? retirement->index() : 0;
    result->Init(eGameEndType::InterviewFail, kInterviewIndex,
        Texts().Get(engine::Format("RetirementTitle{0:00}", number)),
        Texts().Get(engine::Format("RetirementDesc{0:00}", number)), gradeStr, subGrade, severancePay, prevPercent,
        nextPercent, [this](eGameEndType resultType) { CloseResultPopup(resultType); });
}

// Leads back to this same scene through Loading, so the next company starts with a fresh Opening
// and its latches unset.
void Opening::CloseResultPopup(eGameEndType /*type*/)
{
    PopupManager::Instance().Clear();
    LoadThroughLoading(GetWorld(), eSceneType::Opening);
}
