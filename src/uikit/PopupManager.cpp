/*
 * Keeps two records of the popups: m_openPopups holds them in opening order and decides the dims
 * and the back key's target, while m_popupList holds one entry per type name for lookup and
 * closing by key. Show<T> runs Create, then Register. UIBase::Close destroys the object and then
 * calls RemovePopup, RemoveHistoryPopup and ShowHistoryPopup in that order. Register and
 * RemovePopup end in RefreshTopPopup, which drops dead entries and works out dims and target
 * again.
 */
#include "uikit/PopupManager.h"

#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "uikit/UIBase.h"

#include <algorithm>
#include <memory>

namespace
{
std::unique_ptr<PopupManager>& InstanceSlot()
{
    static std::unique_ptr<PopupManager> instance;
    return instance;
}

std::string PrefabPath(std::string_view typeName)
{
    return "Prefabs/" + std::string(typeName);
}
} // namespace

PopupManager& PopupManager::Instance()
{
    auto& slot = InstanceSlot();
    // Plain new, because std::make_unique cannot reach the private constructor.
    if (!slot)
        slot.reset(new PopupManager());
    return *slot;
}

void PopupManager::ResetInstance()
{
    // Deletes the old manager, so a reference taken from Instance() earlier must not be used after
    // this.
    InstanceSlot().reset(new PopupManager());
}

engine::GameObject* PopupManager::Create(std::string_view typeName)
{
    const std::string path = PrefabPath(typeName);
    engine::World& world = engine::World::Instance();
    if (!HasTemplate(typeName))
    {
        engine::Log::Warning("PopupManager:: Show - rawObj is null. path: " + path);
        return nullptr;
    }
    // The root is looked up by name only when none is held, so one given to SetPopupUIRoot takes
    // precedence.
    if (!m_UIRoot)
        m_UIRoot = world.FindByName("UI Root");
    engine::GameObject* obj = world.Instantiate(path, m_UIRoot.Get());
    if (!obj)
    {
        engine::Log::Warning("PopupManager:: Show - obj is null. path: " + path);
        return nullptr;
    }
    obj->GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
    return obj;
}

UIBase* PopupManager::Register(std::string_view typeName, UIBase* popup, bool enableBackBtn)
{
    if (!popup)
    {
        engine::Log::Warning("PopupManager:: Show - popup is null. path: " + PrefabPath(typeName));
        return nullptr;
    }
    // Runs before the popup is recorded, so a popup opened from inside Show lies below this one in
    // m_openPopups.
    popup->Show();
    engine::GameObject& obj = popup->GetGameObject();
    // A second one of a type is not registered, but it is on top and the back key must see it.
    m_openPopups.push_back({ .object = obj, .enableBackBtn = enableBackBtn, .coveredParts = {} });
    if (m_popupList.count(typeName) != 0)
        engine::Log::Warning("PopupManager:: Show - m_popupList is Already Exist. path : " + std::string(typeName));
    else
        m_popupList.emplace(std::string(typeName), obj);
    RefreshTopPopup();
    return popup;
}

void PopupManager::RefreshTopPopup()
{
    // Has to come before RefreshDims, which dereferences each object unchecked. A popup that is
    // closing may still exist here, hence the IsDestroying test.
    std::erase_if(m_openPopups, [](const OpenPopup& open) { return !open.object || open.object->IsDestroying(); });
    RefreshDims();
    m_topPopup.Reset();
    for (auto it = m_openPopups.rbegin(); it != m_openPopups.rend(); ++it)
    {
        engine::GameObject& obj = *it->object;
        // A hidden parent waits for its child; tutorials are closed by the scenes first.
        if (!obj.ActiveInHierarchy() || IsSkippedByBackKey(obj))
            continue;
        // The search ends here even if the key is not allowed: with a waiting notice (false) over
        // a menu (true), the target stays empty instead of falling to the menu.
        if (it->enableBackBtn)
            m_topPopup = obj;
        return;
    }
}

void PopupManager::RefreshDims()
{
    // Goes from newest to oldest. With A and B shown and a hidden C on top, C covers nothing, B
    // keeps its dim and sets covered, and A loses its dim and frame parts. A popup without a dim
    // is passed over and covers nothing.
    bool covered = false;
    for (auto it = m_openPopups.rbegin(); it != m_openPopups.rend(); ++it)
    {
        const UIBase* popup = it->object->GetComponent<UIBase>();
        engine::GameObject* dim = popup ? popup->Dim() : nullptr;
        if (!dim)
            continue;
        dim->SetActive(!covered);
        Cover(*it, covered);
        // A hidden parent covers nothing.
        covered = covered || it->object->ActiveInHierarchy();
    }
}

