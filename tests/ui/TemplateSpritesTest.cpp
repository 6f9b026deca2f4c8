// Every picture a template names as it is built, the faces of its buttons included, is in the
// built atlases: no popup or row shows the placeholder when it opens or when a button is held.
#include "BottomTestSupport.h"
#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "support/PictureNames.h"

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
        for (const std::string& name : PictureNames(*copy))
            EXPECT_NE(atlases.Find(name), nullptr) << name;
        world.Destroy(*copy);
        harness.Step();
    }
}

} // namespace
