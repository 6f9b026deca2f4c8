// "orlumet cloud": the cloud save by hand, for players who sync the cloud folder themselves.
#include "app/Command.h"
#include "app/SaveTools.h"
#include "core/CloudSaveRule.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/PluginManager.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace
{
// Compares the local career with the one in the cloud folder and copies one over the other,
// through the PluginManager services. Run settles on the folder, opens the local store, loads the
// tables and then the career into GameManager, starts the services and hands over to Status, Push
// or Pull. Service answers arrive only while the queue is pumped, so each request is followed by
// Settle before its result is read. Push and Pull refuse to replace a career that is further
// unless forced, and Pull backs up an existing local career first. Failures found here print to
// stderr and give status 2.
constexpr int kBadInput = 2;

std::string Describe(const SaveDataSummary& s)
{
    return "level " + std::to_string(s.level) + ", grade " + std::to_string(s.grade) + ", money "
        + std::to_string(s.money);
}

// Delivers every completion the services have queued, as frames of the game would.
void Settle(PluginManager& plugin)
{
    // A delivered completion may queue another, so the count is read again before each frame. The
    // limit of 100 ends the command even if the queue never empties.
    for (int frame = 0; frame < 100 && plugin.Services()->Queue().PendingCount() > 0; ++frame)
        plugin.Pump();
}

struct CloudAnswer
{
    // Stays None when no callback came while settling; CloudDocument then treats the load as
    // failed.
    eCallBackType type = eCallBackType::None;
    std::string data;
};

CloudAnswer LoadFromCloud(PluginManager& plugin)
{
    CloudAnswer answer;
    // The callback writes into the local answer by reference, so the queue has to be settled
    // before this function returns.
    plugin.LoadDataFromServer([&](eCallBackType type, const std::string& data) { answer = { type, data }; }, false);
    Settle(plugin);
    return answer;
}

class CloudCommand : public Command
{
public:
    void Setup(CLI::App& app) override
    {
        // Kept so that Run can print this command's help when no subcommand was given.
        m_app = &app;
        // Zero subcommands parse too, which leaves the help text and the exit status to Run; two
        // at once are a parse error.
        app.require_subcommand(0, 1);
        app.fallthrough();
        m_status = app.add_subcommand(
            "status", "Sign-in, synchronisation, the cloud save beside the local one, and its history");
        m_push
            = app.add_subcommand("push", "Store the local career in the cloud folder, unless the cloud's is further");
        m_push->add_flag("--force", m_force, "Store it even when the cloud's career is further");
        m_pull = app.add_subcommand("pull", "Take the cloud's career when it is further than the local one");
        m_pull->add_flag("--force", m_force, "Take it even when the local career is as far or further");
        m_pull
            ->add_option(
                "--from-history", m_fromHistory, "Take the N-th newest copy of the history instead (see status)")
            ->check(CLI::Range(1, static_cast<int>(engine::services::ICloudFolder::kHistoryKeep)));
        // An option unknown to a subcommand climbs to "cloud" and from there to the main app, so
        // global options may stand at the very end of the line.
        for (CLI::App* sub : { m_status, m_push, m_pull })
            sub->fallthrough();
    }

    int Run(const GlobalOptions& options) override
    {
        // The command says what went wrong itself, in one line; the services' warnings would repeat it.
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        if (!m_status->parsed() && !m_push->parsed() && !m_pull->parsed())
        {
            std::fprintf(stderr, "%s", m_app->help().c_str());
            return kBadInput;
        }
        const std::string dataDir = engine::Paths::DataDir();
        // m_folder serves the messages and the check below. StartServices gets the raw option,
        // possibly empty, so the default chosen by CreateDesktopServices has to be this same
        // folder.
        m_folder = options.cloudDir.empty() ? (std::filesystem::path(dataDir) / "cloud").string() : options.cloudDir;
        // Only a chosen folder has to exist already; the default one may still be absent at a
        // first use.
        if (!options.cloudDir.empty() && !CheckChosenFolder())
            return kBadInput;
        // Set by OpenSaveStore when it had to recover a damaged store. Push refuses then, since
        // the career starts from the beginning; Pull goes on, as it replaces the local career
        // anyway.
        bool recovered = false;
        if (m_status->parsed())
        {
            // Status opens the store by its own path and passes that function's exit status on
            // unchanged.
            if (const int status = ReadSaveStore(dataDir, true); status != 0)
                return status;
        }
        else if (!OpenSaveStore(dataDir, recovered))
            return kBadInput;
        // The tables come before the career: the saved grade is looked up in them, and
        // myPlayerInfo stays null when they lack it.
        if (!LoadProgressionTables())
            return kBadInput;
        GameManager& g = GameManager::Instance();
        g.LoadDataFromLocal();
        if (!g.myPlayerInfo)
        {
            std::fprintf(stderr, "The saved career names a grade the game's tables do not have.\n");
            return kBadInput;
        }
        if (const int status = StartServices(options.cloudDir); status != 0)
            return status;
        if (m_status->parsed())
            return Status(g);
        if (m_push->parsed())
            return recovered ? Refuse("The local save was damaged and starts from the beginning") : Push(g);
        return Pull(g);
    }

private:
    // Gives every refused push the same ending and exit status, so callers pass only the reason,
    // without a full stop.
    int Refuse(const std::string& why) const
    {
        std::fprintf(stderr, "%s; nothing is pushed to %s.\n", why.c_str(), m_folder.c_str());
        return kBadInput;
    }

    // A folder the player chose may be unmounted or mistyped: it is never created.
    bool CheckChosenFolder() const
    {
        // The error_code form reports a failed lookup without throwing, and exists() then answers
        // false. Links are followed, so a link to a folder passes as a folder.
        std::error_code ec;
        const auto status = std::filesystem::status(m_folder, ec);
        if (!std::filesystem::exists(status))
            std::fprintf(stderr, "The cloud folder %s does not exist; nothing changed.\n", m_folder.c_str());
        else if (!std::filesystem::is_directory(status))
            std::fprintf(stderr, "The cloud folder %s is not a folder; nothing changed.\n", m_folder.c_str());
        else
            return true;
        return false;
    }

    int StartServices(const std::string& cloudDir)
    {
        PluginManager& plugin = PluginManager::Instance();
        plugin.SetServices(PluginManager::CreateDesktopServices(cloudDir));
        if (!plugin.Services()->Network().IsReachable())
        {
            std::fprintf(stderr, "The cloud folder %s cannot be written; nothing changed.\n", m_folder.c_str());
            return kBadInput;
        }
        // Settling here lets the start-up requests finish, so checkConnect and checkInitLoadData
        // show their outcome when the subcommand reads them.
        plugin.Init_GameServices();
        Settle(plugin);
        return 0;
    }

    // The cloud's save document, with one line on stderr when there is none that reads
    // (notExist: when the folder simply holds no save, which a push may fill).
    std::optional<std::string> CloudDocument(bool& notExist) const
    {
        // There are three outcomes: the document; nothing with notExist true, where the caller
        // decides what an empty folder means; or nothing with notExist false, where the reason is
        // already on stderr.
        PluginManager& plugin = PluginManager::Instance();
        const CloudAnswer answer = LoadFromCloud(plugin);
        WarnAboutOtherEntries();
        notExist = answer.type == eCallBackType::LoadDataNotExist;
        if (answer.type == eCallBackType::Success)
            return answer.data;
        // Damage is asked about first because it has its own advice. Any other failure, including
        // no answer at all, gets the general message.
        if (plugin.Services()->Cloud().IsDamaged(PluginManager::kSaveDataKey))
            std::fprintf(stderr,
                "The cloud save in %s is damaged (its file does not match its checksum); nothing changed. An "
                "earlier copy may be in its history (\"orlumet cloud status\").\n",
                m_folder.c_str());
        else if (!notExist)
            std::fprintf(stderr, "The cloud folder %s could not be read; nothing changed.\n", m_folder.c_str());
        return std::nullopt;
    }

    // Entries of other programs or other keys that do not read never stop the save's own.
    static void WarnAboutOtherEntries()
    {
        // Damaged keys "a" and "b" are listed as "a.kv, b.kv". The save's own key is left out
        // because CloudDocument reports it with its own message.
        std::string keys;
        for (const std::string& key : PluginManager::Instance().Services()->Cloud().DamagedKeys())
            if (key != PluginManager::kSaveDataKey)
                keys += (keys.empty() ? "" : ", ") + key + ".kv";
        if (!keys.empty())
            std::fprintf(stderr, "warning: skipped the cloud entries that do not read: %s\n", keys.c_str());
    }

    int Status(const GameManager& g) const
    {
        const PluginManager& plugin = PluginManager::Instance();
        const auto yesNo = [](bool v) { return v ? "yes" : "no"; };
        bool notExist = false;
        const auto document = CloudDocument(notExist);
        // An empty folder is a valid state to show; any other failure stops before anything
        // reaches stdout.
        if (!document && !notExist)
            return kBadInput;
        std::printf("Cloud folder: %s\nSigned in: %s\nSynchronised: %s\n", m_folder.c_str(),
            yesNo(plugin.checkConnect()), yesNo(plugin.checkInitLoadData()));
        const SaveDataSummary local = *LocalSaveSummary(g);
        std::printf("Local save: %s\n", Describe(local).c_str());
        // A cloud save that does not read changes only the exit status. The history is still
        // printed, as an earlier copy there may be the way back.
        int status = 0;
        if (!document)
            std::printf("Cloud save: none\n");
        else if (const auto cloud = GameManager::ReadSaveDataSummary(*document))
        {
            std::printf("Cloud save: %s, saved %s\n", Describe(*cloud).c_str(), cloud->saveTime.c_str());
            // The chosen text is itself the format string, so a percent sign added to either one
            // must be doubled.
            std::printf(IsLocalSaveUpToDate(local, *cloud)
                    ? "The local career is as far or further: a pull changes nothing.\n"
                    : "The cloud's career is further: a pull takes it.\n");
        }
        else
        {
            std::printf("Cloud save: not a save of this game (it does not decrypt or parse)\n");
            status = kBadInput;
        }
        PrintHistory();
        return status;
    }

    static void PrintHistory()
    {
        const auto history = PluginManager::Instance().SaveDataHistory();
        if (history.empty())
        {
            std::printf("History: none\n");
            return;
        }
        std::printf("History (\"orlumet cloud pull --from-history N\" takes one):\n");
        for (std::size_t i = 0; i < history.size(); ++i)
        {
            const auto summary = history[i].value ? GameManager::ReadSaveDataSummary(*history[i].value) : std::nullopt;
            // Numbers start at 1 to match --from-history. An unreadable copy keeps its place: if
            // the second does not read, the next is still 3.
            std::printf("  %zu  replaced %s  %s\n", i + 1, history[i].date.c_str(),
                summary ? Describe(*summary).c_str() : "unreadable");
        }
    }

    // Three checks come before the write: a local career exists, the cloud answered, and its
    // career is not further. --force lifts the last two but not the first.
    int Push(GameManager& g) const
    {
        // An empty data folder would replace the cloud's career by a newcomer.
        if (!GuardedKeyStore::Store().HasKey("grade"))
            return Refuse("There is no saved career in this data folder");
        bool notExist = false;
        const auto document = CloudDocument(notExist);
        if (!document && !notExist && !m_force)
            return kBadInput;
        const SaveDataSummary local = *LocalSaveSummary(g);
        // A document that does not read as a save gives no summary, so there is nothing to compare
        // and it does not hold the push back.
        const auto cloud = document ? GameManager::ReadSaveDataSummary(*document) : std::nullopt;
        // Equal careers pass, because the rule counts "as far" as up to date; only a cloud career
        // that is further needs --force.
        if (cloud && !IsLocalSaveUpToDate(local, *cloud) && !m_force)
            return Refuse("The cloud's career (" + Describe(*cloud) + ") is further than the local one ("
                + Describe(local) + "); use --force to replace it anyway (it is kept in the cloud's history)");
        PluginManager& plugin = PluginManager::Instance();
        // Stays empty unless the callback runs; here any callback counts as a refusal, whatever
        // its type. The synchronised flag must also hold after settling before the push is
        // reported as done.
        std::optional<eCallBackType> refused;
        plugin.SaveDataAtServer([&](eCallBackType type) { refused = type; }, false);
        Settle(plugin);
        if (refused || !plugin.checkInitLoadData())
        {
            std::fprintf(
                stderr, "The cloud folder %s could not be written; the cloud save is unchanged.\n", m_folder.c_str());
            return kBadInput;
        }
        std::printf("Pushed: %s to %s.%s\n", Describe(local).c_str(), m_folder.c_str(),
            document ? " The save it replaced is kept in the cloud's history." : "");
        return 0;
    }

    // The document comes from the history or from the current cloud save; from there both take the
    // same checks, so a history copy no further than the local career needs --force too.
    int Pull(GameManager& g) const
    {
        std::optional<std::string> document;
        if (m_fromHistory > 0)
        {
            const auto history = PluginManager::Instance().SaveDataHistory();
            // Parsing limits N only to the most copies that can be kept, so the number really
            // there is checked here. With 3 copies, N = 4 is refused and N = 3 reads index 2.
            if (static_cast<std::size_t>(m_fromHistory) > history.size())
            {
                std::fprintf(stderr, "The cloud's history holds %zu copies, not %d; nothing changed.\n", history.size(),
                    m_fromHistory);
                return kBadInput;
            }
            document = history[static_cast<std::size_t>(m_fromHistory - 1)].value;
            if (!document)
            {
                std::fprintf(stderr, "Copy %d of the cloud's history is damaged; nothing changed.\n", m_fromHistory);
                return kBadInput;
            }
        }
        else
        {
            bool notExist = false;
            document = CloudDocument(notExist);
            if (!document)
            {
                // CloudDocument is silent only about an empty folder, so just that case gets its
                // message here.
                if (notExist)
                    std::fprintf(stderr, "The cloud folder %s holds no save; nothing changed.\n", m_folder.c_str());
                return kBadInput;
            }
        }
        const auto cloud = GameManager::ReadSaveDataSummary(*document);
        if (!cloud)
        {
            std::fprintf(stderr,
                "The cloud save is not a save of this game (it does not decrypt or parse); nothing "
                "changed.\n");
            return kBadInput;
        }
        const SaveDataSummary local = *LocalSaveSummary(g);
        // Having nothing to take is a success with status 0, so a script may pull repeatedly
        // without seeing an error.
        if (IsLocalSaveUpToDate(local, *cloud) && !m_force)
        {
            std::printf("The local career (%s) is as far as the cloud's (%s) or further; nothing changed. Use "
                        "--force to take the cloud's anyway.\n",
                Describe(local).c_str(), Describe(*cloud).c_str());
            return 0;
        }
        return Replace(g, local, *cloud, *document);
    }

    // The order is check, back up, replace: a failure in the first two steps leaves the local
    // career in place. --force has no effect here, as it only skips the comparison in Pull.
    static int Replace(
        GameManager& g, const SaveDataSummary& local, const SaveDataSummary& cloud, const std::string& document)
    {
        std::string problem;
        // Checked before the backup, so a document that is refused does not leave a needless copy
        // among the backups.
        if (const auto refused = g.CheckSaveData(document))
        {
            std::fprintf(
                stderr, "The cloud save is not a career this game can hold: %s; nothing changed.\n", refused->c_str());
            return kBadInput;
        }
        // The career given up stays at hand: "orlumet save import" brings it back.
        const bool hadCareer = GuardedKeyStore::Store().HasKey("grade");
        // hadCareer is taken before the replacement, since afterwards the store holds the career
        // that was pulled. Without a local career no backup is tried, and the final message does
        // not mention one.
        if (hadCareer && !g.SaveBackup())
        {
            std::fprintf(stderr, "The local career could not be backed up; nothing changed.\n");
            return kBadInput;
        }
        // There is no default: a new result without its own case would run on to the success
        // message below.
        switch (ReplaceLocalSave(g, document, &problem))
        {
        case ReplaceLocalSaveResult::NotASave:
            std::fprintf(
                stderr, "The cloud save is not a career this game can hold: %s; nothing changed.\n", problem.c_str());
            return kBadInput;
        case ReplaceLocalSaveResult::NotWritten:
            std::fprintf(stderr, "The local save could not be written; it is unchanged.\n");
            return kBadInput;
        case ReplaceLocalSaveResult::Replaced:
            break;
        }
        std::printf("Took the cloud's career (%s) in place of the local one (%s).%s\n", Describe(cloud).c_str(),
            Describe(local).c_str(), hadCareer ? " The local one is kept in the backups." : "");
        return 0;
    }

    // The CLI app owns these objects; the pointers are set in Setup and used in Run to see which
    // subcommand was parsed.
    CLI::App* m_app = nullptr;
    CLI::App* m_status = nullptr;
    CLI::App* m_push = nullptr;
    CLI::App* m_pull = nullptr;
    // Shared by the flags of push and pull, which cannot mix because at most one subcommand is
    // accepted.
    bool m_force = false;
    // 0 means the option was not given, as parsing accepts only 1 and up; Pull then takes the
    // current cloud save.
    int m_fromHistory = 0;
    std::string m_folder;
};

const RegisterCommand<CloudCommand> registration { "cloud", "The cloud save by hand: status, push, pull" };
} // namespace
