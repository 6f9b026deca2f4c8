/*
 * Works out the two grade values that depend on the live player, using the table's plain number
 * while there is no player.
 */
#include "core/GradeData.h"

#include "core/GameManager.h"

int GradeData::helpMaxTime() const
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    return m_row.helpMaxTime - (player ? player->minusHelpMaxTime() : 0);
}

int GradeData::lowRankWorkAbility() const
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    return m_row.lowRankWorkAbility + (player ? player->upgradeLowRankWorkAbility() : 0);
}
