#pragma once

#include "Canvas.h"

#include <SDL_ttf.h>
#include <map>
#include <string>
#include <vector>

namespace artgen
{

struct SourceLine
{
    std::string file;
    int number = 0;
    std::string text;
};

struct Sprite
{
    std::string name;
    std::string atlas;
    Canvas canvas;
    std::vector<int> border; // empty, or left, bottom, right, top
};

// The application's icon at one size: a square picture, enlarged by a whole factor.
struct Icon
{
    int size = 0;
    Canvas canvas;
};

// Reads the drawing scripts of assets/art: parts (reusable pictures) and sprites, each a list of
// drawing steps (see assets/art/README.md). Errors name the file and line.
class ArtScript
{
public:
    ArtScript(const Palette& palette, std::string fontPath)
        : m_palette(palette)
        , m_fontPath(std::move(fontPath))
    {
    }
    ~ArtScript();
    ArtScript(const ArtScript&) = delete;
    ArtScript& operator=(const ArtScript&) = delete;

    bool RunFile(const std::string& path, std::string* error);
    bool Run(const std::vector<SourceLine>& lines, std::string* error);

    const std::vector<Sprite>& Sprites() const { return m_sprites; }
    const std::vector<Icon>& Icons() const { return m_icons; }

private:
    bool Expand(const std::vector<SourceLine>& lines, std::vector<SourceLine>* out, std::string* error) const;
    bool GridRow(std::string row, std::string* why);
    bool Step(const SourceLine& line, const std::vector<std::string>& args, std::string* why);
    bool Begin(const std::vector<std::string>& args, bool isPart, std::string* why);
    bool AddIcon(const std::vector<std::string>& args, std::string* why);
    bool Draw(const std::vector<std::string>& args, std::string* why);
    bool DrawShape(const std::string& op, const std::vector<int>& v, std::string* why);
    bool DrawPixels(const std::vector<std::string>& args, std::string* why);
    bool DrawStamp(const std::vector<std::string>& args, const Canvas& picture, int x, int y, std::string* why);
    bool Recolor(const std::vector<std::string>& args, std::string* why);
    bool DrawText(const std::vector<std::string>& args, std::string* why);
    bool Colour(const std::string& token, int* index, std::string* why) const;
    const Canvas* Find(const std::string& name) const;

    const Palette& m_palette;
    std::string m_fontPath;
    TTF_Font* m_font = nullptr;
    std::string m_atlas;
    std::map<std::string, Canvas> m_parts;
    std::map<std::string, size_t> m_spriteIndex;
    std::vector<Sprite> m_sprites;
    std::vector<Icon> m_icons;
    Canvas* m_current = nullptr;
    std::string m_begunAt, m_currentName; // where the open picture began, for errors
    Sprite* m_currentSprite = nullptr;
    int m_gridX = 0, m_gridY = 0, m_gridRow = -1; // >= 0 while reading grid rows
};

} // namespace artgen
