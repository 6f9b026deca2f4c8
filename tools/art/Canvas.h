#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen
{

// One colour of the palette, with the ramp it belongs to (darkest first).
struct PaletteColour
{
    char key = '.';
    std::uint32_t rgb = 0;
    int ramp = 0;
};

// The game's one palette: a key character per colour; index 0 is transparent.
class Palette
{
public:
    // Reads "key rrggbb ramp" lines; false with "file:line: why" on a malformed line.
    bool Load(const std::string& path, std::string* error);

    int IndexOf(char key) const; // -1 when the key is unknown, 0 for '.'
    const PaletteColour& At(int index) const { return m_colours[index]; }
    int Count() const { return static_cast<int>(m_colours.size()); }
    // Darkest colour of the index's ramp (outlines) and the next darker/lighter one.
    int Darkest(int index) const;
    int Darker(int index) const;
    int Lighter(int index) const;

private:
    std::vector<PaletteColour> m_colours { PaletteColour {} };
};

// A picture of palette indices, 0 = transparent; y grows downwards.
struct Canvas
{
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> px;

    Canvas() = default;
    Canvas(int width, int height)
        : w(width)
        , h(height)
        , px(static_cast<size_t>(width * height), 0)
    {
    }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    std::uint8_t Get(int x, int y) const { return Inside(x, y) ? px[y * w + x] : 0; }
    void Set(int x, int y, int c)
    {
        if (Inside(x, y))
            px[y * w + x] = static_cast<std::uint8_t>(c);
    }

    void Rect(int x, int y, int rw, int rh, int c);
    void Line(int x0, int y0, int x1, int y1, int c);
    void Oval(int x, int y, int ow, int oh, int c);
    // Draws src at (x, y); opaque pixels only, map[i] replaces index i; mirrored when flip.
    void Stamp(const Canvas& src, int x, int y, const std::vector<int>& map, bool flip);
    void Shift(int dx, int dy);
    void Flip();
    // Rings the opaque pixels with colour c, or with each neighbour's darkest tone when c < 0.
    void Outline(int c, const Palette& palette);
    void Dither(int x, int y, int dw, int dh, int c);
    void Noise(int x, int y, int nw, int nh, int c, int percent, unsigned seed);
    // Crops to the opaque pixels.
    void Trim();
    // Enlarges n times, nearest neighbour.
    void Scale(int n);
};

} // namespace artgen
