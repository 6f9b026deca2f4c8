#pragma once

#include "engine/services/JpegFile.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::services
{

class IUrlOpener;
class ServiceQueue;

enum class ShareNetwork
{
    Facebook,
    Twitter,
    WhatsApp,
};

// Sharing a picture of the game. Nothing comes back to the game but the story completion.
class IShareService
{
public:
    // Arrives through the service queue.
    using StoryCallback = std::function<void(bool success, const std::string& error)>;

    virtual ~IShareService() = default;

    virtual bool IsComposerAvailable(ShareNetwork network) const = 0;
    // Shows the network's composer with the picture and the text (link: the page the post
    // points to, may be empty). False when nothing could be shown.
    virtual bool ShareToNetwork(
        ShareNetwork network, const SharePicture& picture, const std::string& text, const std::string& link)
        = 0;
    // The platform's share sheet with the picture.
    virtual bool ShowShareSheet(const SharePicture& picture) = 0;

    // Where the last shared picture was left for the player to attach or find (the desktop's
    // pages cannot take one); empty where the platform's own composer takes it, or when it
    // could not be written.
    virtual std::string PicturePath() const { return {}; }

    virtual bool IsStoryShareAvailable() const = 0;
    // A story made from a JPEG file, with a link attached.
    virtual void ShareStory(const std::string& imagePath, const std::string& attachmentUrl, StoryCallback callback) = 0;
};

// The network's web share page for a text and a link.
std::string WebShareUrl(ShareNetwork network, std::string_view text, std::string_view link);

// The desktop: the picture is written as JPEG to pictureFolder/pictureFileName, then the
// network's web share page opens in the browser; the share sheet opens the picture's folder.
// Stories are not available.
std::unique_ptr<IShareService> CreateDesktopShareService(
    ServiceQueue& queue, IUrlOpener& opener, std::string pictureFolder, std::string pictureFileName);

} // namespace engine::services
