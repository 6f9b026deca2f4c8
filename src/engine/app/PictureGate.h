#pragma once

#include "engine/app/ILoopClient.h"
#include "engine/render/IRenderer.h"

#include <cstdint>
#include <optional>

namespace engine
{

// Builds and draws a frame's picture only when it may differ from the last one drawn: the
// client's picture revision moved, the output changed size, or the renderer lost its picture.
// The renderer still compares what it is given, so a change too small to move a pixel costs
// the list but draws nothing.
class PictureGate
{
public:
    // True when it built and drew the frame.
    bool Draw(ILoopClient& client, IRenderer& renderer, DrawList& list);

private:
    std::optional<std::uint64_t> m_revision;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
