#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class UILabel;
class UISprite;
} // namespace engine

// A cloud career in brief (picture, career number, money, rank) and the question whether to
// load it. On the title screen's first connect, cancelling asks once more.
class LoadFromServerPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "LoadFromServerPopup";

    using OnClickConfirmCallback = std::function<void(const std::string& saveData)>;

    engine::ObjectRef<engine::UILabel> m_title;
    engine::ObjectRef<engine::UISprite> m_character;
    engine::ObjectRef<engine::UILabel> m_information;
    engine::ObjectRef<engine::UILabel> m_desc;
    engine::ObjectRef<engine::UILabel> m_btnConfirmLabel;
    engine::ObjectRef<engine::UILabel> m_btnCancelLabel;
    OnClickConfirmCallback m_onClickConfirmCallback;

    void Init(const std::string& saveData);
    void InitFirstConnect(const std::string& saveData);
    void SetOnClickConfirmCallback(OnClickConfirmCallback callback) { m_onClickConfirmCallback = std::move(callback); }
    void OnClickBtnConfirm();
    void OnClickBtnCancel();
    void OnClickBtnCancelConfirm();

    void OnEnable() override;

    static void BuildTemplate(engine::GameObject& root);

    const std::string& saveData() const { return m_saveData; }
    bool showAlertPopup() const { return m_showAlertPopup; }

private:
    std::string m_saveData;
    bool m_showAlertPopup = false;
    bool m_shownOnce = false;
};
