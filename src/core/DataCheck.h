#pragma once

#include "core/DataError.h"

#include <optional>

class GameManager;

// Links between the loaded tables that the game relies on: every grade and title has its
// row, every ending a story or adventure names exists, every achievement has its id.
class DataCheck
{
public:
    // The first broken link, or none.
    static std::optional<DataError> CheckLinks(const GameManager& registry);
};
