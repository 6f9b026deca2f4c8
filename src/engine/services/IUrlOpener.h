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
    // False, and nothing opened, for anything but an http, https or mailto address.
    virtual bool OpenUrl(const std::string& url) = 0;
    // False unless the path is an existing folder.
    virtual bool OpenFolder(const std::string& path) = 0;
};

// Addresses go through engine::Application::OpenUrl, folders to the desktop as file:// URLs.
std::unique_ptr<IUrlOpener> CreateSystemUrlOpener();

} // namespace engine::services
