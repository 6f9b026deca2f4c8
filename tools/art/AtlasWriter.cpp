/*
 * Turns finished sprites and icons into image files on disk. WriteAtlases groups sprites by atlas
 * name, has Pack choose a place for each, paints the page with Render, saves it and lists the same
 * places as JSON, so image and list agree. WriteIcons skips the packing and paints one picture per
 * file. Placed entries only point at sprites, so the caller's sprites must stay put until the
 * writing is done. The first failure stops the work with a message in error; files written before
 * it remain.
 */
#include "AtlasWriter.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace artgen
{
namespace
{

constexpr int kMaxPage = 2048;
constexpr int kPadding = 1;

// x and y are the top left corner on the page. The fields are filled and unpacked by position
// elsewhere, so their order matters.
struct Placed
{
    const Sprite* sprite;
    int x = 0, y = 0;
};

// Shelf packing, tallest first; the page is about square.
bool Pack(std::vector<Placed>& placed, int* pageW, int* pageH)
{
    // Starting a shelf with its tallest sprite means nothing later on it can stick out below.
    // Equal heights go by name, so the layout doesn't hang on the order of the scripts.
    std::sort(placed.begin(), placed.end(),
        [](const Placed& a, const Placed& b)
        {
            const auto &ca = a.sprite->canvas, &cb = b.sprite->canvas;
            return ca.h != cb.h ? ca.h > cb.h : a.sprite->name < b.sprite->name;
        });
    long long area = 0;
    int widest = 0;
    for (const auto& p : placed)
    {
        area += static_cast<long long>(p.sprite->canvas.w + kPadding) * (p.sprite->canvas.h + kPadding);
        widest = std::max(widest, p.sprite->canvas.w + kPadding);
    }
    // Two sprites of 10 x 10 and 10 x 8 have a padded area of 121 + 99 = 220, whose root times 1.1
    // gives a width of 16. The second would end at 21, so it opens a new shelf at y = 11, and the
    // page becomes 10 x 19.
    const int width
        = std::min(kMaxPage, std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)) * 1.1)));
    int x = 0, y = 0, shelf = 0;
    *pageW = 0;
    for (auto& p : placed)
    {
        const auto& c = p.sprite->canvas;
        if (x + c.w > width)
        {
            x = 0;
            y += shelf + kPadding;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += c.w + kPadding;
        shelf = std::max(shelf, c.h);
        *pageW = std::max(*pageW, p.x + c.w);
    }
    *pageH = y + shelf;
    // A sprite wider than the limit gets through the loop and is caught here, as is a pile of
    // shelves that grows too high.
    return *pageW <= kMaxPage && *pageH <= kMaxPage;
}

SDL_Surface* Render(const std::vector<Placed>& placed, const Palette& palette, int w, int h, int scale, bool backdrop)
{
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w * scale, h * scale, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page)
        return nullptr;
    auto* out = static_cast<std::uint32_t*>(page->pixels);
    const int stride = page->pitch / 4;
    if (backdrop) // a checker shows where the transparent pixels are
        for (int y = 0; y < page->h; ++y)
            for (int x = 0; x < page->w; ++x)
                out[y * stride + x] = SDL_MapRGBA(page->format, 0x40, 0x40, ((x / 10 + y / 10) % 2) ? 0x48 : 0x58, 255);
    for (const auto& p : placed)
    {
        const auto& c = p.sprite->canvas;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
            {
                // Index 0 leaves the page as it was: clear, since SDL zeroes a new surface, or the
                // checker.
                const int index = c.px[y * c.w + x];
                if (index == 0)
                    continue;
                const std::uint32_t rgb = palette.At(index).rgb;
                const auto colour = SDL_MapRGBA(page->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i)
                        out[((p.y + y) * scale + j) * stride + (p.x + x) * scale + i] = colour;
            }
    }
    return page;
}

// Takes over the page and frees it whether or not the write works. A null page is accepted, so
// Render's result can be passed straight in.
bool Save(SDL_Surface* page, const std::string& path, std::string* error)
{
    if (!page)
        return *error = std::string("cannot make a page for ") + path + ": " + SDL_GetError(), false;
    const bool saved = IMG_SavePNG(page, path.c_str()) == 0;
    SDL_FreeSurface(page);
    if (!saved)
        *error = "cannot write " + path + ": " + IMG_GetError();
    return saved;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char ch : text)
    {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out;
}

} // namespace

bool WriteAtlases(const std::vector<Sprite>& sprites, const Palette& palette, const std::string& dir,
    const std::string& sheetDir, std::string* error)
{
    std::map<std::string, std::vector<Placed>> atlases;
    for (const auto& sprite : sprites)
        atlases[sprite.atlas].push_back({ &sprite });
    for (auto& [name, placed] : atlases)
    {
        int w = 0, h = 0;
        if (!Pack(placed, &w, &h))
            return *error = "atlas " + name + " does not fit on a 2048 x 2048 page", false;
        if (!Save(Render(placed, palette, w, h, 1, false), dir + "/" + name + ".png", error))
            return false;
        std::vector<const Placed*> byName;
        for (const auto& p : placed)
            byName.push_back(&p);
        std::sort(byName.begin(), byName.end(), [](auto* a, auto* b) { return a->sprite->name < b->sprite->name; });
        std::ofstream json(dir + "/" + name + ".json", std::ios::binary);
        json << "{\"image\": \"" << Escaped(name) << ".png\", \"sprites\": {";
        for (size_t i = 0; i < byName.size(); ++i)
        {
            const auto& [sprite, x, y] = *byName[i];
            json << (i ? ",\n" : "\n") << " \"" << Escaped(sprite->name) << "\": {\"x\": " << x << ", \"y\": " << y
                 << ", \"w\": " << sprite->canvas.w << ", \"h\": " << sprite->canvas.h;
            if (!sprite->border.empty())
                json << ", \"border\": [" << sprite->border[0] << ", " << sprite->border[1] << ", " << sprite->border[2]
                     << ", " << sprite->border[3] << "]";
            json << "}";
        }
        json << "\n}}\n";
        if (!json)
            return *error = "cannot write " + dir + "/" + name + ".json", false;
        engine::Log::Info("atlas " + name + ": " + std::to_string(placed.size()) + " sprites on " + std::to_string(w)
            + " x " + std::to_string(h));
        if (!sheetDir.empty())
        {
            // The longer side aims at no more than 3000 pixels: a 700 pixel page is enlarged 4
            // times, a 100 pixel one is held to 5 times, and a 2048 pixel one stays at 1.
            const int scale = std::clamp(3000 / std::max(w, h), 1, 5);
            if (!Save(Render(placed, palette, w, h, scale, true), sheetDir + "/" + name + "_sheet.png", error))
                return false;
        }
    }
    return true;
}

bool WriteIcons(const std::vector<Icon>& icons, const Palette& palette, const std::string& dir, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const Icon& icon : icons)
    {
        // Wrapped as a sprite at (0, 0) so that Render can paint it. Render doesn't clip, so the
        // canvas must not exceed size in either direction.
        const Sprite sprite { std::to_string(icon.size), "", icon.canvas, {} };
        const std::vector<Placed> placed { { &sprite } };
        if (!Save(Render(placed, palette, icon.size, icon.size, 1, false), dir + "/" + sprite.name + ".png", error))
            return false;
    }
    return true;
}

} // namespace artgen
