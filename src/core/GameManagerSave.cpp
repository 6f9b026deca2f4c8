// What each part of the registry puts in a save and takes back; the forms themselves are
// GameSaves'.
#include "core/GameManager.h"
#include "core/SaveState.h"

SaveState GameManager::CaptureSaveState()
{
    SaveState s;
    static_cast<PlayerInfo::Start&>(s) = myPlayerInfo->Snapshot();
    s.currWorkCount = 0; // the desks' work is saved as the work list instead
    s.saveDataVersion = m_saveDataVersion;
    CareerRecords::CaptureSave(s);
    RunFlags::CaptureSave(s);
    s.saveTime = GetSaveTime();
    s.adventureChargeTime = GetAdventureChargeTime();
    s.adventureADChargeTime = GetAdventureADChargeTime();
    s.partTimeJobChargeTime = GetPartTimeJobChargeTime();
    s.workListStr = m_workListStr;
    s.prevGameVersion = m_prevGameVersion;
    s.notiLanguagePopupCheckList = ConvertNotiLanguagePopupCheckListToString();
    return s;
}

void GameManager::ApplySaveState(const SaveState& s)
{
    m_saveDataVersion = s.saveDataVersion;
    PlayerInfo::Start start = static_cast<const PlayerInfo::Start&>(s);
    start.currWorkCount = 0; // the desks start without work
    myPlayerInfo = std::make_unique<PlayerInfo>(start);
    ApplySavedRecords(s);
    RunFlags::ApplySave(s);
    SetSaveTime(s.saveTime);
    SetAdventureChargeTime(s.adventureChargeTime);
    SetAdventureADChargeTime(s.adventureADChargeTime);
    SetPartTimeJobChargeTime(s.partTimeJobChargeTime);
    m_workListStr = s.workListStr;
    ApplySavedTitlesAndFaces(s);
    m_prevGameVersion = s.prevGameVersion;
    ConvertStringToNotiLanguagePopupCheckList(s.notiLanguagePopupCheckList);
}
