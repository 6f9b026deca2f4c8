#pragma once

#include "engine/services/IShareService.h"
#include "engine/services/ServiceQueue.h"

#include <string>
#include <vector>

namespace engine::services
{

// Records every share; composers and stories are available or not as the test says.
class FakeShareService : public IShareService
{
public:
    struct Shared
    {
        std::string target; // "Facebook", "Twitter", "WhatsApp", "Sheet" or "Story"
        std::string text;
        std::string link;
        bool hadPicture = false;
        SharePicture picture;
    };

    explicit FakeShareService(ServiceQueue& queue)
        : m_queue(queue)
    {
    }

    void SetComposerAvailable(bool available) { m_composers = available; }
    void SetStoryShareAvailable(bool available) { m_stories = available; }
    // As the desktop's: the picture left in a file for the player.
    void SetPicturePath(std::string path) { m_picturePath = std::move(path); }
    const std::vector<Shared>& SharedItems() const { return m_shared; }

    bool IsComposerAvailable(ShareNetwork) const override { return m_composers; }
    bool ShareToNetwork(
        ShareNetwork network, const SharePicture& picture, const std::string& text, const std::string& link) override;
    bool ShowShareSheet(const SharePicture& picture) override;
    std::string PicturePath() const override { return m_picturePath; }
    bool IsStoryShareAvailable() const override { return m_stories; }
    void ShareStory(const std::string& imagePath, const std::string& attachmentUrl, StoryCallback callback) override;

private:
    ServiceQueue& m_queue;
    bool m_composers = true;
    bool m_stories = false;
    std::string m_picturePath;
    std::vector<Shared> m_shared;
};

} // namespace engine::services
