#pragma once

namespace engine
{

// The portrait frame the game is laid out in, in world units.
inline constexpr float kVirtualWidth = 720.0f;
inline constexpr float kVirtualHeight = 1280.0f;

// Where the world shows up in the output: the frame (720 wide, viewHeight tall) fitted into
// the output at one scale, centred, with bars where the shapes differ. Pixels are y down.
struct Viewport
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float scale = 1.0f; // output pixels per world unit
    float viewCenterX = 0.0f;
    float viewCenterY = 0.0f;

    static Viewport Fit(int outputWidth, int outputHeight, float viewCenterX, float viewCenterY, float viewHeight);

    float WorldToPixelX(float wx) const { return x + width * 0.5f + (wx - viewCenterX) * scale; }
    float WorldToPixelY(float wy) const { return y + height * 0.5f - (wy - viewCenterY) * scale; }
    float PixelToWorldX(float px) const { return (px - x - width * 0.5f) / scale + viewCenterX; }
    float PixelToWorldY(float py) const { return (y + height * 0.5f - py) / scale + viewCenterY; }
};

} // namespace engine
