#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

// A picture in memory: 0xAARRGGBB pixels, row by row from the top, width to a row.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    bool Empty() const { return width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height; }
};

} // namespace engine
