/*
 * Drives a world of objects through a test harness and checks lookup, parenting, component hooks,
 * destruction, templates, scenes, ticking and hit-testing. A step runs one frame: components that
 * are new get their start, updates run, and then waiting destructions and scene loads take effect.
 * Most tests put recording components on objects and compare a shared journal of hooks with the
 * expected order. Destroying an object or loading a scene just marks the work, so checks before
 * the next step see the old tree and checks after it the new one.
 */
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/BoxCollider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Component;
using engine::GameObject;
using engine::World;

// Writes every hook it receives into a shared journal.
class Recorder : public Component
{
public:
    // Keeps a reference to the journal, so the journal has to live longer than the component.
    explicit Recorder(std::vector<std::string>& journal, std::string tag = "r")
        : m_journal(journal)
        , m_tag(std::move(tag))
    {
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Updates are counted and kept out of the journal, so expected hook lists do not depend on how
    // many frames a test steps.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;

private:
    void Note(const char* hook) { m_journal.push_back(m_tag + "." + hook); }
    std::vector<std::string>& m_journal;
    std::string m_tag;
};

class SceneTest : public ::testing::Test
{
protected:
    std::vector<std::string> journal; // outlives the harness, whose teardown still writes to it
    engine::Harness harness;
    // Refers into the harness and therefore has to be declared after it, since members are
    // initialised in the order of their declaration.
    World& world = harness.GetWorld();
};

TEST_F(SceneTest, FindsObjectsByNameAndPath)
{
    GameObject& root = world.CreateObject("UI Root");
    GameObject& popup = root.AddChild("CommonPopup(Clone)");
    GameObject& ok = popup.AddChild("btnOk");
    popup.AddChild("hidden").SetActive(false);

    // A path given to the world starts at a root's own name, while a path given to an object
    // starts at its children, as the lookup of the hidden one below shows.
    EXPECT_EQ(world.Find("UI Root/CommonPopup(Clone)/btnOk"), &ok);
    EXPECT_EQ(world.Find("UI Root"), &root);
    EXPECT_EQ(world.Find("UI Root/CommonPopup(Clone)/missing"), nullptr);
    EXPECT_EQ(world.Find("Nobody/btnOk"), nullptr);
    EXPECT_EQ(root.Find("CommonPopup(Clone)/hidden"), popup.FindChild("hidden")); // inactive ones count
    // A bare name is searched for at any depth, unlike a path, whose first part must be a root.
    EXPECT_EQ(world.FindByName("btnOk"), &ok);
    EXPECT_EQ(ok.Path(), "UI Root/CommonPopup(Clone)/btnOk");
}

TEST_F(SceneTest, SetParentMovesTheObjectAndRefusesCycles)
{
    GameObject& a = world.CreateObject("A");
    GameObject& b = a.AddChild("B");
    GameObject& c = world.CreateObject("C");
    b.SetParent(&c);
    EXPECT_EQ(b.Parent(), &c);
    EXPECT_EQ(a.ChildCount(), 0u);
    EXPECT_EQ(world.Find("C/B"), &b);

    engine::LogCapture log;
    // C already holds B, so putting C below B would close a loop. The call warns and leaves C a
    // root.
    c.SetParent(&b);
    EXPECT_EQ(c.Parent(), nullptr);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(SceneTest, HooksRunInTheirOrderAcrossActivation)
{
    GameObject& object = world.CreateObject("Obj");
    auto& r = object.AddComponent<Recorder>(journal);
    // On an active object these two hooks run inside the call that adds the component; Start waits
    // for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string> { "r.Awake", "r.OnEnable" }));
    harness.Step();
    EXPECT_EQ(journal.back(), "r.Start");
    // Start and the first Update belong to the same frame.
    EXPECT_EQ(r.updates, 1);

    object.SetActive(false);
    harness.Step();
    EXPECT_EQ(journal.back(), "r.OnDisable");
    EXPECT_EQ(r.updates, 1); // no ticks while inactive
    // Switching the object or the component runs the hooks at once, with no step between. Awake
    // and Start ran earlier and are not repeated.
    object.SetActive(true);
    r.SetEnabled(false);
    r.SetEnabled(true);
    EXPECT_EQ(journal,
        (std::vector<std::string> {
            "r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnEnable" }));
}

TEST_F(SceneTest, ComponentOnAnInactiveObjectWakesWhenItIsFirstActive)
{
    GameObject& parent = world.CreateObject("Parent");
    parent.SetActive(false);
    // The child itself is switched on; it is its parent that makes it inactive. The component thus
    // has to wait for a change further up the tree.
    GameObject& child = parent.AddChild("Child");
    child.AddComponent<Recorder>(journal);
    harness.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    harness.Step();
    EXPECT_EQ(journal, (std::vector<std::string> { "r.Awake", "r.OnEnable", "r.Start" }));
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame)
{
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = parent.AddChild("Child");
    auto& r = child.AddComponent<Recorder>(journal);
    // These references notice when their target is gone. The plain C++ references dangle after the
    // step, so the checks behind it use the object references, the world and the journal.
    engine::ObjectRef<GameObject> parentRef = parent;
    engine::ObjectRef<Recorder> recorderRef = r;

    world.Destroy(parent);
    world.Destroy(parent); // twice is harmless
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent.IsDestroying());
    // Until the frame ends, a doomed object can still be found and used, together with its
    // children.
    EXPECT_EQ(world.Find("Parent/Child"), &child);

    harness.Step();
    EXPECT_FALSE(parentRef);
    // The recorder sits on the child, so it goes although only the parent was destroyed.
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(world.Find("Parent"), nullptr);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject)
{
    GameObject& object = world.CreateObject("Obj");
    auto& r = object.AddComponent<Recorder>(journal);
    engine::ObjectRef<Recorder> ref = r;
    world.Destroy(r);
    // A component is also removed at the end of the frame and can still be fetched before that.
    EXPECT_EQ(object.GetComponent<Recorder>(), &r);
    harness.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(world.Find("Obj"));
}

TEST_F(SceneTest, TemplatesAreCopiedWithCloneNamesAndWakeAfterTheirBuilder)
{
    auto& registry = engine::TemplateRegistry::Instance();
    registry.Register("Prefabs/TestPopup",
        [this](GameObject& root)
        {
            root.AddComponent<Recorder>(journal, "root");
            root.AddChild("btnOk").AddComponent<Recorder>(journal, "ok");
            // Noted at the end of the builder. Its place before the Awake entries proves that the
            // components wait until the whole copy is built, so an Awake can count on its siblings
            // and children.
            journal.push_back("built");
        });
    GameObject& uiRoot = world.CreateObject("UI Root");
    GameObject* copy = world.Instantiate("Prefabs/TestPopup", &uiRoot);
    // The registry is shared by the whole program and the builder captures this test, so it must
    // not stay registered once the test is over.
    registry.Unregister("Prefabs/TestPopup");

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "TestPopup(Clone)");
    // "(Clone)" has 7 characters; cutting them off gives back the last part of the template's
    // path.
    EXPECT_EQ(copy->Name().substr(0, copy->Name().size() - 7), "TestPopup");
    EXPECT_EQ(world.Find("UI Root/TestPopup(Clone)/btnOk"), copy->FindChild("btnOk"));
    // The parent wakes completely before its child. No frame was stepped, so there is no Start
    // yet.
    EXPECT_EQ(
        journal, (std::vector<std::string> { "built", "root.Awake", "root.OnEnable", "ok.Awake", "ok.OnEnable" }));
}

