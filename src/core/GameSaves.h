#pragma once

#include "core/SaveDataSummary.h"

#include <optional>
#include <string>

class GameManager;

// The saved game's forms: the guarded local entries, the encrypted cloud document and its
// backups, with the checks of a document against the loaded tables. What a save holds, the
// registry's parts capture and apply themselves (GameManager::CaptureSaveState).
class GameSaves
{
public:
    explicit GameSaves(GameManager& registry)
        : m_registry(registry)
    {
    }

    // Every local key, then one flush; false when the flush failed (nothing of it written).
    bool SaveGameData();
    void LoadDataFromLocal();
    // The encrypted cloud document; "" without a player.
    std::string GetSaveData();
    // True when the document was taken; otherwise nothing at all has changed.
    bool LoadDataFromServer(const std::string& str);
    std::optional<std::string> CheckSaveData(const std::string& str) const;
    static void ClearSaveData();
    static std::optional<SaveDataSummary> ReadSaveDataSummary(const std::string& str);
    bool SaveBackup();

private:
    GameManager& m_registry;
};
