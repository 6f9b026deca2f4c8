#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "uikit/UIBase.h"

#include <string_view>
#include <vector>

// One page explaining a feature the first time the player meets it (GameManager's
// ShowTutorialPopupAtGameMain / ShowTutorialPopupAtOhers), or again from the settings' list.
// The template holds one page per tutorial, in order: page n is tutorial n.
class TutorialPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "TutorialPopup";
    // Tutorials whose page shows the lettering of a career's end.
    static constexpr int kInterviewEndTutorial = 8;
    static constexpr int kCareerEndTutorial = 11;

    // Shows tutorial index (from 1) with its texts; an index beyond the pages leaves the
    // popup empty (warning) but it still closes.
    void Init(int index);
    // The scenes close a tutorial before the back key reaches the registry.
    bool SkippedByBackKey() const override { return true; }

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> subTitleLabel;
    engine::ObjectRef<engine::GameObject> btnClose;
    std::vector<engine::ObjectRef<engine::GameObject>> tutorialObjList;
    engine::ObjectRef<engine::GameObject> m_currTutorialObj;

private:
    void ShowPage(int index);
    void SetPageTexts(engine::GameObject& page, int textIndex) const;
    // The end-of-career lettering of the current language on the page's "EndText" sprites.
    void SetEndTexts(engine::GameObject& page) const;
};
