#include "app/SaveTools.h"

#include "core/GuardedKeyStore.h"
#include "core/XMLManager.h"

#include <cstdio>

bool LoadProgressionTables()
{
    XMLManager& xml = XMLManager::Instance();
    for (const TableLoad& load : { xml.LoadGradeData(), xml.LoadSubGradeData(), xml.LoadRetirementData(),
             xml.LoadInitPlayerData(), xml.LoadUpgradeHPData(), xml.LoadUpgradeWorkData(), xml.LoadUpgradeTalkingData(),
             xml.LoadUpgradeLeaderShpData(), xml.LoadEtcData() })
        if (load.error)
        {
            std::fprintf(stderr, "%s\n", load.error->Describe().c_str());
            return false;
        }
    return true;
}

bool OpenSaveStore(const std::string& dataDir, bool& recovered)
{
    const engine::StoreOpenResult opened = GuardedKeyStore::OpenStore(dataDir);
    recovered = opened.status == engine::StoreOpenStatus::RecoveredFromDamage;
    if (recovered)
        std::fprintf(stderr,
            "%s\nThe career starts from the beginning. To bring one back, list the backups with "
            "\"orlumet save backups\" and import one with \"orlumet save import FILE\".\n",
            opened.message.c_str());
    else if (opened.status != engine::StoreOpenStatus::Opened)
    {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return false;
    }
    return true;
}
