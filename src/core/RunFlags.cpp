/*
 * Copies the running game's flags and settings into a SaveState and back, and filters two values
 * on their way in, the window scale and the new-game mark. CaptureSave and ApplySave walk one
 * shared list of member pairs, so both directions cover the same flags. The four desktop switches
 * stand outside that list: CaptureSave writes them too, but only ApplySavedDeviceSwitches brings
 * them back.
 */
#include "core/RunFlags.h"

#include "core/SaveState.h"

#include <algorithm>
#include <iterator>

void RunFlags::SetSettingWindowScale(float v)
{
    // Exact float comparison works here because all four sizes have exact binary forms; 1.25
    // matches none and becomes 1, as does NaN, which equals nothing.
    constexpr float kScales[] = { 0.0f, 1.0f, 1.5f, 2.0f };
    m_settingWindowScale = std::find(std::begin(kScales), std::end(kScales), v) != std::end(kScales) ? v : 1.0f;
}

// From the starting count of 3, the first two calls with false still leave the mark true (count 2,
// then 1) and the third clears it. A call with true sets the mark without restoring the count.
void RunFlags::SetIsNewGame(bool v)
{
    if (!v)
        m_isNewGameCheckCount -= 1;
    m_isNewGame = m_isNewGameCheckCount > 0 || v;
}

// The pairs hold bool and int members, so the visitor must accept both pointer types.
template <typename Visit> void RunFlags::ForEachSaved(Visit&& visit)
{
    using S = SaveState;
    visit(&S::isNoMoneyToPromotion, &RunFlags::m_isNoMoneyToPromotion);
    visit(&S::repayStudentLoan, &RunFlags::m_repayStudentLoan);
    visit(&S::haveCar, &RunFlags::m_haveCar);
    visit(&S::getMarried, &RunFlags::m_getMarried);
    visit(&S::haveHouse, &RunFlags::m_haveHouse);
    visit(&S::winLotto, &RunFlags::m_winLotto);
    visit(&S::motherLuxuryBag, &RunFlags::m_motherLuxuryBag);
    visit(&S::goodIconSNS, &RunFlags::m_goodIconSNS);
    visit(&S::goodIconReview, &RunFlags::m_goodIconReview);
    visit(&S::goodIconBonus, &RunFlags::m_goodIconBonus);
    visit(&S::goToFaceBook, &RunFlags::m_goToFaceBook);
    visit(&S::goToZorvane, &RunFlags::m_goToZorvane);
    visit(&S::goodIconCount, &RunFlags::m_goodIconCount);
    visit(&S::clickLowRankHardWorkCount, &RunFlags::m_clickLowRankHardWorkCount);
    visit(&S::checkCompanySecretSpillEvent, &RunFlags::m_checkCompanySecretSpillEvent);
    visit(&S::checkTwoJobEvent, &RunFlags::m_checkTwoJobEvent);
    visit(&S::backgroundImgNum, &RunFlags::m_backgroundImgNum);
    visit(&S::isCheckAdventureADTime, &RunFlags::m_isCheckAdventureADTime);
    visit(&S::isCheckPartTimeJobTime, &RunFlags::m_isCheckPartTimeJobTime);
    visit(&S::settingSound, &RunFlags::m_settingSound);
    visit(&S::settingEffect, &RunFlags::m_settingEffect);
    visit(&S::settingPush, &RunFlags::m_settingPush);
    visit(&S::isSkipOpening, &RunFlags::m_isSkipOpening);
    visit(&S::pushPermission, &RunFlags::m_pushPermission);
}

void RunFlags::CaptureSave(SaveState& state) const
{
    ForEachSaved([&](auto saved, auto flag) { state.*saved = this->*flag; });
    state.settingWindowScale = m_settingWindowScale;
    state.settingFullScreen = m_settingFullScreen;
    state.settingReducedFlashing = m_settingReducedFlashing;
    state.settingAwayDigest = m_settingAwayDigest;
}

void RunFlags::ApplySave(const SaveState& state)
{
    ForEachSaved([&](auto saved, auto flag) { this->*flag = state.*saved; });
}

void RunFlags::ApplySavedDeviceSwitches(const SaveState& state)
{
    // Goes through the setter so that a damaged scale is replaced here as well.
    SetSettingWindowScale(state.settingWindowScale);
    m_settingFullScreen = state.settingFullScreen;
    m_settingReducedFlashing = state.settingReducedFlashing;
    m_settingAwayDigest = state.settingAwayDigest;
}
