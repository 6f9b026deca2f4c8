/*
 * Adds up unscaled frame time and turns it into the number of characters the label shows. A run
 * ends only through Finish, which does nothing when no run is active.
 */
#include "engine/ui/TypewriterEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"

namespace engine
{

UILabel* TypewriterEffect::Label() const
{
    return GetGameObject().GetComponent<UILabel>();
}

void TypewriterEffect::ResetToBeginning()
{
    m_elapsed = 0.0;
    m_active = true;
    if (UILabel* label = Label())
        label->SetVisibleCharacters(0);
}

void TypewriterEffect::Finish()
{
    if (!m_active)
        return;
    // Cleared before the callbacks, so one that restarts the effect leaves it active.
    m_active = false;
    if (UILabel* label = Label())
        label->SetVisibleCharacters(-1);
    m_onFinished.Invoke();
}

void TypewriterEffect::Update()
{
    UILabel* label = Label();
    if (!m_active || !label)
        return;
    m_elapsed += GetWorld().GetTime().UnscaledDeltaTime();
    // The small addition keeps a product just below a whole number from showing one character too
    // few.
    const int shown = static_cast<int>(m_elapsed * m_charsPerSecond + 1e-6);
    if (shown >= label->CharacterCount())
        Finish();
    else
        label->SetVisibleCharacters(shown);
}

} // namespace engine
