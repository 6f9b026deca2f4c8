/*
 * Builds a popup with twelve prepared pages and shows one of them with localized texts.
 * BuildTemplate creates the pages hidden and in order; Init then picks one through ShowPage, which
 * records it in m_currTutorialObj for the text and lettering steps that follow. Ten pages carry an
 * icon, and the two end pages carry four sprites whose picture names come from a localized
 * pattern. Page numbers start at 1 while the lists start at 0, so the lookups subtract one.
 */
#include "ui/TutorialPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

#include <array>
#include <string>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/TutorialPopup", &TutorialPopup::BuildTemplate);

constexpr int kPanelHeight = 880;
constexpr float kSubTitleY = 300.0f;
constexpr int kTextWidth = 540;
constexpr int kTextsPerPage = 4;
constexpr int kEndTextCount = 4;
// The lettering columns stand 200 apart, so a cap of 180 keeps two pictures side by side from
// touching.
constexpr int kEndTextMaxWidth = 180;
// The purple of the palette's titles.
constexpr engine::Color kTitleColor { 0x5a / 255.0f, 0x3a / 255.0f, 0x78 / 255.0f, 1.0f };

// The picture at the head of each page (the end pages show lettering instead).
constexpr std::array<const char*, 12> kPageIcons = {
    "HelpIcon",
    "SleepIcon",
    "IconUpgrade",
    "IconPartTime",
    "IconAdventure",
    "IconCollection",
    "FireEffect",
    "",
    "IconSetting",
    "LevelIcon",
    "",
    "IconCamera",
};

bool IsEndPage(int index)
{
    return index == TutorialPopup::kInterviewEndTutorial || index == TutorialPopup::kCareerEndTutorial;
}

void AddTexts(engine::GameObject& page, const std::array<float, kTextsPerPage>& heights)
{
    // Created from top to bottom, text01 first; SetPageTexts numbers its keys by the order in
    // which it finds the labels, not by their names.
    for (int i = 0; i < kTextsPerPage; ++i)
        PopupLayout::AddLabel(page, engine::Format("text{0:00}", i + 1), PopupLayout::kTextSize, PopupLayout::kInk,
            { 0.0f, heights[static_cast<std::size_t>(i)], 0.0f }, kTextWidth);
}

void BuildIconPage(engine::GameObject& page, const char* icon)
{
    engine::GameObject& picture = page.AddChild("icon");
    picture.GetTransform().SetLocalPosition({ 0.0f, 195.0f, 0.0f });
    auto& sprite = picture.AddComponent<engine::UISprite>();
    sprite.SetSpriteName(icon);
    sprite.SizeToPicture(8.0f);
    AddTexts(page, { 80.0f, -50.0f, -180.0f, -310.0f });
}

// The first text names the lettering shown under it in two rows of two.
void BuildEndPage(engine::GameObject& page)
{
    AddTexts(page, { 235.0f, -30.0f, -150.0f, -270.0f });
    for (int i = 0; i < kEndTextCount; ++i)
    {
        engine::GameObject& slot = page.AddChild(engine::Format("EndText{0:00}", i + 1));
        // Even slots go left and the first two go in the upper row: slots 0 to 3 land at (-100,
        // 150), (100, 150), (-100, 75) and (100, 75).
        const float x = (i % 2 == 0) ? -100.0f : 100.0f;
        const float y = (i < 2) ? 150.0f : 75.0f;
        slot.GetTransform().SetLocalPosition({ x, y, 0.0f });
        slot.AddComponent<engine::UISprite>();
    }
}
} // namespace

void TutorialPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<TutorialPopup>();
    AddDim(root);
    popup.titleLabel = &AddPanel(root, kPanelWidth, kPanelHeight);
    popup.subTitleLabel = &AddLabel(root, "subTitleLabel", kTitleSize, kTitleColor, { 0.0f, kSubTitleY, 0.0f });
    for (int index = 1; index <= static_cast<int>(kPageIcons.size()); ++index)
    {
        engine::GameObject& page = root.AddChild(engine::Format("Page{0:00}", index));
        if (IsEndPage(index))
            BuildEndPage(page);
        else
            BuildIconPage(page, kPageIcons[static_cast<std::size_t>(index - 1)]);
        // All pages start hidden, so an Init that returns early leaves none showing.
        page.SetActive(false);
        popup.tutorialObjList.emplace_back(&page);
    }
    engine::UIButton& close = AddCloseButton(root, kPanelWidth, kPanelHeight);
    const engine::ObjectRef<TutorialPopup> self(&popup);
    close.SetOnClick(
        [self]
        {
            if (self)
                self->Close();
        });
    popup.btnClose = close.GetGameObject();
}

