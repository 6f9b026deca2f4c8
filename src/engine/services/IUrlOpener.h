#pragma once

#include <memory>
#include <string>

namespace engine::services
{

// Opens addresses in the user's browser and folders in the file manager.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // False, and nothing opened, for anything but an openable URL (IsOpenableUrl).
    virtual bool OpenUrl(const std::string& url) = 0;
    // False unless the path is an existing folder.
    virtual bool OpenFolder(const std::string& path) = 0;
};

// Hands the address to the desktop (SDL_OpenURL).
std::unique_ptr<IUrlOpener> CreateSystemUrlOpener();

} // namespace engine::services
