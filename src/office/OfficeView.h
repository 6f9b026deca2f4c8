#pragma once

#include "core/Defines.h"

#include <functional>
#include <memory>
#include <string>

// How the office controller opens its popups without depending on them: the game installs its
// popups here at start-up. Until then (and in tests that install nothing) no popup opens, as
// when a popup cannot be made. Each Show returns false when its popup did not open; its
// callbacks then never run, and the caller goes on as if it had closed.
class OfficeView
{
public:
    using CloseCallback = std::function<void()>;
    using AnswerCallback = std::function<void(int _index, const std::string& _gradeName)>;
    using StoryGameEndCallback = std::function<bool(eGameEndType _type, int _index)>;
    using GameEndCallback = std::function<void(eGameEndType _type, int _index, float _prevPercent, float _nextPercent,
        const std::string& _gradeStr, eSubGrade _subGrade, int _severancePay)>;
    using RestartCallback = std::function<void(eGameEndType _type)>;

    // An ending as the game-end and result popups show it.
    struct Ending
    {
        eGameEndType type;
        int index;
        int retirementIndex;
        std::string gradeStr;
        eSubGrade subGrade;
        int severancePay;
        float prevPercent;
        float nextPercent;
    };

    virtual ~OfficeView() = default;

    // The question before leaving the office (the back key).
    virtual bool ShowExit(CloseCallback onClose) = 0;
    virtual bool ShowScreenShot(const std::string& title, CloseCallback onClose) = 0;
    // A message the back key may close, with its reward line.
    virtual bool ShowMessage(
        const std::string& title, const std::string& desc, const std::string& reward, CloseCallback onClose)
        = 0;
    virtual bool ShowEventStory(int index, const std::string& charImgPath, AnswerCallback onOk, AnswerCallback onCancel,
        StoryGameEndCallback onGameEnd)
        = 0;
    virtual void CloseEventStory() = 0;
    virtual bool ShowFeverTime(CloseCallback onClose) = 0;
    // The review's suspense; onVerdict runs at its end.
    virtual bool ShowPromotionReview(const std::string& title, CloseCallback onVerdict) = 0;
    virtual bool ShowPromotionSuccess(const std::string& title, const std::string& desc, const std::string& gradeDesc,
        const std::string& imgPath, CloseCallback onClose)
        = 0;
    virtual bool IsPromotionSuccessShown() const = 0;
    virtual bool ShowPromotionFail(
        const std::string& title, const std::string& desc, const std::string& imgPath, CloseCallback onClose)
        = 0;
    virtual bool ShowGameEnd(const Ending& ending, GameEndCallback onEnd) = 0;
    virtual bool ShowResult(
        const Ending& ending, const std::string& title, const std::string& desc, RestartCallback onRestart)
        = 0;
    // An adventure that ended the career leaves its screen.
    virtual void CloseAdventure() = 0;

    static void Install(std::unique_ptr<OfficeView> view);
    // The installed view, or the null twin that opens nothing.
    static OfficeView& Get();
    // Back to the null twin (tests).
    static void Reset();
};

// Opens nothing: no popup could be made.
class NullOfficeView : public OfficeView
{
public:
    bool ShowExit(CloseCallback) override { return false; }
    bool ShowScreenShot(const std::string&, CloseCallback) override { return false; }
    bool ShowMessage(const std::string&, const std::string&, const std::string&, CloseCallback) override
    {
        return false;
    }
    bool ShowEventStory(int, const std::string&, AnswerCallback, AnswerCallback, StoryGameEndCallback) override
    {
        return false;
    }
    void CloseEventStory() override { }
    bool ShowFeverTime(CloseCallback) override { return false; }
    bool ShowPromotionReview(const std::string&, CloseCallback) override { return false; }
    bool ShowPromotionSuccess(
        const std::string&, const std::string&, const std::string&, const std::string&, CloseCallback) override
    {
        return false;
    }
    bool IsPromotionSuccessShown() const override { return false; }
    bool ShowPromotionFail(const std::string&, const std::string&, const std::string&, CloseCallback) override
    {
        return false;
    }
    bool ShowGameEnd(const Ending&, GameEndCallback) override { return false; }
    bool ShowResult(const Ending&, const std::string&, const std::string&, RestartCallback) override { return false; }
    void CloseAdventure() override { }
};
