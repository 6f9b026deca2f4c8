/*
 * Turns a DrawList into pixels through an SDL_Renderer, redrawing as little as it can. Resolve
 * translates the commands into Steps in output pixels; Draw compares them with those of the last
 * changed frame and, when they differ, runs them through Execute for a whole frame or ExecuteIn
 * for damaged areas. Mending, scaled copies and the kept back picture are used with SDL's software
 * renderer, whose picture stays between frames. Present shows what was drawn since its last call,
 * so it follows Draw. The factories at the end choose the SDL renderer and hand it to an
 * SdlRenderer.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/Log.h"
#include "engine/render/SpriteGeometry.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace engine
{

namespace
{

// The placeholder of a missing sprite: magenta and black squares about this many units wide.
constexpr float kCheckerCell = 10.0f;
// Squares along one side of the checker picture, where one pixel is one square. ResolveSprite
// takes a part of it, so this is also the most squares a placeholder can show across.
constexpr int kCheckerSize = 64;

// Clamping comes first because the cast to Uint8 would wrap a value above 1. 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(float v)
{
    return static_cast<int>(std::lround(v));
}

bool EndsWithNoCase(const std::string& text, const std::string& tail)
{
    if (text.size() < tail.size())
        return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

SDL_Surface* CheckerSurface()
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCheckerSize, kCheckerSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr)
        return nullptr;
    // The pitch counts bytes, so pitch / 4 is the step from one row to the next in pixels.
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kCheckerSize; ++y)
        for (int x = 0; x < kCheckerSize; ++x)
            pixels[y * (s->pitch / 4) + x] = ((x + y) % 2 == 0) ? 0xFFFF00FFu : 0xFF000000u;
    return s;
}

// One white pixel is enough: a rotated plain rectangle is this pixel stretched and tinted, and an
// upright one is filled without reading it.
SDL_Surface* WhiteSurface()
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s != nullptr)
        SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    return s;
}

// Rectangles that do not meet give a width or height of 0, never a negative one, which Empty then
// recognises.
IntRect Intersection(const IntRect& a, const IntRect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return { left, top, std::max(right - left, 0), std::max(bottom - top, 0) };
}

// The smallest rectangle around both, gap included. An empty argument would still stretch the
// result, so AddDamage turns empty ones away first.
IntRect Union(const IntRect& a, const IntRect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return { left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top };
}

bool Empty(const IntRect& r)
{
    return r.w <= 0 || r.h <= 0;
}

long long Area(const IntRect& r)
{
    return static_cast<long long>(r.w) * r.h;
}

// Adds r to a few rectangles, joining it with those it touches.
void AddDamage(std::vector<IntRect>& damage, IntRect r)
{
    if (Empty(r))
        return;
    for (auto it = damage.begin(); it != damage.end();)
    {
        // Growing by one pixel makes rectangles that merely share an edge count as touching: x 0
        // to 10 grows to -1 to 11, meets x 10 to 15, and the two become 0 to 15. What stays in the
        // list is therefore disjoint, and no pixel is mended twice. Each restart has removed one
        // entry, so the loop ends.
        const IntRect grown { it->x - 1, it->y - 1, it->w + 2, it->h + 2 };
        if (!Empty(Intersection(grown, r)))
        {
            r = Union(r, *it);
            it = damage.erase(it);
            it = damage.begin(); // the larger rectangle may touch one passed already
        }
        else
            ++it;
    }
    damage.push_back(r);
}

// More pieces than this and the frame is drawn whole.
constexpr std::size_t kMaxDamage = 8;

} // namespace

// Takes ownership of the renderer and of the surface, which is null when the renderer draws into a
// window. keepLastList is for renderers whose picture cannot be read back after it was shown;
// ReadPixels then draws the stored list again.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, bool keepLastList)
    : m_renderer(renderer)
    , m_surface(ownedSurface)
    , m_keepLastList(keepLastList)
    , m_texts(std::make_unique<TextCache>(renderer))
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // m_copies doubles as the mark of a CPU renderer: where it is null, Draw neither mends nor
    // keeps a back picture and draws each changed frame whole.
    SDL_RendererInfo info {};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        m_copies = std::make_unique<ScaledCopies>(renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    // Gives PixelToWorld a usable view before the first Draw.
    m_viewport = Viewport::Fit(OutputWidth(), OutputHeight(), 0.0f, 0.0f, kVirtualHeight);
}

// The order matters: textures, including those held by the text cache and the scaled copies, go
// before the renderer they belong to, and the surface goes last because the renderer draws into
// it.
SdlRenderer::~SdlRenderer()
{
    for (SDL_Texture* t : m_textures)
        SDL_DestroyTexture(t);
    SDL_DestroyTexture(m_placeholder);
    SDL_DestroyTexture(m_white);
    SDL_DestroyTexture(m_back);
    m_texts.reset();
    m_copies.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
}

// Consumes the surface whether or not a texture comes of it, so callers can pass the result of a
// load or a create call straight in and must not free it themselves.
SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface* surface)
{
    if (surface == nullptr)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr)
    {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

TextureId SdlRenderer::LoadTexture(const std::string& pngPath)
{
    // Failures are remembered as well: a missing file is read and logged once, and later calls get
    // kNoTexture from the map.
    if (const auto it = m_texturePaths.find(pngPath); it != m_texturePaths.end())
        return it->second;
    SDL_Texture* texture = MakeTexture(IMG_Load(pngPath.c_str()));
    TextureId id = kNoTexture;
    if (texture == nullptr)
        Log::Warning("Renderer:: LoadTexture - cannot read picture. path: " + pngPath + " (" + IMG_GetError() + ")");
    else
    {
        // An id is an index into m_textures, shared by files and made pictures. The vector never
        // shrinks, so an id is not given out twice.
        id = static_cast<TextureId>(m_textures.size());
        m_textures.push_back(texture);
    }
    m_texturePaths.emplace(pngPath, id);
    return id;
}

TextureId SdlRenderer::CreateTexture(int width, int height, const std::vector<std::uint32_t>& argb)
{
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return kNoTexture;
    // The surface only borrows the pixels; the texture takes its own copy of them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(argb.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = MakeTexture(surface);
    if (texture == nullptr)
    {
        Log::Warning(std::string("Renderer:: CreateTexture - cannot make picture. ") + SDL_GetError());
        return kNoTexture;
    }
    m_textures.push_back(texture);
    return static_cast<TextureId>(m_textures.size() - 1);
}

// The slot stays behind as null. TextureFor returns that null and ResolveSprite skips the sprite,
// whereas an id that was never given out gets the placeholder.
void SdlRenderer::ReleaseTexture(TextureId id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= m_textures.size())
        return;
    SDL_Texture*& texture = m_textures[static_cast<std::size_t>(id)];
    if (texture == nullptr)
        return;
    // The scaled copies are found by the texture's address, so they are dropped while that address
    // still belongs to it.
    if (m_copies)
        m_copies->Forget(texture);
    SDL_DestroyTexture(texture);
    texture = nullptr;
}

bool SdlRenderer::LoadFont(const std::string& ttfPath)
{
    return m_texts->LoadFont(ttfPath);
}

TextSize SdlRenderer::MeasureText(const TextCommand& text)
{
    return m_texts->Measure(text);
}

int SdlRenderer::OutputWidth() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

void SdlRenderer::PixelToWorld(int px, int py, float& wx, float& wy) const
{
    // The centre of the pixel, so a tap on a sprite's edge pixel lands inside it.
    wx = m_viewport.PixelToWorldX(px + 0.5f);
    wy = m_viewport.PixelToWorldY(py + 0.5f);
}

RenderStats SdlRenderer::Stats() const
{
    return { m_texts->RenderCount(), m_texts->Size(), m_framesDrawn };
}

// Resolves the list and compares the steps, so a frame that would look the same costs no drawing.
// m_steps is what the picture now shows; it is replaced only when something was drawn, and the
// next comparison and the damage both rest on it.
void SdlRenderer::Draw(const DrawList& list)
{
    m_nextSteps.clear();
    Resolve(list, m_nextSteps);
    m_changed = !std::equal(m_nextSteps.begin(), m_nextSteps.end(), m_steps.begin(), m_steps.end(),
        [](const Step& a, const Step& b) { return a.Same(b); });
    if (m_changed)
    {
        ++m_framesDrawn;
        // A picture kept between frames (drawn on the CPU) is mended where it changed.
        std::vector<IntRect> damage;
        // Damage and KeepBack both compare the old steps with the new ones, so they run before the
        // swap below. KeepBack may also draw into its own texture, and it sets the target back to
        // the output before the frame itself is drawn.
        const bool mended = m_copies && Damage(m_steps, m_nextSteps, damage);
        const std::size_t back = m_copies ? KeepBack(m_steps, m_nextSteps) : 0;
        if (mended)
            for (const IntRect& area : damage)
                ExecuteIn(m_nextSteps, area, back);
        else
            Execute(m_nextSteps, back);
        // What the window has not been shown yet: the parts of every frame drawn since it last was.
        if (!m_unshown)
            m_mended.clear();
        // Several frames may be drawn before one Present. Once one of them was drawn whole, the
        // debt stays whole until it is shown; otherwise the damaged areas of those frames add up
        // in m_mended.
        m_unshownWhole = (m_unshown && m_unshownWhole) || !mended;
        m_unshown = true;
        for (const IntRect& area : damage)
            AddDamage(m_mended, area);
        // The old steps become the scratch list of the next Draw, which keeps the memory of both
        // vectors in use.
        std::swap(m_steps, m_nextSteps);
        if (m_copies)
            m_copies->EndFrame();
    }
    // Runs for unchanged frames too, unlike the EndFrame of the scaled copies, whose clock counts
    // only frames that were drawn.
    m_texts->EndFrame();
    if (m_keepLastList)
        m_lastList = list;
}

// The pixels a step may touch, cut to its clip. Damage and ExecuteIn rely on it never being too
// small, since a pixel left out would keep its old content.
IntRect SdlRenderer::Step::Bounds() const
{
    IntRect covered = dst;
    if (kind == Kind::Turn)
    {
        // Whatever the angle, the copy stays within the circle about its pivot through its corners.
        const float dx = std::max(pivotX, dst.w - pivotX);
        // The larger distance on each axis reaches the farthest corner, even for a 9-slice piece
        // whose pivot lies outside it.
        const float dy = std::max(pivotY, dst.h - pivotY);
        // A 30 x 40 copy turning about its middle has distances 15 and 20, so 25 to a corner. With
        // one pixel spare for rounding the radius is 26 and the area 52 x 52.
        const int radius = static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy))) + 1;
        const int cx = dst.x + Round(pivotX);
        const int cy = dst.y + Round(pivotY);
        covered = { cx - radius, cy - radius, 2 * radius, 2 * radius };
    }
    return Intersection(covered, clip);
}

// Collects the areas where two frames differ and returns whether mending them is worthwhile. Steps
// are paired by position, so an added or removed step means a whole frame, as does a different
// first step: a new clear colour, frame or output size.
bool SdlRenderer::Damage(const std::vector<Step>& before, const std::vector<Step>& after, std::vector<IntRect>& out)
{
    if (before.empty() || before.size() != after.size() || !before.front().Same(after.front()))
        return false;
    for (std::size_t i = 1; i < after.size(); ++i)
        if (!before[i].Same(after[i]))
        {
            // Both places count: the old one must be uncovered and the new one drawn.
            AddDamage(out, before[i].Bounds());
            AddDamage(out, after[i].Bounds());
        }
    long long area = 0;
    // The rectangles do not overlap, so the sum counts each pixel once. In a 720 x 1280 frame of
    // 921600 pixels, mending stops being chosen from 460800 on.
    for (const IntRect& r : out)
        area += Area(r);
    // Mending most of the frame costs more than drawing it whole.
    return out.size() <= kMaxDamage && area * 2 < Area(after.front().dst);
}

// The texture handle is not compared: a sprite is told by its id, and a label by its key and the
// revision of its picture. A field added to Step that changes the drawn pixels must be added here,
// or Draw would take a changed frame for the old one.
bool SdlRenderer::Step::Same(const Step& o) const
{
    return kind == o.kind && texture == o.texture && textKey == o.textKey && textRevision == o.textRevision
        && clip == o.clip && src == o.src && dst == o.dst && angle == o.angle && pivotX == o.pivotX
        && pivotY == o.pivotY && r == o.r && g == o.g && b == o.b && a == o.a;
}

// Draws the list whole without touching m_steps or the damage, so a read-back between two frames
// does not disturb the next comparison. It does use m_nextSteps as scratch space and sets the
// viewport.
void SdlRenderer::Render(const DrawList& list)
{
    m_nextSteps.clear();
    Resolve(list, m_nextSteps);
    Execute(m_nextSteps);
}

// Appends the steps of a list, back to front. The first one is the Clear step, and Damage,
// KeepBack, Execute and ExecuteIn count on finding it there. The viewport is fitted first because
// the clip and position conversions below use it.
void SdlRenderer::Resolve(const DrawList& list, std::vector<Step>& steps)
{
    m_viewport = Viewport::Fit(OutputWidth(), OutputHeight(), list.viewCenterX, list.viewCenterY, list.viewHeight);
    const Color& c = list.clearColor;
    Step clear;
    clear.kind = Step::Kind::Clear;
    // In a Clear step dst is the letterboxed frame and src the whole output. Comparing the two
    // tells Execute whether there are bars, and a resized window makes the step differ from the
    // old one.
    clear.dst = { m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height };
    clear.src = { 0, 0, OutputWidth(), OutputHeight() };
    clear.r = Channel(c.r), clear.g = Channel(c.g), clear.b = Channel(c.b);
    steps.push_back(clear);
    for (const DrawCommand& command : list.order)
    {
        // An index outside its list is skipped, so a stale order entry draws nothing.
        if (command.kind == DrawCommand::Kind::Sprite && command.index < list.sprites.size())
            ResolveSprite(list.sprites[command.index], steps);
        else if (command.kind == DrawCommand::Kind::Text && command.index < list.texts.size())
            ResolveText(list.texts[command.index], steps);
    }
}

// Computes the pixel clip of a command, the frame itself when it has none, and returns false when
// nothing is left to see. The result stays inside the frame, so sprites cannot spill onto the
// letterbox bars.
bool SdlRenderer::ClipFor(const std::optional<RectF>& clip, IntRect& out) const
{
    IntRect rect { m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height };
    if (clip)
    {
        const int left = std::max(rect.x, Round(m_viewport.WorldToPixelX(clip->x)));
        const int right = std::min(rect.x + rect.w, Round(m_viewport.WorldToPixelX(clip->x + clip->w)));
        // World y points up and pixel y down, so the upper edge y + h gives the top row.
        const int top = std::max(rect.y, Round(m_viewport.WorldToPixelY(clip->y + clip->h)));
        const int bottom = std::min(rect.y + rect.h, Round(m_viewport.WorldToPixelY(clip->y)));
        rect = { left, top, right - left, bottom - top };
    }
    out = rect;
    return rect.w > 0 && rect.h > 0;
}

// The white and checker textures are made on first use. Null means a released picture or one that
// could not be made, and the caller then draws nothing.
SDL_Texture* SdlRenderer::TextureFor(TextureId id)
{
    if (id >= 0 && static_cast<std::size_t>(id) < m_textures.size())
        return m_textures[static_cast<std::size_t>(id)];
    if (id == kWhiteTexture)
    {
        if (m_white == nullptr)
            m_white = MakeTexture(WhiteSurface());
        return m_white;
    }
    if (m_placeholder == nullptr)
        m_placeholder = MakeTexture(CheckerSurface());
    return m_placeholder;
}

// Turns one sprite into a step for each visible piece: CutSprite applies the fill and the 9-slice
// border, and the loop places the pieces in output pixels. The shared fields are set once and only
// the geometry changes from piece to piece.
void SdlRenderer::ResolveSprite(const SpriteCommand& sprite, std::vector<Step>& steps)
{
    Step step;
    if (sprite.width <= 0.0f || sprite.height <= 0.0f || sprite.color.a <= 0.0f || !ClipFor(sprite.clip, step.clip))
        return;
    SDL_Texture* texture = TextureFor(sprite.texture);
    if (texture == nullptr)
        return;
    IntRect source = sprite.source;
    Border border = sprite.border;
    // The built-in textures ignore the sprite's own source and border, which describe pixels of a
    // picture that is not being drawn.
    if (sprite.texture == kWhiteTexture)
        source = { 0, 0, 1, 1 }, border = {};
    else if (texture == m_placeholder)
    {
        // Chooses how many squares fit: a 120 x 45 sprite gets 12 across and, with 4.5 rounded up,
        // 5 down, so they come out 10 wide and 9 high. At least one is kept, as an empty source
        // would drop the piece.
        const auto cells = [](float size) { return std::clamp(Round(size / kCheckerCell), 1, kCheckerSize); };
        source = { 0, 0, cells(sprite.width), cells(sprite.height) }, border = {};
    }
    step.texture = sprite.texture;
    step.handle = texture;
    step.r = Channel(sprite.color.r), step.g = Channel(sprite.color.g), step.b = Channel(sprite.color.b);
    step.a = Channel(sprite.color.a);
    step.kind = texture == m_white ? Step::Kind::Fill : Step::Kind::Copy;

    SpritePieces pieces;
    const std::size_t count = CutSprite(sprite, source, border, pieces);
    // Whole turns such as 360 or -720 count as upright and keep the cheaper fill or copy.
    const bool rotated = std::fmod(sprite.rotationDegrees, 360.0f) != 0.0f;
    const float centerX = m_viewport.WorldToPixelX(sprite.centerX);
    const float centerY = m_viewport.WorldToPixelY(sprite.centerY);
    for (std::size_t i = 0; i < count; ++i)
    {
        const SpritePiece& p = pieces[i];
        step.src = { Round(p.srcLeft), Round(p.srcTop), Round(p.srcRight) - Round(p.srcLeft),
            Round(p.srcBottom) - Round(p.srcTop) };
        // Edges are rounded, not sizes, so neighbouring pieces meet without gaps.
        const int left = Round(m_viewport.WorldToPixelX(sprite.centerX + p.left));
        const int right = Round(m_viewport.WorldToPixelX(sprite.centerX + p.right));
        const int top = Round(m_viewport.WorldToPixelY(sprite.centerY + p.top));
        const int bottom = Round(m_viewport.WorldToPixelY(sprite.centerY + p.bottom));
        // A thin border or a small fill can round to no pixels at all.
        if (step.src.w <= 0 || step.src.h <= 0 || right <= left || bottom <= top)
            continue;
        step.dst = { left, top, right - left, bottom - top };
        if (rotated)
        {
            // This replaces Fill as well, because SDL's rectangle fill cannot turn. The angle
            // changes sign since SDL turns clockwise for positive values. The pivot is measured
            // from the piece's own corner but is the sprite's centre: with the centre at pixel 100
            // and the piece's left edge at 80 it is 20, so the pieces of a 9-slice turn as one.
            step.kind = Step::Kind::Turn;
            step.angle = -sprite.rotationDegrees;
            step.pivotX = centerX - left;
            step.pivotY = centerY - top;
        }
        steps.push_back(step);
    }
}

// Places the label's cached picture. The picture carries a margin on each side, which is taken off
// to align the text itself and added back to place the picture.
void SdlRenderer::ResolveText(const TextCommand& text, std::vector<Step>& steps)
{
    Step step;
    if (text.alpha <= 0.0f || text.runs.empty() || !ClipFor(text.clip, step.clip))
        return;
    const TextPicture* picture = m_texts->Picture(text);
    if (picture == nullptr)
        return;
    // A picture 110 wide with a margin of 5 holds a block 100 wide. Centred on 0 in a box of 200,
    // left alignment puts the block at -100 and the picture at -105; right alignment gives 0 and
    // -5.
    const auto blockWidth = static_cast<float>(picture->width - 2 * picture->margin);
    const auto blockHeight = static_cast<float>(picture->height - 2 * picture->margin);
    // A wrapped label is a box wrapWidth wide: its alignment moves the block inside the box.
    float blockLeft = text.centerX - blockWidth * 0.5f;
    if (text.wrapWidth > 0.0f && text.align == TextAlign::Left)
        blockLeft = text.centerX - text.wrapWidth * 0.5f;
    else if (text.wrapWidth > 0.0f && text.align == TextAlign::Right)
        blockLeft = text.centerX + text.wrapWidth * 0.5f - blockWidth;
    const auto margin = static_cast<float>(picture->margin);
    const int left = Round(m_viewport.WorldToPixelX(blockLeft - margin));
    const int top = Round(m_viewport.WorldToPixelY(text.centerY + blockHeight * 0.5f + margin));
    step.kind = Step::Kind::Text;
    step.textKey = text.cacheKey;
    // The revision comes from the picture that will be drawn, so Same compares what reaches the
    // screen.
    step.textRevision = picture->revision;
    step.handle = picture->texture;
    // The size is rounded apart from the position, so a moving label keeps the same size in pixels
    // instead of changing by one as its edges round.
    step.dst = { left, top, Round(picture->width * m_viewport.scale), Round(picture->height * m_viewport.scale) };
    step.a = Channel(text.alpha);
    steps.push_back(step);
}

// Keeps the leading steps that no longer change as one opaque picture in m_back and returns how
// many steps it replaces, or 0 when there is none to use. Draw calls it for each changed frame
// drawn on the CPU, since the history it collects is what proves the steps still.
std::size_t SdlRenderer::KeepBack(const std::vector<Step>& before, const std::vector<Step>& after)
{
    std::size_t still = 0;
    while (still < before.size() && still < after.size() && before[still].Same(after[still]))
        ++still;
    // A ring of the latest counts of unchanged leading steps. It has to be written before the
    // early returns, or frames that reuse the picture would leave gaps in the history.
    m_stillSteps[m_stillFrames++ % m_stillSteps.size()] = still;
    // The picture serves as long as the new frame begins with exactly the steps in it. The Clear
    // step among them holds the output size, so a resize ends the match.
    const std::size_t kept = m_backSteps.size();
    if (m_back != nullptr && kept > 0 && kept <= after.size()
        && std::equal(m_backSteps.begin(), m_backSteps.end(), after.begin(),
            [](const Step& a, const Step& b) { return a.Same(b); }))
        return kept;
    // An empty m_backSteps means that m_back holds nothing usable, whichever return below is
    // taken.
    m_backSteps.clear();
    // Only steps that stood still for a while: the back of a frame whose front moves.
    if (m_stillFrames < m_stillSteps.size())
        return 0;
    // The smallest count in the ring was still throughout: of 12, 9 and 12 the first 9 steps
    // qualify.
    const std::size_t stable = *std::min_element(m_stillSteps.begin(), m_stillSteps.end());
    // Worth a picture of its own only when those steps cover more than the frame once over.
    long long covered = 0;
    for (std::size_t i = 1; i < stable; ++i)
        covered += Area(after[i].Bounds());
    // Fewer than two steps would be the Clear alone, which is cheaper to repeat than to copy. In a
    // 720 x 1280 frame the other steps must cover more than 921600 pixels between them, overlaps
    // counted each time.
    if (stable < 2 || covered <= Area(after.front().dst))
        return 0;
    // The texture has the size of the whole output, bars included, so it is copied back 1:1 and an
    // area has the same coordinates in both.
    const int w = after.front().src.w;
    const int h = after.front().src.h;
    int backW = 0, backH = 0;
    if (m_back != nullptr)
        SDL_QueryTexture(m_back, nullptr, nullptr, &backW, &backH);
    if (m_back == nullptr || backW != w || backH != h)
    {
        SDL_DestroyTexture(m_back);
        // In the format of the picture it is copied onto, so that its pixels blend as theirs would.
        SDL_Surface* target = m_surface != nullptr ? m_surface : SDL_GetWindowSurface(SDL_RenderGetWindow(m_renderer));
        const Uint32 format
            = target != nullptr ? target->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        m_back = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (m_back == nullptr)
            return 0;
        // The picture replaces whatever lies under it, so there is nothing to blend.
        SDL_SetTextureBlendMode(m_back, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(m_renderer, m_back) != 0)
        return 0;
    // Filled in only after the target was accepted: a filled list tells the next call that the
    // picture is ready.
    m_backSteps.assign(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(stable));
    Execute(m_backSteps);
    SDL_SetRenderTarget(m_renderer, nullptr);
    return m_backSteps.size();
}

// Draws a frame whole. back is the number of leading steps that m_back already contains; 0 starts
// with the Clear step, which also sets the first clip.
void SdlRenderer::Execute(const std::vector<Step>& steps, std::size_t back)
{
    SDL_Rect clip {};
    if (back > 0)
    {
        // The copy must reach the bars too, so no clip may be active. Afterwards the frame becomes
        // the clip, the state a Clear step would have left.
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderCopy(m_renderer, m_back, nullptr, nullptr);
        const IntRect& frame = steps.front().dst;
        clip = { frame.x, frame.y, frame.w, frame.h };
        SDL_RenderSetClipRect(m_renderer, &clip);
    }
    for (std::size_t i = back; i < steps.size(); ++i)
    {
        const Step& step = steps[i];
        const SDL_Rect dst { step.dst.x, step.dst.y, step.dst.w, step.dst.h };
        if (step.kind == Step::Kind::Clear)
        {
            SDL_RenderSetClipRect(m_renderer, nullptr);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            // When the frame is smaller than the output, the whole output is painted black first
            // and just the frame gets the clear colour. Otherwise one clear does both.
            const bool bars = dst.w < step.src.w || dst.h < step.src.h;
            if (bars)
            {
                SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
                SDL_RenderClear(m_renderer);
            }
            SDL_SetRenderDrawColor(m_renderer, step.r, step.g, step.b, 255);
            if (bars)
                SDL_RenderFillRect(m_renderer, &dst);
            else
                SDL_RenderClear(m_renderer);
            clip = dst;
            SDL_RenderSetClipRect(m_renderer, &clip);
            continue;
        }
        // The clip is changed only when it differs from the current one; neighbouring steps often
        // share theirs.
        const SDL_Rect wanted { step.clip.x, step.clip.y, step.clip.w, step.clip.h };
        if (!SDL_RectEquals(&clip, &wanted))
        {
            clip = wanted;
            SDL_RenderSetClipRect(m_renderer, &clip);
        }
        ExecuteStep(step);
    }
}

// Repaints one damaged area from the bottom up, leaving the pixels around it alone. It needs steps
// whose first entry is the Clear step, and an area inside the frame, as it paints no bars.
void SdlRenderer::ExecuteIn(const std::vector<Step>& steps, const IntRect& area, std::size_t back)
{
    const Step& clear = steps.front();
    const SDL_Rect whole { area.x, area.y, area.w, area.h };
    SDL_RenderSetClipRect(m_renderer, &whole);
    // Starting again from the back picture or the clear colour is what keeps translucent steps
    // from being blended over their own earlier result.
    if (back > 0)
        SDL_RenderCopy(m_renderer, m_back, &whole, &whole);
    else
    {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(m_renderer, &whole);
    }
    IntRect current = area;
    // Begins after the steps in the back picture, and past the Clear step in either case, since
    // its work is done above.
    for (std::size_t i = std::max<std::size_t>(back, 1); i < steps.size(); ++i)
    {
        const Step& step = steps[i];
        // A step outside the area costs no SDL call. One that meets it is drawn with its full
        // geometry and cut by the clip, so its pixels scale as they would in a whole frame.
        if (Empty(Intersection(step.Bounds(), area)))
            continue;
        const IntRect c = Intersection(step.clip, area);
        if (!(c == current))
        {
            current = c;
            const SDL_Rect clip { c.x, c.y, c.w, c.h };
            SDL_RenderSetClipRect(m_renderer, &clip);
        }
        ExecuteStep(step);
    }
}

// Draws a single step under the clip the caller has set. Colour and alpha are set on the texture
// for each draw because SDL keeps them there, and the same texture may serve steps with other
// tints.
void SdlRenderer::ExecuteStep(const Step& step)
{
    const SDL_Rect dst { step.dst.x, step.dst.y, step.dst.w, step.dst.h };
    switch (step.kind)
    {
    case Step::Kind::Fill:
        // A plain rectangle is a fill, not a copy.
        SDL_SetRenderDrawBlendMode(m_renderer, step.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, step.r, step.g, step.b, step.a);
        SDL_RenderFillRect(m_renderer, &dst);
        break;
    case Step::Kind::Copy:
        ExecuteCopy(step);
        break;
    case Step::Kind::Turn:
    {
        const SDL_Rect src { step.src.x, step.src.y, step.src.w, step.src.h };
        // The floating-point call keeps the fraction of the pivot; a pivot cut to whole pixels
        // would shift the pieces as they turn.
        const SDL_FRect fdst { static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
            static_cast<float>(dst.h) };
        const SDL_FPoint pivot { step.pivotX, step.pivotY };
        SDL_SetTextureColorMod(step.handle, step.r, step.g, step.b);
        SDL_SetTextureAlphaMod(step.handle, step.a);
        SDL_RenderCopyExF(m_renderer, step.handle, &src, &fdst, step.angle, &pivot, SDL_FLIP_NONE);
        break;
    }
    case Step::Kind::Text:
        // The colours of the runs are already in the label's picture, so fading is all that is
        // left to apply.
        SDL_SetTextureAlphaMod(step.handle, step.a);
        SDL_RenderCopy(m_renderer, step.handle, nullptr, &dst);
        break;
    // Nothing to do here: Execute and ExecuteIn handle the clear themselves.
    case Step::Kind::Clear:
        break;
    }
}

// Prefers a copy already scaled to the target size and falls back to scaling the source. Find has
// to be called even when it returns nothing, as that call is what earns the part its copy in a
// later frame.
void SdlRenderer::ExecuteCopy(const Step& step)
{
    const SDL_Rect src { step.src.x, step.src.y, step.src.w, step.src.h };
    const SDL_Rect dst { step.dst.x, step.dst.y, step.dst.w, step.dst.h };
    if (const auto copy = m_copies ? m_copies->Find(step.handle, src, dst.w, dst.h) : ScaledCopies::Copy {};
        copy.texture != nullptr)
    {
        // Skipping the blend is right only if neither the picture nor the step is translucent; an
        // opaque picture at alpha 128 still has to blend.
        const bool solid = copy.opaque && step.a == 255;
        SDL_SetTextureBlendMode(copy.texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(copy.texture, step.r, step.g, step.b);
        SDL_SetTextureAlphaMod(copy.texture, step.a);
        SDL_RenderCopy(m_renderer, copy.texture, nullptr, &dst);
        return;
    }
    SDL_SetTextureColorMod(step.handle, step.r, step.g, step.b);
    SDL_SetTextureAlphaMod(step.handle, step.a);
    SDL_RenderCopy(m_renderer, step.handle, &src, &dst);
}

// Returns an empty vector when the output has no size or the pixels cannot be read. With a stored
// list the frame is drawn again first, which changes neither the damage nor what Present still has
// to show.
std::vector<std::uint32_t> SdlRenderer::ReadPixels()
{
    // A window's back buffer is gone after it is shown: draw the last frame again.
    if (m_keepLastList)
        Render(m_lastList);
    const int w = OutputWidth();
    const int h = OutputHeight();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (pixels.empty()
        || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        pixels.clear();
    return pixels;
}

bool SdlRenderer::SaveScreenshot(const std::string& path)
{
    // The surface made from these pixels only borrows them, so the vector has to live until the
    // picture is written.
    auto pixels = ReadPixels();
    SDL_Surface* shot = pixels.empty() ? nullptr
                                       : SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), OutputWidth(),
                                           OutputHeight(), 32, OutputWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    // An empty read-back and a failed write end in the same warning; freeing a null surface does
    // nothing.
    bool ok = shot != nullptr;
    if (ok)
    {
        const bool jpeg = EndsWithNoCase(path, ".jpg") || EndsWithNoCase(path, ".jpeg");
        ok = (jpeg ? IMG_SaveJPG(shot, path.c_str(), 90) : IMG_SavePNG(shot, path.c_str())) == 0;
    }
    if (!ok)
        Log::Warning("Renderer:: SaveScreenshot - cannot write picture. path: " + path + " (" + SDL_GetError() + ")");
    SDL_FreeSurface(shot);
    return ok;
}

// Returns without showing anything when no frame was drawn since the last call.
void SdlRenderer::Present()
{
    if (m_unshown)
    {
        // An empty list asks the presenter for the whole window. A mended frame whose changes were
        // entirely clipped away leaves m_mended empty too and is shown the same way.
        static const std::vector<IntRect> kWhole;
        const std::vector<IntRect>& parts = m_unshownWhole ? kWhole : m_mended;
        if (m_presenter)
            m_presenter(parts);
        else
            SDL_RenderPresent(m_renderer);
    }
    m_unshown = false;
    m_changed = false;
}

namespace
{

// Mesa's rasterisers on the CPU: a GL renderer through them costs several times what SDL's own
// software renderer does, and maps LLVM into the process.
bool DrawsOnTheCpu(SDL_Renderer* renderer)
{
    SDL_RendererInfo info {};
    // A renderer that cannot describe itself counts as a CPU one, so the caller falls back to
    // SDL's software renderer.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        return true;
    // The prefix covers SDL's OpenGL ES renderers as well. Other backends are taken as they are,
    // because the name test below needs GL.
    if (std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    // Without a name there is no sign of a CPU rasteriser, and the renderer is kept.
    if (name == nullptr)
        return false;
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* cpu : { "llvmpipe", "softpipe", "swrast", "Software Rasterizer" })
        if (text.find(cpu) != std::string::npos)
            return true;
    return false;
}

// A GPU answers through a render node; without one, GL would be drawn by the CPU anyway.
bool HasRenderNode()
{
    // Looks for /dev/dri/renderD128 to renderD135. A node counts only if this process may open it,
    // and a system without such files reports none.
    for (int node = 128; node < 136; ++node)
        if (std::FILE* f = std::fopen(("/dev/dri/renderD" + std::to_string(node)).c_str(), "r"))
        {
            std::fclose(f);
            return true;
        }
    return false;
}

// The position of SDL's software renderer in its driver list, which SDL_CreateRenderer takes as
// its index; -1 when this SDL was built without it.
int SoftwareDriverIndex()
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i)
    {
        SDL_RendererInfo info {};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "software")
            return i;
    }
    return -1;
}

} // namespace

// Tries a renderer of SDL's choice first where one is likely to use a GPU, then the software one,
// and returns null when neither can be made. The window stays the caller's and must outlive the
// result.
std::unique_ptr<SdlRenderer> CreateWindowRenderer(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The software renderer's picture goes to the window as it is, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL_RENDER_DRIVER chooses by hand; else a GPU's renderer, and SDL's software one without a GPU.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    const int software = SoftwareDriverIndex();
    SDL_Renderer* renderer = nullptr;
    // Without a software driver there is nothing to fall back on, so SDL's own choice is tried
    // even when no GPU was found.
    if (chosen || HasRenderNode() || software < 0)
    {
        // Index -1 lets SDL pick the driver. If none offers vsync, the second attempt asks for
        // nothing in particular.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr)
            renderer = SDL_CreateRenderer(window, -1, 0);
        // A CPU renderer is given up only if it was not asked for by hand and the software one can
        // take its place.
        if (renderer != nullptr && !chosen && software >= 0 && DrawsOnTheCpu(renderer))
        {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (renderer == nullptr && software >= 0)
        renderer = SDL_CreateRenderer(window, software, 0);
    if (renderer == nullptr)
    {
        Log::Error(std::string("Renderer:: CreateWindowRenderer - no renderer for the window. ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info {};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(std::string("Renderer:: CreateWindowRenderer - drawing with ") + info.name);
    // From here the result owns the renderer. There is no surface to own, since the window has its
    // own, and the last list is kept for screenshots.
    auto result = std::make_unique<SdlRenderer>(renderer, nullptr, true);
    // SDL's software renderer draws into the window's own surface: a frame mended in parts
    // sends only those parts to the display.
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0)
        result->SetPresenter(
            [renderer, window](const std::vector<IntRect>& parts)
            {
                if (parts.empty())
                {
                    SDL_RenderPresent(renderer);
                    return;
                }
                // SDL may still hold drawing commands in a queue; they must reach the window's
                // surface before parts of it are sent.
                SDL_RenderFlush(renderer);
                std::vector<SDL_Rect> rects;
                rects.reserve(parts.size());
                for (const IntRect& r : parts)
                    rects.push_back({ r.x, r.y, r.w, r.h });
                // If the parts cannot be sent, the whole picture is shown instead.
                if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0)
                    SDL_RenderPresent(renderer);
            });
    return result;
}

// Never returns null: when the surface or its renderer cannot be made, the caller gets a null
// renderer of the same size, which accepts the same calls but keeps no picture.
std::unique_ptr<IRenderer> CreateSoftwareRenderer(int width, int height)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr)
    {
        Log::Error(std::string("Renderer:: CreateSoftwareRenderer - cannot make the picture. ") + SDL_GetError());
        // No SdlRenderer has taken the surface yet, so it is freed here; it is null if the surface
        // itself failed.
        SDL_FreeSurface(surface);
        return CreateNullRenderer(width, height);
    }
    // The picture stays in the surface after drawing, so ReadPixels needs no stored list.
    return std::make_unique<SdlRenderer>(renderer, surface, false);
}

} // namespace engine
