/*
 * Runs a line-based drawing script and collects the sprites, parts and icons it defines. Expand
 * first unrolls the loops into plain lines that keep their source position; Run then cuts the
 * lines into steps and words, and Step opens or closes a picture, adds an icon or passes the words
 * on to Draw. Two pieces of state steer this: m_current, the picture being drawn, and m_gridRow,
 * which is negative except while pixel rows are being read. Failures travel up as false with a
 * reason, to which Run adds the file and line. A script has to name an atlas before its first
 * sprite and define a picture before using it.
 */
#include "ArtScript.h"

#include "engine/Format.h"

#include <cctype>
#include <charconv>
#include <fstream>

namespace artgen
{
namespace
{

// Fails unless the whole token is a number, so an empty one is refused too. Substitute relies on
// that to reject an operator without a number, as in {v+}.
bool ToInt(const std::string& token, int* value)
{
    const auto* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, *value);
    return ec == std::errc() && ptr == end;
}

// Splits a step into words; "quoted text" stays one word (without its quotes).
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    for (size_t i = 0; i < text.size();)
    {
        if (text[i] == ' ' || text[i] == '\t')
        {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word. Without a closing quote the word runs to the
        // end of the text, and "" gives an empty word.
        if (text[i] == '"')
        {
            const size_t close = text.find('"', i + 1);
            words.push_back(text.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1));
            i = close == std::string::npos ? text.size() : close + 1;
            continue;
        }
        const size_t stop = text.find_first_of(" \t", i);
        words.push_back(text.substr(i, stop == std::string::npos ? std::string::npos : stop - i));
        i = stop == std::string::npos ? text.size() : stop;
    }
    return words;
}

// Steps on one line are separated by ';' outside quotes.
std::vector<std::string> Steps(const std::string& text)
{
    // Starts with one empty step, so there is always a step to append to. Quotes are kept for
    // Words to handle, and empty steps, as after a final ';', are skipped by Run.
    std::vector<std::string> steps(1);
    bool quoted = false;
    for (char ch : text)
    {
        if (ch == '"')
            quoted = !quoted;
        if (ch == ';' && !quoted)
            steps.emplace_back();
        else
            steps.back() += ch;
    }
    return steps;
}

// Replaces {v}, {v+1}, {v*3%4}, {v:00} ... with the loop value.
bool Substitute(const std::string& text, const std::string& var, int value, std::string* out)
{
    out->clear();
    const std::string open = "{" + var;
    for (size_t i = 0; i < text.size();)
    {
        const size_t at = text.find(open, i);
        const size_t next = at == std::string::npos ? std::string::npos : at + open.size();
        // The character after the name must be an operator, ':' or '}', so with a loop over v the
        // text {value} is left alone. In that case the text up to and including the '{' is copied
        // and the search goes on behind it.
        if (at == std::string::npos || next >= text.size()
            || std::string("+-*/%:}").find(text[next]) == std::string::npos)
        {
            const size_t stop = at == std::string::npos ? text.size() : at + 1;
            out->append(text, i, stop - i);
            i = stop;
            continue;
        }
        out->append(text, i, at - i);
        const size_t close = text.find('}', next);
        if (close == std::string::npos)
            return false;
        std::string expr = text.substr(next, close - next), format = "{0}";
        // Whatever follows the ':' becomes the format: {v:00} is formatted with "{0:00}". The part
        // before it is the arithmetic.
        if (const size_t colon = expr.find(':'); colon != std::string::npos)
        {
            format = "{0" + expr.substr(colon) + "}";
            expr.resize(colon);
        }
        // Applied strictly from left to right without precedence: for v = 3, {v+1*2} gives 8 and
        // {v*3%4} gives 1.
        long long v = value;
        for (size_t k = 0; k < expr.size();)
        {
            const char op = expr[k++];
            size_t end = k;
            while (end < expr.size() && std::isdigit(static_cast<unsigned char>(expr[end])))
                ++end;
            int n = 0;
            // Refuses a missing number and a zero divisor before the division below is reached.
            if (!ToInt(expr.substr(k, end - k), &n) || ((op == '/' || op == '%') && n == 0))
                return false;
            v = op == '+' ? v + n : op == '-' ? v - n : op == '*' ? v * n : op == '/' ? v / n : op == '%' ? v % n : v;
            // Catches a character that is no operator but has digits behind it, as in {v+1x2}.
            if (std::string("+-*/%").find(op) == std::string::npos)
                return false;
            k = end;
        }
        out->append(engine::Format(format, v));
        i = close + 1;
    }
    return true;
}

} // namespace

ArtScript::~ArtScript()
{
    // The font has to be closed before the library is shut down. It is null when no text was
    // drawn.
    if (m_font)
        TTF_CloseFont(m_font);
    if (TTF_WasInit())
        TTF_Quit();
}

