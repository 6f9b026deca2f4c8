#pragma once

#include "engine/scene/SceneRegistry.h"

#include <optional>

// Stands in for the scene of a build index for one test, and puts the real one back after.
class ReplacedScene
{
public:
    explicit ReplacedScene(int index)
        : m_index(index)
    {
        engine::SceneRegistry& scenes = engine::SceneRegistry::Instance();
        if (const auto* builder = scenes.Find(index))
            m_original = *builder;
        scenes.Register(index, [this](engine::World&) { ++loads; });
    }
    ~ReplacedScene()
    {
        engine::SceneRegistry& scenes = engine::SceneRegistry::Instance();
        if (m_original)
            scenes.Register(m_index, *m_original);
        else
            scenes.Unregister(m_index);
    }
    ReplacedScene(const ReplacedScene&) = delete;
    ReplacedScene& operator=(const ReplacedScene&) = delete;

    int loads = 0;

private:
    int m_index;
    std::optional<engine::SceneRegistry::Builder> m_original;
};
