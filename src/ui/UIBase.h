#pragma once

#include "core/Defines.h"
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

    // Called once by PopupManager::Show right after the popup is made.
    virtual void Show() { }
    // Plays the closing sound, destroys the popup (at the end of the frame), takes it out of
    // the registry and the history, shows the hidden parent again, then runs the close callback.
    virtual void Close();
    // Deactivates the popup without closing it (it waits in the history).
    virtual void Hide();
    // Replaces any earlier callback.
    virtual void SetCloseCallback(CloseCallback callback) { m_closeCallback = std::move(callback); }

    // The popup's own dim layer (PopupLayout::AddDim keeps it). The registry shows it only while
    // no popup is over this one, so that stacked popups share one dim and the lower one is
    // dimmed with the rest of the screen.
    void SetDim(engine::GameObject* dim) { m_dim = dim; }
    engine::GameObject* Dim() const { return m_dim.Get(); }

    // The registry key of a popup object: its name without the "(Clone)" of a template copy.
    static std::string PopupKey(std::string_view objectName);
    // Plays an effect once; silent before the start menu made the sound object.
    static void PlayEffect(eEffectSoundType type);

protected:
    CloseCallback m_closeCallback;

private:
    engine::ObjectRef<engine::GameObject> m_dim;
};
