#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/SceneCameras.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class World;
} // namespace engine

// The title scene: brings the game's services up on the first start of the process, reloads
// the saved career and the texts on every start, plays the title presentation, offers a
// newer cloud career on the first connect and starts a career when Play is tapped.
class StartMenu : public engine::Component
{
public:
    static constexpr float CLOUD_PASS_TIME = 0.01f;
    static constexpr float BUILDING_PASS_TIME = 0.01f;

    // Scene references, set by the scene's builder.
    SceneCameras m_cameraList;
    engine::ObjectRef<engine::UILabel> m_version;
    engine::ObjectRef<engine::GameObject> m_UIPopupRoot;
    engine::ObjectRef<engine::GameObject> characterGroup;
    engine::ObjectRef<engine::GameObject> btnStart;
    engine::ObjectRef<engine::TweenScale> btnStartClip; // the start button's bounce
    std::vector<engine::ObjectRef<engine::UISprite>> titleTextList;
    std::vector<engine::ObjectRef<engine::UISprite>> cloudList;
    std::vector<engine::ObjectRef<engine::UISprite>> buildingList01;
    std::vector<engine::ObjectRef<engine::UISprite>> buildingList02;
    std::vector<engine::ObjectRef<engine::UISprite>> buildingList03;
    std::vector<engine::ObjectRef<engine::UISprite>> titleEffectList;

    // The registry, the tables and the sound object, once per process (the title does it; a
    // run that starts in another scene calls it first). False when a table does not load.
    static bool StartServices(engine::World& world, engine::GameObject* soundParent);
    // Why the game cannot start (a game-data table that does not load), once known.
    static const std::optional<std::string>& StartupError();
    static void ClearStartupError();

    void OnClickPlayGame();
    void OnFinishedBtnStart();
    void OnClickGameExitConfirm();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The cloud offer's chain (also reached by tests).
    void OnFinishedLoadDataFromServer(eCallBackType callbackType, const std::string& saveData);
    void ShowLoadDataSuccessPopup(const std::optional<std::string>& gameData);
    void ShowLoadFromServerRestartPopup();
    void OnClickLoadFromServerRestartConfrim();
    void OnClickLoadFromServerRestartCancel();
    void ShowLoadFromServerPopup();
    void ReLoadScene(const std::string& gameData);

    bool isPause() const { return m_isPause; }
    int titleEffectIndex() const { return m_titleEffectIndex; }
    const std::vector<float>& cloudSpeed() const { return m_cloudSpeed; }
    const std::vector<float>& buildingSpeed() const { return m_buildingSpeed; }
    const std::string& tempGameData() const { return m_tempGameData; }

private:
    void ScheduleTitle();
    void PrepareTitle();
    void StartTitleTextAni01();
    void StartTitleTextAni02();
    void StartBtnStart();
    void StartTitleEffect();
    void StartBtnStartAni();
    void ReStartBtnStartAni();
    void StartCloudAni();
    void StartBuildingAni();
    void UpdateScrolling(float delta);
    void HandleBackKey();
    void InitPluginManager();
    void ShowNotiPopup();
    void CloseNotiPopup();
    void ShowTimeOutPopup();

    bool m_isPause = false;
    int m_titleEffectIndex = 0;
    float m_cloudTime = 0.0f;
    float m_cloudPassTime = 0.0f;
    float m_buildingTime = 0.0f;
    float m_buildingPassTime = 0.0f;
    std::vector<float> m_cloudSpeed;
    std::vector<float> m_buildingSpeed;
    std::string m_tempGameData;
};
