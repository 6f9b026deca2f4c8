/*
 * Turns marked-up text into coloured runs and hands them to the renderer as a text command with a
 * cache key and a revision. Setters that see a real change go through Rebuild when the runs may
 * differ, or straight to Revise when only layout or style does. Emit adds the scale of the tree
 * and may raise the revision itself, while PrintedSize measures the same command at scale 1.
 */
#include "engine/ui/UILabel.h"

#include "engine/scene/DrawState.h"
#include "engine/scene/World.h"
#include "engine/ui/LabelMarkup.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine
{

namespace
{
bool SameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const TextRun& x, const TextRun& y) { return x.text == y.text && x.color == y.color; });
}

std::uint64_t NextCacheKey()
{
    // Unique across worlds, since a renderer may outlive the world that drew with it.
    static std::atomic<std::uint64_t> next { 0 };
    // Pre-increment makes the first key 1, so the field's default of 0 is not handed out.
    return ++next;
}
} // namespace

UILabel::UILabel()
    : m_cacheKey(NextCacheKey())
{
}

void UILabel::Revise()
{
    ++m_revision;
    NotePictureChange();
}

void UILabel::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Rebuild();
}

void UILabel::Rebuild()
{
    // The widget's colour goes into the parse, which is why a change of its red, green or blue has
    // to come back through here.
    ParsedText parsed = LabelMarkup::Parse(m_text, GetColor());
    m_plain = std::move(parsed.plain);
    m_allRuns = std::move(parsed.runs);
    m_characterCount = LabelMarkup::CountCharacters(m_plain);
    std::vector<TextRun> runs
        = m_visible < 0 || m_visible >= m_characterCount ? m_allRuns : LabelMarkup::Truncate(m_allRuns, m_visible);
    // Changes that leave the visible runs equal keep the revision, so the renderer's picture stays
    // valid. The plain text and character count are already updated by then.
    if (SameRuns(runs, m_runs))
        return;
    m_runs = std::move(runs);
    Revise();
}

void UILabel::OnColorChanged(const Color& before)
{
    const Color& now = GetColor();
    // Alpha goes to the renderer with each frame; only other colours change the picture.
    if (now.r != before.r || now.g != before.g || now.b != before.b)
        Rebuild();
}

void UILabel::SetFontSize(int size)
{
    // Clamping comes before the comparison, so setting 0 on a label of size 1 counts as no change.
    size = std::max(size, 1);
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    Revise();
}

void UILabel::SetAlignment(TextAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    Revise();
}

void UILabel::SetWrapWidth(float width)
{
    width = std::max(width, 0.0f);
    if (width == m_wrapWidth)
        return;
    m_wrapWidth = width;
    Revise();
}

void UILabel::SetLineSpacing(float spacing)
{
    if (spacing == m_lineSpacing)
        return;
    m_lineSpacing = spacing;
    Revise();
}

void UILabel::SetOutline(bool outline)
{
    if (outline == m_outline)
        return;
    m_outline = outline;
    Revise();
}

void UILabel::SetEffectColor(const Color& color)
{
    if (color == m_effectColor)
        return;
    m_effectColor = color;
    // With the outline off the colour is only stored; switching the outline on later revises the
    // label anyway.
    if (m_outline)
        Revise();
}

void UILabel::SetVisibleCharacters(int count)
{
    count = std::max(count, -1);
    if (count == m_visible)
        return;
    m_visible = count;
    Rebuild();
}

TextCommand UILabel::Command(float scaleX, float scaleY) const
{
    TextCommand command;
    command.cacheKey = m_cacheKey;
    command.runs = m_runs;
    // Font size follows the vertical scale and wrap width the horizontal one, both without sign,
    // so a mirrored label keeps positive sizes. Size 24 at scale 0.5 gives 12, and the floor of 1
    // covers scales near zero.
    command.fontSize = std::max(1, static_cast<int>(std::lround(m_fontSize * std::fabs(scaleY))));
    command.wrapWidth = m_wrapWidth * std::fabs(scaleX);
    command.align = m_align;
    command.lineSpacing = m_lineSpacing * std::fabs(scaleY);
    command.outline = m_outline;
    command.outlineColor = m_effectColor;
    return command;
}

TextSize UILabel::PrintedSize() const
{
    TextCommand command = Command(1.0f, 1.0f);
    command.revision = m_revision;
    return GetWorld().Renderer().MeasureText(command);
}

void UILabel::Emit(DrawList& list, const DrawState& state)
{
    if (m_runs.empty())
        return;
    TextCommand command = Command(state.scaleX, state.scaleY);
    // A scaled parent changes the picture too.
    if (command.fontSize != m_emittedFontSize || command.wrapWidth != m_emittedWrap)
    {
        // Emitted sizes are at least 1, so 0 means never emitted, and the first pass only records
        // them.
        if (m_emittedFontSize != 0)
            ++m_revision; // this frame's text already
        m_emittedFontSize = command.fontSize;
        m_emittedWrap = command.wrapWidth;
    }
    command.revision = m_revision;
    const Vec2 center = state.matrix.Apply({ 0.0f, 0.0f });
    command.centerX = center.x;
    command.centerY = center.y;
    command.alpha = GetColor().a * state.alpha;
    command.clip = state.clip;
    list.Add(std::move(command));
}

} // namespace engine
