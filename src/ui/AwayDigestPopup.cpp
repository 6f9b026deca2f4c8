/*
 * Shows a list of away lines as one block of localised text over a dim that closes the popup when
 * tapped. Init sets the title and hint from fixed keys and leaves the body to LinesText, which is
 * static and needs no popup, so the same text can be produced without opening one.
 */
#include "ui/AwayDigestPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/AwayDigestPopup", &AwayDigestPopup::BuildTemplate);

constexpr int kPanelHeight = 560;
constexpr float kLinesLeft = -270.0f;
constexpr float kLinesY = 20.0f;
constexpr int kLinesWidth = 540;
constexpr float kHintY = -220.0f;
// The grey of the palette, for the hint under the lines.
constexpr engine::Color kGrey { 0x56 / 255.0f, 0x6c / 255.0f, 0x86 / 255.0f, 1.0f };
} // namespace

void AwayDigestPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<AwayDigestPopup>();
    // The panel takes no taps: a tap anywhere lands on the dim, which closes the popup.
    engine::GameObject& dim = AddDim(root);
    // The handler captures a reference it can test, so a tap arriving after the popup is gone does
    // nothing.
    const engine::ObjectRef<AwayDigestPopup> self(&popup);
    dim.AddComponent<engine::UIButton>().SetOnClick(
        [self]
        {
            if (self)
                self->Close();
        });
    popup.m_title = &AddPanel(root, kPanelWidth, kPanelHeight);
    popup.m_lines = &AddLeftLabel(root, "m_lines", kTextSize, kInk, kLinesLeft, kLinesY, kLinesWidth);
    popup.m_hint = &AddLabel(root, "m_hint", kTextSize, kGrey, { 0.0f, kHintY, 0.0f });
}

std::string AwayDigestPopup::LinesText(const std::vector<AwayLine>& lines)
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    std::string out;
    for (const AwayLine& line : lines)
    {
        // The arguments are copied because the input is const and some lines carry text keys,
        // which are replaced by their translations before formatting.
        std::vector<std::string> args = line.args;
        if (line.textArgument)
            for (std::string& arg : args)
                arg = texts.Get(arg);
        // The break goes before each further line, so two lines give "A\nB" with none at the end.
        if (!out.empty())
            out += "\n";
        out += engine::FormatArgs(texts.Get(line.key), args);
    }
    // Colour markup is converted once, after joining, so it covers both the templates and their
    // arguments.
    return GameManager::ConvertTextToColor(out);
}

void AwayDigestPopup::Init(const std::vector<AwayLine>& lines)
{
    PlaySound(PopupSound::Open);
    const LocalizeManager& texts = LocalizeManager::Instance();
    m_title->SetText(texts.Get("AwayDigestTitle"));
    m_lines->SetText(LinesText(lines));
    m_hint->SetText(texts.Get("AwayDigestClose"));
}