TEST_F(SceneTest, AMissingTemplateLogsOneWarningAndGivesNone)
{
    engine::LogCapture log;
    EXPECT_EQ(world.Instantiate("Prefabs/Nothing"), nullptr);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("Prefabs/Nothing"), std::string::npos);
    // The failed call must not leave a half-made object among the roots.
    EXPECT_EQ(world.RootCount(), 0u);
}

class SceneLoadTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // The builders go into a program-wide registry and capture this test, which is why the
        // teardown takes them out again.
        auto& scenes = engine::SceneRegistry::Instance();
        scenes.Register(0, [this](World& w) { w.CreateObject("Menu").AddComponent<Recorder>(journal, "menu"); });
        scenes.Register(1, [this](World& w) { w.CreateObject("Office").AddComponent<Recorder>(journal, "office"); });
    }
    void TearDown() override
    {
        engine::SceneRegistry::Instance().Unregister(0);
        engine::SceneRegistry::Instance().Unregister(1);
    }
};

TEST_F(SceneLoadTest, LoadHappensAtTheEndOfTheFrameAndKeepsSurvivors)
{
    ASSERT_TRUE(world.LoadScene(0));
    // The load was accepted but has not happened; -1 stands for no scene so far.
    EXPECT_EQ(world.CurrentScene(), -1);
    harness.Step();
    EXPECT_EQ(world.CurrentScene(), 0);
    ASSERT_TRUE(world.Find("Menu"));

    GameObject& sound = world.CreateObject("SoundManager");
    world.KeepAcrossScenes(sound);
    // Comes from the old scene, so it would be removed with Menu if it stayed below it. It is
    // looked up later by a path of one part, which proves that it became a root.
    GameObject& child = world.Find("Menu")->AddChild("kept");
    world.KeepAcrossScenes(child); // a child is moved to the roots first

    world.LoadScene(1);
    EXPECT_TRUE(world.Find("Menu")); // the old scene stays for the rest of the frame
    // Drops the Awake and OnEnable written when scene 0 was built, so that just the change of
    // scenes is compared.
    journal.clear();
    harness.Step();
    EXPECT_EQ(world.Find("Menu"), nullptr);
    EXPECT_TRUE(world.Find("Office"));
    EXPECT_TRUE(world.Find("SoundManager"));
    EXPECT_TRUE(world.Find("kept"));
    // Menu was built at the end of the last frame and gets its Start in this one. It is taken down
    // before Office is built, and Office has no Start yet because the frame is over by then.
    EXPECT_EQ(journal,
        (std::vector<std::string> {
            "menu.Start", "menu.OnDisable", "menu.OnDestroy", "office.Awake", "office.OnEnable" }));
}

