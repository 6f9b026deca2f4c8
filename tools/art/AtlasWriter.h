#pragma once

#include "ArtScript.h"

#include <string>
#include <vector>

namespace artgen
{

// Packs the sprites of each atlas onto one page (1 pixel apart, at most 2048 x 2048) and writes
// <dir>/<Atlas>.png and <Atlas>.json; with sheetDir, also a magnified contact sheet per atlas.
bool WriteAtlases(const std::vector<Sprite>& sprites, const Palette& palette, const std::string& dir,
    const std::string& sheetDir, std::string* error);

// Writes each icon as <dir>/<size>.png, making the folder.
bool WriteIcons(const std::vector<Icon>& icons, const Palette& palette, const std::string& dir, std::string* error);

} // namespace artgen
