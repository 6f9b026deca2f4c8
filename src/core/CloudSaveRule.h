#pragma once

#include "core/SaveDataSummary.h"

#include <optional>
#include <string>

class GameManager;

// The settings screen's rule for a cloud save, shared with the cloud tools: the device is
// up to date when its career number, grade and money are each at least the cloud's, so a
// cloud save ahead in any one of them is offered. (The start menu's offer is stricter.)
bool IsLocalSaveUpToDate(const SaveDataSummary& local, const SaveDataSummary& cloud);

// The career in memory, as a summary to compare; none without a player.
std::optional<SaveDataSummary> LocalSaveSummary(const GameManager& g);

enum class ReplaceLocalSaveResult
{
    Replaced,
    // The document does not decrypt or parse, or holds values no career can: nothing changed.
    NotASave,
    // The flush failed: the career in memory is the cloud's, the local save on disk unchanged.
    NotWritten,
};

// Takes a cloud document as the career, in memory and in the local save. The local save is
// cleared first so that no value it writes only when not empty keeps the old career's; both
// go in one flush. Every member is checked before anything changes; why a document is
// refused goes to problem (GameManager::CheckSaveData).
ReplaceLocalSaveResult ReplaceLocalSave(GameManager& g, const std::string& document, std::string* problem = nullptr);
