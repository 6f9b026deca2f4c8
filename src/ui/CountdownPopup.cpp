/*
 * Starts the countdown with the current frame's delta, then feeds it the delta of each update,
 * with this object registered in between and removed on disable and on destroy alike.
 */
#include "ui/CountdownPopup.h"

#include "engine/scene/World.h"
#include "office/UpdateManager.h"

#include <utility>

void CountdownPopup::StartCountdown(engine::UILabel* line, std::string prefix, engine::DateTime target)
{
    m_countdown.Start(line, std::move(prefix), target, GetWorld().GetTime().DeltaTime());
    UpdateManager::Instance().AddUpdateableObject(this);
}

void CountdownPopup::Kw_OnUpdate()
{
    m_countdown.Tick(GetWorld().GetTime().DeltaTime());
}

void CountdownPopup::OnDisable()
{
    UpdateManager::Instance().RemoveUpdateableObject(this);
}

void CountdownPopup::OnDestroy()
{
    UpdateManager::Instance().RemoveUpdateableObject(this);
}
