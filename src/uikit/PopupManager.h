#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class UIBase;

// The registry of open popups: opens a popup by its class, keeps the popup the back key
// closes (m_topPopup) and the hidden parents to show again when their child closes.
//
// The back key's target is the topmost shown popup when that one allows the key (it was
// opened with enableBackBtn, or added to the history); a topmost popup that does not allow
// it (a story, a waiting notice) leaves the key nothing to close. Popups that say they are
// skipped by the back key (the game's tutorials, which the scenes close first) are left out.
// So a popup that closes hands the key to the one under it.
//
// A popup class T derives from UIBase, names itself in `static constexpr std::string_view
// kPopupName = "T";` and registers the template "Prefabs/T" from its own .cpp.
//
// The rule for an empty Show: Show<T> returns nullptr when the popup could not be made (no
// template, or a template without the popup's component; a warning is logged). Test the
// result before calling Init. A caller that paused its game before opening the popup must
// resume it when the result is empty, because no close callback will ever run; it also undoes its own flags and opens
// no follow-on screen for the popup that did not open:
//     Pause();
//     auto* popup = PopupManager::Instance().Show<SomePopup>(true);
//     if (!popup)
//         return Resume();
//     popup->SetCloseCallback([] { Resume(); });
//
// A parent that opens a child and wants to come back calls AddHistoryPopup(its object) and
// Hide(), then opens the child; the child's close shows the parent again.
//
// Only the topmost shown popup's dim is shown: a popup under another one is dimmed with the
// rest of the screen, not twice as dark around it, and its close button and title bar are
// hidden while it is covered, so that only one of each is on screen.
//
// Scene changes destroy the popups without closing them: scene controllers call Clear()
// before they load another scene.
class PopupManager
{
public:
    using PopupList = std::map<std::string, engine::ObjectRef<engine::GameObject>, std::less<>>;

    static PopupManager& Instance();
    // A fresh, empty registry (tests).
    static void ResetInstance();

    // Makes a copy of "Prefabs/<T>" under the UI root and registers it under T's name; with
    // enableBackBtn it becomes the back key's target. A second popup of a registered type is
    // shown but not registered (warning). Empty (nullptr) when it could not be made.
    template <typename T> T* Show(bool enableBackBtn)
    {
        engine::GameObject* obj = Create(T::kPopupName);
        return obj ? static_cast<T*>(Register(T::kPopupName, obj->GetComponent<T>(), enableBackBtn)) : nullptr;
    }
    // Closes the registered popup of type T, if any.
    template <typename T> void Close() { Close(T::kPopupName); }
    template <typename T> bool IsContainPopup() const { return IsContainPopup(T::kPopupName); }

    int GetCurrentPopupCount() const { return static_cast<int>(m_popupList.size()); }
    // Closes the back key's target, if there is one.
    void CloseTopPopup();
    // The back key over open popups: a popup the key passes over (a tutorial) closes first,
    // else the key's target. False when no popup is open: the scene handles the key itself.
    bool CloseForBackKey();
    // The registered popup the back key passes over (a tutorial), or m_popupList's end.
    PopupList::const_iterator FindSkippedByBackKey() const;
    // Takes a key out of the registry; the back key's target becomes the popup underneath.
    void RemovePopup(const std::string& path);
    // Appends obj (once) and makes it the back key's target; from now on it allows the key.
    void AddHistoryPopup(engine::GameObject* obj);
    void RemoveHistoryPopup(engine::GameObject* obj);
    // Shows the most recent hidden parent again and makes it the back key's target; it stays
    // in the history until it closes. A parent that is gone empties the history.
    void ShowHistoryPopup();
    // Forgets every popup without destroying any (before a scene change).
    void Clear();
    void SetPopupUIRoot(engine::GameObject* obj) { m_UIRoot = obj; }

    // The same operations by registry key.
    // Whether a popup of that key has a template to be made from.
    static bool HasTemplate(std::string_view typeName);
    void Close(std::string_view typeName);
    bool IsContainPopup(std::string_view typeName) const;

    engine::ObjectRef<engine::GameObject> m_topPopup;
    std::vector<engine::ObjectRef<engine::GameObject>> m_historyPopupList;
    PopupList m_popupList;
    engine::ObjectRef<engine::GameObject> m_UIRoot;

private:
    // A popup as it was opened, registered or not, oldest first.
    struct OpenPopup
    {
        engine::ObjectRef<engine::GameObject> object;
        bool enableBackBtn = false;
        // The frame parts the registry hid while the popup was covered, to show again.
        std::vector<engine::ObjectRef<engine::GameObject>> coveredParts;
    };

    PopupManager() = default;

    // The back key's target after the popups changed (see the class note).
    void RefreshTopPopup();
    void RefreshDims();
    static void Cover(OpenPopup& open, bool covered);

    // Steps before the popup's own component: the template copy under the UI root.
    engine::GameObject* Create(std::string_view typeName);
    // Calls the popup's Show and registers it; without the popup's component, warns and
    // gives nullptr (the copy stays in the scene).
    UIBase* Register(std::string_view typeName, UIBase* popup, bool enableBackBtn);
    static bool IsSkippedByBackKey(const engine::GameObject& obj);

    std::vector<OpenPopup> m_openPopups;
};
