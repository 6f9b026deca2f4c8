/*
 * Gives a button its pressed look and takes it back. OnPress leads to Press or Release, which
 * share m_spriteName: Press stores the face's normal picture there, and Release restores it and
 * empties the name again. Labels change only where their colour matches the expected one, so text
 * in other colours is left alone.
 */
#include "office/KwButtonAnimation.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace
{

const engine::Color kWhite { 1.0f, 1.0f, 1.0f, 1.0f };
const engine::Color kGrey { 0.5f, 0.5f, 0.5f, 1.0f };

// Compares the squared distance over all four channels, so tiny float differences still match: the
// limit of 1e-10 is a distance of 0.00001.
bool SameColor(const engine::Color& a, const engine::Color& b)
{
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Labels in colour from turn to colour to; their effect colours likewise.
void RecolorLabels(
    const std::vector<engine::ObjectRef<engine::UILabel>>& labels, const engine::Color& from, const engine::Color& to)
{
    for (const auto& ref : labels)
    {
        engine::UILabel* label = ref.Get();
        if (!label)
        {
            engine::Log::Warning("KwButtonAnimation:: OnPress - label is null.");
            continue;
        }
        // Text and effect are tested separately: a white label with a black effect turns grey only
        // in its text.
        if (SameColor(label->GetColor(), from))
            label->SetColor(to);
        if (SameColor(label->EffectColor(), from))
            label->SetEffectColor(to);
    }
}

} // namespace

void KwButtonAnimation::SetSprites(std::vector<engine::UISprite*> sprites)
{
    m_btnSpriteArr.assign(sprites.begin(), sprites.end());
}

void KwButtonAnimation::SetLabels(std::vector<engine::UILabel*> labels)
{
    m_btnLabelArr.assign(labels.begin(), labels.end());
}

void KwButtonAnimation::OnPress(bool isPressed)
{
    if (!Enabled())
        return;
    if (isPressed)
        Press();
    else
        Release();
}

void KwButtonAnimation::Press()
{
    if (!m_btnSpriteArr.empty())
    {
        bool faceShowsPress = false;
        if (engine::UISprite* face = m_btnSpriteArr.front().Get())
        {
            m_spriteName = face->SpriteName();
            const std::string pressName = engine::Format("{0}Press", m_spriteName);
            const engine::SpriteFrame* frame = GetWorld().Atlases().Find(pressName);
            // Only the sprite name is swapped, not the atlas, so a companion found in another
            // atlas is of no use to this face.
            if (frame && frame->atlas == face->AtlasName())
            {
                face->SetSpriteName(pressName);
                faceShowsPress = true;
            }
        }
        // With three sprites and a companion picture, only the second and third turn grey; without
        // one, all three do.
        for (std::size_t i = 0; i < m_btnSpriteArr.size(); ++i)
        {
            engine::UISprite* sprite = m_btnSpriteArr[i].Get();
            if (!sprite)
                engine::Log::Warning("KwButtonAnimation:: OnPress - sprite is null.");
            else if (i != 0 || !faceShowsPress)
                sprite->SetColor(kGrey);
        }
    }
    RecolorLabels(m_btnLabelArr, kWhite, kGrey);
}

void KwButtonAnimation::Release()
{
    // An empty name means no press was recorded, and the face then keeps its picture.
    if (!m_spriteName.empty() && !m_btnSpriteArr.empty())
    {
        if (engine::UISprite* face = m_btnSpriteArr.front().Get())
            face->SetSpriteName(m_spriteName);
        m_spriteName.clear();
    }
    for (const auto& ref : m_btnSpriteArr)
    {
        if (engine::UISprite* sprite = ref.Get())
            sprite->SetColor(kWhite);
        else
            engine::Log::Warning("KwButtonAnimation:: OnPress - sprite is null.");
    }
    RecolorLabels(m_btnLabelArr, kGrey, kWhite);
}
