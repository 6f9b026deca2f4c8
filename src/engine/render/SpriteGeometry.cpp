#include "engine/render/SpriteGeometry.h"

#include <algorithm>

namespace engine
{

namespace
{

// Edges of the three bands along one axis, in world units and in source pixels.
struct Bands
{
    float world[4];
    float source[4];
    int count = 0; // bands of non-zero size are [first, first + count)
};

Bands CutAxis(float size, int srcStart, int srcSize, int nearBorder, int farBorder, float borderScale)
{
    float nearWorld = nearBorder * borderScale;
    float farWorld = farBorder * borderScale;
    if (nearWorld + farWorld > size && nearWorld + farWorld > 0.0f)
    {
        const float shrink = size / (nearWorld + farWorld);
        nearWorld *= shrink;
        farWorld *= shrink;
    }
    Bands b;
    const float half = size * 0.5f;
    b.world[0] = -half;
    b.world[1] = -half + nearWorld;
    b.world[2] = half - farWorld;
    b.world[3] = half;
    b.source[0] = static_cast<float>(srcStart);
    b.source[1] = static_cast<float>(srcStart + nearBorder);
    b.source[2] = static_cast<float>(srcStart + srcSize - farBorder);
    b.source[3] = static_cast<float>(srcStart + srcSize);
    return b;
}

// Keeps the part of [lo, hi] below limit, moving the matching source edge with it.
bool Crop(float& lo, float& hi, float& srcLo, float& srcHi, float limit)
{
    if (lo >= limit)
        return false;
    if (hi > limit)
    {
        srcHi = srcLo + (srcHi - srcLo) * (limit - lo) / (hi - lo);
        hi = limit;
    }
    return true;
}

} // namespace

std::size_t CutSprite(const SpriteCommand& sprite, const IntRect& source, const Border& border, SpritePieces& out)
{
    const Bands cols = CutAxis(sprite.width, source.x, source.w, border.left, border.right, sprite.borderScale);
    // Rows run bottom to top in the world but top to bottom in the picture.
    const Bands rows = CutAxis(sprite.height, source.y, source.h, border.top, border.bottom, sprite.borderScale);
    const float fill = std::clamp(sprite.fillAmount, 0.0f, 1.0f);
    const float fillX
        = sprite.fill == FillDirection::Horizontal ? -sprite.width * 0.5f + sprite.width * fill : sprite.width * 0.5f;
    const float fillY
        = sprite.fill == FillDirection::Vertical ? -sprite.height * 0.5f + sprite.height * fill : sprite.height * 0.5f;
    std::size_t count = 0;
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            SpritePiece p;
            p.left = cols.world[c];
            p.right = cols.world[c + 1];
            p.top = -rows.world[r];
            p.bottom = -rows.world[r + 1];
            p.srcLeft = cols.source[c];
            p.srcRight = cols.source[c + 1];
            p.srcTop = rows.source[r];
            p.srcBottom = rows.source[r + 1];
            if (p.right - p.left <= 0.0f || p.top - p.bottom <= 0.0f || p.srcRight <= p.srcLeft
                || p.srcBottom <= p.srcTop)
                continue;
            if (!Crop(p.left, p.right, p.srcLeft, p.srcRight, fillX))
                continue;
            // Filling upwards keeps the bottom of the picture: crop from the top down.
            float srcBottomUp = -p.srcBottom;
            float srcTopUp = -p.srcTop;
            if (!Crop(p.bottom, p.top, srcBottomUp, srcTopUp, fillY))
                continue;
            p.srcTop = -srcTopUp;
            out[count++] = p;
        }
    }
    return count;
}

} // namespace engine
