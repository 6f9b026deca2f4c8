#pragma once

#include "engine/audio/IAudio.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine
{

// Plays one clip at a time on its own voice of the world's audio. It is silent while its
// object is inactive: Play does nothing then, and deactivating stops it.
class AudioSource : public Component
{
public:
    ~AudioSource() override;

    // A clip by resource path without extension ("Sound/Effect/AddWork"); empty: none.
    const std::string& ClipPath() const { return m_clipPath; }
    void SetClip(std::string resourcePath);
    bool HasClip() const { return Clip() != kNoClip; }
    float ClipLength() const;

    float Volume() const { return m_volume; }
    // Clamped to 0..1; a playing sound glides to it over rampSeconds.
    void SetVolume(float volume, float rampSeconds = 0.0f);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // From silence up to the volume over fadeInSeconds; a sound the source was playing falls away.
    void Play(float fadeInSeconds = 0.0f);
    // Not playing from now on; what is heard falls to silence over fadeOutSeconds.
    void Stop(float fadeOutSeconds = 0.0f);
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    VoiceId Voice();
    // The voice belongs to the world's audio of now (the loop may have taken its own back).
    bool HasVoice() const;
    // The clip's id in the world's audio of now, loaded again after a change of backend.
    ClipId Clip() const;

    std::string m_clipPath;
    mutable ClipId m_clip = kNoClip;
    mutable std::uint64_t m_clipGeneration = 0;
    float m_volume = 1.0f;
    bool m_loop = false;
    VoiceId m_voice = -1;
    std::uint64_t m_audioGeneration = 0; // of the backend the voice belongs to
};

} // namespace engine
