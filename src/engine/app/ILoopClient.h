#pragma once

#include "engine/input/InputEvent.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <optional>

namespace engine
{

class IAudio;
class IRenderer;

// What the main loop drives once per frame: input first, then the tick, then the picture.
// The window loop and the headless harness both drive the world through this.
class ILoopClient
{
public:
    virtual ~ILoopClient() = default;

    // The loop owns the renderer and the audio: it hands them over before the first frame
    // (load textures, the font's measures and clips through these) and takes them back after
    // the last one, before it destroys them.
    virtual void Attach(IRenderer& /*renderer*/, IAudio& /*audio*/) { }
    virtual void Detach() { }

    virtual void HandleInput(const InputEvent& event) = 0;
    // While the application is paused nothing ticks; this runs now and then instead (services
    // that must still be heard).
    virtual void Idle() { }
    virtual void Tick(float deltaSeconds) = 0;
    // outputAspect is the output's height / width; taller outputs show more world.
    virtual void BuildDrawList(DrawList& list, float outputAspect) = 0;
    virtual bool WantsQuit() const = 0;
    // A number that changes whenever the picture may have; while it stands (and the output
    // keeps its size) the last picture is still true. None: every frame is built.
    virtual std::optional<std::uint64_t> PictureRevision() const { return std::nullopt; }
};

} // namespace engine
