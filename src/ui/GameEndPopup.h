#pragma once

#include "core/Defines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "office/IUpdateable.h"
#include "office/KwSpriteAnimation.h"
#include "office/KwTweenAnimation.h"
#include "uikit/UIBase.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The end of a career: the ending's seal fills in, its marks and its four words of lettering
// follow one by one (a waving figure instead of the marks for a retirement of one's own), and
// the popup ends itself five seconds later or at a tap once the seal is drawn. It hands the
// ending's figures on to its opener, once.
class GameEndPopup : public UIBase, public IUpdateable
{
public:
    static constexpr std::string_view kPopupName = "GameEndPopup";
    static constexpr float END_ICON_FILL_STEP = 0.04f;
    static constexpr float END_TEXT_WIDTH = 192.0f;
    static constexpr float END_TEXT_WAIT = 0.5f;
    static constexpr float CLOSE_WAIT = 5.0f;

    using EndCallback = std::function<void(eGameEndType _type, int _index, float _prevPercent, float _nextPercent,
        const std::string& _gradeStr, eSubGrade _subGrade, int _severancePay)>;

    // retirementIndex is the ending's row as the opener computed it before the career was reset
    // (GameManager::GetRetirementIndex): a failed story or adventure has no row of its type.
    void Init(eGameEndType type, int index, int retirementIndex, const std::string& gradeStr, eSubGrade subGrade,
        int severancePay, float prevPercenet, float nextPercent, EndCallback callback);
    void OnClickSkip();

    void ShowScreenEffect02();
    void OnFinishedBackgroundEffect();
    void ShowEndIcon();
    void ShowEndIcon03();

    void Awake() override;
    void Kw_OnUpdate() override;
    void OnDestroy() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UISprite> screenEffect01;
    engine::ObjectRef<engine::UISprite> screenEffect02;
    engine::ObjectRef<engine::UIButton> button;
    engine::ObjectRef<engine::GameObject> volunteerObj;
    engine::ObjectRef<engine::UISprite> m_volunteerSprite;
    engine::ObjectRef<KwSpriteAnimation> m_volunteerChar;
    engine::ObjectRef<KwTweenAnimation> m_volunteerTW;
    std::vector<engine::ObjectRef<engine::UISprite>> endIconList;
    std::array<engine::ObjectRef<engine::UISprite>, 4> m_endTextFourList;
    engine::ObjectRef<engine::GameObject> m_skipCaption;

    bool isStartEndIconAni() const { return m_isStartEndIconAni; }
    bool finishEndIconAni() const { return m_finishEndIconAni; }
    int endTextIndex() const { return m_endTextIndex; }

private:
    engine::Routine ShowEndText();
    void RunEndCallback() const;

    eGameEndType m_type = eGameEndType::None;
    eSubGrade m_subGrade = eSubGrade::None;
    bool m_isStartEndIconAni = false;
    bool m_finishEndIconAni = false;
    bool m_isClickSkip = false;
    int m_index = 0;
    int m_endTextIndex = 0;
    int m_severancePay = 0;
    float m_prevPercent = 0.0f;
    float m_nextPercent = 0.0f;
    std::string m_gradeStr;
    EndCallback m_endCallback;
};
