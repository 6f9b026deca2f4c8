#include "uikit/UIBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "uikit/PopupManager.h"

namespace
{
// What World::Instantiate appends to the name of every template copy: "(Clone)".
constexpr std::size_t kCloneSuffixLength = 7;

UIBase::SoundHook& SoundHookSlot()
{
    static UIBase::SoundHook hook;
    return hook;
}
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
    PlaySound(PopupSound::Close);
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

void UIBase::SetSoundHook(SoundHook hook)
{
    SoundHookSlot() = std::move(hook);
}

void UIBase::PlaySound(PopupSound sound)
{
    if (const SoundHook& hook = SoundHookSlot())
        hook(sound);
}

void UIBase::Hide()
{
    GetGameObject().SetActive(false);
}
