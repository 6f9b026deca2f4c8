/*
 * Counts frame time while registered with UpdateManager and fires the stored action once when
 * m_time passes m_passTime. StartWait must come before AddTime, because it overwrites the limit.
 */
#include "ui/TimeOutPopup.h"

#include "engine/scene/World.h"
#include "office/UpdateManager.h"

void TimeOutPopup::StartWait(TimeOutAction timeOutAction)
{
    m_timeOutAction = std::move(timeOutAction);
    // Both values start from the same frame time, so its length does not shorten the wait.
    const float frame = GetWorld().GetTime().DeltaTime();
    m_time = frame;
    m_passTime = frame + kTimeOut;
    m_isWaiting = true;
    if (!UpdateManager::Instance().Contains(this))
        UpdateManager::Instance().AddUpdateableObject(this);
}

void TimeOutPopup::Kw_OnUpdate()
{
    if (!m_timeOutAction)
        return;
    if (m_time > m_passTime)
    {
        // Once: the popup is gone at the end of this frame.
        const TimeOutAction action = std::move(m_timeOutAction);
        // A moved-from std::function has no guaranteed state; clearing it makes the empty check
        // above reliable.
        m_timeOutAction = nullptr;
        UpdateManager::Instance().RemoveUpdateableObject(this);
        action();
        Close();
        return;
    }
    m_time += GetWorld().GetTime().DeltaTime();
}

void TimeOutPopup::OnEnable()
{
    // Shown again from the history: the wait goes on.
    if (m_isWaiting && !UpdateManager::Instance().Contains(this))
        UpdateManager::Instance().AddUpdateableObject(this);
}

void TimeOutPopup::OnDisable()
{
    // Unregistered, m_time stands still, so hidden time does not count.
    UpdateManager::Instance().RemoveUpdateableObject(this);
}

void TimeOutPopup::OnDestroy()
{
    UpdateManager::Instance().RemoveUpdateableObject(this);
}
