#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::services
{

// A picture to share: RGBA pixels (4 bytes a pixel, rows from the top), or a JPEG file that is
// already written (the renderer's screenshot).
struct SharePicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string jpegPath;
};

// Writes the picture as a JPEG file at path, replacing an earlier one only once the new one is
// complete. False (logged) when the picture is empty or the file cannot be written.
bool WriteJpeg(const SharePicture& picture, const std::string& path);

} // namespace engine::services
