// The game's popups open and close with its PopupOpen and PopupClose effects. Installed when
// the program starts, as the templates are, so every scene and test hears the same.
#include "core/Defines.h"
#include "office/OfficeSound.h"
#include "uikit/UIBase.h"

namespace
{
const bool s_soundHook = []
{
    UIBase::SetSoundHook(
        [](UIBase::PopupSound sound)
        {
            OfficeSound::PlayEffect(
                sound == UIBase::PopupSound::Open ? eEffectSoundType::PopupOpen : eEffectSoundType::PopupClose);
        });
    return true;
}();
} // namespace
