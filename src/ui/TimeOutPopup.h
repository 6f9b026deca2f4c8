#pragma once

#include "office/IUpdateable.h"
#include "uikit/UIBase.h"

#include <functional>

// The wait of WaitingPopup and LoadingPopup: after 15 s (45 s more for each AddTime) the
// time-out action runs and the popup closes. Without an action it waits for ever; whoever
// waits for the answer closes it. The game's pause does not stop it.
class TimeOutPopup : public UIBase, public IUpdateable
{
public:
    using TimeOutAction = std::function<void()>;

    void AddTime() { m_passTime += kAddTime; }
    void Kw_OnUpdate() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float m_time = 0.0f;
    float m_passTime = 0.0f;

protected:
    static constexpr float kTimeOut = 15.0f;
    static constexpr float kAddTime = 45.0f;

    // Starts the wait and registers with UpdateManager.
    void StartWait(TimeOutAction timeOutAction);

    TimeOutAction m_timeOutAction;

private:
    bool m_isWaiting = false;
};
