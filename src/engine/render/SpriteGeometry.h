#pragma once

#include "engine/render/RenderTypes.h"

#include <array>
#include <cstddef>

namespace engine
{

// One rectangle of a sprite: where it goes, relative to the sprite's centre (world units,
// y up), and which source pixels (y down) fill it.
struct SpritePiece
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float srcLeft = 0.0f;
    float srcTop = 0.0f;
    float srcRight = 0.0f;
    float srcBottom = 0.0f;
};

using SpritePieces = std::array<SpritePiece, 9>;

// Cuts a sprite of width x height into its 9-slice pieces (one piece without a border) and
// keeps the part its fill amount shows. The border is shown at borderScale world units per
// pixel, shrunk when the sprite is smaller than its borders. Returns the number of pieces.
std::size_t CutSprite(const SpriteCommand& sprite, const IntRect& source, const Border& border, SpritePieces& out);

} // namespace engine
