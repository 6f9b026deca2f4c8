/*
 * Clamps the panel's alpha to 0..1 and notes the picture change.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

namespace engine
{

void UIPanel::SetAlpha(float alpha)
{
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
    NotePictureChange();
}

} // namespace engine
