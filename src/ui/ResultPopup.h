#pragma once

#include "core/Defines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/SharePopupBase.h"

#include <functional>
#include <string>
#include <string_view>

// The last screen of a career: the ending's picture and story, the final rank, the severance
// pay and the chance of this ending before and after it, a share button, and the one button
// that goes on to the next career (or back to the start after a retirement of one's own).
class ResultPopup : public SharePopupBase
{
public:
    static constexpr std::string_view kPopupName = "ResultPopup";

    using ClickRestartCallback = std::function<void(eGameEndType _type)>;

    void Init(eGameEndType type, int retirementIndex, const std::string& title, const std::string& desc,
        const std::string& gradeStr, eSubGrade subGrade, int severancePay, float prevPercent, float nextPercent,
        ClickRestartCallback callback);
    void SetCharInfo();
    void OnClickReStart();

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
    engine::ObjectRef<engine::UILabel> charInfoLabel;
    engine::ObjectRef<engine::UILabel> btnReStartLabel;
    engine::ObjectRef<engine::UISprite> endingSprite;

private:
    // The summary before the colour markup.
    std::string CharInfoText() const;
    bool IsSeveranceTripled() const;

    eGameEndType m_type = eGameEndType::None;
    eSubGrade m_subGrade = eSubGrade::None;
    int m_severancePay = 0;
    float m_prevPercent = 0.0f;
    float m_nextPercent = 0.0f;
    std::string m_gradeStr;
    ClickRestartCallback m_onClickRestartCallback;
};
