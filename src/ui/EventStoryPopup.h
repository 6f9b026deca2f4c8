#pragma once

#include "core/Defines.h"
#include "core/OrderedMap.h"
#include "engine/scene/ObjectRef.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class GameObject;
class TweenAlpha;
class TweenPosition;
class UILabel;
class UISprite;
} // namespace engine
class KwSpriteAnimation;

// A coworker's (or the player's own) short story with its two answers. Costly answers are
// refused while the player lacks the money, with a notice on the button; a refusal counts
// toward the negative-answer ending.
class EventStoryPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "EventStoryPopup";
    // Seconds the lack-of-money notice stays.
    static constexpr float ALERT_TIME = 2.0f;

    using ClickOkCallback = std::function<void(int _index, const std::string& _gradeName)>;
    using ClickCancelCallback = std::function<void(int _index, const std::string& _gradeName)>;
    // True when the ending started; a refused ending (a President's) lets the answer go on.
    using GameEndCallback = std::function<bool(eGameEndType _type, int _index)>;

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> storyLabel;
    engine::ObjectRef<engine::UILabel> buttonOkLabel;
    engine::ObjectRef<engine::UILabel> buttonCancelLabel;
    engine::ObjectRef<engine::UILabel> buttonOkAlertLabel;
    engine::ObjectRef<engine::UILabel> buttonCancelAlertLabel;
    engine::ObjectRef<KwSpriteAnimation> characterAni;
    engine::ObjectRef<engine::UISprite> iconSprite;
    engine::ObjectRef<engine::GameObject> btnOkAlert;
    engine::ObjectRef<engine::GameObject> btnCancelAlert;

    void Init(int index, const std::string& charImgPath, ClickOkCallback clickOkCallback,
        ClickCancelCallback clickCancelCallback);
    void SetGameEndCallback(GameEndCallback callback) { m_gameEndCallback = std::move(callback); }
    void OnClickOk();
    void OnClickCancel();
    void ResetBtnOkAlert();

    bool isClickOk() const { return m_isClickOk; }
    bool isClickCancel() const { return m_isClickCancel; }
    bool isSelfQuestion() const { return m_isSelfQuestion; }
    const std::string& gradeName() const { return m_gradeName; }

    static void BuildTemplate(engine::GameObject& root);

private:
    // Whether the player has the money every costly Ok reward asks for.
    bool CanAffordOk() const;
    void ShowRewardIcon(const char* spriteName);
    // The money each answer brings or costs, on its button; the icon of a life event.
    void AddRewardNotes(std::string& okText, std::string& cancelText);

    bool m_isClickOk = false;
    bool m_isClickCancel = false;
    bool m_isSelfQuestion = false;
    int m_index = 0;
    std::string m_gradeName;
    ClickOkCallback m_clickOkCallback;
    ClickCancelCallback m_clickCancelCallback;
    GameEndCallback m_gameEndCallback;
    RewardList m_okRewardList;
    RewardList m_cancelRewardList;
    engine::ObjectRef<engine::TweenPosition> m_btnOkAlertTP;
    engine::ObjectRef<engine::TweenAlpha> m_btnOkAlertTA;
    engine::ObjectRef<engine::TweenPosition> m_btnCancelAlertTP;
};
