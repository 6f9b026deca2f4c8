/*
 * Exercises the popup registry against a live world from the harness: templates are small builder
 * functions, PopupManager shows copies of them, and the tests read back its list, its history and
 * m_topPopup, the popup the back key would close. The base fixture resets the singleton around a
 * test and holds the templates as scoped members, so the registries are put back afterwards. A
 * component in the scene passes back presses on to the registry. A second fixture swaps in
 * templates with real parts and looks at which sprites are drawn. Closing leaves the registry at
 * once but destroys the object at the end of the frame, so tests call Step before they expect an
 * object to be gone.
 */
#include "uikit/PopupManager.h"

#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Popups of the tests, each with its own template; TutorialPopup stands in for the real one
// (the back key passes over it).
template <const char* Name, bool Skipped = false> class TestPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = Name;
    // Counts calls so that a test can tell that Show ran exactly once for a popup.
    void Show() override { ++shows; }
    bool SkippedByBackKey() const override { return Skipped; }
    int shows = 0;
};
// Named arrays, because a string literal cannot be a template argument. Their differing addresses
// also make the TestPopup types distinct.
constexpr char kPopupA[] = "PopupA";
constexpr char kPopupB[] = "PopupB";
constexpr char kPopupC[] = "PopupC";
constexpr char kTutorial[] = "TutorialPopup";
// No fixture registers a template for kMissing, and the one for kBare adds no component; these are
// the two ways in which showing a popup fails.
constexpr char kMissing[] = "MissingPopup";
constexpr char kBare[] = "BarePopup";
using PopupA = TestPopup<kPopupA>;
using PopupB = TestPopup<kPopupB>;
using PopupC = TestPopup<kPopupC>;
using Tutorial = TestPopup<kTutorial, true>;
using Missing = TestPopup<kMissing>;
using Bare = TestPopup<kBare>;

// Registers a test template and puts back whatever had the path before.
class ScopedTemplate
{
public:
    // Copies the earlier builder before Register takes over the path, since the destructor needs
    // it after the replacement.
    ScopedTemplate(std::string path, engine::TemplateRegistry::Builder builder)
        : m_path(std::move(path))
    {
        if (const auto* earlier = engine::TemplateRegistry::Instance().Find(m_path))
            m_earlier = *earlier;
        engine::TemplateRegistry::Instance().Register(m_path, std::move(builder));
    }
    // Scopes on the same path must end in reverse order of their creation, so that each puts back
    // what it found. Members of a fixture do this by themselves.
    ~ScopedTemplate()
    {
        if (m_earlier)
            engine::TemplateRegistry::Instance().Register(m_path, *m_earlier);
        else
            engine::TemplateRegistry::Instance().Unregister(m_path);
    }

private:
    std::string m_path;
    // Empty when the path was free; the destructor then unregisters the path instead of restoring
    // a builder.
    std::optional<engine::TemplateRegistry::Builder> m_earlier;
};

template <typename T> ScopedTemplate TemplateOf()
{
    // Returned as a temporary, so C++17 builds it directly in the fixture's member. With a named
    // local, a copy could be made and the local's destructor would undo the registration at once.
    return ScopedTemplate(
        "Prefabs/" + std::string(T::kPopupName), [](engine::GameObject& root) { root.AddComponent<T>(); });
}

// A popup framed as the game's are: a dim, a panel, its title bar and a close button.
template <typename T> ScopedTemplate FramedTemplateOf()
{
    return ScopedTemplate("Prefabs/" + std::string(T::kPopupName),
        [](engine::GameObject& root)
        {
            T& popup = root.AddComponent<T>();
            // The dim is added first, so it comes before the other parts in the order that Drawn
            // reports.
            for (const char* part : { "dim", "panel", "titleBar", "btnClose" })
                root.AddChild(part).AddComponent<engine::UISprite>();
            // Has to follow the loop, because FindChild can find the dim only once it has been
            // added.
            popup.SetDim(root.FindChild("dim"));
        });
}

// Stands in for a scene controller: the back key goes to the registry first, as in the office.
class BackKeyController : public engine::Component
{
public:
    void Update() override
    {
        if (!GetWorld().WasPressed(engine::InputEvent::Type::Back))
            return;
        // The result is dropped here. It is false when the registry had nothing to close, which is
        // where a scene would act on the key itself.
        PopupManager::Instance().CloseForBackKey();
    }
};

