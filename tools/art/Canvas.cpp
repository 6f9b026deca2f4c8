/*
 * Loads the palette and draws on pictures whose pixels are palette indices. Load appends colours
 * in file order, and that position is the index a Canvas stores; shading moves to the neighbouring
 * entry, so a ramp must be listed together and darkest first. Shapes write through Set, which
 * drops pixels off the canvas, so they may hang over an edge. Stamp is the shared copier: Shift,
 * Flip and Trim stamp the picture onto a new canvas and keep the result.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace artgen
{

bool Palette::Load(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in)
    {
        *error = path + ": cannot open the palette";
        return false;
    }
    std::vector<std::string> ramps;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string key, hex, ramp;
        fields >> key >> hex >> ramp;
        const auto where = path + ":" + std::to_string(number) + ": ";
        if (key.size() != 1 || key[0] == '.' || hex.size() != 6 || ramp.empty()
            || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        {
            *error = where + "expected \"key rrggbb ramp\"";
            return false;
        }
        if (IndexOf(key[0]) > 0)
        {
            *error = where + "key '" + key + "' is defined twice";
            return false;
        }
        const auto found = std::find(ramps.begin(), ramps.end(), ramp);
        const int rampIndex = static_cast<int>(found - ramps.begin());
        if (found == ramps.end())
            ramps.push_back(ramp);
        // The checks above leave six hex digits, so stoul cannot throw. Ramps are numbered from 0
        // as they first appear, and the transparent entry 0 also carries ramp 0, so ramp lookups
        // must leave that entry out.
        m_colours.push_back({ key[0], static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)), rampIndex });
    }
    if (m_colours.size() > 255)
    {
        *error = path + ": more than 255 colours";
        return false;
    }
    return true;
}

int Palette::IndexOf(char key) const
{
    if (key == '.')
        return 0;
    for (int i = 1; i < Count(); ++i)
        if (m_colours[i].key == key)
            return i;
    return -1;
}

int Palette::Darkest(int index) const
{
    for (int i = 1; i < Count(); ++i)
        if (m_colours[i].ramp == m_colours[index].ramp)
            return i;
    return index;
}

// Index 1 has no darker tone: the entry before it is the transparent one, which shares ramp 0 with
// the first ramp. At the dark end of a ramp the index comes back unchanged.
int Palette::Darker(int index) const
{
    if (index <= 0)
        return index;
    return index > 1 && m_colours[index - 1].ramp == m_colours[index].ramp ? index - 1 : index;
}

int Palette::Lighter(int index) const
{
    if (index <= 0)
        return index;
    return index + 1 < Count() && m_colours[index + 1].ramp == m_colours[index].ramp ? index + 1 : index;
}

void Canvas::Rect(int x, int y, int rw, int rh, int c)
{
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i)
            Set(i, j, c);
}

// Bresenham's line, both ends drawn; err decides which axis steps next, and both may. From (0, 0)
// to (3, 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
void Canvas::Line(int x0, int y0, int x1, int y1, int c)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;)
    {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            return;
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::Oval(int x, int y, int ow, int oh, int c)
{
    // Pixel centres inside the ellipse that fills the box.
    const double rx = ow / 2.0, ry = oh / 2.0;
    for (int j = 0; j < oh; ++j)
        for (int i = 0; i < ow; ++i)
        {
            const double u = (i + 0.5 - rx) / rx, v = (j + 0.5 - ry) / ry;
            if (u * u + v * v <= 1.0)
                Set(x + i, y + j, c);
        }
}

// An empty or short map leaves the indices beyond it unchanged, and mapping to 0 erases what lies
// beneath. src must be another canvas, or pixels already written would be read again.
void Canvas::Stamp(const Canvas& src, int x, int y, const std::vector<int>& map, bool flip)
{
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
        {
            const int c = src.px[j * src.w + i];
            if (c == 0)
                continue;
            Set(x + (flip ? src.w - 1 - i : i), y + j, c < static_cast<int>(map.size()) ? map[c] : c);
        }
}

void Canvas::Shift(int dx, int dy)
{
    Canvas moved(w, h);
    moved.Stamp(*this, dx, dy, {}, false);
    px = std::move(moved.px);
}

void Canvas::Flip()
{
    Canvas mirrored(w, h);
    mirrored.Stamp(*this, 0, 0, {}, true);
    px = std::move(mirrored.px);
}

void Canvas::Outline(int c, const Palette& palette)
{
    // Reading from a copy keeps the ring one pixel thick, since fresh outline pixels would
    // otherwise count as neighbours. Diagonals don't count. With neighbours 5 and 3 the lower
    // index, 3, picks the tone.
    const Canvas before = *this;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (before.Get(x, y) != 0)
                continue;
            int neighbour = 0;
            for (auto [dx, dy] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } })
                if (const int n = before.Get(x + dx, y + dy); n != 0 && (neighbour == 0 || n < neighbour))
                    neighbour = n;
            if (neighbour != 0)
                Set(x, y, c >= 0 ? c : palette.Darkest(neighbour));
        }
}

void Canvas::Dither(int x, int y, int dw, int dh, int c)
{
    for (int j = y; j < y + dh; ++j)
        for (int i = x; i < x + dw; ++i)
            if ((i + j) % 2 == 0)
                Set(i, j, c);
}

void Canvas::Noise(int x, int y, int nw, int nh, int c, int percent, unsigned seed)
{
    unsigned state = seed * 2654435761u + 12345u;
    for (int j = y; j < y + nh; ++j)
        for (int i = x; i < x + nw; ++i)
        {
            // Advances for each cell, drawn or not, so the same seed and box size repeat the same
            // specks. The upper bits are used because the low ones of such a generator cycle
            // quickly.
            state = state * 1664525u + 1013904223u;
            if (static_cast<int>((state >> 16) % 100) < percent)
                Set(i, j, c);
        }
}

void Canvas::Trim()
{
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Get(x, y) != 0)
            {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // A blank picture keeps its size.
    if (x1 < 0)
        return;
    // Opaque columns 2 to 5 give a width of 4, and the picture moves left by 2.
    Canvas cropped(x1 - x0 + 1, y1 - y0 + 1);
    cropped.Stamp(*this, -x0, -y0, {}, false);
    *this = std::move(cropped);
}

void Canvas::Scale(int n)
{
    Canvas big(w * n, h * n);
    for (int y = 0; y < big.h; ++y)
        for (int x = 0; x < big.w; ++x)
            big.px[y * big.w + x] = px[(y / n) * w + x / n];
    *this = std::move(big);
}

} // namespace artgen
