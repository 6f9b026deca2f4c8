/*
 * Shows a two-frame figure and a tip between scenes, and asks for the next scene after a drawn
 * number of ticks. BuildLoadingScene makes the widgets and hands them to the Loading component
 * through its fields. Awake picks the figure, and Start reads both scene numbers from GameManager
 * and clears the shared managers. Update then runs two separate timers, one counting towards the
 * scene change and one swapping the figure's frames.
 */
#include "scenes/Loading.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/SoundManager.h"
#include "scenes/SceneLayout.h"
#include "uikit/PopupManager.h"

namespace
{

constexpr float kTickSeconds = 1.0f;
constexpr float kCharacterFrameSeconds = 0.4f;
constexpr float kCharacterScale = 2.0f;
// A seated figure's picture is this many art pixels tall; standing ones are taller.
constexpr int kSeatedHeight = 20;
constexpr int kLegsHeight = 8;
// Where the feet touch the pavement, in the walker group's units.
constexpr float kFeetY = -22.0f;

void BuildLoadingScene(engine::World& world)
{
    using namespace SceneLayout;
    engine::GameObject& root = CreateUIRoot(world, kInk);
    AddSprite(root, "background", "LoadingBackground", { 0, 0, 0 });
    engine::GameObject& walker = root.AddChild("walker");
    // The figure is drawn at art scale; its group shows it large enough to read.
    walker.GetTransform().SetLocalPosition({ 0, -330, 0 });
    // Multiplies with kCharacterScale: one art pixel covers 5 * 2 = 10 root units, and the feet at
    // kFeetY land at -330 - 22 * 5 = -440.
    walker.GetTransform().SetLocalScale({ 5, 5, 1 });
    engine::UISprite& figure = AddSprite(walker, "character", "", { 0, 0, 0 }, 0);
    engine::UISprite& legs = AddSprite(walker, "legs", "", { 0, 0, 0 }, 0);

    engine::UILabel& tip = AddLabel(root, "textLabel", { 0, 120, 0 }, 24, kWhite);
    tip.SetWrapWidth(600);
    tip.SetOutline(true);
    tip.SetEffectColor(kInk);
    engine::UILabel& word = AddLabel(root, "loadingLabel", { 0, -520, 0 }, 36, kYellow);
    word.SetOutline(true);
    word.SetEffectColor(kInk);

    auto& loading = root.AddComponent<Loading>();
    loading.m_cameraList.Add(RootCamera(root));
    loading.m_version = &AddVersionLabel(root);
    loading.m_UIPopupRoot = &root;
    loading.textLabel = &tip;
    loading.loadingLabel = &word;
    loading.character = &figure;
    loading.legs = &legs;
    // The developer's panel: it hides itself outside test mode.
    world.Instantiate(SceneLayout::kTestPanelPath, &root);
}

const engine::SceneRegistration s_scene(ToInt(eSceneType::Loading), &BuildLoadingScene);

} // namespace

// Awake draws an index into this table, and the frame number is appended later: "Character_01_01"
// with frame 2 gives "Character_01_01_2". Fewer names than CHARACTER_COUNT would still compile,
// leaving null entries at the end.
const std::array<const char*, Loading::CHARACTER_COUNT>& Loading::CharacterBases()
{
    static const std::array<const char*, CHARACTER_COUNT> bases { "Character_01_01", "Character_01_02",
        "Character_01_03", "Character_01_04", "Character_01_05", "Character_01_06", "Character_01_07",
        "Character_01_08", "Character_01_09", "Character_02_01", "Character_02_02", "Character_02_03",
        "Character_02_04", "Character_02_05", "Character_02_06", "Character_02_07", "Character_03_01",
        "Character_03_02", "Character_03_03", "Character_03_04", "Character_03_05", "Character_03_06",
        "Character_03_07", "Character_03_08", "Character_04_01", "Character_04_02", "Character_04_03" };
    return bases;
}

void Loading::Awake()
{
    GameManager& g = GameManager::Instance();
    m_cameraList.Apply(GetWorld());
    if (m_version)
        m_version->SetText(g.gameVersion());
    if (m_UIPopupRoot)
        PopupManager::Instance().SetPopupUIRoot(m_UIPopupRoot.Get());
    m_characterImgIndex = 1;
    m_characterImgNum = engine::Random::Instance().Range(0, CHARACTER_COUNT - 1);
    ShowCharacterFrame(1);
}

