/*
 * Reuses a fixed set of labels for short rising texts. Create builds the labels once, each with a
 * position tween and an alpha tween, and leaves them hidden. Show takes one, measures it, clamps
 * its start into the band, lets FindStart look for a free height and only then starts both tweens.
 * The end of the fade deactivates the label, and that active flag is how FindStart knows which
 * labels still take up room.
 */
#include "office/FloatingTextPool.h"

#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr float kRiseSeconds = 0.7f;
// The number stays readable a moment before it leaves.
constexpr float kFadeDelay = 0.35f;
// With the delay the fade ends 0.35 + 0.45 = 0.8 seconds after the start, later than the
// 0.7-second rise, so a label reaches its top before it is hidden.
constexpr float kFadeSeconds = 0.45f;
// Room between two stacked labels.
constexpr float kGap = 4.0f;
constexpr engine::Color kShadow { 0x1a / 255.0f, 0x1c / 255.0f, 0x2c / 255.0f, 1.0f };

struct Extent
{
    float x;
    float halfWidth;
    float halfHeight;
};

Extent ExtentOf(const engine::GameObject& entry)
{
    const engine::TextSize size = entry.GetComponent<engine::UILabel>()->PrintedSize();
    return { entry.GetTransform().LocalPosition().x, size.width * 0.5f, size.height * 0.5f };
}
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
        // The captured reference lives long enough because the tween holding this callback is a
        // component of the same entry.
        fade.SetOnFinished([&entry] { entry.SetActive(false); });
        entry.SetActive(false);
        pool.m_pool.Add(entry);
    }
    return pool;
}

engine::UILabel& FloatingTextPool::Show(const std::string& text, engine::Vec3 worldPosition, const engine::Color& color,
    int fontSize, int wrapWidth, Band band)
{
    engine::GameObject& entry = m_pool.Take();
    auto& label = *entry.GetComponent<engine::UILabel>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetWrapWidth(static_cast<float>(wrapWidth));
    label.SetText(text);
    engine::Transform& transform = entry.GetTransform();
    transform.SetWorldPosition(worldPosition);
    engine::Vec3 from = transform.LocalPosition();
    // The band is in world units and the label in local ones. The same point read both ways gives
    // the offset: world y 500 at local y 200 gives -300, so a floor at 450 becomes 150.
    const float toLocal = from.y - worldPosition.y;
    // Font size, wrap width and text must be set before this, as the printed size depends on them.
    const engine::TextSize size = label.PrintedSize();
    const float half = size.height * 0.5f;
    const float toLocalX = from.x - worldPosition.x;
    // The left limit is applied last, so a label wider than its band keeps its left edge inside.
    from.x = std::max(
        std::min(from.x, band.right + toLocalX - size.width * 0.5f), band.left + toLocalX + size.width * 0.5f);
    // FindStart reads this label's x from its transform, so the clamped x has to be stored before
    // the search.
    transform.SetLocalPosition(from);
    // The whole rise stays under the row above; a band too low for it keeps its floor.
    const float lowest = band.floor + toLocal + half;
    // With a local floor of 100, a local ceiling of 200 and a half height of 10, the start is held
    // between 110 and 160, since 160 + 30 + 10 just reaches the ceiling.
    from.y = std::max(std::min(from.y, band.ceiling + toLocal - kRise - half), lowest);
    // Too many at once: the oldest makes room.
    while (!FindStart(entry, from.y, lowest))
    {
        // Each pass hides one label, so the loop ends. With none left to hide, from.y keeps its
        // clamped value, because FindStart changes it only on success.
        engine::GameObject* oldest = m_pool.OldestShown(entry);
        if (!oldest)
            break;
        oldest->SetActive(false);
    }
    transform.SetLocalPosition(from);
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

// Two labels with the same rise never meet when the later one starts at least a stack's step
// below where the earlier one started, or above where the earlier one is now.
bool FloatingTextPool::FindStart(const engine::GameObject& entry, float& y, float lowest) const
{
    const Extent mine = ExtentOf(entry);
    struct Blocked
    {
        float below;
        float above;
    };
    std::vector<Blocked> blocked;
    std::vector<float> starts { y };
    for (const auto& other : m_pool.Entries())
    {
        if (!other || other.Get() == &entry || !other->ActiveSelf())
            continue;
        const Extent theirs = ExtentOf(*other);
        // Labels side by side, even with touching edges, cannot cover each other at any height.
        if (std::abs(theirs.x - mine.x) >= theirs.halfWidth + mine.halfWidth)
            continue;
        const float step = theirs.halfHeight + mine.halfHeight + kGap;
        const float started = other->GetComponent<engine::TweenPosition>()->From().y;
        // An earlier label that started at 100 and is now at 115, both half heights being 10, has
        // a step of 24 and blocks starts between 76 and 139.
        blocked.push_back({ started - step, other->GetTransform().LocalPosition().y + step });
        // The highest free start is either the preferred one or the lower edge of a blocked range,
        // so no other heights need trying.
        starts.push_back(started - step);
    }
    std::sort(starts.begin(), starts.end(), std::greater<>());
    for (const float start : starts)
    {
        if (start > y)
            continue;
        // The starts are sorted from high to low, so the remaining ones are too low as well.
        if (start < lowest)
            return false;
        // Both comparisons are strict: a start on the edge of a range is free, or each candidate
        // would be refused by the range it came from.
        if (std::none_of(blocked.begin(), blocked.end(),
                [start](const Blocked& b) { return start > b.below && start < b.above; }))
        {
            y = start;
            return true;
        }
    }
    return false;
}