TEST_F(SceneLoadTest, AnUnknownIndexWarnsAndChangesNothing)
{
    world.LoadScene(0);
    harness.Step();
    engine::LogCapture log;
    EXPECT_FALSE(world.LoadScene(7));
    // One more frame, in case the refused load had still been left waiting.
    harness.Step();
    EXPECT_EQ(world.CurrentScene(), 0);
    EXPECT_TRUE(world.Find("Menu"));
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(SceneTest, ChildrenDrawInDepthOrderThenInOrderAdded)
{
    GameObject& root = world.CreateObject("Root");
    GameObject& a = root.AddChild("a");
    GameObject& b = root.AddChild("b");
    GameObject& c = root.AddChild("c");
    a.GetTransform().SetDepth(5);
    // A change of depth reorders the children at once. b and c have equal depth and keep the order
    // in which they were added, ahead of a at 5.
    EXPECT_EQ(&root.Child(0), &b);
    EXPECT_EQ(&root.Child(1), &c);
    EXPECT_EQ(&root.Child(2), &a);
    c.GetTransform().SetDepth(-1);
    EXPECT_EQ(&root.Child(0), &c);
}

} // namespace

namespace
{

// Adds a ticking, invoking component to its own object while that object is going.
class AddsWhileGoing : public engine::Component
{
public:
    // Works against the teardown: the object gains a component and a waiting call while its own
    // components are going. The failure inside the call fires if the scheduler still runs it after
    // the component is gone.
    void OnDestroy() override
    {
        auto& late = GetGameObject().AddComponent<AddsWhileGoing>();
        late.Invoke([] { FAIL() << "a freed component's call ran"; }, 0.0f);
    }
};

TEST(SceneTeardown, AComponentAddedWhileItsObjectGoesLeavesNothingBehind)
{
    engine::Harness harness;
    engine::GameObject& object = harness.GetWorld().CreateObject("Going");
    object.AddComponent<AddsWhileGoing>();
    harness.GetWorld().Destroy(object);
    // More than one frame, so that a call left behind with no delay would have had time to run.
    harness.Step(3);
    // The call must be gone from the scheduler, not just skipped.
    EXPECT_EQ(harness.GetWorld().GetScheduler().InvokeCount(), 0u);
}

} // namespace

