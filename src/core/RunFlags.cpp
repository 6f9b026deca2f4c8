#include "core/RunFlags.h"

#include <algorithm>
#include <iterator>

void RunFlags::SetSettingWindowScale(float v)
{
    constexpr float kScales[] = { 0.0f, 1.0f, 1.5f, 2.0f };
    m_settingWindowScale = std::find(std::begin(kScales), std::end(kScales), v) != std::end(kScales) ? v : 1.0f;
}

void RunFlags::SetIsNewGame(bool v)
{
    if (!v)
        m_isNewGameCheckCount -= 1;
    m_isNewGame = m_isNewGameCheckCount > 0 || v;
}
