#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Viewport Viewport::Fit(int outputWidth, int outputHeight, float viewCenterX, float viewCenterY, float viewHeight)
{
    Viewport v;
    v.viewCenterX = viewCenterX;
    v.viewCenterY = viewCenterY;
    if (outputWidth <= 0 || outputHeight <= 0 || viewHeight <= 0.0f)
        return v;
    v.scale = std::min(outputWidth / kVirtualWidth, outputHeight / viewHeight);
    // Whole pixels, so the bars and the picture never share a blurred edge.
    v.width = std::min(outputWidth, static_cast<int>(std::lround(kVirtualWidth * v.scale)));
    v.height = std::min(outputHeight, static_cast<int>(std::lround(viewHeight * v.scale)));
    v.x = (outputWidth - v.width) / 2;
    v.y = (outputHeight - v.height) / 2;
    return v;
}

} // namespace engine
