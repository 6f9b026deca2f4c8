#pragma once

#include "core/Defines.h"
#include "engine/scene/ObjectRef.h"
#include "office/IMessageable.h"
#include "office/SceneCameras.h"
#include "uikit/UIBase.h"

#include <array>
#include <string>

namespace engine
{
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

// The waiting room between scenes: a tip and a walking figure for three to five seconds,
// then the process-wide lists are cleared and the scene the registry names is loaded.
class Loading : public UIBase, public IMessageable
{
public:
    static constexpr int CHARACTER_COUNT = 27;

    // Scene references, set by the scene's builder.
    SceneCameras m_cameraList;
    engine::ObjectRef<engine::UILabel> m_version;
    engine::ObjectRef<engine::GameObject> m_UIPopupRoot;
    engine::ObjectRef<engine::UILabel> textLabel;
    engine::ObjectRef<engine::UILabel> loadingLabel;
    engine::ObjectRef<engine::UISprite> character;

    void OnMessage(eMessageType msgType, const std::string& msgValue) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    eSceneType prevScene() const { return m_prevScene; }
    eSceneType nextScene() const { return m_nextScene; }
    int count() const { return m_count; }
    int checkCount() const { return m_checkCount; }
    int characterImgNum() const { return m_characterImgNum; }
    static const std::array<const char*, CHARACTER_COUNT>& CharacterBases();

private:
    void ShowCharacterFrame(int frame);
    void SetTip(int number);
    void UpdateTick(float delta);
    void UpdateCharacter(float delta);

    eSceneType m_prevScene = eSceneType::None;
    eSceneType m_nextScene = eSceneType::None;
    int m_count = 0;
    int m_checkCount = 0;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
    int m_characterImgNum = 0;
    int m_characterImgIndex = 1;
    float m_characterTime = 0.0f;
    float m_characterPassTime = 0.0f;
    int m_testIndex = 1;
};
