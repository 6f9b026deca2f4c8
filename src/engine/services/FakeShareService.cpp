/*
 * Records shares in a list instead of performing them. A share that is set as unavailable is
 * refused and leaves no record; the share sheet has no such switch.
 */
#include "engine/services/FakeShareService.h"

namespace engine::services
{
namespace
{
bool HasPicture(const SharePicture& picture)
{
    // A picture may come as pixels or as a file path; either one counts.
    return !picture.rgba.empty() || !picture.jpegPath.empty();
}

const char* NetworkName(ShareNetwork network)
{
    switch (network)
    {
    case ShareNetwork::Facebook:
        return "Facebook";
    case ShareNetwork::Twitter:
        return "Twitter";
    case ShareNetwork::WhatsApp:
        return "WhatsApp";
    }
    // Reached only for a value outside the named networks.
    return "";
}
} // namespace

bool FakeShareService::ShareToNetwork(
    ShareNetwork network, const SharePicture& picture, const std::string& text, const std::string& link)
{
    if (!m_composers)
        return false;
    m_shared.push_back({ NetworkName(network), text, link, HasPicture(picture), picture });
    return true;
}

bool FakeShareService::ShowShareSheet(const SharePicture& picture)
{
    m_shared.push_back({ "Sheet", "", "", HasPicture(picture), picture });
    return true;
}

void FakeShareService::ShareStory(
    const std::string& imagePath, const std::string& attachmentUrl, StoryCallback callback)
{
    const bool success = m_stories;
    // For a story the text field holds the image path and the link field the attachment address.
    if (success)
        m_shared.push_back({ "Story", imagePath, attachmentUrl, !imagePath.empty(), {} });
    // The callback is posted on success and failure alike; the message is empty on success.
    if (callback)
        m_queue.Post([callback, success] { callback(success, success ? "" : "story sharing is not available"); });
}

} // namespace engine::services
