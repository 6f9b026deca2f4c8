/*
 * Decides whether the career on the device is at least as far as a cloud save, and puts a cloud
 * document in its place. The comparison works on summaries, which LocalSaveSummary takes from the
 * player in memory. The replacement runs in a fixed order: check, load, clear, save.
 */
#include "core/CloudSaveRule.h"

#include "core/GameManager.h"
#include "engine/Log.h"

bool IsLocalSaveUpToDate(const SaveDataSummary& local, const SaveDataSummary& cloud)
{
    // All three must hold: level 5, grade 3, money 900 against a cloud save of 5, 3, 1000 gives
    // false, and a higher local level would not make up for the money.
    return local.level >= cloud.level && local.grade >= cloud.grade && local.money >= cloud.money;
}

std::optional<SaveDataSummary> LocalSaveSummary(const GameManager& g)
{
    if (!g.myPlayerInfo)
        return std::nullopt;
    const PlayerInfo& p = *g.myPlayerInfo;
    return SaveDataSummary { p.level(), p.grade(), p.money(), "" };
}

ReplaceLocalSaveResult ReplaceLocalSave(GameManager& g, const std::string& document, std::string* problem)
{
    // A filled result is the reason for refusal. The check comes before the load so that a bad
    // document leaves the career in memory as it is.
    if (const auto refused = g.CheckSaveData(document))
    {
        if (problem)
            *problem = *refused;
        return ReplaceLocalSaveResult::NotASave;
    }
    if (!g.LoadDataFromServer(document))
        return ReplaceLocalSaveResult::NotASave;
    // Cleared only after the load has succeeded, so a document that fails there does not cost the
    // player the local save.
    g.ClearSaveData();
    if (g.SaveGameData())
        return ReplaceLocalSaveResult::Replaced;
    engine::Log::Warning("CloudSaveRule:: ReplaceLocalSave - the career could not be written to the local save.");
    return ReplaceLocalSaveResult::NotWritten;
}
