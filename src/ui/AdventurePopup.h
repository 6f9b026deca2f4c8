#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string>
#include <string_view>

// The adventure's story: its picture, then two texts typed out letter by letter, each tap
// finishing the typing or moving on. The outcome was decided when it opened; after the last
// tap a success (or a failure that spares the career) plays the closing effects first.
class AdventurePopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "AdventurePopup";
    using AdventurePopupEndCallback = std::function<void(int index, bool checkGameEnd)>;
    // The adventure whose failure costs money but never the career.
    static constexpr int SAFE_ADVENTURE_INDEX = 7;

    void Init(int index, int retirementIndex, const std::string& title, const std::string& desc01,
        const std::string& desc02, bool checkGameEnd, AdventurePopupEndCallback callback);
    void OnClickNext();
    void ShowScreenEffect02();
    void OnFinishedScreenEffect02();

    static void BuildTemplate(engine::GameObject& root);

    int touchCount() const { return m_touchCount; }

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel01;
    engine::ObjectRef<engine::UILabel> descLabel02;
    engine::ObjectRef<engine::TypewriterEffect> twe01;
    engine::ObjectRef<engine::TypewriterEffect> twe02;
    engine::ObjectRef<engine::UISprite> imgSprite;
    engine::ObjectRef<engine::UISprite> screenEffect01;
    engine::ObjectRef<engine::UISprite> screenEffect02;
    engine::ObjectRef<engine::UISprite> blackBack;

private:
    void ShowDesc02();
    void EndStory();

    AdventurePopupEndCallback m_callback;
    bool m_checkGameEnd = false;
    int m_index = 0;
    int m_touchCount = 0;
    std::string m_desc01;
    std::string m_desc02;
    bool m_checkDesc01Finished = false;
    bool m_checkDesc02Finished = false;
};