namespace
{
// Hears the application's events and has no Update of its own.
class Listener : public engine::Component
{
public:
    // Counts the pauses alone; resuming arrives with false and adds nothing.
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
    void OnApplicationQuit() override { ++quits; }
    int pauses = 0;
    int quits = 0;
};

class Ticker : public engine::Component
{
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};
} // namespace

TEST(ComponentTicks, ClassesWithoutAnUpdateLeaveTheTickButStillHearTheApplication)
{
    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    auto& early = world.CreateObject("Early").AddComponent<Listener>();
    auto& ticker = world.CreateObject("Ticker").AddComponent<Ticker>();
    // These frames let the world find out that the class has no update, before the second listener
    // is made.
    harness.Step(3);
    // Made after its class left the tick: it is never ticked but hears the same events.
    auto& late = world.CreateObject("Late").AddComponent<Listener>();
    auto& lateTicker = world.CreateObject("LateTicker").AddComponent<Ticker>();
    harness.Step(2);
    // Events reach the components as they are sent, without a step, and do not depend on a
    // component being ticked.
    harness.Send({ engine::InputEvent::Type::Pause });
    harness.Send({ engine::InputEvent::Type::Quit });
    EXPECT_EQ(early.pauses, 1);
    EXPECT_EQ(late.pauses, 1);
    EXPECT_EQ(early.quits, 1);
    EXPECT_EQ(late.quits, 1);
    // Early ticker: 3 + 2 frames. The late one saw just the last 2, so dropping one class from the
    // tick leaves others alone.
    EXPECT_EQ(ticker.ticks, 5);
    EXPECT_EQ(lateTicker.ticks, 2);
}

namespace
{
// Writes its tag into a shared journal each tick, and may switch another ticker on or off.
class JournalTicker : public engine::Component
{
public:
    JournalTicker(std::vector<std::string>& journal, std::string tag)
        : m_journal(journal)
        , m_tag(std::move(tag))
    {
    }
    void Update() override
    {
        // Written before the switch, so the journal shows the switcher ahead of whatever it sets
        // off.
        m_journal.push_back(m_tag);
        if (switches)
            switches->SetEnabled(switchTo);
        // Makes the switch a single event; otherwise it would be repeated in the following frame
        // and blur what that frame shows.
        switches = nullptr;
    }
    JournalTicker* switches = nullptr;
    bool switchTo = true;

private:
    std::vector<std::string>& m_journal;
    std::string m_tag;
};
} // namespace

// The pass keeps the order the components came in, whenever they were switched on, and a
// component switched during the pass runs only if its place is still ahead.
TEST(ComponentTicks, SwitchedComponentsTickInTheOrderTheyCame)
{
    struct Case
    {
        const char* name;
        int switcher; // index of the ticker that switches
        int target; // the one it switches
        bool on;
        const char* frame; // the ticks of the frame it switches in
        const char* next; // and of the frame after
    };
    // The indices 0, 1 and 2 are a, b and c. When c switches a on, the pass is already past a, so
    // the frame gives "bc" and the next "abc". When a switches c off, c is still ahead and the
    // frame ends at "ab".
    const Case cases[] = {
        { "on, ahead of the switcher: ticks this frame", 0, 2, true, "abc", "abc" },
        { "on, behind the switcher: from the next frame", 2, 0, true, "bc", "abc" },
        { "off, ahead of the switcher: not this frame", 0, 2, false, "ab", "ab" },
        { "off, behind the switcher: ticked already", 2, 0, false, "abc", "bc" },
    };
    for (const Case& c : cases)
    {
        // Declared before the harness so that it is destroyed after it; the components in the
        // harness write to it.
        std::vector<std::string> journal;
        engine::Harness harness;
        engine::World& world = harness.GetWorld();
        std::vector<JournalTicker*> tickers;
        for (const char* tag : { "a", "b", "c" })
            tickers.push_back(&world.CreateObject(tag).AddComponent<JournalTicker>(journal, tag));
        // Gets the starts out of the way, so that the frames compared below differ by the switch
        // alone.
        harness.Step(); // all have started
        // The target starts off when it is to be switched on; meanwhile the others tick alone.
        tickers[c.target]->SetEnabled(!c.on);
        harness.Step();
        // Gives the tags since the last call as one string and empties the journal, so that a call
        // covers just the frames stepped in between.
        const auto ticks = [&]
        {
            std::string out;
            for (const std::string& tag : journal)
                out += tag;
            journal.clear();
            return out;
        };
        // Throws away the ticks of the two preparing frames.
        ticks();
        tickers[c.switcher]->switches = tickers[c.target];
        tickers[c.switcher]->switchTo = c.on;
        harness.Step();
        EXPECT_EQ(ticks(), c.frame) << c.name;
        harness.Step();
        EXPECT_EQ(ticks(), c.next) << c.name;
    }
}

