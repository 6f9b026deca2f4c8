// Every ending the tables hold has its picture in the built atlases, named by its retirement
// index, and every adventure's ending its "-1" picture: the names walk the tables' own rows.
#include "CoreTestSupport.h"
#include "engine/Paths.h"
#include "engine/render/Atlas.h"

namespace
{

TEST(EndingPictureAssets, EveryEndingAndAdventureOfTheTablesHasItsPicture)
{
    GameManager::ResetInstance();
    XMLManager::ResetInstance();
    engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
    for (const TableLoad& load :
        { XMLManager::Instance().LoadRetirementData(), XMLManager::Instance().LoadAdventureData() })
        ASSERT_FALSE(load.error) << load.file << ": " << load.error->Describe();
    engine::AtlasSet atlases;
    std::string error;
    ASSERT_TRUE(atlases.LoadFolder(std::string(ORLUMET_RES_DIR) + "/atlas", &error)) << error;

    const GameManager& g = GameManager::Instance();
    ASSERT_FALSE(g.retirementDataList().empty());
    for (const auto& [index, row] : g.retirementDataList())
        EXPECT_NE(atlases.Find(std::to_string(index)), nullptr) << "ending " << index;
    ASSERT_FALSE(g.adventureDataList().empty());
    for (const auto& [index, row] : g.adventureDataList())
        EXPECT_NE(atlases.Find(std::to_string(row->retirementIndex()) + "-1"), nullptr) << "adventure " << index;

    engine::Paths::Reset();
    GameManager::ResetInstance();
    XMLManager::ResetInstance();
}

} // namespace
