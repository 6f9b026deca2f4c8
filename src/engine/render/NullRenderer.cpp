#include "engine/render/IRenderer.h"
#include "engine/ui/LabelMarkup.h"

#include <algorithm>
#include <unordered_map>

namespace engine
{

namespace
{
// Draws nothing; gives textures ids and text a size, so layouts and tests work headless.
class NullRenderer final : public IRenderer
{
public:
    NullRenderer(int width, int height)
        : m_width(std::max(width, 1))
        , m_height(std::max(height, 1))
    {
    }

    TextureId LoadTexture(const std::string& pngPath) override
    {
        const auto [it, added] = m_textures.emplace(pngPath, static_cast<TextureId>(m_textures.size()));
        return it->second;
    }
    bool LoadFont(const std::string&) override { return true; }
    TextSize MeasureText(const TextCommand& text) override
    {
        // Half the font size per character, one line per newline: near enough for layout.
        int lines = 0;
        for (const TextRun& run : text.runs)
            for (char c : run.text)
                if (c == '\n')
                    ++lines;
        float width = 0.0f;
        for (const TextRun& run : text.runs)
            width += static_cast<float>(LabelMarkup::CountCharacters(run.text)) * text.fontSize * 0.5f;
        const float longest = text.wrapWidth > 0.0f ? std::min(width, text.wrapWidth) : width;
        if (text.wrapWidth > 0.0f && width > text.wrapWidth)
            lines += static_cast<int>(width / text.wrapWidth);
        return { longest, static_cast<float>((lines + 1) * text.fontSize) };
    }
    void Draw(const DrawList& list) override
    {
        m_viewX = list.viewCenterX;
        m_viewY = list.viewCenterY;
        m_viewHeight = list.viewHeight;
    }
    bool SaveScreenshot(const std::string&) override { return false; }
    int OutputWidth() const override { return m_width; }
    int OutputHeight() const override { return m_height; }
    void PixelToWorld(int px, int py, float& wx, float& wy) const override
    {
        const float scale = m_viewHeight / static_cast<float>(m_height);
        wx = m_viewX + (static_cast<float>(px) - m_width * 0.5f) * scale;
        wy = m_viewY - (static_cast<float>(py) - m_height * 0.5f) * scale;
    }

private:
    int m_width;
    int m_height;
    std::unordered_map<std::string, TextureId> m_textures;
    float m_viewX = 0.0f;
    float m_viewY = 0.0f;
    float m_viewHeight = 1280.0f;
};
} // namespace

std::unique_ptr<IRenderer> CreateNullRenderer(int width, int height)
{
    return std::make_unique<NullRenderer>(width, height);
}

} // namespace engine
