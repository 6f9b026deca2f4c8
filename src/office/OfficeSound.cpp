/*
 * Forwards effect sounds to the SoundManager, or does nothing without one.
 */
#include "office/OfficeSound.h"

#include "platform/SoundManager.h"

void OfficeSound::PlayEffect(eEffectSoundType type)
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(type);
}