void Loading::Start()
{
    GameManager& g = GameManager::Instance();
    m_prevScene = static_cast<eSceneType>(g.prevSceneNum());
    m_nextScene = static_cast<eSceneType>(g.nextSceneNum());
    m_checkCount = engine::Random::Instance().Range(4, 6);
    MessageManager::Instance().Clear();
    MessageManager::Instance().AttachListener(eMessageReceiver::Loading, this);
    PopupManager::Instance().Clear();
    UpdateManager::Instance().Clear();
    // With no data or a count of zero both bounds become 1, so the first tip is shown.
    const int tipCount = g.etcData() ? g.etcData()->loadingTextCount() : 0;
    SetTip(engine::Random::Instance().Range(1, tipCount < 1 ? 1 : tipCount));
    if (loadingLabel)
        loadingLabel->SetText(LocalizeManager::Instance().Get("Loading"));
}

void Loading::Update()
{
    m_cameraList.Refresh(GetWorld());
    const float delta = GetWorld().GetTime().DeltaTime();
    UpdateTick(delta);
    UpdateCharacter(delta);
}

// The time is tested before the frame is added, so a tick lasts slightly over kTickSeconds. With
// frames of 0.25 s, a tick leaves 0.25 against a limit of 1.25; five frames bring it to 1.5, and
// the sixth counts the next tick.
void Loading::UpdateTick(float delta)
{
    if (m_time <= m_passTime)
    {
        m_time += delta;
        return;
    }
    m_count += 1;
    // Equality, not "at least": the count keeps rising if updates go on after the request, and the
    // load must be asked for only once.
    if (m_count == m_checkCount)
    {
        // Going back into the same scene: its music carries on instead of fading out under it.
        if (m_nextScene != m_prevScene)
            if (SoundManager* sound = SoundManager::Instance())
                sound->StopBGM(m_prevScene);
        // SoundManager is kept across scenes, so a fade-out begun above carries on after the load.
        GetWorld().LoadScene(ToInt(m_nextScene));
    }
    m_time = delta;
    m_passTime = delta + kTickSeconds;
}

void Loading::UpdateCharacter(float delta)
{
    if (m_characterTime <= m_characterPassTime)
    {
        m_characterTime += delta;
        return;
    }
    ShowCharacterFrame(m_characterImgIndex);
    // Awake showed frame 1 and left the index at 1, so the first swap repeats frame 1; then 2, 1,
    // 2 follow.
    m_characterImgIndex = m_characterImgIndex + 1 > 2 ? 1 : m_characterImgIndex + 1;
    m_characterTime = delta;
    m_characterPassTime = delta + kCharacterFrameSeconds;
}

void Loading::ShowCharacterFrame(int frame)
{
    if (!character)
        return;
    character->SetSpriteName(engine::Format("{0}_{1}", CharacterBases()[m_characterImgNum], frame));
    // The size must follow the new picture before Height is read below.
    character->MakePixelPerfect();
    character->GetTransform().SetLocalScale({ kCharacterScale, kCharacterScale, kCharacterScale });
    // Feet on the pavement: a seated figure stands on its legs, a standing one on its own.
    const bool seated = character->Height() == kSeatedHeight;
    // A seated figure is raised by its legs, 8 * 2 = 16: its centre is at -22 + 16 + 20 = 14 and
    // the legs' centre at -14. A standing one 30 tall gets -22 + 0 + 30 = 8.
    const float legs = seated ? kLegsHeight * kCharacterScale : 0.0f;
    const float half = character->Height() * kCharacterScale / 2.0f;
    character->GetTransform().SetLocalPosition({ 0.0f, kFeetY + legs + half, 0.0f });
    // The local float hides the member of the same name, hence "this->" from here on.
    if (!this->legs)
        return;
    this->legs->GetGameObject().SetActive(seated);
    this->legs->SetSpriteName(engine::Format("LoadingLegs_{0}", frame));
    this->legs->MakePixelPerfect();
    this->legs->GetTransform().SetLocalScale({ kCharacterScale, kCharacterScale, kCharacterScale });
    this->legs->GetTransform().SetLocalPosition({ 0.0f, kFeetY + legs / 2.0f, 0.0f });
}

void Loading::SetTip(int number)
{
    if (textLabel)
        textLabel->SetText(LocalizeManager::Instance().Get(engine::Format("LoadingText{0:00}", number)));
}

// Each test message shows the tip at m_testIndex and moves on by one, so repeated messages step
// through the tips in order.
void Loading::OnMessage(eMessageType msgType, const std::string& /*msgValue*/)
{
    if (msgType != eMessageType::Test_AddLoadingText)
        return;
    SetTip(m_testIndex);
    m_testIndex += 1;
}
