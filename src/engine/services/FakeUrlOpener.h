#pragma once

#include "engine/services/IUrlOpener.h"

#include <string>
#include <vector>

namespace engine::services
{

// Records what it was asked to open, for tests. Every address counts as opened; the check of
// addresses is engine::Application's, tested there.
class FakeUrlOpener : public IUrlOpener
{
public:
    bool OpenUrl(const std::string& url) override;
    bool OpenFolder(const std::string& path) override;

    const std::vector<std::string>& OpenedUrls() const { return m_urls; }
    const std::vector<std::string>& OpenedFolders() const { return m_folders; }

private:
    std::vector<std::string> m_urls;
    std::vector<std::string> m_folders;
};

} // namespace engine::services