// Called on every refresh, so it must bear repeating: a part already hidden fails the ActiveSelf
// test and is not listed twice, and an empty list restores nothing.
void PopupManager::Cover(OpenPopup& open, bool covered)
{
    if (!covered)
    {
        for (const auto& part : open.coveredParts)
            if (part)
                part->SetActive(true);
        open.coveredParts.clear();
        return;
    }
    // Only parts that show: a close button the popup hid itself stays hidden when uncovered.
    for (const std::string_view name : { "btnClose", "titleBar" })
        if (engine::GameObject* part = open.object->FindChild(name); part && part->ActiveSelf())
        {
            part->SetActive(false);
            open.coveredParts.emplace_back(part);
        }
}

bool PopupManager::HasTemplate(std::string_view typeName)
{
    return engine::TemplateRegistry::Instance().Has(PrefabPath(typeName));
}

bool PopupManager::IsSkippedByBackKey(const engine::GameObject& obj)
{
    const UIBase* popup = obj.GetComponent<UIBase>();
    return popup && popup->SkippedByBackKey();
}

// Searches in key order, not opening order, so of several matches the first by name is returned.
PopupManager::PopupList::const_iterator PopupManager::FindSkippedByBackKey() const
{
    return std::find_if(m_popupList.begin(), m_popupList.end(),
        [](const auto& entry) { return entry.second && IsSkippedByBackKey(*entry.second); });
}

bool PopupManager::IsContainPopup(std::string_view typeName) const
{
    return m_popupList.count(typeName) != 0;
}

void PopupManager::Close(std::string_view typeName)
{
    const auto it = m_popupList.find(typeName);
    if (it == m_popupList.end())
        return;
    const std::string key = it->first;
    // Kept across the close: the popup's own close removes the entry already.
    const engine::ObjectRef<engine::GameObject> obj = it->second;
    if (obj)
        if (UIBase* popup = obj->GetComponent<UIBase>())
            popup->Close();
    // Still needed for an entry whose object is gone or has no UIBase, since no popup close has
    // removed it.
    RemovePopup(key);
}

void PopupManager::CloseTopPopup()
{
    // A popup may have been hidden or shown since the registry last changed.
    RefreshTopPopup();
    if (!m_topPopup)
        return;
    if (UIBase* popup = m_topPopup->GetComponent<UIBase>())
        popup->Close();
}

bool PopupManager::CloseForBackKey()
{
    if (m_popupList.empty())
        return false;
    const auto skipped = FindSkippedByBackKey();
    if (skipped != m_popupList.end())
        Close(std::string(skipped->first));
    else
        CloseTopPopup();
    // Also true when CloseTopPopup found no target: a popup that does not allow the key still uses
    // it up, and the scene does not act on it.
    return true;
}

void PopupManager::RemovePopup(const std::string& path)
{
    // Refreshed for a key that is not registered too: a second popup of a type also uncovers
    // the popups under it when it closes.
    if (const auto it = m_popupList.find(path); it != m_popupList.end())
        m_popupList.erase(it);
    RefreshTopPopup();
}

void PopupManager::AddHistoryPopup(engine::GameObject* obj)
{
    if (!obj)
        return;
    const auto found = std::find(m_historyPopupList.begin(), m_historyPopupList.end(), obj);
    if (found != m_historyPopupList.end())
        return;
    m_historyPopupList.emplace_back(obj);
    // The flag is stored in the entry as well, or the next RefreshTopPopup would clear the target
    // set below.
    for (OpenPopup& open : m_openPopups)
        if (open.object.Get() == obj)
            open.enableBackBtn = true;
    m_topPopup = obj;
}

// UIBase::Close calls this before ShowHistoryPopup, so a closing parent does not bring itself
// back: with A and B in the history, closing B shows A.
void PopupManager::RemoveHistoryPopup(engine::GameObject* obj)
{
    if (!obj)
        return;
    const auto found = std::find(m_historyPopupList.begin(), m_historyPopupList.end(), obj);
    if (found != m_historyPopupList.end())
        m_historyPopupList.erase(found);
}

void PopupManager::ShowHistoryPopup()
{
    if (m_historyPopupList.empty())
        return;
    engine::GameObject* last = m_historyPopupList.back().Get();
    if (!last)
    {
        m_historyPopupList.clear();
        return;
    }
    last->SetActive(true);
    // After SetActive, because the refresh passes over inactive popups and would not choose this
    // one.
    RefreshTopPopup();
}

// m_UIRoot is kept; Create tests it before the next use.
void PopupManager::Clear()
{
    m_historyPopupList.clear();
    m_popupList.clear();
    m_openPopups.clear();
    m_topPopup.Reset();
}
