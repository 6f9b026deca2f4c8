#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"

// Restarts up to five value tweens in one call. Any of them may be left unset.
class KwTweenAnimation : public engine::Component
{
public:
    void SetAlphaTween(engine::TweenAlpha* ta) { m_ta = ta; }
    void SetColorTween(engine::TweenColor* tc) { m_tc = tc; }
    void SetPositionTween(engine::TweenPosition* tp) { m_tp = tp; }
    void SetRotationTween(engine::TweenRotation* tr) { m_tr = tr; }
    void SetScaleTween(engine::TweenScale* ts) { m_ts = ts; }

    // From the start, forward.
    void PlayAnimation();
    // From the end, back to the start.
    void PlayReverseAnimation();
    void StopAnimation();

private:
    template <typename Fn> void ForEachTween(Fn fn) const;
    void Restart(bool forward) const;

    engine::ObjectRef<engine::TweenAlpha> m_ta;
    engine::ObjectRef<engine::TweenColor> m_tc;
    engine::ObjectRef<engine::TweenPosition> m_tp;
    engine::ObjectRef<engine::TweenRotation> m_tr;
    engine::ObjectRef<engine::TweenScale> m_ts;
};
