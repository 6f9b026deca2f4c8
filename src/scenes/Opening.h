#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/IMessageable.h"
#include "office/SceneCameras.h"

#include <string>
#include <vector>

namespace engine
{
class GameObject;
class TweenPosition;
class TypewriterEffect;
class UILabel;
class UISprite;
} // namespace engine
class KwSpriteAnimation;
class OpeningStory;

// The opening of a career: the applicant arrives at a company, the story types itself out,
// then the interview is rolled. Passed, the office follows through the loading scene; failed,
// the failure is an ending of its own and the opening plays again for the next company.
class Opening : public engine::Component, public IMessageable
{
public:
    // Scene references, set by the scene's builder.
    SceneCameras m_cameraList;
    engine::ObjectRef<engine::UILabel> m_version;
    engine::ObjectRef<engine::GameObject> m_UIPopupRoot;
    engine::ObjectRef<engine::UISprite> character;
    engine::ObjectRef<KwSpriteAnimation> m_characterAni;
    engine::ObjectRef<engine::UISprite> m_background;
    engine::ObjectRef<engine::TweenPosition> m_backgroundTP;
    engine::ObjectRef<engine::UILabel> storyLabel;
    engine::ObjectRef<engine::TypewriterEffect> m_storyLabelTWE;
    engine::ObjectRef<engine::UILabel> clickLabel;
    engine::ObjectRef<engine::UILabel> skipLabel;
    engine::ObjectRef<engine::GameObject> btnSkip;
    std::vector<engine::ObjectRef<engine::GameObject>> charBack;

    void OnClickSkip();
    void OnClickBackgrond();
    void OnMessage(eMessageType msgType, const std::string& msgValue) override;
    std::string GetLevelText() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    int level() const { return m_level; }
    const OpeningStory* storyData() const { return m_storyData; }
    bool checkStoryFinished() const { return m_checkStoryFinished; }
    bool isClickSkip() const { return m_isClickSkip; }
    bool isClickBackButton() const { return m_isClickBackButton; }

private:
    std::string StoryText(int storyIndex) const;
    void SetCharacter();
    void SetCharacterBack();
    void OnFinishedMoveBackground();
    void OnFinishedStoryLabel();
    void ShowClickLabel();
    void HandleBackKey();
    void ShowGameExitPopup();

    // The interview and its popups (OpeningInterview.cpp).
    void RollInterview();
    void ShowSuccessPopup();
    void ShowFailPopup();
    void ClosePromotionSuccessPopup();
    void OnCloseGameEndPopup(eGameEndType type, int index, float prevPercent, float nextPercent,
        const std::string& gradeStr, eSubGrade subGrade, int severancePay);
    void CloseResultPopup(eGameEndType type);

    int m_level = 0;
    const OpeningStory* m_storyData = nullptr;
    bool m_checkStoryFinished = false;
    bool m_isClickBack = false;
    bool m_isClickSkip = false;
    bool m_isClickBackButton = false;
    int m_testOpeningIndex = 1;
};
