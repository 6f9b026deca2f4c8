#include "scenes/GameMainScene.h"

#include "core/Defines.h"
#include "engine/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/Character.h"
#include "office/CompanyWeather.h"
#include "office/Desk.h"
#include "office/EmployerCharacter.h"
#include "office/FloatingTextPool.h"
#include "office/GameMain.h"
#include "office/HudFlightPool.h"
#include "office/MyCharacter.h"
#include "office/SecretaryCharacter.h"
#include "office/SkyBackground.h"
#include "scenes/SceneLayout.h"
#include "ui/UIBottom.h"
#include "ui/UITop.h"

// The office scene for the 720 x 1280 portrait frame: the room with its window band at
// y 250..480, the alert above the player's row, the version in a corner and the popup parent
// on top. Desks, people, the sky and the bars join it from their own classes.
namespace
{

using engine::GameObject;
using engine::Vec3;

constexpr int kPixelScale = 5;
constexpr int kStaffDepth = 5;
constexpr int kFloatingTextDepth = 45;
constexpr int kBarDepth = 60;
constexpr int kHudFlightDepth = 61;

GameObject& AddSprite(GameObject& parent, const char* name, const char* sprite, int depth)
{
    GameObject& object = parent.AddChild(name);
    auto& widget = object.AddComponent<engine::UISprite>();
    widget.SetSpriteName(sprite);
    widget.SizeToPicture(kPixelScale);
    object.GetTransform().SetDepth(depth);
    return object;
}

// The notice that the player cannot take more work: it rises and fades, then hides itself.
void BuildAlert(GameObject& root, GameMain& main)
{
    GameObject& alert = AddSprite(root, "Alert", "Alert", 50);
    alert.GetTransform().SetLocalPosition({ 0, -60, 0 });
    GameObject& label = alert.AddChild("alertLabel");
    auto& text = label.AddComponent<engine::UILabel>();
    text.SetFontSize(24);
    text.SetSize(560, 40);
    label.GetTransform().SetDepth(1);

    auto& fade = alert.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(1.0f);
    fade.SetTo(0.0f);
    fade.SetDelay(0.6f);
    fade.SetDuration(0.6f);
    fade.SetEnabled(false);
    auto& rise = alert.AddComponent<engine::TweenPosition>();
    rise.SetTo({ 0, 40, 0 });
    rise.SetDuration(1.2f);
    rise.SetEnabled(false);
    rise.SetOnFinished([&main] { main.OnFinishedAlertObj(); });

    main.alert = &alert;
    main.alertLabel = &text;
}

// Twelve desks and their coworkers at the registry's places, in grade order. They share one
// parent so that each desk covers its person and the front rows the back rows.
void BuildPeople(GameObject& office, GameMain& main)
{
    GameObject& staff = office.AddChild("Staff");
    staff.GetTransform().SetDepth(kStaffDepth);
    for (int grade = 1; grade <= static_cast<int>(eGrade::President); ++grade)
    {
        main.deskList.emplace_back(&Desk::Create(staff, static_cast<eGrade>(grade)));
        main.characterList.emplace_back(&Character::Create(staff, static_cast<eGrade>(grade)));
    }
    // Over every row and under the alert and the bars: the desk's numbers rise over its own pile.
    FloatingTextPool& texts = FloatingTextPool::Create(office, kFloatingTextDepth);
    for (const auto& desk : main.deskList)
        desk->floatingTexts = &texts;
    main.myCharcter = &MyCharacter::Create(staff);
    main.employerChar = &EmployerCharacter::Create(staff);
    main.secretaryChar = &SecretaryCharacter::Create(office);
}

// The top and bottom bars over the office, below the popups.
void BuildBars(engine::World& world, GameObject& root, GameMain& main)
{
    if (GameObject* top = world.Instantiate("Prefabs/UITop", &root))
    {
        top->GetTransform().SetDepth(kBarDepth);
        main.uiTop = top->GetComponent<UITop>();
    }
    if (GameObject* bottom = world.Instantiate("Prefabs/UIBottom", &root))
    {
        bottom->GetTransform().SetDepth(kBarDepth);
        main.uiBottom = bottom->GetComponent<UIBottom>();
    }
}

// Over the top bar, where the coins and experience of a finished item land; under the popups.
void BuildHudFlights(GameObject& root, GameMain& main)
{
    HudFlightPool& flights = HudFlightPool::Create(root, kHudFlightDepth);
    for (const auto& desk : main.deskList)
        desk->hudFlights = &flights;
    OfficeTopBar* top = main.uiTop.Get();
    const GameObject* money = top ? top->GetGameObject().FindInChildren("moneyIcon") : nullptr;
    const GameObject* experience = top ? top->GetGameObject().FindInChildren("exProgressBar") : nullptr;
    if (money && experience)
        flights.SetTargets(money->GetTransform().WorldPosition(), experience->GetTransform().WorldPosition());
}

void BuildOffice(engine::World& world)
{
    GameObject& root = world.CreateObject("UI Root");
    auto& camera = root.AddChild("Camera").AddComponent<engine::Camera>();
    // Before the office, which regains HP when it wakes: the watcher sees the career as saved.
    world.Instantiate("Prefabs/AwayDigestWatcher", &root);
    GameObject& office = root.AddChild("GameMain");

    GameObject& back = AddSprite(office, "background", "Background01", 0);
    GameObject& white = AddSprite(office, "backgroundWhite", "BackgroundWhite", 1);
    // The sky and the weather place themselves behind the window of the wall picture.
    if (GameObject* sky = world.Instantiate("Prefabs/SkyBackground", &office);
        sky && !sky->GetComponent<SkyBackground>())
        engine::Log::Warning("GameMain:: BuildOffice - the sky has no SkyBackground.");
    engine::GameObject* weather = world.Instantiate("Prefabs/CompanyWeather", &office);

    GameObject& version = office.AddChild("version");
    auto& versionLabel = version.AddComponent<engine::UILabel>();
    versionLabel.SetFontSize(12);
    versionLabel.SetSize(200, 20);
    version.GetTransform().SetLocalPosition({ -250, -630, 0 });
    version.GetTransform().SetDepth(40);

    GameObject& popups = root.AddChild("Popup");
    popups.GetTransform().SetDepth(100);

    auto& main = office.AddComponent<GameMain>();
    main.m_cameraList.Add(&camera);
    main.m_version = &versionLabel;
    main.m_UIPopupRoot = &popups;
    main.background = back.GetComponent<engine::UISprite>();
    main.backgroundWhite = white.GetComponent<engine::UISprite>();
    BuildAlert(office, main);
    if (weather)
        main.companyWeather = weather->GetComponent<CompanyWeather>();
    BuildPeople(office, main);
    BuildBars(world, root, main);
    BuildHudFlights(root, main);
    // The developer's panel over the office, under the popups; it hides itself outside test mode.
    if (GameObject* test = world.Instantiate(SceneLayout::kTestPanelPath, &root))
        test->GetTransform().SetDepth(90);
}

} // namespace

void RegisterGameMainScene()
{
    engine::SceneRegistry::Instance().Register(static_cast<int>(eSceneType::GameMain), BuildOffice);
}
