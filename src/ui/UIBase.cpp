#include "ui/UIBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/SoundManager.h"
#include "ui/PopupManager.h"

namespace
{
// What World::Instantiate appends to the name of every template copy: "(Clone)".
constexpr std::size_t kCloneSuffixLength = 7;
} // namespace

std::string UIBase::PopupKey(std::string_view objectName)
{
    if (objectName.size() < kCloneSuffixLength)
        return std::string(objectName);
    return std::string(objectName.substr(0, objectName.size() - kCloneSuffixLength));
}

void UIBase::Close()
{
    engine::GameObject& object = GetGameObject();
    // A second close in the same frame (a tap and the back key together) would run the
    // close callback twice.
    if (object.IsDestroying())
        return;
    PlayEffect(eEffectSoundType::PopupClose);
    GetWorld().Destroy(object);
    PopupManager& popups = PopupManager::Instance();
    popups.RemovePopup(PopupKey(object.Name()));
    popups.RemoveHistoryPopup(&object);
    popups.ShowHistoryPopup();
    if (m_closeCallback)
    {
        // The callback may set a new one (or open this type again): take it first.
        const CloseCallback callback = std::move(m_closeCallback);
        m_closeCallback = nullptr;
        callback();
    }
}

void UIBase::PlayEffect(eEffectSoundType type)
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(type);
}

void UIBase::Hide()
{
    GetGameObject().SetActive(false);
}
