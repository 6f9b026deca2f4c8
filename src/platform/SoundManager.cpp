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
        m_instance = this;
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

void SoundManager::PlayBGM(eSceneType sceneType)
{
    m_currSceneType = sceneType;
    if (!GameManager::Instance().settingSound())
        return;
    if (engine::AudioSource* source = BGMSource(sceneType))
    {
        for (eSceneType other : kMusicScenes)
            if (engine::AudioSource* otherSource = BGMSource(other); otherSource && other != sceneType)
                otherSource->Stop();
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
            // A source is silent while its object is inactive: activate before playing.
            source->GetGameObject().SetActive(true);
            source->SetVolume(PADE_IN_VALUE);
            source->Play();
        }
    }
    m_padeInBGM = true;
    StartFadeTimer();
}

void SoundManager::StopBGM(eSceneType sceneType)
{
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
    if (volume > kVolumeSlack)
    {
        source->SetVolume(volume);
        return false;
    }
    source->SetVolume(0.0f);
    source->Stop();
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
        source->SetVolume(volume);
        return false;
    }
    source->SetVolume(target);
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

void SoundManager::PlayEffect(eEffectSoundType type, bool isLoop)
{
    if (!GameManager::Instance().settingSound())
        return;
    engine::AudioSource* player = EffectSource(m_effectIndex);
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
    player->SetVolume(EFFECT_VOLUME);
    player->SetClip(clip->second);
    player->SetLoop(isLoop);
    player->Play();
    m_effectIndexList[name] = m_effectIndex;
    m_effectIndex = (m_effectIndex + 1) % static_cast<int>(m_effectArr.size());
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
