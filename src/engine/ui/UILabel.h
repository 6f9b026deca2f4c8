#pragma once

#include "engine/render/IRenderer.h"
#include "engine/ui/UIWidget.h"

#include <string>
#include <vector>

namespace engine
{

// A line or block of UTF-8 text with the colour markup (LabelMarkup). The renderer keeps a
// picture of each label and draws it again until the revision changes; the revision moves
// only when the text, its colours, size, wrapping, alignment or outline change, so an
// unchanged label costs no text rendering. Alpha and position never re-render it.
class UILabel : public UIWidget
{
public:
    UILabel();

    // As set, markup and all.
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // Without markup: what the player reads.
    const std::string& ProcessedText() const { return m_plain; }
    // The visible text in pieces of one colour.
    const std::vector<TextRun>& Runs() const { return m_runs; }

    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    TextAlign Alignment() const { return m_align; }
    void SetAlignment(TextAlign align);
    // World units at which lines wrap; 0: no wrapping.
    float WrapWidth() const { return m_wrapWidth; }
    void SetWrapWidth(float width);
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);

    // The outline effect around the glyphs, in the effect colour.
    bool Outline() const { return m_outline; }
    void SetOutline(bool outline);
    const Color& EffectColor() const { return m_effectColor; }
    void SetEffectColor(const Color& color);

    // How many characters show (the typewriter); -1: all.
    int VisibleCharacters() const { return m_visible; }
    void SetVisibleCharacters(int count);
    int CharacterCount() const { return m_characterCount; }

    std::uint64_t CacheKey() const { return m_cacheKey; }
    std::uint64_t Revision() const { return m_revision; }
    // The size the text takes when drawn, in world units (asks the renderer).
    TextSize PrintedSize() const;

    void Emit(DrawList& list, const DrawState& state) override;

protected:
    void OnColorChanged(const Color& before) override;

private:
    void Rebuild();
    // The text's picture changed.
    void Revise();
    TextCommand Command(float scaleX, float scaleY) const;

    std::string m_text;
    std::string m_plain;
    std::vector<TextRun> m_allRuns;
    std::vector<TextRun> m_runs;
    int m_characterCount = 0;
    int m_visible = -1;
    int m_fontSize = 24;
    TextAlign m_align = TextAlign::Center;
    float m_wrapWidth = 0.0f;
    float m_lineSpacing = 0.0f;
    bool m_outline = false;
    Color m_effectColor { 0.0f, 0.0f, 0.0f, 1.0f };
    std::uint64_t m_cacheKey = 0;
    std::uint64_t m_revision = 1;
    int m_emittedFontSize = 0; // what the renderer last got, scaled by the tree
    float m_emittedWrap = 0.0f;
};

} // namespace engine
