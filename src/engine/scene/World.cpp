/*
 * Owns the tree of objects and drives each frame over it. Tick runs the queued Starts, the Updates
 * of live components and the scheduler, then frees what was destroyed and loads a requested scene.
 * Sync is where a component's Awake, OnEnable and OnDisable come from: attaching, activation,
 * building and freeing all lead to it. Destroys, scene loads and Starts are queued, so hooks may
 * ask for them at any point of a frame. The tick list is addressed by slots stored in the
 * components, so removal leaves a hole that is closed after the Updates.
 */
#include "engine/scene/World.h"

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"

#include <algorithm>

namespace engine
{

namespace
{
std::unique_ptr<World>& InstanceSlot()
{
    static std::unique_ptr<World> world;
    return world;
}

// Every object of a subtree, parents before children.
void CollectObjects(GameObject& root, std::vector<GameObject*>& out)
{
    out.push_back(&root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        CollectObjects(root.Child(i), out);
}

std::vector<Component*> ComponentsOf(const std::vector<GameObject*>& objects)
{
    std::vector<Component*> out;
    for (GameObject* object : objects)
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            out.push_back(&object->ComponentAt(i));
    return out;
}
} // namespace

World& World::Instance()
{
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<World>();
    return *slot;
}

void World::ResetInstance()
{
    auto& slot = InstanceSlot();
    slot.reset();
    slot = std::make_unique<World>();
}

World::World()
    : m_nullRenderer(CreateNullRenderer())
    , m_nullAudio(CreateNullAudio(Paths::ResourceDir()))
    , m_renderer(m_nullRenderer.get())
    , m_audio(m_nullAudio.get())
{
}

World::~World()
{
    // Members go in reverse order of declaration, so without this the null backends would be gone
    // before the objects in m_roots.
    TearDown();
}

void World::TearDown()
{
    // Everything goes as at a scene load, with its hooks, while the backends still exist.
    while (!m_roots.empty())
    {
        std::vector<GameObject*> roots;
        for (auto& root : m_roots)
            roots.push_back(root.get());
        for (GameObject* root : roots)
            FreeObject(*root);
    }
    m_scheduler.Clear();
    m_updateList.clear();
    m_tickList.clear();
    m_liveTicks.clear();
}

void World::SetRenderer(IRenderer* renderer)
{
    NotePictureChange();
    m_renderer = renderer ? renderer : m_nullRenderer.get();
    // Texture ids belong to the renderer that gave them, so none may outlive the switch.
    m_textures.clear();
    ++m_atlasGeneration;
}

void World::SetAudio(IAudio* audio)
{
    m_audio = audio ? audio : m_nullAudio.get();
    ++m_audioGeneration;
}

void World::Attach(IRenderer& renderer, IAudio& audio)
{
    SetRenderer(&renderer);
    SetAudio(&audio);
}

void World::Detach()
{
    SetRenderer(nullptr);
    SetAudio(nullptr);
}

bool World::LoadAtlases(const std::string& folder, std::string* error)
{
    // The old atlases are dropped before the folder is read, so they are gone even when loading
    // fails.
    m_atlases.Clear();
    m_textures.clear();
    ++m_atlasGeneration;
    NotePictureChange();
    return m_atlases.LoadFolder(folder, error);
}

bool World::AddAtlasJson(std::string_view atlasName, std::string_view json, std::string* error)
{
    ++m_atlasGeneration;
    NotePictureChange();
    return m_atlases.LoadJson(atlasName, json, error);
}

TextureId World::AtlasTexture(const std::string& atlasName)
{
    if (const auto it = m_textures.find(atlasName); it != m_textures.end())
        return it->second;
    const TextureId id = m_renderer->LoadTexture(m_atlases.ImagePath(atlasName));
    m_textures.emplace(atlasName, id);
    return id;
}

void World::WarnMissingSprite(const std::string& spriteName)
{
    if (m_warnedSprites.insert(spriteName).second)
        Log::Warning("UISprite:: SetSpriteName - sprite is not in any atlas. spriteName: " + spriteName);
}

std::vector<std::unique_ptr<GameObject>>& World::Container(GameObject* parent)
{
    return parent ? parent->m_children : m_roots;
}

void World::SortRoots()
{
    NotePictureChange();
    GameObject::SortByDepth(m_roots);
}

GameObject& World::CreateObject(std::string name, GameObject* parent)
{
    NotePictureChange();
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    // The object stays at its heap address when the unique_ptr is moved into a container, so this
    // reference remains valid.
    GameObject& ref = *object;
    ref.m_activeInHierarchy = !parent || parent->m_activeInHierarchy;
    if (parent)
        parent->InsertChild(std::move(object));
    else
        GameObject::InsertByDepth(m_roots, std::move(object));
    return ref;
}

// While a scope is open, Sync does nothing, so no hook sees a half-built copy. Scopes nest: a
// builder that instantiates another template raises the count to 2, the inner end lowers it to 1
// and leaves the hooks to the outer end.
struct World::BuildScope
{
    explicit BuildScope(World& world)
        : m_world(world)
    {
        ++m_world.m_building;
    }
    ~BuildScope()
    {
        if (--m_world.m_building > 0)
            return;
        // Hooks run once the whole copy is there, parents first.
        auto built = std::move(m_world.m_built);
        // Hooks may instantiate again and fill m_built, so the loop runs over the local list. A
        // copy built inside another can be covered twice, which is harmless: m_awoken and m_live
        // make the second Sync do nothing.
        m_world.m_built.clear();
        for (auto& root : built)
            if (GameObject* object = root.Get())
                m_world.SyncTree(*object);
    }
    World& m_world;
};

GameObject* World::Instantiate(std::string_view path, GameObject* parent)
{
    const TemplateRegistry::Builder* builder = TemplateRegistry::Instance().Find(path);
    if (!builder)
    {
        Log::Warning("World:: Instantiate - no template at this path. path: " + std::string(path));
        return nullptr;
    }
    return &Instantiate(*builder, TemplateRegistry::TemplateName(path) + "(Clone)", parent);
}

GameObject& World::Instantiate(const std::function<void(GameObject&)>& builder, std::string name, GameObject* parent)
{
    BuildScope scope(*this);
    GameObject& root = CreateObject(std::move(name), parent);
    // Listed before the builder runs, so a copy comes ahead of those its builder makes in turn.
    m_built.push_back(root);
    builder(root);
    return root;
}

void World::Destroy(GameObject& object)
{
    if (object.m_destroying)
        return;
    // The flag keeps a second call from queuing the object again. The queue holds weak refs, so an
    // object freed earlier along with its parent is simply skipped.
    object.m_destroying = true;
    m_destroyObjects.push_back(object);
}

void World::Destroy(Component& component)
{
    if (component.m_destroyRequested)
        return;
    component.m_destroyRequested = true;
    m_destroyComponents.push_back(component);
}

void World::KeepAcrossScenes(GameObject& object)
{
    // A scene load looks at the flag of roots only, so on a child it would have no effect.
    if (object.Parent())
        object.SetParent(nullptr);
    object.m_keepAcrossScenes = true;
}

GameObject* World::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : m_roots)
    {
        if (root->Name() != first)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        // Roots may share a name: when the rest of the path is not under this one, the next is
        // tried.
        if (GameObject* found = root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

GameObject* World::FindByName(std::string_view name) const
{
    for (const auto& root : m_roots)
        if (root->Name() == name)
            return root.get();
    for (const auto& root : m_roots)
        if (GameObject* found = root->FindInChildren(name))
            return found;
    return nullptr;
}

bool World::LoadScene(int index)
{
    if (!SceneRegistry::Instance().Has(index))
    {
        Log::Warning("World:: LoadScene - no scene has this build index. index: " + std::to_string(index));
        return false;
    }
    // A later call in the same frame replaces the index, so only the last request is loaded.
    m_pendingScene = index;
    return true;
}

// Brings a component in line with its own and its object's state. Calling it without a change does
// nothing, so callers need not know what changed.
void World::Sync(Component& c)
{
    if (m_building > 0)
        return;
    const GameObject& object = *c.m_gameObject;
    // m_enabled is left out on purpose: a disabled component on an active object still gets its
    // Awake.
    const bool active = object.m_activeInHierarchy && !object.m_retired && !c.m_retired;
    if (active && !c.m_awoken)
    {
        c.m_awoken = true;
        c.Awake();
    }
    // Worked out again rather than taken from active, since Awake may have disabled the component
    // or its object.
    const bool want = c.m_enabled && object.m_activeInHierarchy && !object.m_retired && !c.m_retired;
    if (want && !c.m_live)
    {
        // m_live changes before the hook runs, so a Sync started from within OnEnable does not
        // call it a second time.
        SetLive(c, true);
        if (!c.m_started && !c.m_startQueued)
        {
            c.m_startQueued = true;
            m_startQueue.push_back(c);
        }
        c.OnEnable();
    }
    else if (!want && c.m_live)
    {
        SetLive(c, false);
        m_scheduler.CancelOwner(c);
        c.OnDisable();
    }
}

void World::SetLive(Component& c, bool live)
{
    c.m_live = live;
    NotePictureChange();
    // The slot alone proves nothing. A component of a class in m_noUpdateTypes is given the next
    // slot but not listed, so with three entries it holds slot 3, and so does the next one that is
    // listed. Comparing the pointer tells them apart.
    if (c.m_tickSlot < m_tickList.size() && m_tickList[c.m_tickSlot] == &c)
        ListLiveTick(c.m_tickSlot, live);
}

void World::ListLiveTick(std::size_t slot, bool live)
{
    const auto at = std::lower_bound(m_liveTicks.begin(), m_liveTicks.end(), slot);
    const bool listed = at != m_liveTicks.end() && *at == slot;
    if (live && !listed)
        m_liveTicks.insert(at, slot);
    else if (!live && listed)
        m_liveTicks.erase(at);
    else
        return;
    // Tells RunUpdates that its position in m_liveTicks may be stale.
    ++m_liveTicksChanges;
}

void World::SyncTree(GameObject& root)
{
    std::vector<GameObject*> objects;
    CollectObjects(root, objects);
    // The components are gathered before the first hook runs, so hooks may add or move objects
    // without upsetting the loop.
    for (Component* c : ComponentsOf(objects))
        Sync(*c);
}

void World::OnAttached(Component& component)
{
    component.m_updateSlot = m_updateList.size();
    m_updateList.push_back(&component);
    component.m_tickSlot = m_tickList.size();
    // typeid sees the final class only once construction is complete, so this must not be called
    // from the base constructor.
    if (!m_noUpdateTypes.contains(typeid(component)))
        m_tickList.push_back(&component);
    Sync(component);
}

void World::OnActiveChanged(const std::vector<GameObject*>& changed)
{
    for (Component* c : ComponentsOf(changed))
        Sync(*c);
}

void World::RunStarts()
{
    auto queue = std::move(m_startQueue);
    // A component enabled by one of these Starts lands in the emptied queue and gets its own Start
    // in the next frame.
    m_startQueue.clear();
    for (auto& ref : queue)
    {
        Component* c = ref.Get();
        if (!c)
            continue;
        // Cleared before the check below, or a component disabled in the meantime could not be
        // queued again.
        c->m_startQueued = false;
        if (c->m_started || !c->m_live)
            continue; // queued again when it is next enabled
        c->m_started = true;
        c->Start();
    }
}

void World::RunUpdates()
{
    // Components added during the pass have not started yet and wait for the next frame. One
    // enabled during the pass runs if its slot is still ahead, one disabled does not run.
    bool sweep = false;
    // at is a position in m_liveTicks, next the lowest slot not yet visited. Slots stay fixed
    // during the pass, while positions shift when a component is switched.
    std::size_t at = 0;
    std::uint64_t seen = m_liveTicksChanges;
    for (std::size_t next = 0;;)
    {
        // Only when a component was switched during the pass is the place looked for again.
        if (seen != m_liveTicksChanges)
        {
            // With live slots 2, 5 and 9, next is 3 after slot 2. If that Update enabled slot 4,
            // the search finds 4; if it disabled slot 5, it finds 9.
            at = static_cast<std::size_t>(
                std::lower_bound(m_liveTicks.begin(), m_liveTicks.end(), next) - m_liveTicks.begin());
            seen = m_liveTicksChanges;
        }
        if (at >= m_liveTicks.size())
            break;
        const std::size_t slot = m_liveTicks[at++];
        next = slot + 1;
        Component* c = m_tickList[slot];
        if (!c->m_started)
            continue;
        c->Update();
        // Most components have nothing to do every frame: the list keeps the classes that have.
        if (c->m_noUpdate && m_tickList[slot] == c)
        {
            ListLiveTick(slot, false);
            m_tickList[slot] = nullptr;
            m_tickHoles = true;
            // The insert succeeds only for a class seen for the first time; then the others of
            // that class are dropped below as well.
            sweep |= m_noUpdateTypes.insert(typeid(*c)).second;
        }
    }
    if (m_tickHoles)
    {
        // Closes the holes in place: A, hole, C, D becomes A, C, D with slots 0, 1, 2. kept never
        // passes the element being read, and since it only grows, m_liveTicks comes out ascending.
        std::size_t kept = 0;
        m_liveTicks.clear();
        for (Component* c : m_tickList)
            if (c && !(sweep && m_noUpdateTypes.contains(typeid(*c))))
            {
                c->m_tickSlot = kept;
                if (c->m_live)
                    m_liveTicks.push_back(kept);
                m_tickList[kept++] = c;
            }
        m_tickList.resize(kept);
        m_tickHoles = false;
    }
    if (!m_updateHoles)
        return;
    std::size_t kept = 0;
    for (Component* c : m_updateList)
        if (c)
        {
            c->m_updateSlot = kept;
            m_updateList[kept++] = c;
        }
    m_updateList.resize(kept);
    m_updateHoles = false;
}

void World::Tick(float deltaSeconds)
{
    m_time.Advance(deltaSeconds);
    m_audio->Update(m_time.UnscaledDeltaTime());
    // Starts come before Updates, so a component started now also gets its first Update in this
    // frame.
    RunStarts();
    RunUpdates();
    m_scheduler.Run(m_time);
    EndOfFrame();
}

void World::EndOfFrame()
{
    FlushDestroys();
    if (m_pendingScene)
    {
        LoadPendingScene();
        // The leaving objects' hooks and the builder may have called Destroy; those objects go in
        // this same frame.
        FlushDestroys();
    }
    // Cleared last, so WasPressed answers the same throughout the Tick.
    m_keys = 0;
}

void World::FlushDestroys()
{
    // OnDestroy hooks may destroy more, so this repeats until both queues stay empty.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty())
    {
        auto components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get())
                FreeComponent(*c);
        auto objects = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        for (auto& ref : objects)
            if (GameObject* object = ref.Get())
                FreeObject(*object);
    }
}

void World::RetireTree(GameObject& root)
{
    std::vector<GameObject*> objects;
    CollectObjects(root, objects);
    for (GameObject* object : objects)
        object->m_retired = true;
    const auto components = ComponentsOf(objects);
    // Two passes: the whole tree is disabled before the first OnDestroy runs, and being retired,
    // nothing in it can go live again.
    for (Component* c : components)
    {
        c->m_retired = true;
        Sync(*c);
    }
    for (Component* c : components)
    {
        // A component that was never awake has nothing to undo and gets no OnDestroy.
        if (c->m_awoken)
            c->OnDestroy();
        Unlist(*c);
    }
}

void World::FreeObject(GameObject& object)
{
    if (object.m_retired)
        return; // an ancestor is going already
    RetireTree(object);
    // The hooks may have moved it; take it from where it is now.
    auto& container = Container(object.m_parent);
    const auto it = std::find_if(
        container.begin(), container.end(), [&](const std::unique_ptr<GameObject>& c) { return c.get() == &object; });
    if (it == container.end())
        return;
    NotePictureChange();
    if (object.m_parent)
        object.m_parent->CountColliders(-object.m_colliders);
    // Taken out before the erase, so the object is destroyed at the end of the function, when the
    // container is already in order.
    std::unique_ptr<GameObject> owned = std::move(*it);
    container.erase(it);
}

void World::FreeComponent(Component& c)
{
    if (c.m_retired)
        return;
    // Being retired makes Sync see the component as unwanted, which runs OnDisable if it was live.
    c.m_retired = true;
    Sync(c);
    if (c.m_awoken)
        c.OnDestroy();
    Unlist(c);
    std::unique_ptr<Component> owned = c.m_gameObject->Detach(c);
}

void World::Unlist(Component& c)
{
    // Sync cancels on disabling, but OnDisable or OnDestroy may have scheduled something since.
    m_scheduler.CancelOwner(c);
    if (c.m_tickSlot < m_tickList.size() && m_tickList[c.m_tickSlot] == &c)
    {
        ListLiveTick(c.m_tickSlot, false);
        // Erasing the entry would shift the slots that later components have stored.
        m_tickList[c.m_tickSlot] = nullptr;
        m_tickHoles = true;
    }
    if (c.m_updateSlot < m_updateList.size() && m_updateList[c.m_updateSlot] == &c)
    {
        m_updateList[c.m_updateSlot] = nullptr;
        m_updateHoles = true;
    }
}

void World::LoadPendingScene()
{
    const int index = *m_pendingScene;
    // Reset before any hook runs, so a LoadScene from a hook or the builder is kept for the next
    // frame.
    m_pendingScene.reset();
    // Looked up again because the scene may have been unregistered since the request; then the
    // current one stays.
    const SceneRegistry::Builder* builder = SceneRegistry::Instance().Find(index);
    if (!builder)
        return;
    // Gathered first, since FreeObject erases from m_roots.
    std::vector<GameObject*> leaving;
    for (auto& root : m_roots)
        if (!root->m_keepAcrossScenes)
            leaving.push_back(root.get());
    for (GameObject* root : leaving)
        FreeObject(*root);
    // Set between the two steps: OnDestroy hooks still see the old index, the builder sees the new
    // one.
    m_currentScene = index;
    {
        BuildScope scope(*this);
        (*builder)(*this);
        // CreateObject does not list what it makes, so every root is added here; kept ones that
        // are already in step are not affected.
        for (auto& root : m_roots)
            m_built.push_back(*root);
    }
}

bool World::WasPressed(InputEvent::Type type) const
{
    // One bit per event type: the type with value 3 is tested with 1 << 3, which is 8.
    return (m_keys & (1u << static_cast<unsigned>(type))) != 0;
}

int World::AddListener(Component& owner, std::function<void(InputEvent::Type)> fn)
{
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    const int id = m_nextListener++;
    m_listeners.push_back({ id, owner, std::move(fn) });
    return id;
}

void World::RemoveListener(int id)
{
    std::erase_if(m_listeners, [&](const Listener& l) { return l.id == id; });
}

} // namespace engine
