/*
 * Leaves a shared picture at a target path as a JPEG, either encoding its RGBA pixels with
 * SDL_image or copying a JPEG that already exists. WriteJpeg picks the route: a non-empty jpegPath
 * wins over the pixels. Both routes fill a temporary file, which takes the target's name only
 * after they succeed.
 */
#include "engine/services/JpegFile.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine::services
{
namespace
{
constexpr int kQuality = 90;

bool EncodePixels(const SharePicture& picture, const std::string& path)
{
    // Four bytes a pixel: 2 by 3 needs 24. A negative size converts to a huge number here, but the
    // sign tests reject it first.
    const auto expected = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected)
    {
        Log::Warning("Share:: WriteJpeg - the picture has no pixels");
        return false;
    }
    // The surface borrows the pixels instead of copying them, so the picture must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
        picture.width, picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
    {
        Log::Warning(std::string("Share:: WriteJpeg - ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SaveJPG(surface, path.c_str(), kQuality) == 0;
    if (!ok)
        Log::Warning(std::string("Share:: WriteJpeg - ") + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool IsJpegFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char soi[3] = {};
    // A file shorter than three bytes fails the read. Only the opening marker is tested, not the
    // rest of the image.
    return in.read(reinterpret_cast<char*>(soi), 3) && soi[0] == 0xFF && soi[1] == 0xD8 && soi[2] == 0xFF;
}

bool CopyJpeg(const std::string& from, const std::string& to)
{
    if (!IsJpegFile(from))
    {
        Log::Warning("Share:: WriteJpeg - not a JPEG file: " + from);
        return false;
    }
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        Log::Warning("Share:: WriteJpeg - cannot copy " + from + ": " + ec.message());
    return !ec;
}
} // namespace

bool WriteJpeg(const SharePicture& picture, const std::string& path)
{
    std::error_code ec;
    // Source and target are the same file, so there is nothing to copy. A target that does not
    // exist yet compares as different.
    if (!picture.jpegPath.empty() && std::filesystem::equivalent(picture.jpegPath, path, ec))
        return IsJpegFile(path);
    // Written beside the target and renamed, so a shared folder never shows half a picture.
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    // The process id keeps two running copies of the game from sharing a temporary file.
    const bool written = picture.jpegPath.empty() ? EncodePixels(picture, temp) : CopyJpeg(picture.jpegPath, temp);
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0)
    {
        if (written)
            Log::Warning("Share:: WriteJpeg - cannot write " + path);
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace engine::services
