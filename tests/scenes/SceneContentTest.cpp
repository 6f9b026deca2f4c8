// The scenes as the player sees them: the opening stories and the loading tips fit in both
// languages, measured with the game's font, and every picture a scene names is built.
#include "engine/Format.h"
#include "scenes/Loading.h"
#include "scenes/Opening.h"
#include "support/PictureNames.h"
#include "support/SceneTestSupport.h"
#include "support/ShippedTexts.h"
#include "support/TextFit.h"

namespace
{

constexpr float kOpeningRoom = 260.0f; // the dark band behind the story, less its margins
constexpr float kTipRoom = 100.0f; // three lines between the picture and the walking figure

class SceneContentTest : public SceneTest
{
protected:
    SceneContentTest()
        : SceneTest(true)
    {
    }
    void SetUp() override
    {
        SceneTest::SetUp();
        Enter(0);
        Frame(5);
    }
    void Visit(int scene)
    {
        Registry().SetPrevSceneNum(0);
        Registry().SetNextSceneNum(scene);
        Enter(scene);
    }
    template <typename Check> static void InEachLanguage(Check check)
    {
        for (const auto language : kShippedLanguages)
        {
            SCOPED_TRACE(static_cast<int>(language));
            LoadShippedTexts(language);
            check();
        }
    }
};

TEST_F(SceneContentTest, EveryOpeningStoryFitsItsBand)
{
    Visit(1);
    engine::UILabel& story = *World().FindComponent<Opening>()->storyLabel;
    InEachLanguage(
        [&]
        {
            for (const auto& data : Registry().openingStoryDataList())
            {
                SCOPED_TRACE(data->index());
                // The story opens with the company's number, two digits at most in practice.
                story.SetText(engine::Format("{0}...\n{1}", engine::Format(Text("Company"), 99),
                    Text(engine::Format("OpeningStory{0:00}", data->index()))));
                TextFit::ExpectFits(story, kOpeningRoom);
            }
        });
}

TEST_F(SceneContentTest, EveryLoadingTipFitsAboveTheFigure)
{
    Visit(2);
    engine::UILabel& tip = *World().FindComponent<Loading>()->textLabel;
    InEachLanguage(
        [&]
        {
            for (int i = 1; i <= Registry().etcData()->loadingTextCount(); ++i)
            {
                SCOPED_TRACE(i);
                tip.SetText(Text(engine::Format("LoadingText{0:00}", i)));
                TextFit::ExpectFits(tip, kTipRoom);
            }
        });
}

TEST_F(SceneContentTest, EveryPictureASceneNamesIsBuilt)
{
    // The title, the opening, the loading scene and the office, as they stand when shown.
    const engine::AtlasSet& atlases = World().Atlases();
    for (int scene = 0; scene <= 3; ++scene)
    {
        SCOPED_TRACE(scene);
        Visit(scene);
        RunFor(1.0f);
        for (std::size_t r = 0; r < World().RootCount(); ++r)
            for (const std::string& name : PictureNames(World().Root(r)))
                EXPECT_NE(atlases.Find(name), nullptr) << name;
    }
}

} // namespace
