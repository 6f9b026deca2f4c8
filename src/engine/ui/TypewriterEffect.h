#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"

namespace engine
{

class UILabel;

// Reveals the label of its object character by character in unscaled time. It starts from
// the beginning each time it is enabled; Finish shows everything at once.
class TypewriterEffect : public Component
{
public:
    int CharsPerSecond() const { return m_charsPerSecond; }
    void SetCharsPerSecond(int count) { m_charsPerSecond = count < 1 ? 1 : count; }
    // Typing and not yet finished.
    bool IsActive() const { return m_active; }

    void ResetToBeginning();
    // Shows the whole text now and reports the end (once per run).
    void Finish();

    CallbackList<>& OnFinished() { return m_onFinished; }
    void SetOnFinished(std::function<void()> fn) { m_onFinished.Set(std::move(fn)); }

    void OnEnable() override { ResetToBeginning(); }
    void Update() override;

private:
    UILabel* Label() const;

    int m_charsPerSecond = 20;
    double m_elapsed = 0.0;
    bool m_active = false;
    CallbackList<> m_onFinished;
};

} // namespace engine
