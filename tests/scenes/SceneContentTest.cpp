// The opening stories and the loading tips fit their scenes in both languages, measured with
// the game's font.
#include "engine/Format.h"
#include "scenes/Loading.h"
#include "scenes/Opening.h"
#include "support/SceneTestSupport.h"
#include "support/TextFit.h"

namespace
{

constexpr float kOpeningRoom = 260.0f; // the dark band behind the story, less its margins
constexpr float kTipRoom = 100.0f; // three lines between the picture and the walking figure

class SceneTextFitTest : public SceneTest
{
protected:
    SceneTextFitTest()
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
        for (const auto language : { LocalizeManager::Language::Korean, LocalizeManager::Language::English })
        {
            SCOPED_TRACE(static_cast<int>(language));
            LocalizeManager::Instance().SetLanguage(language);
            LocalizeManager::Instance().LoadLocalization();
            check();
        }
    }
};

TEST_F(SceneTextFitTest, EveryOpeningStoryFitsItsBand)
{
    Visit(1);
    engine::UILabel& story = *World().FindComponent<Opening>()->storyLabel;
    InEachLanguage(
        [&]
        {
            for (const auto& data : Registry().m_openingStoryDataList)
            {
                SCOPED_TRACE(data->index());
                // The story opens with the company's number, two digits at most in practice.
                story.SetText(engine::Format("{0}...\n{1}", engine::Format(Text("Company"), 99),
                    Text(engine::Format("OpeningStory{0:00}", data->index()))));
                TextFit::ExpectFits(story, kOpeningRoom);
            }
        });
}

TEST_F(SceneTextFitTest, EveryLoadingTipFitsAboveTheFigure)
{
    Visit(2);
    engine::UILabel& tip = *World().FindComponent<Loading>()->textLabel;
    InEachLanguage(
        [&]
        {
            for (int i = 1; i <= Registry().etcData->loadingTextCount(); ++i)
            {
                SCOPED_TRACE(i);
                tip.SetText(Text(engine::Format("LoadingText{0:00}", i)));
                TextFit::ExpectFits(tip, kTipRoom);
            }
        });
}

} // namespace
