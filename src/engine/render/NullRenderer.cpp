/*
 * Stands in for a real renderer: loading checks that files exist, text is measured from estimated
 * letter widths, and drawing keeps nothing but the camera. Draw fits m_viewport to the list's view
 * and PixelToWorld reads it, so window points map to the world of the last drawn list. Before the
 * first Draw the view is centred on 0, 0.
 */
#include "engine/render/IRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Viewport.h"

#include <cmath>
#include <filesystem>
#include <unordered_map>

namespace engine
{

namespace
{

// Draws nothing, so the whole game runs without a picture; text sizes are estimated
// (Latin half as wide as the font size, everything else as wide) so layouts still work.
class NullRenderer : public IRenderer
{
public:
    NullRenderer(int width, int height)
        : m_width(width)
        , m_height(height)
    {
    }

    // A path keeps the answer of its first lookup, even kNoTexture. Ids come from the size of the
    // map, which counts failed paths too: a missing file followed by a good one gives the good one
    // id 1.
    TextureId LoadTexture(const std::string& pngPath) override
    {
        if (const auto it = m_textures.find(pngPath); it != m_textures.end())
            return it->second;
        std::error_code ec;
        const TextureId id
            = std::filesystem::is_regular_file(pngPath, ec) ? static_cast<TextureId>(m_textures.size()) : kNoTexture;
        m_textures.emplace(pngPath, id);
        return id;
    }

    TextureId CreateTexture(int width, int height, const std::vector<std::uint32_t>& argb) override
    {
        // Both sides are widened before the product, so a large size cannot overflow int.
        if (width <= 0 || height <= 0
            || argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
            return kNoTexture;
        return m_nextMadeTexture++;
    }

    void ReleaseTexture(TextureId) override { }

    bool LoadFont(const std::string& ttfPath) override
    {
        std::error_code ec;
        return std::filesystem::is_regular_file(ttfPath, ec);
    }

    TextSize MeasureText(const TextCommand& text) override
    {
        const int size = std::max(text.fontSize, 1);
        // Half a size rounds up: at size 25 a Latin letter advances 13 and anything else 25.
        const auto advance = [size](char32_t cp) { return cp < 0x80 ? (size + 1) / 2 : size; };
        const TextBlock block = LayoutTextBlock(text.runs, advance, static_cast<int>(text.wrapWidth), size,
            static_cast<int>(std::lround(text.lineSpacing)));
        return { static_cast<float>(block.width), static_cast<float>(block.height) };
    }

    void Draw(const DrawList& list) override
    {
        m_viewport = Viewport::Fit(m_width, m_height, list.viewCenterX, list.viewCenterY, list.viewHeight);
    }

    bool SaveScreenshot(const std::string&) override { return false; }
    bool DrawsPictures() const override { return false; }
    int OutputWidth() const override { return m_width; }
    int OutputHeight() const override { return m_height; }

    void PixelToWorld(int px, int py, float& wx, float& wy) const override
    {
        wx = m_viewport.PixelToWorldX(px + 0.5f);
        wy = m_viewport.PixelToWorldY(py + 0.5f);
    }

private:
    // Both sizes are declared before m_viewport because its initialiser reads them.
    int m_width;
    int m_height;
    Viewport m_viewport = Viewport::Fit(m_width, m_height, 0.0f, 0.0f, kVirtualHeight);
    std::unordered_map<std::string, TextureId> m_textures;
    // Made pictures take ids far from the files' so the two never meet.
    TextureId m_nextMadeTexture = 1 << 20;
};

} // namespace

std::unique_ptr<IRenderer> CreateNullRenderer(int width, int height)
{
    return std::make_unique<NullRenderer>(width, height);
}

} // namespace engine
