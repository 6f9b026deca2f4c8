// "orlumet data check": loads every game-data table as the start menu does and says what it read.
#include "app/Command.h"
#include "core/DataCheck.h"
#include "core/GameManager.h"
#include "core/XMLManager.h"
#include "platform/LocalizationCheck.h"

#include <cstdio>

namespace
{
constexpr int kBadData = 2;

class DataCommand : public Command
{
public:
    void Setup(CLI::App& app) override
    {
        app.require_subcommand(1, 1);
        app.fallthrough();
        // The global --res-dir may follow the sub-command.
        app.add_subcommand("check", "Load and check every game-data table")->fallthrough();
    }

    int Run(const GlobalOptions&) override
    {
        const DataLoadResult result = XMLManager::Instance().Init();
        if (!result.ok())
        {
            std::fprintf(stderr, "%s\n", result.error->Describe().c_str());
            return kBadData;
        }
        // A slip the game plays on with (a key written twice) comes first: it is what a broken
        // link after it would come from.
        for (const TableLoad& table : result.tables)
            if (table.notice)
            {
                std::fprintf(stderr, "%s\n", table.notice->Describe().c_str());
                return kBadData;
            }
        if (const auto broken = DataCheck::CheckLinks(GameManager::Instance()))
        {
            std::fprintf(stderr, "%s\n", broken->Describe().c_str());
            return kBadData;
        }
        for (const TableLoad& table : result.tables)
            std::printf("%s: %d rows\n", table.file.c_str(), table.rows);
        return CheckTexts();
    }

private:
    // Every text the code and the loaded tables ask for, in both languages.
    static int CheckTexts()
    {
        const LocalizationCheck::Report texts = LocalizationCheck::CheckResource();
        std::printf("%s.xml: %d keys\n", LocalizationFile::kPath, texts.keys);
        for (const LocalizationCheck::Problem& problem : texts.problems)
            std::fprintf(stderr, "%s\n", problem.Describe().c_str());
        return texts.problems.empty() ? 0 : kBadData;
    }
};

const RegisterCommand<DataCommand> registration { "data", "Check the game's data tables" };
} // namespace
