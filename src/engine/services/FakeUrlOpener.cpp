/*
 * Records addresses and folders instead of opening them; a folder must exist to count.
 */
#include "engine/services/FakeUrlOpener.h"

#include <filesystem>

namespace engine::services
{

bool FakeUrlOpener::OpenUrl(const std::string& url)
{
    m_urls.push_back(url);
    return true;
}

bool FakeUrlOpener::OpenFolder(const std::string& path)
{
    // With an error code is_directory does not throw; a failed check reads as no directory.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_directory(path, ec))
        return false;
    m_folders.push_back(path);
    return true;
}

} // namespace engine::services
