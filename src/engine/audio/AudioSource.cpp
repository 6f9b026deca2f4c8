/*
 * Plays a clip for a scene object, with the voice made at the first Play that can sound. Voice and
 * clip ids mean something only to the backend that gave them, so each is stored with the world's
 * audio generation; once that differs, the voice counts as gone and the clip is loaded again.
 * Path, volume and loop are kept here and so outlast the backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

AudioSource::~AudioSource()
{
    // A voice of an earlier backend is left alone: its number may now belong to another source.
    if (HasVoice())
        GetWorld().Audio().DestroyVoice(m_voice);
}

bool AudioSource::HasVoice() const
{
    return m_voice >= 0 && m_audioGeneration == GetWorld().AudioGeneration();
}

VoiceId AudioSource::Voice()
{
    if (!HasVoice())
    {
        IAudio& audio = GetWorld().Audio();
        m_audioGeneration = GetWorld().AudioGeneration();
        m_voice = audio.CreateVoice();
        // The volume may have been set while there was no voice to take it.
        audio.SetVolume(m_voice, m_volume);
    }
    return m_voice;
}

void AudioSource::SetClip(std::string resourcePath)
{
    if (resourcePath == m_clipPath)
        return;
    Stop();
    m_clipPath = std::move(resourcePath);
    m_clipGeneration = 0;
    Clip();
}

ClipId AudioSource::Clip() const
{
    if (m_clipGeneration != GetWorld().AudioGeneration())
    {
        m_clipGeneration = GetWorld().AudioGeneration();
        // A failed load is kept too, and is not tried again until the generation changes.
        m_clip = m_clipPath.empty() ? kNoClip : GetWorld().Audio().LoadClip(m_clipPath);
    }
    return m_clip;
}

float AudioSource::ClipLength() const
{
    const ClipId clip = Clip();
    return clip == kNoClip ? 0.0f : GetWorld().Audio().ClipLength(clip);
}

void AudioSource::SetVolume(float volume, float rampSeconds)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (HasVoice())
        GetWorld().Audio().SetVolume(m_voice, m_volume, rampSeconds);
}

void AudioSource::Play(float fadeInSeconds)
{
    const ClipId clip = Clip();
    // Leaves before Voice(), so a source that cannot sound claims no voice.
    if (clip == kNoClip || !IsActiveAndEnabled())
        return;
    const VoiceId voice = Voice();
    GetWorld().Audio().Play(voice, clip, m_loop, fadeInSeconds);
}

void AudioSource::Stop(float fadeOutSeconds)
{
    if (HasVoice())
        GetWorld().Audio().Stop(m_voice, fadeOutSeconds);
}

bool AudioSource::IsPlaying() const
{
    return HasVoice() && GetWorld().Audio().IsPlaying(m_voice);
}

} // namespace engine
