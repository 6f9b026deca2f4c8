#pragma once

#include "core/AwayDigest.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "uikit/UIBase.h"

#include <string_view>
#include <vector>

// "While you were away": what the clocks changed during an absence, a line each. A tap
// anywhere or the back key closes it.
class AwayDigestPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "AwayDigestPopup";

    static void BuildTemplate(engine::GameObject& root);

    void Init(const std::vector<AwayLine>& lines);
    // The lines as the player reads them, in the player's language.
    static std::string LinesText(const std::vector<AwayLine>& lines);

    engine::ObjectRef<engine::UILabel> m_title;
    engine::ObjectRef<engine::UILabel> m_lines;
    engine::ObjectRef<engine::UILabel> m_hint;
};