// A fresh registry and a scene with a "UI Root" and a controller.
class PopupManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The templates are already registered at this point, since members are built before SetUp
        // runs. The registry is never handed uiRoot: it has to find the "UI Root" object on its
        // own.
        PopupManager::ResetInstance();
        uiRoot = &world.CreateObject("UI Root");
        world.CreateObject("Controller").AddComponent<BackKeyController>();
    }
    // Runs before the harness member is destroyed, so the registry does not outlive the world
    // whose objects it refers to.
    void TearDown() override { PopupManager::ResetInstance(); }

    static PopupManager& Popups() { return PopupManager::Instance(); }

    engine::Harness harness;
    // Must stay below harness: members are initialised in declaration order and this one calls
    // into it.
    engine::World& world = harness.GetWorld();
    engine::GameObject* uiRoot = nullptr;

    // Null means that the back key has no target, either because no popup is open or because the
    // topmost one was shown without the flag.
    engine::GameObject* Top() const { return Popups().m_topPopup.Get(); }

    ScopedTemplate a = TemplateOf<PopupA>();
    ScopedTemplate b = TemplateOf<PopupB>();
    ScopedTemplate c = TemplateOf<PopupC>();
    ScopedTemplate tutorial = TemplateOf<Tutorial>();
    ScopedTemplate bare = ScopedTemplate("Prefabs/BarePopup", [](engine::GameObject&) {});
};

TEST_F(PopupManagerTest, ShowPlacesTheCopyUnderTheUIRootAndRegistersItByClassName)
{
    // With the root scaled by 2, a popup that kept its world scale when attached would end up with
    // a local scale of 0.5 in x and y. Expecting 1 shows that it takes on the scale of the root.
    uiRoot->GetTransform().SetLocalScale({ 2, 2, 1 });
    PopupA* popup = Popups().Show<PopupA>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->shows, 1);
    EXPECT_EQ(popup->GetGameObject().Path(), "UI Root/PopupA(Clone)");
    EXPECT_EQ(popup->GetTransform().LocalScale(), (engine::Vec3 { 1, 1, 1 }));
    EXPECT_TRUE(Popups().IsContainPopup<PopupA>());
    EXPECT_FALSE(Popups().IsContainPopup<PopupB>());
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 1);
    EXPECT_EQ(Popups().m_UIRoot.Get(), uiRoot);
}

TEST_F(PopupManagerTest, TheBackKeyClosesTheTopmostPopupOnlyWhenItAllowsTheKey)
{
    PopupA* first = Popups().Show<PopupA>(true);
    EXPECT_EQ(Top(), &first->GetGameObject());
    PopupB* blocking = Popups().Show<PopupB>(false);
    EXPECT_EQ(Top(), nullptr); // on top and without the flag: nothing for the key to close

    // With no target, the press must not fall through to the flagged popup underneath, so both
    // have to survive it.
    harness.PressBack();
    harness.Step();
    EXPECT_TRUE(Popups().IsContainPopup<PopupA>());
    EXPECT_TRUE(Popups().IsContainPopup<PopupB>());

    blocking->Close();
    EXPECT_EQ(Top(), &first->GetGameObject()); // the key goes to the popup under it
    harness.PressBack();
    // The entry is gone right after the press, while the object is looked for only after the Step
    // below.
    EXPECT_FALSE(Popups().IsContainPopup<PopupA>());
    harness.Step();
    EXPECT_EQ(harness.Find("UI Root/PopupA(Clone)"), nullptr);
    EXPECT_EQ(Top(), nullptr);

    // After the target has become null, a newly shown popup with the flag has to set it again.
    PopupC* marked = Popups().Show<PopupC>(true);
    EXPECT_EQ(Top(), &marked->GetGameObject());
}

TEST_F(PopupManagerTest, ClosingAPopupHandsTheKeyToThePopupUnderIt)
{
    // A timed popup over a result that closes itself later must not take the key with it.
    PopupA* under = Popups().Show<PopupA>(false);
    PopupB* result = Popups().Show<PopupB>(true);
    // Closes the popup that is not the target; the target above it must stay as it is.
    under->Close();
    EXPECT_EQ(Top(), &result->GetGameObject());

    // Two ways of disturbing the target: a flagged popup takes it over, an unflagged one clears
    // it. Closing either must give it back to the result.
    Popups().Show<PopupC>(true)->Close();
    EXPECT_EQ(Top(), &result->GetGameObject());
    Popups().Show<PopupC>(false)->Close();
    EXPECT_EQ(Top(), &result->GetGameObject());
    EXPECT_TRUE(Popups().IsContainPopup<PopupB>());
}

