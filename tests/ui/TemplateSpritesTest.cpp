// Every picture a template names as it is built, the faces of its buttons included, is in the
// built atlases: no popup or row shows the placeholder when it opens or when a button is held.
#include "BottomTestSupport.h"
#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

#include <vector>

namespace
{

// With a career loaded, as the screens that build these templates have one.
class TemplateSpritesTest : public BottomTest
{
};

TEST_F(TemplateSpritesTest, EveryPictureATemplateNamesIsBuilt)
{
    // Copies destroyed under the office's update list leave it a line each frame.
    engine::LogCapture log;
    const engine::AtlasSet& atlases = world.Atlases();
    const std::vector<std::string> paths = engine::TemplateRegistry::Instance().Paths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        engine::GameObject* copy = world.Instantiate(path, uiRoot);
        ASSERT_NE(copy, nullptr);
        std::vector<std::string> names;
        std::vector<engine::UISprite*> sprites;
        copy->GetComponentsInChildren(sprites);
        for (const engine::UISprite* sprite : sprites)
            names.push_back(sprite->SpriteName());
        std::vector<engine::UIButton*> buttons;
        copy->GetComponentsInChildren(buttons);
        for (const engine::UIButton* button : buttons)
        {
            names.push_back(button->NormalSprite());
            names.push_back(button->PressedSprite());
        }
        for (const std::string& name : names)
            if (!name.empty())
                EXPECT_NE(atlases.Find(name), nullptr) << name;
        world.Destroy(*copy);
        harness.Step();
    }
}

} // namespace
