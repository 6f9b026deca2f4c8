/*
 * Compares the career before and after an absence and opens the digest when something changed.
 * Awake or a pause records the starting state and time, and a pending flag carries the return over
 * to the per-frame update. That update waits for a quiet moment, runs the clock checks, builds the
 * lines and holds the game while the popup is open.
 */
#include "ui/AwayDigestWatcher.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "office/UpdateManager.h"
#include "platform/PluginManager.h"
#include "ui/AwayDigestPopup.h"
#include "uikit/PopupManager.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/AwayDigestWatcher", &AwayDigestWatcher::BuildTemplate);
} // namespace

void AwayDigestWatcher::BuildTemplate(engine::GameObject& root)
{
    root.AddComponent<AwayDigestWatcher>();
}

void AwayDigestWatcher::Awake()
{
    // Before the office regains HP: the career as it was saved.
    const GameManager& gm = GameManager::Instance();
    m_before = AwayStateOf(gm);
    m_leftAt = gm.saveTime();
    m_pending = true;
}

void AwayDigestWatcher::OnEnable()
{
    // The check keeps a repeated enable from registering this object twice.
    if (!UpdateManager::Instance().Contains(this))
        UpdateManager::Instance().AddUpdateableObject(this);
}

void AwayDigestWatcher::OnDisable()
{
    UpdateManager::Instance().RemoveUpdateableObject(this);
}

void AwayDigestWatcher::OnDestroy()
{
    UpdateManager::Instance().RemoveUpdateableObject(this);
}

void AwayDigestWatcher::OnApplicationPause(bool paused)
{
    if (paused)
    {
        // A new pause replaces the snapshot and clears the flag, so a digest still waiting is
        // dropped.
        m_before = AwayStateOf(GameManager::Instance());
        m_leftAt = engine::Clock::Now();
    }
    m_pending = !paused;
}

void AwayDigestWatcher::Kw_OnUpdate()
{
    GameManager& gm = GameManager::Instance();
    if (!m_pending || gm.isGameEnd() || !gm.myPlayerInfo)
    {
        m_pending = false;
        return;
    }
    // Never over another popup, nor in the middle of a flow that holds the game.
    PopupManager& popups = PopupManager::Instance();
    // The flag stays set here, so the next frames try again.
    if (popups.GetCurrentPopupCount() > 0 || gm.isGamePause() || gm.isFeverTime())
        return;
    m_pending = false;
    const engine::DateTime now = engine::Clock::Now();
    const std::int64_t away = now.SecondsSince(m_leftAt);
    // A negative absence, as after the clock is set back, is not stopped by the minimum.
    if ((away >= 0 && away < kAwayDigestMinSeconds) || !gm.settingAwayDigest())
        return;
    // These must run before the second state is taken, or their changes would be absent from the
    // comparison.
    RunAwayClockChecks(gm);
    const auto lines = AwayDigestLines(
        m_before, AwayStateOf(gm), away, now, PluginManager::Instance().RemindersDueBetween(m_leftAt, now));
    if (lines.empty())
        return;
    AwayDigestPopup* popup = popups.Show<AwayDigestPopup>(true);
    if (!popup)
        return;
    // Paused only once the popup exists, because its close callback is what resumes the game.
    gm.SetGamePause();
    popup->Init(lines);
    popup->SetCloseCallback([] { GameManager::Instance().SetGameResume(); });
}