TEST_F(PopupManagerTest, ATutorialCloseLeavesTheTargetToThePopupUnderneath)
{
    PopupA* under = Popups().Show<PopupA>(true);
    // Shown without the flag, so there is no target while it is open. The key still closes it,
    // because its SkippedByBackKey returns true.
    Popups().Show<Tutorial>(false);
    harness.PressBack(); // the office closes the tutorial first
    EXPECT_FALSE(Popups().IsContainPopup<Tutorial>());
    EXPECT_EQ(Top(), &under->GetGameObject());
    harness.PressBack();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);

    // Closing it by its own Close keeps the target too.
    PopupB* next = Popups().Show<PopupB>(true);
    Popups().Show<Tutorial>(false)->Close();
    EXPECT_EQ(Top(), &next->GetGameObject());
}

TEST_F(PopupManagerTest, TheBackKeyClosesAPopupItPassesOverFirstAndLeavesNoPopupsToTheScene)
{
    // These tests call CloseForBackKey directly, not through the controller, to see its result:
    // true when the press was used up, false when it is left to the scene.
    EXPECT_FALSE(Popups().CloseForBackKey());
    ASSERT_NE(Popups().Show<PopupA>(true), nullptr);
    EXPECT_EQ(Popups().FindSkippedByBackKey(), Popups().m_popupList.end());
    ASSERT_NE(Popups().Show<Tutorial>(false), nullptr);
    // An assertion that stops the test, because the next line dereferences the iterator.
    ASSERT_NE(Popups().FindSkippedByBackKey(), Popups().m_popupList.end());
    EXPECT_EQ(Popups().FindSkippedByBackKey()->first, kTutorial);
    EXPECT_TRUE(Popups().CloseForBackKey());
    EXPECT_FALSE(Popups().IsContainPopup<Tutorial>());
    EXPECT_TRUE(Popups().IsContainPopup<PopupA>());
    EXPECT_TRUE(Popups().CloseForBackKey());
    EXPECT_FALSE(Popups().IsContainPopup<PopupA>());
    harness.Step();
    EXPECT_FALSE(Popups().CloseForBackKey());
}