namespace
{
// The position is relative to the parent, and the box reaches 5 units to either side. Boxes 50
// units apart in the test below therefore cannot cover each other.
engine::BoxCollider& AddBox(engine::GameObject& object, float x)
{
    object.GetTransform().SetLocalPosition({ x, 0.0f, 0.0f });
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(10.0f, 10.0f);
    return box;
}
} // namespace

// Hit-testing passes over subtrees without colliders: what it knows of them follows every
// change of the tree.
TEST(HitTest, FindsCollidersThroughChangesOfTheTree)
{
    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    GameObject& left = world.CreateObject("Left");
    GameObject& right = world.CreateObject("Right");
    right.GetTransform().SetLocalPosition({ 100.0f, 0.0f, 0.0f });
    GameObject& deep = left.AddChild("a").AddChild("b").AddChild("deep");
    // A collider added below objects made before it.
    AddBox(deep, 0.0f);
    // No step is needed: the new collider counts for the objects above it right away.
    EXPECT_EQ(world.HitTest(0.0f, 0.0f), &deep);
    // Moved to another root: found there, the old place is empty.
    deep.SetParent(&right);
    // A move keeps the local position, so the object goes from x = 0 to 100 + 0 = 100 along with
    // its new parent.
    EXPECT_EQ(world.HitTest(100.0f, 0.0f), &deep);
    EXPECT_EQ(world.HitTest(0.0f, 0.0f), nullptr);
    // A second collider below the same root, then the first one's component goes.
    GameObject& other = right.AddChild("other");
    // Lies at 100 + 50 = 150. It keeps Right worth searching after the first collider is gone, so
    // removing one must not write off the whole subtree.
    AddBox(other, 50.0f);
    world.Destroy(*deep.Collider());
    // The component is removed at the end of the frame, so the hit test needs this step to see it
    // go.
    harness.Step();
    EXPECT_EQ(world.HitTest(100.0f, 0.0f), nullptr);
    EXPECT_EQ(world.HitTest(150.0f, 0.0f), &other);
    // The moved object goes whole; a collider added later under the root it left still counts.
    world.Destroy(deep);
    harness.Step();
    EXPECT_EQ(world.HitTest(150.0f, 0.0f), &other);
    // Left lost its last collider when the deep object moved away, so hit-testing could pass over
    // it. Adding one again has to undo that.
    GameObject& back = left.AddChild("back");
    AddBox(back, -50.0f);
    EXPECT_EQ(world.HitTest(-50.0f, 0.0f), &back);
    // A subtree moved under a parent that had no collider, then that parent's own move.
    GameObject& holder = world.CreateObject("Holder");
    // The holder stands at x = 0, so the box stays at -50 for now. Under Right it comes to 100 + 0
    // - 50 = 50.
    back.SetParent(&holder);
    holder.SetParent(&right);
    EXPECT_EQ(world.HitTest(50.0f, 0.0f), &back);
    EXPECT_EQ(world.HitTest(-50.0f, 0.0f), nullptr);
}
