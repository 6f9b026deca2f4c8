/*
 * Plays the sprites of one atlas that share a name prefix as a frame animation. Start collects the
 * matching names and registers with the update manager, whose updates then gather unscaled time
 * and move the index on by one frame when enough has built up. The name list is a snapshot: a new
 * prefix rebuilds it, but a sprite switched to another atlas needs a call to RebuildSpriteList.
 */
#include "office/CharacterAnimation.h"

#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "office/OfficeLayout.h"
#include "office/UpdateManager.h"

void CharacterAnimation::Start()
{
    RebuildSpriteList();
    if (!m_isRegistered)
    {
        m_isRegistered = true;
        UpdateManager::Instance().AddUpdateableObject(this);
    }
}

void CharacterAnimation::OnDestroy()
{
    if (m_isRegistered)
        UpdateManager::Instance().RemoveUpdateableObject(this);
}

void CharacterAnimation::SetNamePrefix(const std::string& prefix)
{
    if (prefix == Prefix)
        return;
    Prefix = prefix;
    RebuildSpriteList();
}

// Rebuilding keeps mIndex. If the new list is shorter but still has two or more names, the next
// step finds the index past the end and goes back to 0.
void CharacterAnimation::RebuildSpriteList()
{
    if (!mSprite)
        mSprite = GetGameObject().GetComponent<engine::UISprite>();
    mSpriteNames.clear();
    const std::string atlas = mSprite ? mSprite->AtlasName() : std::string();
    if (atlas.empty())
        return;
    const engine::AtlasSet& atlases = GetWorld().Atlases();
    // The set's names come sorted by byte value already.
    for (const std::string& name : atlases.SpriteNames())
    {
        const engine::SpriteFrame* frame = atlases.Find(name);
        if (frame && frame->atlas == atlas && name.compare(0, Prefix.size(), Prefix) == 0)
            mSpriteNames.push_back(name);
    }
}

void CharacterAnimation::Reset()
{
    mActive = true;
    mIndex = 0;
    ShowFrame();
}

void CharacterAnimation::ShowFrame()
{
    if (!mSprite || mIndex < 0 || mIndex >= frames())
        return;
    mSprite->SetSpriteName(mSpriteNames[static_cast<std::size_t>(mIndex)]);
    mSprite->SizeToPicture(OfficeLayout::kPixelScale);
}

void CharacterAnimation::Kw_OnUpdate()
{
    if (!IsActiveAndEnabled() || !mActive || frames() < 2 || FPS <= 0)
        return;
    mDelta += GetWorld().GetTime().UnscaledDeltaTime();
    const float rate = 1.0f / static_cast<float>(FPS);
    if (mDelta <= rate)
        return;
    // The remainder is kept so the rate holds over time. At 30 FPS an update of 0.1 s shows one
    // new frame and carries about 0.067 s into the following updates.
    mDelta -= rate;
    mIndex += 1;
    if (mIndex >= frames())
    {
        mIndex = 0;
        mActive = Loop;
    }
    // A run that does not loop stays on its last frame.
    if (mActive)
        ShowFrame();
}
