#include "engine/audio/AudioSource.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

AudioSource::~AudioSource()
{
    if (m_audio && m_voice >= 0)
        m_audio->DestroyVoice(m_voice);
}

VoiceId AudioSource::Voice()
{
    if (m_voice < 0)
    {
        m_audio = &GetWorld().Audio();
        m_voice = m_audio->CreateVoice();
        m_audio->SetVolume(m_voice, m_volume);
    }
    return m_voice;
}

void AudioSource::SetClip(std::string resourcePath)
{
    if (resourcePath == m_clipPath)
        return;
    Stop();
    m_clipPath = std::move(resourcePath);
    m_clip = m_clipPath.empty() ? kNoClip : GetWorld().Audio().LoadClip(m_clipPath);
}

float AudioSource::ClipLength() const
{
    return m_clip == kNoClip ? 0.0f : GetWorld().Audio().ClipLength(m_clip);
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice >= 0)
        m_audio->SetVolume(m_voice, m_volume);
}

void AudioSource::Play()
{
    if (m_clip == kNoClip || !IsActiveAndEnabled())
        return;
    const VoiceId voice = Voice();
    m_audio->Play(voice, m_clip, m_loop);
}

void AudioSource::Stop()
{
    if (m_voice >= 0)
        m_audio->Stop(m_voice);
}

bool AudioSource::IsPlaying() const
{
    return m_voice >= 0 && m_audio->IsPlaying(m_voice);
}

} // namespace engine
