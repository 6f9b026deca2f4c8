#pragma once

#include "engine/math/Affine2.h"
#include "engine/render/RenderTypes.h"

#include <optional>

namespace engine
{

// What an object inherits from its parents while the world draws or hit-tests it.
struct DrawState
{
    Affine2 matrix;
    float rotation = 0.0f; // degrees, summed down the tree
    float scaleX = 1.0f; // products of the local scales (no shear in a UI tree)
    float scaleY = 1.0f;
    float alpha = 1.0f; // panels' alpha multiplied down the tree
    std::optional<RectF> clip; // world rectangle of the innermost clipping panels
};

} // namespace engine
