#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"

#include <functional>

// The office's bottom bar as the office controller sees it: what the bar's screens report back.
// The HUD's UIBottom is the one.
class OfficeBottomBar : public engine::Component
{
public:
    using GameEndCallback = std::function<void(eGameEndType _type, int _index)>;
    using UITopRefreshCallback = std::function<void()>;
    using CheckAddMoneyAchievementCallback = std::function<void(int _addMoney)>;
    using StartSubGradeCallback = std::function<void(eSubGrade _subGrade)>;

    virtual void SetGameEndCallback(GameEndCallback callback) = 0;
    virtual void SetUITopRefreshCallback(UITopRefreshCallback callback) = 0;
    virtual void SetCheckAddMoneyAchievementCallback(CheckAddMoneyAchievementCallback callback) = 0;
    virtual void SetStartSubGradeCallback(StartSubGradeCallback callback) = 0;
};
