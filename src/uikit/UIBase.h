#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <string>
#include <string_view>

// The base of every popup: a component on the root of the popup's template copy. A popup
// lives from PopupManager::Show until its Close, and may be hidden in between while it waits
// in the history for its child to close.
class UIBase : public engine::Component
{
public:
    using CloseCallback = std::function<void()>;
    // The two sounds of every popup; the game chooses what they are (SetSoundHook).
    enum class PopupSound
    {
        Open,
        Close,
    };
    using SoundHook = std::function<void(PopupSound)>;

    // Called once by PopupManager::Show right after the popup is made.
    virtual void Show() { }
    // Plays the closing sound, destroys the popup (at the end of the frame), takes it out of
    // the registry and the history, shows the hidden parent again, then runs the close callback.
    virtual void Close();
    // Deactivates the popup without closing it (it waits in the history).
    virtual void Hide();
    // Replaces any earlier callback.
    virtual void SetCloseCallback(CloseCallback callback) { m_closeCallback = std::move(callback); }

    // The popup's own dim layer (the popup's builder keeps it). The registry shows it only while
    // no popup is over this one, so that stacked popups share one dim and the lower one is
    // dimmed with the rest of the screen.
    void SetDim(engine::GameObject* dim) { m_dim = dim; }
    engine::GameObject* Dim() const { return m_dim.Get(); }

    // A popup the back key passes over (it neither closes it nor stops at it): the scenes close
    // such popups themselves before the key reaches the registry.
    virtual bool SkippedByBackKey() const { return false; }

    // The registry key of a popup object: its name without the "(Clone)" of a template copy.
    static std::string PopupKey(std::string_view objectName);
    // What plays the popups' sounds, set once at start-up; silent without one.
    static void SetSoundHook(SoundHook hook);
    static void PlaySound(PopupSound sound);

protected:
    CloseCallback m_closeCallback;

private:
    engine::ObjectRef<engine::GameObject> m_dim;
};
