#pragma once

#include "engine/app/ILoopClient.h"
#include "engine/audio/IAudio.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Atlas.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine
{

class Camera;
class UIScrollView;
struct DrawState;

// Owns the objects of the current scene and those kept across scenes, and runs a frame:
// input (taps on colliders, drags of scroll views, keys) -> Tick (time, Start, Update,
// Invokes and routines, then deferred destroys and the scene load) -> BuildDrawList.
// The game reaches the process's world through World::Instance(); tests reset it.
class World : public ILoopClient
{
public:
    static World& Instance();
    // A fresh world (the old one's objects are destroyed first).
    static void ResetInstance();

    World();
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Backends; the world starts with null ones and goes back to them when the loop takes
    // its own back (Detach). Not owned.
    void SetRenderer(IRenderer* renderer);
    void SetAudio(IAudio* audio);
    IRenderer& Renderer() const { return *m_renderer; }
    IAudio& Audio() const { return *m_audio; }
    // Changes whenever the audio backend does: voices of another backend are gone.
    std::uint64_t AudioGeneration() const { return m_audioGeneration; }
    // Output size in pixels, as the renderer has it now (the game's screen size).
    int OutputWidth() const { return m_renderer->OutputWidth(); }
    int OutputHeight() const { return m_renderer->OutputHeight(); }

    const AtlasSet& Atlases() const { return m_atlases; }
    // Reads <folder>/*.json in place of the atlases before; sprites look their names up again.
    bool LoadAtlases(const std::string& folder, std::string* error = nullptr);
    // Adds one atlas from its JSON text (tests, tools).
    bool AddAtlasJson(std::string_view atlasName, std::string_view json, std::string* error = nullptr);
    TextureId AtlasTexture(const std::string& atlasName);
    // Logs a missing sprite name once per world.
    void WarnMissingSprite(const std::string& spriteName);
    std::uint64_t AtlasGeneration() const { return m_atlasGeneration; }

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of the template at path ("Prefabs/CommonPopup"), named "CommonPopup(Clone)", under
    // parent (nullptr: a root). None, with a warning, when no template has that path.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // A copy built by builder; its Awake and OnEnable run after the builder has finished.
    GameObject& Instantiate(
        const std::function<void(GameObject&)>& builder, std::string name, GameObject* parent = nullptr);
    // Takes effect at the end of the frame; until then the object still exists.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // A root object (a child is moved to the roots) that scene loads leave alone.
    void KeepAcrossScenes(GameObject& object);

    std::size_t RootCount() const { return m_roots.size(); }
    GameObject& Root(std::size_t index) const { return *m_roots[index]; }
    // A path from the roots: "UI Root/CommonPopup(Clone)/btnOk". Inactive objects count.
    GameObject* Find(std::string_view path) const;
    // The first object of that name anywhere, roots first, then depth first.
    GameObject* FindByName(std::string_view name) const;
    template <typename T> T* FindComponent() const
    {
        for (const auto& root : m_roots)
            if (T* found = root->GetComponentInChildren<T>())
                return found;
        return nullptr;
    }
    // FindComponent remembered in cache for as long as the component lives: a scene's one
    // controller is then not looked for through the whole tree again.
    template <typename T> T* FindComponent(ObjectRef<T>& cache) const
    {
        if (!cache)
            cache = FindComponent<T>();
        return cache.Get();
    }

    // Scenes by build index (SceneRegistry). The load happens at the end of the frame; false
    // (and a warning, nothing else changes) when no scene has that index.
    bool LoadScene(int index);
    int CurrentScene() const { return m_currentScene; }

    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    Scheduler& GetScheduler() { return m_scheduler; }

    // Keys of this frame (Back, Confirm, NextFocus, Pause, Resume, Quit), read during Tick.
    bool WasPressed(InputEvent::Type type) const;
    // fn hears every key and application event; it goes when its owner is destroyed.
    int AddListener(Component& owner, std::function<void(InputEvent::Type)> fn);
    void RemoveListener(int id);
    void RequestQuit() { m_wantsQuit = true; }

    // ILoopClient
    void Attach(IRenderer& renderer, IAudio& audio) override;
    void Detach() override;
    void HandleInput(const InputEvent& event) override;
    void Tick(float deltaSeconds) override;
    void BuildDrawList(DrawList& list, float outputAspect) override;
    bool WantsQuit() const override { return m_wantsQuit; }
    std::optional<std::uint64_t> PictureRevision() const override { return m_pictureRevision; }

    // Whatever may change the picture counts here: a move, a sprite, colour, size or text, an
    // object or component shown or hidden, added or gone, the drawing order, the atlases, and
    // input (the focus frame). The setters call it; a frame with the count of the last drawn
    // one has the same picture and need not be built.
    void NotePictureChange() { m_pictureRevision = ++s_pictureChanges; }

    // The last drawn frame as a picture (the screen as the player sees it now); empty when the
    // renderer keeps no picture (the null renderer).
    Picture CaptureScreen() const;

    // The keyboard path through the buttons: Tab (NextFocus) moves the focus through the
    // enabled buttons a tap could reach now, in reading order (so never to one under a popup's
    // dim layer); rows of a scroll view count too, and the list scrolls to show the focused one.
    // Enter (Confirm) clicks the focused button, or with none the reachable button marked as
    // default (UIButton::SetDefault). The focus shows as a frame; a tap clears it.
    GameObject* FocusedObject() const { return m_focus.Get(); }

    // The object a press went to while the pointer is still down; none otherwise.
    GameObject* PressedObject() const { return m_pointer.pressed.Get(); }
    // The collider under a world point that a press would go to: the topmost enabled one.
    GameObject* HitTest(float x, float y);
    // The world height the view shows for an output of this height / width.
    float ViewHeight(float outputAspect) const;

private:
    friend class GameObject;
    friend class Component;
    friend class Camera;
    friend class Transform;

    struct Listener
    {
        int id;
        ObjectRef<Component> owner;
        std::function<void(InputEvent::Type)> fn;
    };
    struct Pointer
    {
        ObjectRef<GameObject> pressed;
        ObjectRef<UIScrollView> scroll;
        float startX = 0.0f;
        float startY = 0.0f;
        float lastX = 0.0f;
        float lastY = 0.0f;
        bool down = false;
        bool dragging = false;
    };
    struct BuildScope;

    // Lifecycle.
    void Sync(Component& component);
    void SetLive(Component& component, bool live);
    void ListLiveTick(std::size_t slot, bool live);
    void SyncTree(GameObject& root);
    void OnAttached(Component& component);
    void OnActiveChanged(const std::vector<GameObject*>& changed);
    std::vector<std::unique_ptr<GameObject>>& Container(GameObject* parent);
    void RunStarts();
    void RunUpdates();
    void EndOfFrame();
    void FlushDestroys();
    void FreeObject(GameObject& object);
    void FreeComponent(Component& component);
    void RetireTree(GameObject& root);
    // Off the update list and the scheduler, whichever way the component goes.
    void Unlist(Component& component);
    void LoadPendingScene();
    void TearDown();
    void SortRoots();

    // Input.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void KeyEvent(InputEvent::Type type);
    template <typename Fn> void SendToComponents(GameObject& object, Fn fn);
    template <typename Fn> void SendToAll(Fn fn);

    // Keyboard focus.
    struct FocusTarget
    {
        GameObject* object;
        RectF rect; // world rectangle of its collider, unclipped
        UIScrollView* scroll; // the list it is a row of, or none
        RectF window; // that list's visible window
    };
    std::vector<FocusTarget> FocusTargets();
    void MoveFocus();
    // Scrolls the target's list so that the whole target shows in its window.
    void ScrollIntoView(const FocusTarget& target);
    void ConfirmFocus();
    void EmitFocus(DrawList& list);

    // Drawing and hit-testing walk the tree the same way; a walk for colliders only passes
    // over the subtrees that have none.
    template <bool CollidersOnly = false, typename Visit> void Traverse(Visit&& visit);
    template <bool CollidersOnly, typename Visit>
    void TraverseObject(GameObject& object, const DrawState& parent, Visit& visit);
    Camera* MainCamera() const;

    std::vector<std::unique_ptr<GameObject>> m_roots;
    Time m_time;
    Scheduler m_scheduler;
    std::vector<Component*> m_updateList; // every component, in the order they came
    std::vector<Component*> m_tickList; // those that may have an Update of their own
    // The slots of m_tickList whose component is live, ascending: most of the list is idle
    // tweens, and the frame's pass should cost what the live ones need.
    std::vector<std::size_t> m_liveTicks;
    std::uint64_t m_liveTicksChanges = 0;
    bool m_tickHoles = false;
    std::unordered_set<std::type_index> m_noUpdateTypes; // classes without an Update of their own
    bool m_updateHoles = false;
    std::vector<ObjectRef<Component>> m_startQueue;
    std::vector<ObjectRef<GameObject>> m_destroyObjects;
    std::vector<ObjectRef<Component>> m_destroyComponents;
    int m_building = 0;
    std::vector<ObjectRef<GameObject>> m_built;
    std::optional<int> m_pendingScene;
    int m_currentScene = -1;
    std::vector<Camera*> m_cameras;

    std::unique_ptr<IRenderer> m_nullRenderer;
    std::unique_ptr<IAudio> m_nullAudio;
    IRenderer* m_renderer = nullptr;
    IAudio* m_audio = nullptr;
    std::uint64_t m_audioGeneration = 1;
    AtlasSet m_atlases;
    std::uint64_t m_atlasGeneration = 1;
    std::unordered_map<std::string, TextureId> m_textures;
    std::unordered_set<std::string> m_warnedSprites;

    Pointer m_pointer;
    ObjectRef<GameObject> m_focus;
    std::uint32_t m_keys = 0;
    std::vector<Listener> m_listeners;
    int m_nextListener = 1;
    bool m_wantsQuit = false;
    // Counted across worlds, so that a fresh world never repeats the last one's revision.
    inline static std::uint64_t s_pictureChanges = 0;
    std::uint64_t m_pictureRevision = ++s_pictureChanges;
};

} // namespace engine
