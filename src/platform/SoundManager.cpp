#include "platform/SoundManager.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"

#include <array>

SoundManager* SoundManager::m_instance = nullptr;

namespace
{

// Volumes meet their targets within this much (steps of 0.1 in floats do not add up exactly).
constexpr float kVolumeSlack = 1e-4f;

constexpr std::array<eSceneType, 3> kMusicScenes { eSceneType::StartMenu, eSceneType::Opening, eSceneType::GameMain };

engine::AudioSource& AddSource(engine::GameObject& root, const std::string& name, const std::string& clip, bool loop)
{
    auto& source = root.AddChild(name).AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetLoop(loop);
    return source;
}

void BuildSoundManager(engine::GameObject& root)
{
    auto& manager = root.AddComponent<SoundManager>();
    manager.SetBGMSources(&AddSource(root, "BGMStartMenu", "Sound/BGM/StartMenu", true),
        &AddSource(root, "BGMOpening", "Sound/BGM/Opening", true),
        &AddSource(root, "BGMGameMain", "Sound/BGM/GameMain", true));
    engine::GameObject& pool = root.AddChild("Effect");
    std::vector<engine::AudioSource*> effects;
    for (int i = 0; i < SoundManager::EFFECT_POOL_SIZE; ++i)
        effects.push_back(&AddSource(pool, engine::Format("Effect{0}", i), {}, false));
    manager.SetEffectSources(effects);
}

const engine::TemplateRegistration s_template("Prefabs/SoundManager", &BuildSoundManager);

} // namespace

SoundManager::~SoundManager()
{
    if (m_instance == this)
        m_instance = nullptr;
}

void SoundManager::SetBGMSources(
    engine::AudioSource* startMenu, engine::AudioSource* opening, engine::AudioSource* gameMain)
{
    m_BGMStartMenu = startMenu;
    m_BGMOpening = opening;
    m_BGMGameMain = gameMain;
}

void SoundManager::SetEffectSources(const std::vector<engine::AudioSource*>& effects)
{
    m_effectArr.assign(effects.begin(), effects.end());
    m_effectIndex = 0;
}

void SoundManager::Awake()
{
    if (!m_instance)
    {
        m_instance = this;
        // The effects are short and played at any moment: read them now, off the game's thread.
        std::vector<std::string> effects;
        for (int i = 0; i < ToInt(eEffectSoundType::Count); ++i)
            if (const auto path = EffectSoundPath(static_cast<eEffectSoundType>(i)))
                effects.push_back(*path);
        GetWorld().Audio().Preload(effects);
    }
    GetWorld().KeepAcrossScenes(GetGameObject());
}

void SoundManager::OnDestroy()
{
    if (m_instance == this)
        m_instance = nullptr;
}

engine::AudioSource* SoundManager::BGMSource(eSceneType sceneType) const
{
    switch (sceneType)
    {
    case eSceneType::StartMenu:
        return m_BGMStartMenu.Get();
    case eSceneType::Opening:
        return m_BGMOpening.Get();
    case eSceneType::GameMain:
        return m_BGMGameMain.Get();
    default:
        return nullptr;
    }
}

float SoundManager::BGMVolume(eSceneType sceneType)
{
    switch (sceneType)
    {
    case eSceneType::StartMenu:
        return 0.5f;
    case eSceneType::Opening:
        return 0.6f;
    case eSceneType::GameMain:
        return 0.8f;
    default:
        return 0.0f;
    }
}

engine::AudioSource* SoundManager::EffectSource(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_effectArr.size()))
        return nullptr;
    return m_effectArr[static_cast<std::size_t>(index)].Get();
}

void SoundManager::StartFadeTimer()
{
    if (m_checkTime)
        return;
    m_checkTime = true;
    m_time = 0.0f;
}

void SoundManager::FadeAway(engine::AudioSource& source)
{
    source.Stop(source.Volume() / PADE_OUT_VALUE * PADE_OUT_CHECK_TIME);
}

void SoundManager::PlayBGM(eSceneType sceneType)
{
    m_currSceneType = sceneType;
    if (!GameManager::Instance().settingSound())
        return;
    if (engine::AudioSource* source = BGMSource(sceneType))
    {
        // The music that is fading out goes on fading under this one: a cross-fade, not a cut.
        // Any other falls away at the pace of a fade-out.
        for (eSceneType other : kMusicScenes)
            if (engine::AudioSource* otherSource = BGMSource(other); otherSource && other != sceneType
                && otherSource->IsPlaying() && !(m_padeOutBGM && other == m_prevSceneType))
                FadeAway(*otherSource);
        if (source->IsPlaying())
        {
            // Its own fade-out would stop it (a scene loaded again right after asking to stop
            // its music): the fade-out is called off and the music comes back up instead.
            if (!m_padeOutBGM || m_prevSceneType != sceneType)
                return;
            m_padeOutBGM = false;
        }
        else
        {
            // A source is silent while its object is inactive: activate before playing. The
            // first step rises from silence like the ones after it.
            source->GetGameObject().SetActive(true);
            source->SetVolume(PADE_IN_VALUE);
            source->Play(PADE_OUT_CHECK_TIME);
        }
    }
    m_padeInBGM = true;
    StartFadeTimer();
}

