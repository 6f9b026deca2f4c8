/*
 * Opens web addresses through Application and local folders through SDL. A folder is first
 * checked, made absolute and encoded, and each failure on that path is logged and returned as
 * false.
 */
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/services/IUrlOpener.h"
#include "engine/services/Url.h"

#include <SDL.h>
#include <filesystem>

namespace engine::services
{
namespace
{
bool IsFolder(const std::string& path)
{
    // With an error_code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

class SystemUrlOpener : public IUrlOpener
{
public:
    bool OpenUrl(const std::string& url) override { return Application::OpenUrl(url); }

    bool OpenFolder(const std::string& path) override
    {
        if (!IsFolder(path))
        {
            Log::Warning("UrlOpener:: OpenFolder - not a folder: " + path);
            return false;
        }
        // Only a folder that exists gets here, so the one file:// address is one we made.
        std::error_code ec;
        // A file address has no base folder, so a relative path must be made absolute first. SDL
        // returns 0 on success.
        if (SDL_OpenURL(FileUrl(std::filesystem::absolute(path, ec).string()).c_str()) != 0)
        {
            Log::Warning(std::string("UrlOpener:: OpenFolder - ") + SDL_GetError());
            return false;
        }
        return true;
    }
};
} // namespace

std::unique_ptr<IUrlOpener> CreateSystemUrlOpener()
{
    return std::make_unique<SystemUrlOpener>();
}

} // namespace engine::services
