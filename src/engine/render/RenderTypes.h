#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

// Colours are linear 0..1 floats, as the widgets store them.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static Color FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f };
    }
    bool operator==(const Color&) const = default;
};

struct IntRect
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const IntRect&) const = default;
};

// A rectangle in world units: centre-origin, y up. (x, y) is the lower-left corner.
struct RectF
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    bool operator==(const RectF&) const = default;
};

// 9-slice border in source pixels: left, bottom, right, top. All zero: no slicing.
struct Border
{
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const Border&) const = default;
};

enum class FillDirection : std::uint8_t
{
    Horizontal, // from the left edge
    Vertical, // from the bottom edge
};

using TextureId = std::int32_t;
inline constexpr TextureId kNoTexture = -1;
// A plain rectangle in the command's colour (dim layers, tool screens).
inline constexpr TextureId kWhiteTexture = -2;

// One sprite, positioned in world units. Commands are drawn in list order (back to front).
struct SpriteCommand
{
    TextureId texture = kNoTexture; // kNoTexture draws the missing-sprite placeholder
    IntRect source; // pixels in the texture
    Border border; // 9-slice border in source pixels
    float borderScale = 1.0f; // world units per border pixel (art shown at 5x: 5)
    float centerX = 0.0f;
    float centerY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float rotationDegrees = 0.0f; // counter-clockwise
    Color color;
    float fillAmount = 1.0f;
    FillDirection fill = FillDirection::Horizontal;
    std::optional<RectF> clip; // world rectangle that clips the sprite (scroll views)
};

enum class TextAlign : std::uint8_t
{
    Left,
    Center,
    Right,
};

// A piece of a label in one colour (the label's markup already split into runs).
struct TextRun
{
    std::string text; // UTF-8, no markup left
    Color color;
};

// One label. The renderer keeps the rendered picture of each label by cacheKey and draws
// it again until revision changes, so unchanged labels cost no text rendering per frame.
struct TextCommand
{
    std::uint64_t cacheKey = 0; // unique per label for its lifetime
    std::uint64_t revision = 0; // changes whenever anything below but position/alpha/clip changes
    std::vector<TextRun> runs;
    int fontSize = 24; // pixels in world units; the font is crisp at multiples of 12
    float centerX = 0.0f;
    float centerY = 0.0f;
    float wrapWidth = 0.0f; // world units; 0: no wrapping
    TextAlign align = TextAlign::Center;
    float lineSpacing = 0.0f; // extra world units between lines
    bool outline = false;
    Color outlineColor { 0.0f, 0.0f, 0.0f, 1.0f };
    float alpha = 1.0f;
    std::optional<RectF> clip;
};

struct DrawCommand
{
    enum class Kind : std::uint8_t
    {
        Sprite,
        Text,
    };
    Kind kind = Kind::Sprite;
    std::uint32_t index = 0; // into DrawList::sprites or DrawList::texts
};

// What the world shows this frame: the visible area and the commands, back to front.
struct DrawList
{
    // The camera: world point at the centre of the window and the world height it shows.
    float viewCenterX = 0.0f;
    float viewCenterY = 0.0f;
    float viewHeight = 1280.0f;
    Color clearColor { 0.0f, 0.0f, 0.0f, 1.0f };

    std::vector<SpriteCommand> sprites;
    std::vector<TextCommand> texts;
    std::vector<DrawCommand> order;

    void Clear()
    {
        sprites.clear();
        texts.clear();
        order.clear();
    }
    void Add(SpriteCommand command)
    {
        order.push_back({ DrawCommand::Kind::Sprite, static_cast<std::uint32_t>(sprites.size()) });
        sprites.push_back(std::move(command));
    }
    void Add(TextCommand command)
    {
        order.push_back({ DrawCommand::Kind::Text, static_cast<std::uint32_t>(texts.size()) });
        texts.push_back(std::move(command));
    }
};

} // namespace engine
