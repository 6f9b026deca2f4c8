#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <functional>
#include <string>

// One row of the tutorial list: the tutorial's title and a button that opens it.
class TutorialViewItem : public engine::Component
{
public:
    static constexpr const char* kTemplatePath = "Prefabs/TutorialViewItem";
    static constexpr float kRowHeight = 120.0f;

    using OnClickOpenCallback = std::function<void(int _index)>;

    // backImgRandomNum shifts the colour cycle of the rows, so each opening of the list may
    // start at another colour.
    void Init(int index, int backImgRandomNum, const std::string& title, OnClickOpenCallback callback);
    void OnClickScrollViewItem();

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> btnOpenLabel;
    engine::ObjectRef<engine::UIButton> btnOpen;
    engine::ObjectRef<engine::UISprite> backSprite;
    int m_index = 0;
    OnClickOpenCallback m_onClickOpenCallback;
};
