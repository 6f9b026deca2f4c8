#include "engine/Log.h"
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
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

class SystemUrlOpener : public IUrlOpener
{
public:
    bool OpenUrl(const std::string& url) override
    {
        if (!IsOpenableUrl(url))
        {
            Log::Warning("UrlOpener:: OpenUrl - not a web or mail address: " + url);
            return false;
        }
        return Open(url);
    }

    bool OpenFolder(const std::string& path) override
    {
        if (!IsFolder(path))
        {
            Log::Warning("UrlOpener:: OpenFolder - not a folder: " + path);
            return false;
        }
        std::error_code ec;
        return Open(FileUrl(std::filesystem::absolute(path, ec).string()));
    }

private:
    static bool Open(const std::string& url)
    {
        if (SDL_OpenURL(url.c_str()) != 0)
        {
            Log::Warning(std::string("UrlOpener:: Open - ") + SDL_GetError());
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