TEST_F(PopupManagerTest, HistoryShowsTheHiddenParentAgainWhenAnyChildCloses)
{
    PopupA* parent = Popups().Show<PopupA>(true);
    engine::GameObject& parentObj = parent->GetGameObject();
    Popups().AddHistoryPopup(&parentObj);
    // Hiding is not closing: the parent stays registered and in the history, which is how it can
    // come back when a child closes.
    parent->Hide();
    PopupB* child = Popups().Show<PopupB>(true);
    EXPECT_FALSE(parentObj.ActiveInHierarchy());
    EXPECT_EQ(Top(), &child->GetGameObject());

    // Closes the child, the current target. The history then shows the parent and makes it the
    // target.
    harness.PressBack();
    EXPECT_TRUE(parentObj.ActiveInHierarchy());
    EXPECT_EQ(Top(), &parentObj);
    ASSERT_EQ(Popups().m_historyPopupList.size(), 1u); // it stays until it closes itself

    // Another child, opened without the flag and closed: the parent is the target again.
    parent->Hide();
    Popups().Show<PopupC>(false)->Close();
    harness.Step();
    EXPECT_TRUE(parentObj.ActiveInHierarchy());
    EXPECT_EQ(Top(), &parentObj);

    // The parent now closes itself, and this is what takes it out of the history as well as out of
    // the registry.
    harness.PressBack();
    EXPECT_TRUE(Popups().m_historyPopupList.empty());
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(PopupManagerTest, AddingAPopupToTheHistoryTwiceChangesNothing)
{
    PopupA* parent = Popups().Show<PopupA>(false);
    PopupB* other = Popups().Show<PopupB>(true);
    Popups().AddHistoryPopup(&parent->GetGameObject());
    EXPECT_EQ(Top(), &parent->GetGameObject()); // added: the back key's target, even hidden
    // Moves the target by hand so that a second add with any effect would show: it would set the
    // target back to the parent.
    Popups().m_topPopup = &other->GetGameObject();
    Popups().AddHistoryPopup(&parent->GetGameObject());
    EXPECT_EQ(Popups().m_historyPopupList.size(), 1u);
    EXPECT_EQ(Top(), &other->GetGameObject());
}

TEST_F(PopupManagerTest, AParentGoneFromTheSceneEmptiesTheHistory)
{
    PopupA* parent = Popups().Show<PopupA>(true);
    PopupB* keep = Popups().Show<PopupB>(true);
    // The surviving popup goes in first and the doomed one last. As the first is still alive, an
    // empty list proves that the whole history is dropped and not just the dead entry.
    Popups().AddHistoryPopup(&keep->GetGameObject());
    Popups().AddHistoryPopup(&parent->GetGameObject());
    world.Destroy(parent->GetGameObject()); // as a scene change does, without Close
    // Completes the destruction, so that the history refers to an object that no longer exists.
    harness.Step();
    Popups().ShowHistoryPopup();
    EXPECT_TRUE(Popups().m_historyPopupList.empty());
}

TEST_F(PopupManagerTest, CloseByTypeHandsTheKeyToTheParentTheHistoryReShowed)
{
    PopupA* parent = Popups().Show<PopupA>(true);
    Popups().AddHistoryPopup(&parent->GetGameObject());
    parent->Hide();
    Popups().Show<PopupB>(true);
    Popups().Close<PopupB>();
    EXPECT_TRUE(parent->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Top(), &parent->GetGameObject());

    Popups().Show<Tutorial>(false);
    Popups().Close<Tutorial>();
    EXPECT_EQ(Top(), &parent->GetGameObject());

    Popups().Close<PopupC>(); // not registered: nothing happens
    // The first call closes the parent, the last popup open. The second has no target and must do
    // nothing.
    Popups().CloseTopPopup();
    Popups().CloseTopPopup();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
}

TEST_F(PopupManagerTest, CloseRunsTheCallbackOnceAfterThePopupLeftTheRegistry)
{
    PopupA* popup = Popups().Show<PopupA>(true);
    std::vector<std::string> seen;
    popup->SetCloseCallback(
        [&]
        {
            seen.push_back(Popups().IsContainPopup<PopupA>() ? "registered" : "gone");
            // Destruction waits for the end of the frame.
            seen.push_back(harness.Find("UI Root/PopupA(Clone)") ? "exists" : "destroyed");
        });
    popup->Close();
    // The pointer is still valid here because destruction waits for the end of the frame. The
    // callback must not run again, so exactly two strings are expected.
    popup->Close(); // the back key and a tap in the same frame
    EXPECT_EQ(seen, (std::vector<std::string> { "gone", "exists" }));
    harness.Step();
    EXPECT_EQ(harness.Find("UI Root/PopupA(Clone)"), nullptr);
}

TEST_F(PopupManagerTest, AMissingTemplateOrComponentGivesAnEmptyResultAndAWarning)
{
    // Has to exist before the calls to Show, as the warnings are looked up in it.
    engine::LogCapture log;
    EXPECT_EQ(Popups().Show<Missing>(true), nullptr);
    EXPECT_TRUE(log.Contains("PopupManager:: Show - rawObj is null. path: Prefabs/MissingPopup"));
    EXPECT_EQ(Popups().Show<Bare>(true), nullptr);
    EXPECT_TRUE(log.Contains("PopupManager:: Show - popup is null. path: Prefabs/BarePopup"));
    EXPECT_NE(harness.Find("UI Root/BarePopup(Clone)"), nullptr); // the copy stays
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(PopupManagerTest, ASecondPopupOfARegisteredTypeIsShownButNotRegistered)
{
    PopupA* first = Popups().Show<PopupA>(true);
    engine::LogCapture log;
    PopupA* second = Popups().Show<PopupA>(true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->shows, 1);
    EXPECT_TRUE(log.Contains("PopupManager:: Show - m_popupList is Already Exist. path : PopupA"));
    EXPECT_EQ(Top(), &second->GetGameObject()); // it is on top: the back key closes it first

    // Both popups share the key "PopupA", so the registry is empty after this although the first
    // popup is still on screen. Closing that one later, without an entry, must work too.
    second->Close(); // removes the first one's entry (same key)
    EXPECT_FALSE(Popups().IsContainPopup<PopupA>());
    EXPECT_EQ(Top(), &first->GetGameObject()); // still shown, so still in reach of the key
    first->Close();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
}

TEST_F(PopupManagerTest, ClearForgetsEveryPopupWithoutDestroyingAny)
{
    PopupA* popup = Popups().Show<PopupA>(true);
    Popups().AddHistoryPopup(&popup->GetGameObject());
    Popups().Clear();
    // A destruction requested by Clear would be carried out in this frame, so finding the object
    // afterwards shows that none was.
    harness.Step();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_TRUE(Popups().m_historyPopupList.empty());
    EXPECT_EQ(Top(), nullptr);
    EXPECT_NE(harness.Find("UI Root/PopupA(Clone)"), nullptr);
}

class StackedPopupTest : public PopupManagerTest
{
protected:
    // The sprites that are drawn, in drawing order.
    std::vector<const engine::UISprite*> Drawn() const
    {
        // The list is filtered by ActiveInHierarchy, so the parts of a hidden popup do not count
        // as drawn even when they are active themselves.
        std::vector<engine::UISprite*> sprites;
        uiRoot->GetComponentsInChildren(sprites);
        std::vector<const engine::UISprite*> drawn;
        for (const engine::UISprite* sprite : sprites)
            if (sprite->GetGameObject().ActiveInHierarchy())
                drawn.push_back(sprite);
        return drawn;
    }
    // Returns a list and not a single object, so that comparing it with one expected dim fails for
    // two dims as well as for none.
    std::vector<const engine::GameObject*> ShownDims() const
    {
        std::vector<const engine::GameObject*> dims;
        for (const engine::UISprite* sprite : Drawn())
            if (sprite->GetGameObject().Name() == "dim")
                dims.push_back(&sprite->GetGameObject());
        return dims;
    }
    // Position of the object's sprite in the drawn list, or -1 when it is not drawn. Check for -1
    // before comparing positions, since it is lower than any real one.
    static std::ptrdiff_t Order(const std::vector<const engine::UISprite*>& drawn, const engine::GameObject* object)
    {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (&drawn[i]->GetGameObject() == object)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    // Built after the base fixture's members, so these replace the plain templates on the same
    // paths, and they are destroyed first, which puts the plain ones back. PopupC keeps its plain
    // template and has no dim.
    ScopedTemplate framedA = FramedTemplateOf<PopupA>();
    ScopedTemplate framedB = FramedTemplateOf<PopupB>();
    ScopedTemplate framedTutorial = FramedTemplateOf<Tutorial>();
};

TEST_F(StackedPopupTest, StackedPopupsShareOneDimAndOnlyTheTopOneShowsItsCloseAndTitle)
{
    PopupA* under = Popups().Show<PopupA>(true);
    PopupB* over = Popups().Show<PopupB>(true);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { over->Dim() });
    const auto drawn = Drawn();
    const std::ptrdiff_t dim = Order(drawn, over->Dim());
    const std::ptrdiff_t panel = Order(drawn, under->GetGameObject().FindChild("panel"));
    // Without this check, a panel that is not drawn at all (-1) would pass as lying under the dim.
    ASSERT_GE(panel, 0);
    EXPECT_LT(panel, dim) << "the lower popup is under the dim";
    for (const char* part : { "btnClose", "titleBar" })
        EXPECT_FALSE(under->GetGameObject().FindChild(part)->ActiveSelf()) << part << " of the lower popup is hidden";
    EXPECT_TRUE(over->GetGameObject().FindChild("btnClose")->ActiveSelf());

    // A tutorial over both takes the dim; closing each hands it down again.
    auto* help = Popups().Show<Tutorial>(false);
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { help->Dim() });
    help->Close();
    harness.Step();
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { over->Dim() });
    over->Close();
    harness.Step();
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { under->Dim() });
    EXPECT_TRUE(under->GetGameObject().FindChild("btnClose")->ActiveSelf()) << "uncovered, it shows again";
    EXPECT_TRUE(under->GetGameObject().FindChild("titleBar")->ActiveSelf());

    // A close button the popup hid itself stays hidden.
    under->GetGameObject().FindChild("btnClose")->SetActive(false);
    // Covers and uncovers the popup once more. Uncovering may bring back only what covering had
    // hidden.
    Popups().Show<PopupB>(true)->Close();
    harness.Step();
    EXPECT_FALSE(under->GetGameObject().FindChild("btnClose")->ActiveSelf());
}

TEST_F(StackedPopupTest, AHiddenParentLeavesTheDimToItsChildAndTakesItBack)
{
    PopupA* parent = Popups().Show<PopupA>(true);
    Popups().AddHistoryPopup(&parent->GetGameObject());
    parent->Hide();
    // The hidden parent must not keep the dim; it gets it back when the history shows it again
    // after the child closes.
    PopupB* child = Popups().Show<PopupB>(true);
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { child->Dim() });
    child->Close();
    harness.Step();
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { parent->Dim() });
}

TEST_F(StackedPopupTest, AnUnregisteredSecondPopupUncoversWhatIsUnderItWhenItCloses)
{
    PopupB* base = Popups().Show<PopupB>(true);
    PopupA* first = Popups().Show<PopupA>(true);
    PopupA* second = Popups().Show<PopupA>(true); // shown, not registered
    // Removes the entry that both copies share. The second copy is still on top and has to keep
    // the dim without being registered.
    first->Close();
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { second->Dim() });
    second->Close();
    harness.Step();
    EXPECT_EQ(ShownDims(), std::vector<const engine::GameObject*> { base->Dim() });
}

} // namespace
