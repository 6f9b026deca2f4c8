// Sharing a picture of the game to the networks, to a story, or through the share sheet.
#include "BuildSettings.h"
#include "core/Notices.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/app/Application.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"

namespace
{
using engine::services::ShareNetwork;

// The page a shared post points to: this game's store page.
std::string StoreLink()
{
    // Every platform other than iOS, the desktop included, links to the Android page here, whereas
    // OpenAppStorePage chooses among three pages.
    return std::string(engine::Application::IsIOS() ? BuildSettings::kIosStoreUrl : BuildSettings::kAndroidStoreUrl);
}
} // namespace

// The shared path for the networks with a composer. A missing composer and one that fails to open
// both end in the same popup, but only the second is logged.
void PluginManager::ShareToNetwork(ShareNetwork network, const Texture& texture, const std::string& text)
{
    if (!m_services)
        return;
    auto& share = m_services->Share();
    if (!share.IsComposerAvailable(network))
    {
        ShowSNSFailPopup();
        return;
    }
    if (!share.ShareToNetwork(network, texture, text, StoreLink()))
    {
        engine::Log::Warning("PluginManager_Media:: ShareToNetwork - the composer could not be shown.");
        ShowSNSFailPopup();
        return;
    }
    // Reached only once the share was accepted. Where the platform left no picture, the notice
    // stays silent.
    ShowSharedNotice("SharePageOpened");
}

void PluginManager::SNSShareFaceBook(const Texture& texture)
{
    ShareToNetwork(ShareNetwork::Facebook, texture, "");
}

void PluginManager::SNSShareTwitter(const Texture& texture)
{
    ShareToNetwork(ShareNetwork::Twitter, texture, "");
}

void PluginManager::SNSShareWhatsApp(const Texture& texture)
{
    // The message is looked up at the moment of sharing, so it follows the language in use then.
    ShareToNetwork(ShareNetwork::WhatsApp, texture, LocalizeManager::Instance().Get("SNSMessage"));
}

// A story is shared from a file, not from the picture in memory, so the picture must be written
// before ShareStory gets its path.
void PluginManager::SNSShareInstagram(const Texture& texture)
{
    if (!m_services)
        return;
    auto& share = m_services->Share();
    if (!share.IsStoryShareAvailable())
    {
        ShowSNSFailPopup();
        return;
    }
    // The name is fixed, so each share uses the same path. The completion comes later, so the file
    // has to stay in place after this method returns.
    const std::string path = engine::Format("{0}/Orlumet_kr.jpg", engine::Paths::DataDir());
    // Without a written file there is nothing to hand over, so the share ends here.
    if (!engine::services::WriteJpeg(texture, path))
        return;
    share.ShareStory(
        path, StoreLink(), [this](bool success, const std::string& error) { OnShareComplete(success, error); });
}

void PluginManager::OnShareComplete(bool success, const std::string& error)
{
    // The error text, not the success value, decides whether a line is logged.
    if (!error.empty())
        engine::Log::Error(engine::Format(
            "PluginManager_Media:: OnShareComplete - success: {0}, error: {1}", success ? "True" : "False", error));
}

void PluginManager::SNSShareEtc(const Texture& texture)
{
    if (!m_services)
        return;
    if (!m_services->Share().ShowShareSheet(texture))
    {
        engine::Log::Warning("PluginManager_Media:: SNSShareEtc - the share sheet could not be shown.");
        ShowSNSFailPopup();
        return;
    }
    ShowSharedNotice("ShareFolderOpened");
}

void PluginManager::ShowSNSFailPopup()
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    Notices::Get().ShowMessage(texts.Get("Alert"), texts.Get("SNSFail"), false);
}

void PluginManager::ShowSharedNotice(std::string_view key)
{
    // Where a platform's own composer took the picture, the player sees that; elsewhere the
    // game says where the picture went and what opened.
    const std::string path = m_services ? m_services->Share().PicturePath() : std::string();
    // The path is empty both without services and where the platform left no picture.
    if (path.empty())
        return;
    const LocalizeManager& texts = LocalizeManager::Instance();
    // The path is argument 0 of the localised text, so the texts of both keys need a {0} where it
    // should appear.
    Notices::Get().ShowMessage(texts.Get("SharedTitle"), engine::Format(texts.Get(key), path), true);
}