bool ArtScript::RunFile(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in)
    {
        *error = path + ": cannot open";
        return false;
    }
    std::vector<SourceLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
    {
        // getline leaves the '\r' of a Windows line ending in place; it would stick to the last
        // word, and "end" would not be recognised.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        lines.push_back({ path, number, text });
    }
    return Run(lines, error);
}

// Copies lines to out and replaces each loop by its body, once for every value from FROM to TO
// inclusive. A loop with FROM above TO yields nothing but still needs its "endfor". The copies
// keep their file and number, so later errors point at the line in the script.
bool ArtScript::Expand(const std::vector<SourceLine>& lines, std::vector<SourceLine>* out, std::string* error) const
{
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const auto words = Words(lines[i].text);
        const auto where = lines[i].file + ":" + std::to_string(lines[i].number) + ": ";
        if (words.empty() || words[0] != "for")
        {
            if (!words.empty() && words[0] == "endfor")
            {
                *error = where + "endfor without for";
                return false;
            }
            out->push_back(lines[i]);
            continue;
        }
        int from = 0, to = 0;
        if (words.size() != 4 || !ToInt(words[2], &from) || !ToInt(words[3], &to))
        {
            *error = where + "expected \"for NAME FROM TO\"";
            return false;
        }
        size_t end = i + 1;
        // Finds the matching "endfor" by counting nested loops; the depth starts at 1 for the loop
        // just opened.
        for (int depth = 1; end < lines.size(); ++end)
        {
            const auto w = Words(lines[end].text);
            depth += !w.empty() && w[0] == "for" ? 1 : !w.empty() && w[0] == "endfor" ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (end == lines.size())
        {
            *error = where + "for without endfor";
            return false;
        }
        for (int v = from; v <= to; ++v)
        {
            std::vector<SourceLine> body;
            for (size_t k = i + 1; k < end; ++k)
            {
                SourceLine copy = lines[k];
                // The value is filled in before the recursive call, so the bounds of an inner loop
                // can depend on the outer one, as in "for j 0 {i}".
                if (!Substitute(lines[k].text, words[1], v, &copy.text))
                {
                    *error = lines[k].file + ":" + std::to_string(lines[k].number) + ": bad {" + words[1] + "...}";
                    return false;
                }
                body.push_back(std::move(copy));
            }
            if (!Expand(body, out, error))
                return false;
        }
        // Leaves i on the "endfor", and the loop's own increment steps past it.
        i = end;
    }
    return true;
}

bool ArtScript::Run(const std::vector<SourceLine>& source, std::string* error)
{
    std::vector<SourceLine> lines;
    if (!Expand(source, &lines, error))
        return false;
    for (const auto& line : lines)
    {
        std::string why;
        const auto where = line.file + ":" + std::to_string(line.number) + ": ";
        // Comes before the comment test and the split at ';', because inside a grid those
        // characters are read as colour keys.
        if (m_gridRow >= 0)
        {
            if (!GridRow(line.text, &why))
            {
                *error = where + why;
                return false;
            }
            continue;
        }
        const auto first = line.text.find_first_not_of(" \t");
        if (first == std::string::npos || line.text[first] == '#')
            continue;
        for (const auto& step : Steps(line.text))
        {
            const auto args = Words(step);
            if (m_gridRow >= 0) // "grid X Y; row; row; endgrid" on one line
            {
                if (!GridRow(step, &why))
                {
                    *error = where + why;
                    return false;
                }
                continue;
            }
            if (!args.empty() && (args[0] == "sprite" || args[0] == "part") && args.size() > 1)
            {
                // Remembered so that a picture still open after the last line can be reported at
                // the place where it began.
                m_begunAt = where;
                m_currentName = args[1];
            }
            if (!args.empty() && !Step(line, args, &why))
            {
                *error = where + why;
                return false;
            }
        }
    }
    if (m_current)
    {
        *error = m_begunAt + "\"" + m_currentName + "\" has no \"end\"";
        return false;
    }
    return true;
}

bool ArtScript::GridRow(std::string row, std::string* why)
{
    // Indentation is removed, so a row cannot start with blanks to leave pixels out. A blank line
    // becomes an empty row and still moves the grid down by one.
    row.erase(0, row.find_first_not_of(" \t"));
    row.erase(row.find_last_not_of(" \t") + 1);
    if (row == "endgrid")
    {
        m_gridRow = -1;
        return true;
    }
    for (size_t i = 0; i < row.size(); ++i)
    {
        int c = 0;
        if (!Colour(std::string(1, row[i]), &c, why))
            return false;
        // Index 0 leaves the pixel as it was. In a grid at 4 10, the second character of the third
        // row lands on 5, 12.
        if (c != 0)
            m_current->Set(m_gridX + static_cast<int>(i), m_gridY + m_gridRow, c);
    }
    ++m_gridRow;
    return true;
}

