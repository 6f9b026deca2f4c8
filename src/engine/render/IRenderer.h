#pragma once

#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// Size of a label's text, in world units, as it will be drawn.
struct TextSize
{
    float width = 0.0f;
    float height = 0.0f;
};

// What the renderer did so far (tests and benchmarks read it).
struct RenderStats
{
    std::uint64_t textRenders = 0; // label pictures rendered (an unchanged label renders once)
    std::size_t cachedTexts = 0; // label pictures kept
    std::uint64_t framesDrawn = 0; // lists drawn that changed the picture (the others cost no drawing)
};

// Draws a DrawList. The real one draws into the game window (letterboxed, nearest-neighbour);
// the software one draws into an offscreen picture; the null one draws nothing.
class IRenderer
{
public:
    virtual ~IRenderer() = default;

    // A picture file (an atlas page); kNoTexture when it cannot be read (logged once).
    virtual TextureId LoadTexture(const std::string& pngPath) = 0;
    // A picture made by the program (a screen capture): 0xAARRGGBB pixels, row by row from the
    // top, width to a row. kNoTexture when the size does not match the pixels or it cannot be made.
    virtual TextureId CreateTexture(int width, int height, const std::vector<std::uint32_t>& argb) = 0;
    // Frees a picture made by CreateTexture; its id then draws nothing.
    virtual void ReleaseTexture(TextureId id) = 0;
    // The font used by every label; false when it cannot be opened.
    virtual bool LoadFont(const std::string& ttfPath) = 0;
    virtual TextSize MeasureText(const TextCommand& text) = 0;

    virtual void Draw(const DrawList& list) = 0;
    // The last drawn frame as a picture file (PNG, or JPEG when the path ends in .jpg).
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // Output size in pixels (the window or the offscreen picture).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    // Window pixel to world point, using the view of the last drawn list.
    virtual void PixelToWorld(int px, int py, float& wx, float& wy) const = 0;

    // The last drawn frame as 0xAARRGGBB pixels, row by row, OutputWidth() to a row; empty
    // when the renderer keeps no picture.
    virtual std::vector<std::uint32_t> ReadPixels() { return {}; }
    virtual RenderStats Stats() const { return {}; }
    // False when drawing puts nothing anywhere (the null renderer): a frame then costs only its logic.
    virtual bool DrawsPictures() const { return true; }
    // The picture it shows is gone (the window was uncovered or resized): the next frame must
    // be drawn even when nothing in it changed.
    virtual bool PictureLost() const { return false; }
};

std::unique_ptr<IRenderer> CreateNullRenderer(int width = 720, int height = 1280);
// Offscreen SDL software renderer: the same pictures on every run.
std::unique_ptr<IRenderer> CreateSoftwareRenderer(int width = 720, int height = 1280);

} // namespace engine
