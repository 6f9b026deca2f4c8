#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace engine
{
class UILabel;
class UISprite;
} // namespace engine

// The pressed look of a button: its face shows its "Press" companion when the atlas has one,
// the rest turns grey; released, everything goes back.
class KwButtonAnimation : public engine::Component
{
public:
    // The first sprite is the button's face.
    void SetSprites(std::vector<engine::UISprite*> sprites);
    void SetLabels(std::vector<engine::UILabel*> labels);

    void OnPress(bool isPressed) override;

    const std::string& spriteName() const { return m_spriteName; }

private:
    void Press();
    void Release();

    std::vector<engine::ObjectRef<engine::UISprite>> m_btnSpriteArr;
    std::vector<engine::ObjectRef<engine::UILabel>> m_btnLabelArr;
    std::string m_spriteName;
};