void TutorialPopup::Init(int index)
{
    // With twelve pages, 13 stops here. An index of 0 or less passes but matches no page in
    // ShowPage, so m_currTutorialObj stays empty and the page steps below are skipped.
    if (index > static_cast<int>(tutorialObjList.size()))
    {
        engine::Log::Warning(engine::Format("TutorialPopup:: Init - index is Over TutorialList. index: {0}", index));
        return;
    }
    btnClose->SetActive(true);
    ShowPage(index);
    const TutorialTextData* data = GameManager::Instance().GetTutorialTextData(index);
    const LocalizeManager& texts = LocalizeManager::Instance();
    titleLabel->SetText(texts.Get("Tutorial"));
    // Without its record (a short table) the page keeps its template texts.
    if (data && m_currTutorialObj)
    {
        subTitleLabel->SetText(texts.Get(engine::Format("TutorialText{0:00}", data->index())));
        SetPageTexts(*m_currTutorialObj, data->index());
    }
    if (IsEndPage(index) && m_currTutorialObj)
        SetEndTexts(*m_currTutorialObj);
}

void TutorialPopup::ShowPage(int index)
{
    // Emptied first, so that a page that is not found leaves no reference to the one shown before.
    m_currTutorialObj.Reset();
    for (std::size_t i = 0; i < tutorialObjList.size(); ++i)
    {
        engine::GameObject* page = tutorialObjList[i].Get();
        if (!page)
            continue;
        // Tutorial 3 is list entry 2. The loop goes on after the match because it also hides the
        // other pages.
        const bool current = static_cast<int>(i) == index - 1;
        page->SetActive(current);
        if (current)
            m_currTutorialObj = page;
    }
}

void TutorialPopup::SetPageTexts(engine::GameObject& page, int textIndex) const
{
    std::vector<engine::UILabel*> labels;
    page.GetComponentsInChildren(labels);
    const LocalizeManager& texts = LocalizeManager::Instance();
    // Keys count from 01 within the page: tutorial 8 with i = 0 asks for TutorialText08_01. Labels
    // past the fourth keep their text, and a page with fewer labels uses just the first keys.
    for (std::size_t i = 0; i < labels.size() && i < kTextsPerPage; ++i)
        labels[i]->SetText(texts.Get(engine::Format("TutorialText{0:00}_{1:00}", textIndex, static_cast<int>(i) + 1)));
}

void TutorialPopup::SetEndTexts(engine::GameObject& page) const
{
    // The localized text is itself a format pattern: it receives the numbers 1 to 4 and yields the
    // sprite names, so a language can bring its own pictures.
    const std::string pattern = LocalizeManager::Instance().Get("Img_EndText01");
    std::vector<engine::UISprite*> sprites;
    page.GetComponentsInChildren(sprites);
    int shown = 0;
    for (engine::UISprite* sprite : sprites)
    {
        // Tests for a name that starts with "EndText", so other sprites on the page are neither
        // changed nor counted.
        if (sprite->GetGameObject().Name().rfind("EndText", 0) != 0)
            continue;
        if (shown == kEndTextCount)
        {
            sprite->GetGameObject().SetActive(false);
            continue;
        }
        ++shown;
        sprite->SetSpriteName(engine::Format(pattern, shown));
        // Brings the sprite to its picture's own size before the width is compared with the cap.
        sprite->MakePixelPerfect();
        sprite->GetGameObject().SetActive(true);
        if (sprite->Width() > kEndTextMaxWidth)
        {
            // Set before the width so that the height follows it: a 240 x 60 picture becomes 180 x
            // 45.
            sprite->SetKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
            sprite->SetWidth(kEndTextMaxWidth);
        }
    }
}
