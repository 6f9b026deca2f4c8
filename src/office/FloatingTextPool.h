#pragma once

#include "engine/math/Vec3.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "office/RoundRobinPool.h"

#include <limits>
#include <string>

namespace engine
{
class UILabel;
} // namespace engine

// Where a floating label may be, in the world: from the top of its desk's own plate to the
// bottom of the plates of the row above, and inside the frame's sides.
struct FloatingTextBand
{
    float floor = std::numeric_limits<float>::lowest();
    float ceiling = std::numeric_limits<float>::max();
    float left = std::numeric_limits<float>::lowest();
    float right = std::numeric_limits<float>::max();
};

// The office's floating numbers and hints ("+3", "+₩12", a word at an empty desk): a few
// labels taken in turn, each rising and fading when shown, then hidden to be shown again.
// Labels shown together stack instead of covering each other, and each stays inside the band
// of its own desk's row.
class FloatingTextPool : public engine::Component
{
public:
    static constexpr int kSize = 8;
    static constexpr float kRise = 30.0f;

    using Band = FloatingTextBand;

    // The pool object under parent, its labels hidden.
    static FloatingTextPool& Create(engine::GameObject& parent, int depth);

    // Shows text rising from a point of the world, wrapped at wrapWidth (0: one line), moved
    // inside the band where its rise would leave it and below any label still rising there; the
    // label it took.
    engine::UILabel& Show(const std::string& text, engine::Vec3 worldPosition, const engine::Color& color, int fontSize,
        int wrapWidth = 0, Band band = {});
    // Labels still rising (tests).
    int ShownCount() const { return m_pool.ShownCount(); }

private:
    // The highest start at most at preferred and at least at lowest that keeps the label clear
    // of those still rising for the whole of both rises; false when there is none.
    bool FindStart(const engine::GameObject& entry, float& y, float lowest) const;

    RoundRobinPool m_pool;
};
