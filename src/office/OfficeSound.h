#pragma once

#include "core/Defines.h"

// The office's effect sounds. The sound object comes from the start menu; a scene started
// without it (tests, the gallery) stays silent.
class OfficeSound
{
public:
    static void PlayEffect(eEffectSoundType type);
};