bool ArtScript::Step(const SourceLine&, const std::vector<std::string>& args, std::string* why)
{
    const auto& op = args[0];
    if (op == "atlas")
    {
        if (args.size() != 2)
            return *why = "expected \"atlas NAME\"", false;
        // Applies to sprites begun from here on, since Begin copies the name into each of them.
        m_atlas = args[1];
        return true;
    }
    if (op == "sprite" || op == "part")
        return Begin(args, op == "part", why);
    // Inside a picture this is skipped, and Draw then rejects "icon" as an unknown step.
    if (op == "icon" && !m_current)
        return AddIcon(args, why);
    if (!m_current)
        return *why = "\"" + op + "\" outside a sprite or part", false;
    if (op == "end")
    {
        // Only the pointers are cleared; the finished picture already lives in m_parts or
        // m_sprites.
        m_current = nullptr;
        m_currentSprite = nullptr;
        return true;
    }
    return Draw(args, why);
}

// Parts and sprites share one set of names, and the open picture is found as well, so it can be
// stamped onto itself. The pointer leads into the script's own storage: use or copy it before
// another picture is added.
const Canvas* ArtScript::Find(const std::string& name) const
{
    if (const auto part = m_parts.find(name); part != m_parts.end())
        return &part->second;
    if (const auto sprite = m_spriteIndex.find(name); sprite != m_spriteIndex.end())
        return &m_sprites[sprite->second].canvas;
    return nullptr;
}

bool ArtScript::Begin(const std::vector<std::string>& args, bool isPart, std::string* why)
{
    if (m_current)
        return *why = "\"" + args[0] + "\" before the \"end\" of the previous picture", false;
    int w = 0, h = 0;
    // "NAME W H" and "NAME like OTHER" both fill indexes 1 to 3, so the border words start at 4 in
    // either form.
    size_t next = 4;
    Canvas canvas;
    if (args.size() >= 4 && args[2] == "like")
    {
        const Canvas* source = Find(args[3]);
        if (!source)
            return *why = "unknown picture " + args[3], false;
        canvas = *source;
    }
    else if (args.size() >= 4 && ToInt(args[2], &w) && ToInt(args[3], &h) && w > 0 && h > 0 && w <= 2048 && h <= 2048)
        canvas = Canvas(w, h);
    else
        return *why = "expected \"" + args[0] + " NAME W H\" or \"" + args[0] + " NAME like OTHER\"", false;
    const auto& name = args[1];
    if (Find(name))
        return *why = "picture " + name + " is defined twice", false;
    if (isPart)
    {
        // m_currentSprite stays null for a part, which has neither an atlas nor a border.
        m_current = &m_parts.emplace(name, std::move(canvas)).first->second;
        return true;
    }
    if (m_atlas.empty())
        return *why = "sprite " + name + " before any \"atlas\"", false;
    Sprite sprite { name, m_atlas, std::move(canvas), {} };
    if (args.size() > next)
    {
        // The border stays empty unless given; with one, the line has exactly 9 words, "border"
        // and its four values coming last.
        sprite.border.resize(4);
        if (args.size() != next + 5 || args[next] != "border")
            return *why = "expected \"border L B R T\" after the size", false;
        for (int i = 0; i < 4; ++i)
            if (!ToInt(args[next + 1 + i], &sprite.border[i]) || sprite.border[i] < 0)
                return *why = "border values must be whole numbers", false;
    }
    // Taken before the push, when the size equals the index the sprite is about to get.
    m_spriteIndex[name] = m_sprites.size();
    m_sprites.push_back(std::move(sprite));
    // Stays valid while the picture is open, because no other sprite can be added before "end".
    m_currentSprite = &m_sprites.back();
    m_current = &m_currentSprite->canvas;
    return true;
}

bool ArtScript::AddIcon(const std::vector<std::string>& args, std::string* why)
{
    int size = 0;
    if (args.size() != 3 || !ToInt(args[1], &size) || size < 1 || size > 1024)
        return *why = "expected \"icon SIZE PICTURE\" with a size of 1 to 1024", false;
    const Canvas* picture = Find(args[2]);
    if (!picture)
        return *why = "unknown picture " + args[2], false;
    // Icons grow by whole factors only: a 16 x 16 picture serves size 64 at factor 4, but not size
    // 40 or 8.
    if (picture->w != picture->h || size % picture->w != 0)
        return *why = "icon " + args[1] + ": " + args[2] + " is not square or its size does not divide " + args[1],
               false;
    for (const Icon& icon : m_icons)
        if (icon.size == size)
            return *why = "icon " + args[1] + " is given twice", false;
    // Scales a copy, so the picture keeps its size and can serve several icons.
    Icon icon { size, *picture };
    icon.canvas.Scale(size / picture->w);
    m_icons.push_back(std::move(icon));
    return true;
}

// A colour is a single character of the palette. The index is written even on failure, as a
// negative number, while the reason is set only then.
bool ArtScript::Colour(const std::string& token, int* index, std::string* why) const
{
    *index = token.size() == 1 ? m_palette.IndexOf(token[0]) : -1;
    if (*index < 0)
        *why = "unknown colour '" + token + "'";
    return *index >= 0;
}

} // namespace artgen
