#pragma once

#include "core/AwayDigest.h"
#include "engine/scene/Component.h"
#include "office/IUpdateable.h"

// Watches the office for the player coming back: when the office opens (from the save's time)
// and when the window comes back after a minute or more. Once no popup is open and the game is
// not held, it runs the clocks' checks and shows what they changed, unless nothing did or the
// player switched it off.
class AwayDigestWatcher : public engine::Component, public IUpdateable
{
public:
    static void BuildTemplate(engine::GameObject& root);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void Kw_OnUpdate() override;

private:
    AwayState m_before;
    engine::DateTime m_leftAt;
    bool m_pending = false;
};
