#include "engine/app/PictureGate.h"

#include <algorithm>

namespace engine
{

bool PictureGate::Draw(ILoopClient& client, IRenderer& renderer, DrawList& list)
{
    const int width = std::max(renderer.OutputWidth(), 1);
    const int height = renderer.OutputHeight();
    const std::optional<std::uint64_t> revision = client.PictureRevision();
    if (revision && revision == m_revision && width == m_width && height == m_height && !renderer.PictureLost())
        return false;
    list.Clear();
    client.BuildDrawList(list, static_cast<float>(height) / static_cast<float>(width));
    renderer.Draw(list);
    // Taken after the build: what the build itself touched is in this picture.
    m_revision = client.PictureRevision();
    m_width = width;
    m_height = height;
    return true;
}

} // namespace engine
