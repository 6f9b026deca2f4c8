/*
 * Shows a resource folder's atlas sprites and sounds as two scrollable pages, with a large view of
 * one sprite and playback of one sound at a time. Attach loads the textures, lists the sounds and
 * lays out the sprite cells once; after that input changes the page, scroll, open sprite or
 * playing sound, Tick moves the animation on, and BuildDrawList draws from that state. Lists are
 * laid out with y growing down from 0, while the screen has its origin in the middle and y growing
 * up; ToScreen turns one into the other for both drawing and hit tests, so the two agree.
 */
#include "engine/tools/Gallery.h"

#include "engine/render/IRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace engine
{

namespace
{

// The view is always 720 units wide; only its height follows the window.
constexpr float kHalfWidth = 360.0f;
constexpr float kMargin = 20.0f;
constexpr int kColumns = 4;
// Four columns of 170 fill the 680 units between the margins.
constexpr float kCellWidth = 170.0f;
// From the top: a gap of 10, the picture of 120, and 70 left for the name.
constexpr float kCellHeight = 200.0f;
constexpr float kPictureHeight = 120.0f;
constexpr float kHeadingHeight = 50.0f;
constexpr float kRowHeight = 64.0f;
constexpr float kRowGap = 6.0f;
constexpr float kHeaderHeight = 140.0f;
constexpr float kTapSlop = 12.0f; // a press that moves less than this is a tap, not a drag
constexpr float kFrameSeconds = 0.3f;

const Color kBackground = Color::FromRgb(0x1a, 0x1c, 0x2c);
const Color kPanel = Color::FromRgb(0x33, 0x3c, 0x57);
const Color kPanelLight = Color::FromRgb(0x56, 0x6c, 0x86);
const Color kActive = Color::FromRgb(0x3b, 0x5d, 0xc9);
const Color kText = Color::FromRgb(0xf4, 0xf4, 0xf4);
const Color kSubtle = Color::FromRgb(0x94, 0xb0, 0xc2);
const Color kHighlight = Color::FromRgb(0xff, 0xcd, 0x75);

// Keys for the text commands. Cells, sounds and detail texts start a million apart, so that an
// index added to one base stays clear of the next.
enum Keys : std::uint64_t
{
    kTitleKey = 1,
    kTabKey = 10,
    kMessageKey = 20,
    kCellKey = 1'000'000,
    kSoundKey = 2'000'000,
    kDetailKey = 3'000'000,
};

TextCommand Label(std::uint64_t key, std::uint64_t revision, std::string text, int size, Color color, float x, float y,
    TextAlign align = TextAlign::Center, float wrap = 0.0f)
{
    // The point given is the centre of the text block even when the text is aligned left, so
    // callers add half the wrap width to the left edge.
    TextCommand t;
    t.cacheKey = key;
    t.revision = revision;
    t.runs.push_back({ std::move(text), color });
    t.fontSize = size;
    t.centerX = x;
    t.centerY = y;
    t.align = align;
    t.wrapWidth = wrap;
    return t;
}

SpriteCommand Box(const RectF& r, Color color, const std::optional<RectF>& clip = std::nullopt)
{
    SpriteCommand s;
    s.texture = kWhiteTexture;
    // A RectF holds its lower left corner, a sprite command its centre.
    s.centerX = r.x + r.w * 0.5f;
    s.centerY = r.y + r.h * 0.5f;
    s.width = r.w;
    s.height = r.h;
    s.color = color;
    s.clip = clip;
    return s;
}

bool Overlaps(const RectF& a, const RectF& b)
{
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// "Walk_2" -> ("Walk", 2); names without a numbered end give no frame number.
bool SplitFrame(const std::string& name, std::string& base, int& number)
{
    // Only the last underscore counts: "A_B_12" gives "A_B" and 12. "Walk_" has no digits and is
    // refused. The length limit leaves at most five digits, so stoi below cannot overflow.
    const auto cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size() || name.size() - cut > 6)
        return false;
    const std::string digits = name.substr(cut + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return false;
    base = name.substr(0, cut);
    number = std::stoi(digits);
    return true;
}

} // namespace

Gallery::Gallery(std::string resourceDir)
    : m_resourceDir(std::move(resourceDir))
{
}

void Gallery::Attach(IRenderer& renderer, IAudio& audio)
{
    m_renderer = &renderer;
    m_audio = &audio;
    const std::string folder = (std::filesystem::path(m_resourceDir) / "atlas").string();
    // A problem found here is kept as text, and DrawSprites shows it in place of the cells; the
    // sounds page works regardless.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        m_atlasProblem = "No atlases in " + folder;
    else if (std::string error; !m_atlases.LoadFolder(folder, &error))
        m_atlasProblem = error;
    else if (m_atlases.AtlasNames().empty())
        m_atlasProblem = "No atlases in " + folder;
    // One texture for each atlas, in the order of AtlasNames; AddSprite finds the page by that
    // same position.
    for (const auto& atlas : m_atlases.AtlasNames())
        m_pages.push_back(renderer.LoadTexture(m_atlases.ImagePath(atlas)));
    LoadSounds();
    m_voice = audio.CreateVoice();
    // Layout and LoadSounds append to their lists, so they count on running once.
    Layout();
}

void Gallery::Detach()
{
    // The voice is given back while the audio pointer is still held. Afterwards the null pointer
    // tells PlaySound, Tick and DrawSounds that there is no audio.
    if (m_audio != nullptr)
        m_audio->DestroyVoice(m_voice);
    m_renderer = nullptr;
    m_audio = nullptr;
}

void Gallery::LoadSounds()
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(m_resourceDir) / "Sound";
    // A missing Sound folder sets the error code, so the loop does not start and the list stays
    // empty.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
    {
        const auto extension = it->path().extension();
        if (it->is_regular_file(ec) && (extension == ".wav" || extension == ".ogg"))
        {
            // Names are relative to the resource folder and lose their extension:
            // Sound/ui/click.ogg becomes "Sound/ui/click".
            auto relative = it->path().lexically_relative(m_resourceDir);
            relative.replace_extension();
            m_sounds.push_back(relative.generic_string());
        }
    }
    std::sort(m_sounds.begin(), m_sounds.end());
    // The same sound as .wav and .ogg gives one name twice; unique needs the sort before it to
    // bring the two together.
    m_sounds.erase(std::unique(m_sounds.begin(), m_sounds.end()), m_sounds.end());
    // Clips are loaded on first play; until then the entry stays kNoClip.
    m_clips.assign(m_sounds.size(), kNoClip);
}

void Gallery::Layout()
{
    const auto names = m_atlases.SpriteNames();
    float y = 0.0f;
    for (const auto& atlas : m_atlases.AtlasNames())
    {
        std::vector<std::string> own;
        for (const auto& name : names)
            if (m_atlases.Find(name)->atlas == atlas)
                own.push_back(name);
        // A sprite index of -1 marks a heading, which is drawn as text and cannot be tapped.
        m_cells.push_back({ { kMargin, y, kHalfWidth * 2 - 2 * kMargin, kHeadingHeight }, -1,
            atlas + " - " + std::to_string(own.size()) + " sprites" });
        y += kHeadingHeight;
        for (std::size_t i = 0; i < own.size(); ++i)
        {
            // Sprite 5 of an atlas lands in column 1 of row 1: x = 20 + 170 = 190, one cell height
            // below the first row.
            const float x = kMargin + static_cast<float>(i % kColumns) * kCellWidth;
            const float row = y + static_cast<float>(i / kColumns) * kCellHeight;
            m_cells.push_back({ { x, row, kCellWidth, kCellHeight }, static_cast<int>(m_sprites.size()), {} });
            m_sprites.push_back(own[i]);
        }
        // Partly filled rows count in full: 9 sprites take 3 rows, 600 units. An atlas without
        // sprites adds only its heading.
        y += std::ceil(static_cast<float>(own.size()) / kColumns) * kCellHeight;
    }
}

RectF Gallery::ContentArea() const
{
    // With a view height of 1280 the area runs from -630 up to 500, so it is 1130 high.
    const float top = m_viewHeight * 0.5f - kHeaderHeight;
    const float bottom = -m_viewHeight * 0.5f + kMargin * 0.5f;
    return { -kHalfWidth, bottom, kHalfWidth * 2, top - bottom };
}

RectF Gallery::ToScreen(const RectF& r) const
{
    const RectF area = ContentArea();
    const float scroll = m_scroll[static_cast<int>(m_page)];
    // Measures down from the top of the area: at scroll 0 a cell with y 50 and height 200 spans
    // 250 to 450 when the top is at 500. A larger scroll moves the content up.
    return { area.x + r.x, area.y + area.h - r.y - r.h + scroll, r.w, r.h };
}

float Gallery::ContentHeight() const
{
    if (m_page == Page::Sounds)
        return static_cast<float>(m_sounds.size()) * (kRowHeight + kRowGap);
    // The last cell lies in the lowest row, so its bottom edge is the end of the content.
    return m_cells.empty() ? 0.0f : m_cells.back().rect.y + m_cells.back().rect.h;
}

void Gallery::Scroll(float by)
{
    float& scroll = m_scroll[static_cast<int>(m_page)];
    // A list shorter than the area cannot scroll; the limit must not fall below 0, as clamp needs
    // an ordered range.
    const float most = std::max(0.0f, ContentHeight() - ContentArea().h);
    scroll = std::clamp(scroll + by, 0.0f, most);
}

RectF Gallery::SpriteCell(std::size_t index) const
{
    for (const Cell& cell : m_cells)
        if (cell.sprite == static_cast<int>(index))
            return ToScreen(cell.rect);
    return {};
}

RectF Gallery::SoundRow(std::size_t index) const
{
    const float y = static_cast<float>(index) * (kRowHeight + kRowGap);
    return ToScreen({ kMargin, y, kHalfWidth * 2 - 2 * kMargin, kRowHeight });
}

RectF Gallery::PageTab(Page page) const
{
    // The tabs take 50 units and end 10 above the content area, which starts 140 below the top.
    const float y = m_viewHeight * 0.5f - 130.0f;
    return { page == Page::Sprites ? -340.0f : 10.0f, y, 330.0f, 50.0f };
}

const std::string& Gallery::ShownFrame() const
{
    // m_frames is filled only for a sprite with at least two numbered frames; otherwise the opened
    // name itself is shown.
    return m_frames.empty() ? m_open : m_frames[m_frame];
}

void Gallery::HandleInput(const InputEvent& event)
{
    switch (event.type)
    {
    case InputEvent::Type::PointerDown:
        m_pointerDown = true;
        m_dragged = false;
        m_downX = event.x;
        m_downY = m_lastY = event.y;
        break;
    case InputEvent::Type::PointerMove:
        if (!m_pointerDown)
            break;
        // Once past the slop the press stays a drag until the next press, even if the pointer
        // comes back.
        if (std::abs(event.y - m_downY) > kTapSlop || std::abs(event.x - m_downX) > kTapSlop)
            m_dragged = true;
        // Moving the pointer up raises the scroll, so the content follows it. The large view does
        // not scroll.
        if (m_dragged && m_open.empty())
            Scroll(event.y - m_lastY);
        // Kept up to date below the slop too, so the list does not jump when the drag begins.
        m_lastY = event.y;
        break;
    case InputEvent::Type::PointerUp:
        // The tap counts where the press began, not where the small movement ended.
        if (m_pointerDown && !m_dragged)
            Tap(m_downX, m_downY);
        m_pointerDown = false;
        break;
    case InputEvent::Type::Back:
        // The back key closes the sprite shown large; on the lists it has nothing to close.
        m_open.clear();
        m_frames.clear();
        break;
    case InputEvent::Type::Quit:
        m_quit = true;
        break;
    default:
        break;
    }
}

void Gallery::Tap(float x, float y)
{
    // While a sprite is shown large, a tap anywhere closes it and does not reach the tabs or cells
    // beneath.
    if (!m_open.empty())
    {
        m_open.clear();
        m_frames.clear();
        return;
    }
    for (const Page page : { Page::Sprites, Page::Sounds })
        if (PageTab(page).Contains(x, y))
        {
            m_page = page;
            return;
        }
    // Rows scrolled out of the area still have rectangles, for example under the tabs, and must
    // not take the tap.
    if (!ContentArea().Contains(x, y))
        return;
    if (m_page == Page::Sounds)
    {
        for (std::size_t i = 0; i < m_sounds.size(); ++i)
            if (SoundRow(i).Contains(x, y))
                PlaySound(i);
        return;
    }
    for (const Cell& cell : m_cells)
        if (cell.sprite >= 0 && ToScreen(cell.rect).Contains(x, y))
            OpenDetail(m_sprites[static_cast<std::size_t>(cell.sprite)]);
}

void Gallery::OpenDetail(const std::string& name)
{
    m_open = name;
    m_frames.clear();
    m_frame = 0;
    m_frameTime = 0.0f;
    // The detail texts keep their keys while their words change, so the revision has to move.
    ++m_detailRevision;
    std::string base;
    int number = 0;
    if (!SplitFrame(name, base, number))
        return;
    std::vector<std::pair<int, std::string>> frames;
    for (const auto& other : m_sprites)
        if (std::string otherBase; SplitFrame(other, otherBase, number) && otherBase == base)
            frames.emplace_back(number, other);
    // A single numbered sprite is no animation and stays a still picture.
    if (frames.size() < 2)
        return;
    // Sorted by number first: Walk_2 comes before Walk_10, which sorting by name would reverse.
    std::sort(frames.begin(), frames.end());
    for (const auto& [n, frame] : frames)
        m_frames.push_back(frame);
    // The animation starts at the sprite that was tapped, not at the first frame.
    m_frame = static_cast<std::size_t>(std::find(m_frames.begin(), m_frames.end(), name) - m_frames.begin());
}

void Gallery::PlaySound(std::size_t index)
{
    if (m_audio == nullptr)
        return;
    // A second tap on the sound that is playing stops it.
    if (m_playing == static_cast<int>(index) && m_audio->IsPlaying(m_voice))
    {
        m_audio->Stop(m_voice);
        m_playing = -1;
        return;
    }
    if (m_clips[index] == kNoClip)
        m_clips[index] = m_audio->LoadClip(m_sounds[index]);
    m_audio->Play(m_voice, m_clips[index], false);
    // Asked back from the audio, so a sound that did not start is not marked as playing.
    m_playing = m_audio->IsPlaying(m_voice) ? static_cast<int>(index) : -1;
}

void Gallery::Tick(float deltaSeconds)
{
    // Drops the highlight when a sound has run to its end.
    if (m_playing >= 0 && (m_audio == nullptr || !m_audio->IsPlaying(m_voice)))
        m_playing = -1;
    if (m_frames.size() < 2)
        return;
    m_frameTime += deltaSeconds;
    // The remainder is carried over, so long ticks keep the pace: 0.7 s from zero moves two frames
    // on and leaves about 0.1 s.
    while (m_frameTime >= kFrameSeconds)
    {
        m_frameTime -= kFrameSeconds;
        m_frame = (m_frame + 1) % m_frames.size();
        ++m_detailRevision;
    }
}

void Gallery::BuildDrawList(DrawList& list, float outputAspect)
{
    // Taller windows show more of the lists; wider ones get bars at the sides.
    m_viewHeight = std::max(1280.0f, kHalfWidth * 2 * outputAspect);
    // outputAspect is height over width: 2.0 gives 1440 units, while 1.5 would give 1080 and stays
    // at 1280. The height is set first because the areas and tabs below are measured from it.
    list.viewHeight = m_viewHeight;
    list.clearColor = kBackground;
    // Moves nothing, but clamps the scroll again, as a taller view may have lowered the limit.
    Scroll(0.0f);
    DrawHeader(list);
    if (m_page == Page::Sprites)
        DrawSprites(list);
    else
        DrawSounds(list);
    if (!m_open.empty())
        DrawDetail(list);
}

void Gallery::DrawHeader(DrawList& list) const
{
    const float top = m_viewHeight * 0.5f;
    list.Add(Label(kTitleKey, 1, "Asset gallery", 24, kText, 0.0f, top - 40.0f));
    const std::pair<Page, std::string> tabs[] = {
        { Page::Sprites, "Sprites (" + std::to_string(m_sprites.size()) + ")" },
        { Page::Sounds, "Sounds (" + std::to_string(m_sounds.size()) + ")" },
    };
    for (const auto& [page, text] : tabs)
    {
        const RectF tab = PageTab(page);
        list.Add(Box(tab, page == m_page ? kActive : kPanel));
        list.Add(
            Label(kTabKey + static_cast<int>(page), 1, text, 24, kText, tab.x + tab.w * 0.5f, tab.y + tab.h * 0.5f));
    }
}

void Gallery::AddSprite(
    DrawList& list, const std::string& name, const RectF& box, int maxScale, const std::optional<RectF>& clip) const
{
    const SpriteFrame* frame = m_atlases.Find(name);
    // An unknown name or an empty frame draws nothing; the check also keeps the divisions below
    // from dividing by zero.
    if (frame == nullptr || frame->rect.w <= 0 || frame->rect.h <= 0)
        return;
    const auto& atlases = m_atlases.AtlasNames();
    const auto page = std::find(atlases.begin(), atlases.end(), frame->atlas) - atlases.begin();
    // Whole scales keep every art pixel square; only pictures bigger than the box shrink.
    const float fit = std::min(box.w / frame->rect.w, box.h / frame->rect.h);
    // In a 150 x 120 box a 32 x 48 sprite fits 2.5 times and is drawn at 2; a 200 x 60 one fits
    // 0.75 times and is shrunk to that. maxScale keeps tiny sprites from filling the box.
    const float scale = fit >= 1.0f ? std::min<float>(std::floor(fit), static_cast<float>(maxScale)) : fit;
    SpriteCommand s;
    s.texture = m_pages[static_cast<std::size_t>(page)];
    s.source = frame->rect;
    s.border = frame->border;
    s.borderScale = scale;
    s.width = frame->rect.w * scale;
    s.height = frame->rect.h * scale;
    s.centerX = box.x + box.w * 0.5f;
    s.centerY = box.y + box.h * 0.5f;
    s.clip = clip;
    list.Add(s);
}

void Gallery::DrawSprites(DrawList& list) const
{
    const RectF area = ContentArea();
    if (!m_atlasProblem.empty())
    {
        list.Add(Label(kMessageKey, 1, m_atlasProblem, 24, kSubtle, 0.0f, area.y + area.h - 60.0f, TextAlign::Center,
            area.w - 2 * kMargin));
        return;
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i)
    {
        const Cell& cell = m_cells[i];
        const RectF r = ToScreen(cell.rect);
        // Cells wholly outside the area are skipped, so a long list costs only what is visible.
        if (!Overlaps(r, area))
            continue;
        if (cell.sprite < 0)
        {
            // The block is 660 wide and centred 338 from the cell's left edge, so the text starts
            // 8 units in.
            list.Add(Label(kCellKey + i, 1, cell.heading, 24, kHighlight, r.x + 8.0f + 330.0f, r.y + r.h * 0.5f,
                TextAlign::Left, 660.0f));
            continue;
        }
        const RectF picture { r.x + 10.0f, r.y + r.h - 10.0f - kPictureHeight, r.w - 20.0f, kPictureHeight };
        // Clipped to the area, so a row halfway out does not paint over the header.
        list.Add(Box(picture, kPanel, area));
        AddSprite(list, m_sprites[static_cast<std::size_t>(cell.sprite)], picture, 10, area);
        // 24 units: smaller letters lose their strokes in a small window.
        TextCommand name = Label(kCellKey + i, 1, m_sprites[static_cast<std::size_t>(cell.sprite)], 24, kText,
            r.x + r.w * 0.5f, r.y + 36.0f, TextAlign::Center, r.w - 10.0f);
        name.clip = area;
        list.Add(name);
    }
}

void Gallery::DrawSounds(DrawList& list) const
{
    const RectF area = ContentArea();
    if (m_sounds.empty())
    {
        const std::string folder = (std::filesystem::path(m_resourceDir) / "Sound").string();
        list.Add(Label(kMessageKey + 1, 1, "No sounds in " + folder, 24, kSubtle, 0.0f, area.y + area.h - 60.0f,
            TextAlign::Center, area.w - 2 * kMargin));
        return;
    }
    for (std::size_t i = 0; i < m_sounds.size(); ++i)
    {
        const RectF r = SoundRow(i);
        if (!Overlaps(r, area))
            continue;
        const bool playing = m_playing == static_cast<int>(i);
        list.Add(Box(r, playing ? kActive : kPanel, area));
        std::string text = m_sounds[i];
        // The length is known only once the clip is loaded, so it appears after the first play:
        // 0.457 s reads "457 ms".
        if (m_clips[i] != kNoClip && m_audio != nullptr)
            text
                += "  " + std::to_string(static_cast<int>(std::lround(m_audio->ClipLength(m_clips[i]) * 1000))) + " ms";
        // Loading the clip adds the length to the text, hence the second revision.
        TextCommand label = Label(kSoundKey + i, m_clips[i] == kNoClip ? 1 : 2, text, 24, playing ? kHighlight : kText,
            0.0f, r.y + r.h * 0.5f, TextAlign::Left, r.w - 30.0f);
        label.clip = area;
        list.Add(label);
    }
}

void Gallery::DrawDetail(DrawList& list) const
{
    const float half = m_viewHeight * 0.5f;
    // Added after the page, so the dark layer covers the whole view and dims the list behind it.
    list.Add(Box({ -kHalfWidth, -half, kHalfWidth * 2, m_viewHeight }, { 0.0f, 0.0f, 0.0f, 0.85f }));
    // Spans -440 to 460, which leaves room for the name at 500 and the two lines at -480 and -540.
    const RectF box { -320.0f, -440.0f, 640.0f, 900.0f };
    list.Add(Box(box, kPanelLight));
    const std::string& shown = ShownFrame();
    AddSprite(list, shown, box, 40, std::nullopt);
    // Shown names come from the atlases' own list, so the lookup finds a frame.
    const SpriteFrame* frame = m_atlases.Find(shown);
    std::string info = frame->atlas + "  " + std::to_string(frame->rect.w) + " x " + std::to_string(frame->rect.h);
    if (!frame->border.IsZero())
        info += "  border " + std::to_string(frame->border.left) + " " + std::to_string(frame->border.bottom) + " "
            + std::to_string(frame->border.right) + " " + std::to_string(frame->border.top);
    if (m_frames.size() > 1)
        info += "  frame " + std::to_string(m_frame + 1) + "/" + std::to_string(m_frames.size());
    // Name and info change with each animation frame and share its revision; the hint below is
    // fixed and stays at 1.
    list.Add(Label(kDetailKey, m_detailRevision, shown, 24, kText, 0.0f, 500.0f));
    list.Add(Label(kDetailKey + 1, m_detailRevision, info, 24, kSubtle, 0.0f, -480.0f));
    list.Add(Label(kDetailKey + 2, 1, "Tap or Escape: back", 24, kSubtle, 0.0f, -540.0f));
}

} // namespace engine
