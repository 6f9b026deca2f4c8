/*
 * Drives up to five tweens as one group: both play calls go through Restart, and ForEachTween
 * skips the tweens that are unset or gone.
 */
#include "office/KwTweenAnimation.h"

#include <initializer_list>

// The template can be defined here because only the methods below use it.
template <typename Fn> void KwTweenAnimation::ForEachTween(Fn fn) const
{
    for (engine::UITweener* tween :
        std::initializer_list<engine::UITweener*> { m_ta.Get(), m_tc.Get(), m_tp.Get(), m_tr.Get(), m_ts.Get() })
        if (tween)
            fn(*tween);
}

void KwTweenAnimation::Restart(bool forward) const
{
    ForEachTween(
        [forward](engine::UITweener& tween)
        {
            // Ends enabled, since StopAnimation may have left the tween switched off.
            tween.SetEnabled(false);
            tween.SetEnabled(true);
            tween.ResetToBeginning();
            // The beginning of the direction asked for, whichever way the tween ran last.
            tween.Sample(forward ? 0.0f : 1.0f, false);
            tween.Play(forward);
        });
}

void KwTweenAnimation::PlayAnimation()
{
    Restart(true);
}

void KwTweenAnimation::PlayReverseAnimation()
{
    Restart(false);
}

void KwTweenAnimation::StopAnimation()
{
    ForEachTween([](engine::UITweener& tween) { tween.SetEnabled(false); });
}
