#include "core/CloudSaveRule.h"

#include "SaveTestSupport.h"

namespace
{

TEST(CloudSaveRule, TheLocalSaveIsUpToDateOnlyWhenAtLeastAsFarInAllThree)
{
    struct Case
    {
        SaveDataSummary local;
        SaveDataSummary cloud;
        bool upToDate;
    };
    const Case cases[] = {
        { { 5, 4, 1000, "" }, { 5, 4, 1000, "" }, true },
        { { 9, 8, 9000, "" }, { 5, 4, 1000, "" }, true },
        { { 5, 4, 1000, "" }, { 6, 4, 1000, "" }, false },
        // Ahead in one value is enough, even behind in the others (the start menu would not offer it).
        { { 5, 4, 1000, "" }, { 3, 5, 10, "" }, false },
        { { 5, 4, 1000, "" }, { 1, 1, 1001, "" }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLocalSaveUpToDate(c.local, c.cloud), c.upToDate)
            << c.cloud.level << " " << c.cloud.grade << " " << c.cloud.money;
}

class ReplaceLocalSaveTest : public SaveTest
{
};

TEST_F(ReplaceLocalSaveTest, TheCloudCareerReplacesEveryLocalValue)
{
    // The cloud's career has no endings, tutorials or titles...
    MakeCareer();
    Registry().SetMyRetirements("");
    Registry().SetTutorialCheckList("");
    Registry().SetMySubGradeList("");
    const std::string cloud = Registry().GetSaveData();
    const std::string expected = Document();

    // ...and replaces a device career that has them.
    Restart();
    MakeCareer();
    ASSERT_TRUE(Registry().SaveGameData());
    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(ReplaceLocalSave(Registry(), cloud), ReplaceLocalSaveResult::Replaced);
    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Document(), expected);
    EXPECT_FALSE(Raw().HasKey("myRetirements"));
    EXPECT_FALSE(Raw().HasKey("tutorialCheckList"));
}

TEST_F(ReplaceLocalSaveTest, ADocumentThatDoesNotLoadChangesNothing)
{
    MakeCareer();
    ASSERT_TRUE(Registry().SaveGameData());
    const std::string before = Document();
    for (const std::string& document : { std::string(), std::string("not a document"),
             EncryptString::Encrypt("{\"level\": \"1\"}", BuildSettings::kSavePassword) })
    {
        EXPECT_EQ(ReplaceLocalSave(Registry(), document), ReplaceLocalSaveResult::NotASave);
        EXPECT_EQ(Document(), before);
        EXPECT_TRUE(Raw().HasKey("myRetirements"));
    }
}

} // namespace
