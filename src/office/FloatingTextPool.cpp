#include "office/FloatingTextPool.h"

#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"

#include <algorithm>

namespace
{
constexpr float kRise = 60.0f;
constexpr float kRiseSeconds = 0.7f;
// The number stays readable a moment before it leaves.
constexpr float kFadeDelay = 0.35f;
constexpr float kFadeSeconds = 0.45f;
constexpr engine::Color kShadow { 0x1a / 255.0f, 0x1c / 255.0f, 0x2c / 255.0f, 1.0f };
} // namespace

FloatingTextPool& FloatingTextPool::Create(engine::GameObject& parent, int depth)
{
    engine::GameObject& root = parent.AddChild("FloatingTexts");
    root.GetTransform().SetDepth(depth);
    auto& pool = root.AddComponent<FloatingTextPool>();
    for (int i = 0; i < kSize; ++i)
    {
        engine::GameObject& entry = root.AddChild(engine::Format("text{0:00}", i));
        auto& label = entry.AddComponent<engine::UILabel>();
        label.SetOutline(true);
        label.SetEffectColor(kShadow);
        // Arrives quickly and settles; leaves by fading out.
        auto& rise = entry.AddComponent<engine::TweenPosition>();
        rise.SetDuration(kRiseSeconds);
        rise.SetMethod(engine::Ease::EaseOut);
        rise.SetEnabled(false);
        auto& fade = entry.AddComponent<engine::TweenAlpha>();
        fade.SetFrom(1.0f);
        fade.SetTo(0.0f);
        fade.SetDelay(kFadeDelay);
        fade.SetDuration(kFadeSeconds);
        fade.SetMethod(engine::Ease::EaseIn);
        fade.SetEnabled(false);
        fade.SetOnFinished([&entry] { entry.SetActive(false); });
        entry.SetActive(false);
        pool.m_entries.emplace_back(&entry);
    }
    return pool;
}

engine::UILabel& FloatingTextPool::Show(
    const std::string& text, engine::Vec3 worldPosition, const engine::Color& color, int fontSize, int wrapWidth)
{
    engine::GameObject& entry = *m_entries[static_cast<std::size_t>(m_next)];
    m_next = (m_next + 1) % kSize;
    entry.SetActive(true);
    auto& label = *entry.GetComponent<engine::UILabel>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetWrapWidth(static_cast<float>(wrapWidth));
    label.SetText(text);
    engine::Transform& transform = entry.GetTransform();
    transform.SetWorldPosition(worldPosition);
    const engine::Vec3 from = transform.LocalPosition();
    auto& rise = *entry.GetComponent<engine::TweenPosition>();
    rise.SetFrom(from);
    rise.SetTo({ from.x, from.y + kRise, from.z });
    rise.ResetToBeginning();
    rise.PlayForward();
    auto& fade = *entry.GetComponent<engine::TweenAlpha>();
    fade.ResetToBeginning();
    fade.PlayForward();
    return label;
}

int FloatingTextPool::ShownCount() const
{
    return static_cast<int>(std::count_if(
        m_entries.begin(), m_entries.end(), [](const auto& entry) { return entry && entry->ActiveSelf(); }));
}
