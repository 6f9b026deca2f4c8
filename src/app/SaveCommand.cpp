// "orlumet save": look at, export, import and check the player's saved career.
#include "app/Command.h"
#include "app/OptionChecks.h"
#include "app/SaveTools.h"
#include "core/CloudSaveRule.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/SaveBackups.h"
#include "core/SaveField.h"
#include "core/XMLManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/storage/AtomicFile.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace
{
// Exit statuses of the save commands, next to 0 for success: 1 when the save itself is missing,
// damaged or not written, 2 when a file, a table or the arguments stand in the way.
constexpr int kCheckFailed = 1;
constexpr int kBadInput = 2;

std::string GradeNameKey(int number)
{
    // The number is padded to two digits, so grade 7 gives "GradeName07". The result is a text
    // key, not the translated name, which is why these tools need no text tables.
    return engine::Format("GradeName{0:00}", number);
}

// Needs a loaded career: myPlayerInfo is dereferenced unchecked, and Run returns before this call
// when it is null.
void PrintCareer(const GameManager& g)
{
    const PlayerInfo& p = *g.myPlayerInfo;
    std::printf("Level %d, grade %s (%d)", p.level(), GradeNameKey(p.grade()).c_str(), p.grade());
    // Sub-grade 0 means no title, so that part is left out. The first line stays open until the
    // next printf, which begins with the line break.
    if (p.subGrade() != 0)
        std::printf(", title %s (%d)", GradeNameKey(p.subGrade()).c_str(), p.subGrade());
    std::printf("\nMoney %d (highest %d), experience %d, HP %d of %d\n", p.money(), p.highMoney(), p.experience(),
        p.hp(), p.maxHP());
    std::printf("Upgrades: adventure %d, work %d, talking %d, HP %d, leadership %d\n", p.upgradeAdventureCount(),
        p.upgradeWorkCount(), p.upgradeTalingCount(), p.upgradeHPCount(), p.upgradeLeaderShipCount());
    std::printf("Endings collected: %d of %zu\n", g.GetMyRetirementListCount(), g.retirementDataList().size());
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    std::printf("Settings: music %s, effects %s, notifications %s\n", onOff(g.settingSound()), onOff(g.settingEffect()),
        onOff(g.settingPush()));
}

// Needs a loaded career, as PrintCareer does. The ordered JSON type keeps the keys in the order
// they are set here, so moving a line changes the output.
void PrintCareerJson(const GameManager& g)
{
    const PlayerInfo& p = *g.myPlayerInfo;
    nlohmann::ordered_json out;
    out["level"] = p.level();
    out["grade"] = p.grade();
    out["gradeNameKey"] = GradeNameKey(p.grade());
    out["subGrade"] = p.subGrade();
    // The key is written even without a title, with an empty text, so a reader of the JSON finds
    // the same set of keys for every career.
    out["subGradeNameKey"] = p.subGrade() != 0 ? GradeNameKey(p.subGrade()) : "";
    out["money"] = p.money();
    out["highMoney"] = p.highMoney();
    out["experience"] = p.experience();
    out["hp"] = p.hp();
    out["maxHP"] = p.maxHP();
    out["upgrades"] = { { "adventure", p.upgradeAdventureCount() }, { "work", p.upgradeWorkCount() },
        { "talking", p.upgradeTalingCount() }, { "hp", p.upgradeHPCount() },
        { "leadership", p.upgradeLeaderShipCount() } };
    out["endingsCollected"] = g.GetMyRetirementListCount();
    out["settings"] = { { "sound", g.settingSound() }, { "effect", g.settingEffect() }, { "push", g.settingPush() } };
    // dump() without an indent puts the whole object on one line.
    std::printf("%s\n", out.dump().c_str());
}

class SaveCommand : public Command
{
public:
    // Runs before the arguments are parsed, so it only declares options and keeps the pointers
    // that Run asks with parsed(). Export and import can share m_file because at most one
    // sub-command is accepted.
    void Setup(CLI::App& app) override
    {
        // A missing sub-command or file is caught in Run, which prints the usage that fits.
        m_app = &app;
        app.require_subcommand(0, 1);
        app.fallthrough();
        m_show = app.add_subcommand("show", "The current career in a few lines");
        m_show->add_flag("--json", m_json, "The same as one JSON object");
        m_export = app.add_subcommand("export", "The encrypted cloud document of the current save");
        m_export->add_option("FILE", m_file, "Write it to this file instead of the standard output")
            ->check(NotEmptyPath());
        m_import = app.add_subcommand("import", "Replace the local career by a cloud document");
        m_import->add_option("FILE", m_file, "The document, as save export wrote it")->check(NotEmptyPath());
        m_verify = app.add_subcommand("verify", "List the saved entries that fail their check");
        m_backups = app.add_subcommand("backups", "List the backups with their date, level, grade and money");
        // An option the sub-command does not know is passed up to "save" and from there to the top
        // level, so "orlumet save export --data-dir D" works.
        for (CLI::App* sub : { m_show, m_export, m_import, m_verify, m_backups })
            sub->fallthrough();
    }

    // Each sub-command leaves at the first point where it has what it needs: backups needs only
    // the folder, import opens the store itself, verify needs the store, and show and export also
    // need the tables and the loaded career.
    int Run(const GlobalOptions&) override
    {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        if (const CLI::App* sub = UsageError())
        {
            std::fprintf(stderr, "%s", sub->help().c_str());
            return kBadInput;
        }
        const std::string dataDir = engine::Paths::DataDir();
        // Comes before the store is read, so the backups can still be listed when the store is
        // damaged, which is when they are needed.
        if (m_backups->parsed())
            return ListBackups(dataDir);
        // Also comes before the read below, which would end with status 1 on a damaged store.
        // Import opens the store for writing and can replace a damaged one.
        if (m_import->parsed())
            return Import(dataDir);
        // Looking at a save never changes it: a damaged one stays where it is for the player to
        // bring a backup back.
        if (const int status = ReadSaveStore(dataDir, m_export->parsed()); status != 0)
            return status;
        if (m_verify->parsed())
            return Verify(dataDir);
        // The entries are checked in the store before the career is loaded from it, so a damaged
        // save ends here with its first problem named.
        if (m_show->parsed() && !CheckedForShow(dataDir))
            return kCheckFailed;
        // The tables must be in place before LoadDataFromLocal, since the saved grade is looked up
        // in them.
        if (!LoadProgressionTables())
            return kBadInput;
        GameManager& g = GameManager::Instance();
        g.LoadDataFromLocal();
        // Both ways on from here need a player, and the print functions would dereference null.
        if (!g.myPlayerInfo)
        {
            std::fprintf(stderr, "The saved career names a grade the game's tables do not have.\n");
            return kCheckFailed;
        }
        // Only show and export get this far, so whatever is not show is export.
        if (m_show->parsed())
        {
            m_json ? PrintCareerJson(g) : PrintCareer(g);
            return 0;
        }
        return Export(g);
    }

private:
    // The command whose usage to show when the arguments are wrong, or none.
    const CLI::App* UsageError() const
    {
        // FILE is not declared as required, so the parser accepts an import without it and it is
        // caught here. For export an empty m_file is valid and means the standard output.
        if (m_import->parsed() && m_file.empty())
            return m_import;
        for (const CLI::App* sub : { m_show, m_export, m_import, m_verify, m_backups })
            if (sub->parsed())
                return nullptr;
        return m_app;
    }

    // Writes nothing unless GetSaveData gives a document; an empty one ends with status 1.
    int Export(GameManager& g) const
    {
        const std::string document = g.GetSaveData();
        if (document.empty())
            return kCheckFailed;
        if (m_file.empty())
        {
            std::printf("%s\n", document.c_str());
            return 0;
        }
        std::string error;
        // The line break added here, as on the standard output, does no harm on import:
        // ReadDocumentFile trims the text.
        if (!engine::WriteFileAtomically(m_file, document + "\n", error))
        {
            std::fprintf(stderr, "Cannot write %s: %s\n", m_file.c_str(), error.c_str());
            return kBadInput;
        }
        return 0;
    }

    // The document is read before the store is opened, because opening can already move a damaged
    // store aside. A wrong path therefore leaves the data folder as it was.
    int Import(const std::string& dataDir) const
    {
        std::string problem;
        const auto text = ReadDocumentFile(m_file, problem);
        if (!text)
        {
            std::fprintf(stderr, "%s; the local save is unchanged.\n", problem.c_str());
            return kBadInput;
        }
        // A recovered store is no failure here: OpenSaveStore has told the player, and the import
        // goes on into the new empty store.
        bool recovered = false;
        if (!OpenSaveStore(dataDir, recovered))
            return kBadInput;
        if (!LoadProgressionTables())
            return kBadInput;
        GameManager& g = GameManager::Instance();
        // Only Replaced leaves the switch; the other results return. A document that is refused is
        // bad input (2), while a failed write is a failed operation (1).
        switch (ReplaceLocalSave(g, *text, &problem))
        {
        case ReplaceLocalSaveResult::NotASave:
            std::fprintf(stderr, "%s is not a career this game can hold: %s. The local save is unchanged.\n",
                m_file.c_str(), problem.c_str());
            return kBadInput;
        case ReplaceLocalSaveResult::NotWritten:
            std::fprintf(stderr, "The save could not be written; the local save is unchanged.\n");
            return kCheckFailed;
        case ReplaceLocalSaveResult::Replaced:
            break;
        }
        // The summary is taken from the player now in the game, not from the document's text.
        const PlayerInfo& p = *g.myPlayerInfo;
        std::printf("Imported: level %d, grade %d, money %d.\n", p.level(), p.grade(), p.money());
        return 0;
    }

    // Works on the store that ReadSaveStore put in use. The problems are the result asked for, so
    // they go to the standard output.
    static int Verify(const std::string& dataDir)
    {
        // Without this test an empty store would be reported as a long list of missing entries.
        if (GuardedKeyStore::Store().Keys().empty())
        {
            std::fprintf(stderr, "The store in %s holds no saved career: it is empty.\n", dataDir.c_str());
            return kCheckFailed;
        }
        int checked = 0;
        const std::vector<std::string> problems = SaveStoreProblems(checked);
        for (const std::string& problem : problems)
            std::printf("%s\n", problem.c_str());
        // The two numbers count different things: checked counts values found, while problems also
        // holds missing entries and foreign keys. Ten values found, one missing and one foreign
        // key give "10 entries checked, 2 fail."
        std::printf("%d entries checked, %zu fail.\n", checked, problems.size());
        return problems.empty() ? 0 : kCheckFailed;
    }

    // A career is shown only when every entry reads as saved, so that what is shown is the save.
    static bool CheckedForShow(const std::string& dataDir)
    {
        int checked = 0;
        const std::vector<std::string> problems = SaveStoreProblems(checked);
        // Emptiness is tested first because an empty store has problems too, and "damaged" would
        // be the wrong word for it. Otherwise only the first problem is printed: with three, it is
        // followed by " and 2 more".
        if (GuardedKeyStore::Store().Keys().empty())
            std::fprintf(stderr, "The store in %s holds no saved career: it is empty.\n", dataDir.c_str());
        else if (!problems.empty())
            std::fprintf(stderr, "The save in %s is damaged: %s%s; \"orlumet save verify\" lists every entry.\n",
                dataDir.c_str(), problems.front().c_str(),
                problems.size() > 1 ? (" and " + std::to_string(problems.size() - 1) + " more").c_str() : "");
        return problems.empty() && !GuardedKeyStore::Store().Keys().empty();
    }

    static int ListBackups(const std::string& dataDir)
    {
        const auto files = SaveBackups::List(dataDir);
        // No return is needed: the loop has nothing to do, and having no backups still counts as
        // success.
        if (files.empty())
            std::printf("No backups in %s.\n", SaveBackups::Folder(dataDir).string().c_str());
        for (const auto& file : files)
        {
            std::string problem;
            const auto text = ReadDocumentFile(file.string(), problem);
            // A file that cannot be read and one that gives no summary end the same way, as an
            // "unreadable" line, and the loop goes on to the next backup.
            const auto summary = text ? GameManager::ReadSaveDataSummary(*text) : std::nullopt;
            if (summary)
                std::printf("%s  %s  level %d  grade %d  money %d\n", file.string().c_str(),
                    SaveBackups::DateOf(file).c_str(), summary->level, summary->grade, summary->money);
            else
                std::printf("%s  %s  unreadable\n", file.string().c_str(), SaveBackups::DateOf(file).c_str());
        }
        return 0;
    }

    // Set in Setup and owned by the CLI app, so they are never deleted here. Run must not be
    // called before Setup.
    CLI::App* m_app = nullptr;
    CLI::App* m_show = nullptr;
    CLI::App* m_export = nullptr;
    CLI::App* m_import = nullptr;
    CLI::App* m_verify = nullptr;
    CLI::App* m_backups = nullptr;
    bool m_json = false;
    std::string m_file;
};

// Constructed before main starts, so main's loop over CommandList finds the command and calls its
// Setup.
const RegisterCommand<SaveCommand> registration { "save", "Show, export, import and check the saved career" };
} // namespace
