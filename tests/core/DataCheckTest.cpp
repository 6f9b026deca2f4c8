// The links between the shipped tables, and the first one broken when a row is missing.
#include "core/DataCheck.h"

#include "CoreTestSupport.h"
#include "engine/Paths.h"

namespace
{

class DataCheckTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        engine::Paths::SetResourceDir(ORLUMET_SOURCE_DIR "/data");
        const DataLoadResult loaded = XMLManager::Instance().Init();
        ASSERT_TRUE(loaded.ok()) << loaded.error->Describe();
    }
    void TearDown() override
    {
        engine::Paths::Reset();
        CoreTest::TearDown();
    }
};

TEST_F(DataCheckTest, TheShippedTablesHoldEveryLink)
{
    EXPECT_FALSE(DataCheck::CheckLinks(Registry()).has_value());
}

TEST_F(DataCheckTest, EachEndingOfTheOfficeNeedsItsRow)
{
    // The first, the volunteered one and the last of the office's own endings.
    for (const eGameEndType end :
        { eGameEndType::InterviewFail, eGameEndType::VolunteeredRetirement, eGameEndType::LowRankEmployeeAnger })
    {
        SCOPED_TRACE(std::string(EnumName(end)));
        const auto kept = *Registry().retirementDataList().Find(ToInt(end));
        ASSERT_TRUE(Registry().RemoveRetirementData(ToInt(end)));
        const auto broken = DataCheck::CheckLinks(Registry());
        ASSERT_TRUE(broken.has_value());
        EXPECT_EQ(broken->file, "XML/Retirements.xml");
        EXPECT_EQ(broken->problem, "no row for ending " + std::to_string(ToInt(end)));
        Registry().SetRetirementData(ToInt(end), kept);
    }
}

} // namespace
