/*
 * Shares pictures and text from the desktop by opening a web page or a folder. Both picture shares
 * first write to one fixed file, and m_written remembers whether the latest attempt worked, which
 * decides what PicturePath answers. ShareToNetwork still opens the page when the picture fails,
 * whereas ShowShareSheet opens the folder only after a successful write. Story sharing is refused,
 * with the refusal posted to the queue.
 */
#include "engine/Log.h"
#include "engine/services/IShareService.h"
#include "engine/services/IUrlOpener.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/Url.h"

#include <filesystem>

namespace engine::services
{
namespace
{
class DesktopShareService : public IShareService
{
public:
    DesktopShareService(ServiceQueue& queue, IUrlOpener& opener, std::string folder, std::string fileName)
        : m_queue(queue)
        , m_opener(opener)
        , m_folder(std::move(folder))
        , m_fileName(std::move(fileName))
    {
    }

    bool IsComposerAvailable(ShareNetwork) const override { return true; }

    bool ShareToNetwork(
        ShareNetwork network, const SharePicture& picture, const std::string& text, const std::string& link) override
    {
        // A web page cannot take the picture; it is kept in the data folder for the player to attach.
        if (!WritePicture(picture))
            Log::Warning("Share:: ShareToNetwork - sharing the text without the picture");
        return m_opener.OpenUrl(WebShareUrl(network, text, link));
    }

    bool ShowShareSheet(const SharePicture& picture) override
    {
        return WritePicture(picture) && m_opener.OpenFolder(m_folder);
    }

    // Only a picture that was written: a share that could not write it says nothing of one.
    std::string PicturePath() const override { return m_written ? PictureFile() : std::string(); }

    bool IsStoryShareAvailable() const override { return false; }

    void ShareStory(const std::string&, const std::string&, StoryCallback callback) override
    {
        // The callback is captured by value because the task runs in a later Pump, when the
        // caller's reference may be gone.
        if (callback)
            m_queue.Post([callback] { callback(false, "story sharing is not available on this desktop"); });
    }

private:
    bool WritePicture(const SharePicture& picture)
    {
        std::error_code ec;
        std::filesystem::create_directories(m_folder, ec);
        // Set on failure too, so a failed share also withdraws the path of an earlier picture.
        m_written = WriteJpeg(picture, PictureFile());
        return m_written;
    }
    std::string PictureFile() const { return (std::filesystem::path(m_folder) / m_fileName).string(); }

    // The queue and the opener are borrowed and must outlive this service; PlatformServices::Parts
    // declares both before share, so they are destroyed after it.
    ServiceQueue& m_queue;
    IUrlOpener& m_opener;
    std::string m_folder;
    std::string m_fileName;
    bool m_written = false;
};
} // namespace

std::string WebShareUrl(ShareNetwork network, std::string_view text, std::string_view link)
{
    switch (network)
    {
    case ShareNetwork::Facebook:
        // Facebook's page shares a link; the text goes along as the quote.
        return "https://www.facebook.com/sharer/sharer.php?u=" + UrlEncode(link) + "&quote=" + UrlEncode(text);
    case ShareNetwork::Twitter:
        // The url parameter is left out when there is no link: "Hi & bye" alone gives
        // "text=Hi%20%26%20bye".
        return "https://twitter.com/intent/tweet?text=" + UrlEncode(text)
            + (link.empty() ? std::string() : "&url=" + UrlEncode(link));
    // There is a single text value here, so the link is joined to it with a space before encoding:
    // "Hi" and "a/b" become "Hi%20a%2Fb".
    case ShareNetwork::WhatsApp:
        return "https://wa.me/?text="
            + UrlEncode(link.empty() ? std::string(text) : std::string(text) + " " + std::string(link));
    }
    // Reached only by a value outside the cases above, which gives an empty string.
    return {};
}

std::unique_ptr<IShareService> CreateDesktopShareService(
    ServiceQueue& queue, IUrlOpener& opener, std::string pictureFolder, std::string pictureFileName)
{
    return std::make_unique<DesktopShareService>(queue, opener, std::move(pictureFolder), std::move(pictureFileName));
}

} // namespace engine::services
