#pragma once

#include "engine/math/Vec3.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace engine
{
class GameObject;
class UILabel;
} // namespace engine

// The office's floating numbers and hints ("+3", "+₩12", a word at an empty desk): a few
// labels made once, each rising and fading when shown, then hidden to be shown again. When all
// are in flight the oldest is taken, so a fast tapper never makes the office build more.
class FloatingTextPool : public engine::Component
{
public:
    static constexpr int kSize = 8;

    // The pool object under parent, its labels hidden.
    static FloatingTextPool& Create(engine::GameObject& parent, int depth);

    // Shows text rising from a point of the world, wrapped at wrapWidth (0: one line); the
    // label it took.
    engine::UILabel& Show(const std::string& text, engine::Vec3 worldPosition, const engine::Color& color, int fontSize,
        int wrapWidth = 0);
    // Labels still rising (tests).
    int ShownCount() const;

private:
    std::vector<engine::ObjectRef<engine::GameObject>> m_entries;
    int m_next = 0;
};
