#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class AudioSource;
}

// The scenes' music, faded in when a piece starts and out when a scene asks to stop it (one
// music fading out under the next), and the effect sounds by eEffectSoundType on a pool of
// players used in turn, free ones first. It lives on the
// object of "Prefabs/SoundManager", made once by the start menu and kept across scenes; the
// registry's sound switch silences music starts and effects.
class SoundManager : public engine::Component
{
public:
    static constexpr float PADE_OUT_VALUE = 0.1f;
    static constexpr float PADE_IN_VALUE = 0.1f;
    static constexpr float EFFECT_VOLUME = 0.8f;
    static constexpr float PADE_OUT_CHECK_TIME = 0.1f;
    // Players in the template's effect pool.
    static constexpr int EFFECT_POOL_SIZE = 8;
    // Seconds within which one effect starts at most twice.
    static constexpr double EFFECT_REPEAT_TIME = 0.05;

    // The one in use; none before the start menu made it (callers check).
    static SoundManager* Instance() { return m_instance; }

    ~SoundManager() override;

    // The template's sources.
    void SetBGMSources(engine::AudioSource* startMenu, engine::AudioSource* opening, engine::AudioSource* gameMain);
    void SetEffectSources(const std::vector<engine::AudioSource*>& effects);

    void Init() { }
    void PlayBGM(eSceneType sceneType);
    void StopBGM(eSceneType sceneType);
    void PlayEffect(eEffectSoundType type, bool isLoop = false);
    void StopEffect(eEffectSoundType type);

    void Awake() override;
    void OnDestroy() override;
    // The fade timer.
    void Update() override;

    // The source of a scene's music; none for a scene without music.
    engine::AudioSource* BGMSource(eSceneType sceneType) const;
    // The volume at which that music's fade-in ends.
    static float BGMVolume(eSceneType sceneType);
    engine::AudioSource* EffectSource(int index) const;
    int effectIndex() const { return m_effectIndex; }
    // Counts the effects started: the count at the last start of that player (0: none yet).
    std::uint64_t EffectSerial(int index) const;
    eSceneType prevSceneType() const { return m_prevSceneType; }
    eSceneType currSceneType() const { return m_currSceneType; }
    bool checkTime() const { return m_checkTime; }

private:
    void StartFadeTimer();
    // Stops a music, letting it fall to silence at the pace of a fade-out from its volume.
    void FadeAway(engine::AudioSource& source);
    int NextEffectPlayer() const;
    bool PlayedTwiceJustNow(const std::string& name) const;
    void FadeStep();
    // True when the fade-out has finished (or none was pending).
    bool FadeOutStep();
    bool FadeInStep();

    static SoundManager* m_instance;

    engine::ObjectRef<engine::AudioSource> m_BGMStartMenu;
    engine::ObjectRef<engine::AudioSource> m_BGMOpening;
    engine::ObjectRef<engine::AudioSource> m_BGMGameMain;
    std::vector<engine::ObjectRef<engine::AudioSource>> m_effectArr;

    int m_effectIndex = 0;
    // Effect name -> its clip's resource path, once found.
    std::map<std::string, std::string> m_effectPoolList;
    std::map<std::string, int> m_effectIndexList;
    std::map<std::string, std::array<double, 2>> m_effectStarts; // the last two, unscaled seconds
    std::vector<std::uint64_t> m_effectSerials;
    std::uint64_t m_effectsPlayed = 0;
    eSceneType m_prevSceneType = eSceneType::None;
    eSceneType m_currSceneType = eSceneType::None;
    bool m_checkTime = false;
    float m_time = 0.0f;
    bool m_padeOutBGM = false;
    bool m_padeInBGM = false;
};