void SoundManager::StopBGM(eSceneType sceneType)
{
    // One fade-out at a time: one still under way finishes on its own at the same pace.
    if (engine::AudioSource* fading = BGMSource(m_prevSceneType);
        fading && m_padeOutBGM && m_prevSceneType != sceneType && fading->IsPlaying())
        FadeAway(*fading);
    m_prevSceneType = sceneType;
    if (engine::AudioSource* source = BGMSource(sceneType); source && !source->IsPlaying())
        return;
    // A fade-in of the same music would undo every fade-out step and hold it forever.
    if (m_padeInBGM && m_currSceneType == sceneType)
        m_padeInBGM = false;
    m_padeOutBGM = true;
    StartFadeTimer();
}

void SoundManager::Update()
{
    if (!m_checkTime)
        return;
    m_time += GetWorld().GetTime().DeltaTime();
    if (m_time < PADE_OUT_CHECK_TIME)
        return;
    m_time = 0.0f;
    FadeStep();
}

bool SoundManager::FadeOutStep()
{
    if (!m_padeOutBGM)
        return true;
    engine::AudioSource* source = BGMSource(m_prevSceneType);
    if (!source)
        return false;
    const float volume = source->Volume() - PADE_OUT_VALUE;
    // Each step glides over the step's time, so that the fade is one smooth slope.
    if (volume > kVolumeSlack)
    {
        source->SetVolume(volume, PADE_OUT_CHECK_TIME);
        return false;
    }
    source->Stop(PADE_OUT_CHECK_TIME);
    source->SetVolume(0.0f);
    m_padeOutBGM = false;
    return true;
}

bool SoundManager::FadeInStep()
{
    engine::AudioSource* source = BGMSource(m_currSceneType);
    if (!source)
        return false;
    const float target = BGMVolume(m_currSceneType);
    const float volume = source->Volume() + PADE_IN_VALUE;
    if (volume < target - kVolumeSlack)
    {
        source->SetVolume(volume, PADE_OUT_CHECK_TIME);
        return false;
    }
    source->SetVolume(target, PADE_OUT_CHECK_TIME);
    return true;
}

void SoundManager::FadeStep()
{
    const bool fadeOutDone = FadeOutStep();
    if (!m_padeInBGM)
    {
        if (fadeOutDone)
            m_checkTime = false;
        return;
    }
    if (FadeInStep() && fadeOutDone)
    {
        m_padeInBGM = false;
        m_checkTime = false;
    }
}

int SoundManager::NextEffectPlayer() const
{
    const int size = static_cast<int>(m_effectArr.size());
    for (int k = 0; k < size; ++k)
    {
        const int index = (m_effectIndex + k) % size;
        if (const engine::AudioSource* player = EffectSource(index); player && !player->IsPlaying())
            return index;
    }
    return m_effectIndex;
}

bool SoundManager::PlayedTwiceJustNow(const std::string& name) const
{
    const auto starts = m_effectStarts.find(name);
    const double now = GetWorld().GetTime().UnscaledElapsedTime();
    return starts != m_effectStarts.end() && now - starts->second[0] < EFFECT_REPEAT_TIME
        && now - starts->second[1] < EFFECT_REPEAT_TIME;
}

void SoundManager::PlayEffect(eEffectSoundType type, bool isLoop)
{
    if (!GameManager::Instance().settingSound())
        return;
    // A free player first; only when all are busy is the next in turn taken over.
    const int index = NextEffectPlayer();
    engine::AudioSource* player = EffectSource(index);
    if (!player)
    {
        engine::Log::Warning("SoundManager:: PlayEffect - sound is null.");
        return;
    }
    const std::string name(EnumName(type));
    auto clip = m_effectPoolList.find(name);
    if (clip == m_effectPoolList.end())
    {
        const std::string path = EffectSoundPath(type).value_or("Sound/Effect/" + name);
        if (GetWorld().Audio().LoadClip(path) == engine::kNoClip)
        {
            engine::Log::Warning("SoundManager:: PlayEffect - clip is null. path: " + path);
            return;
        }
        clip = m_effectPoolList.emplace(name, path).first;
    }
    // A third copy on top of two that have only just started adds loudness, not sound.
    if (PlayedTwiceJustNow(name))
        return;
    auto& starts
        = m_effectStarts.try_emplace(name, std::array { -EFFECT_REPEAT_TIME, -EFFECT_REPEAT_TIME }).first->second;
    starts = { starts[1], GetWorld().GetTime().UnscaledElapsedTime() };
    player->SetVolume(EFFECT_VOLUME);
    player->SetClip(clip->second);
    player->SetLoop(isLoop);
    player->Play();
    // The player no longer plays what it played before: stopping that must not stop this.
    std::erase_if(m_effectIndexList, [&](const auto& entry) { return entry.second == index; });
    m_effectIndexList[name] = index;
    m_effectSerials.resize(m_effectArr.size());
    m_effectSerials[static_cast<std::size_t>(index)] = ++m_effectsPlayed;
    m_effectIndex = (index + 1) % static_cast<int>(m_effectArr.size());
}

std::uint64_t SoundManager::EffectSerial(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_effectSerials.size()
        ? m_effectSerials[static_cast<std::size_t>(index)]
        : 0;
}

void SoundManager::StopEffect(eEffectSoundType type)
{
    const auto it = m_effectIndexList.find(std::string(EnumName(type)));
    if (it == m_effectIndexList.end())
        return;
    if (engine::AudioSource* player = EffectSource(it->second))
        player->Stop();
    else
        engine::Log::Warning("SoundManager:: StopEffect - sound is null.");
}
