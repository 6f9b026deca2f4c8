#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/IUpdateable.h"

#include <string>
#include <vector>

namespace engine
{
class UISprite;
} // namespace engine

// A frame animation over an atlas for scenes to attach to a sprite: it plays every sprite of
// the sprite's atlas whose name starts with the prefix, in name order.
class CharacterAnimation : public engine::Component, public IUpdateable
{
public:
    int FPS = 30;
    std::string Prefix;
    bool Loop = true;
    // The sprite that shows the frames; by default the one on this object.
    engine::ObjectRef<engine::UISprite> mSprite;

    int frames() const { return static_cast<int>(mSpriteNames.size()); }
    int framesPerSecond() const { return FPS; }
    void SetFramesPerSecond(int fps) { FPS = fps; }
    const std::string& namePrefix() const { return Prefix; }
    // A different prefix rebuilds the list of frames.
    void SetNamePrefix(const std::string& prefix);
    bool loop() const { return Loop; }
    void SetLoop(bool loop) { Loop = loop; }
    bool isPlaying() const { return mActive; }
    int frameIndex() const { return mIndex; }
    const std::vector<std::string>& spriteNames() const { return mSpriteNames; }

    void RebuildSpriteList();
    // From the first frame again, playing.
    void Reset();

    void Start() override;
    void OnDestroy() override;
    void Kw_OnUpdate() override;

private:
    void ShowFrame();

    float mDelta = 0.0f;
    int mIndex = 0;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;
    bool m_isRegistered = false;
};
