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
constexpr int kBadInput = 2;

std::string Describe(const SaveDataSummary& s)
{
    return "level " + std::to_string(s.level) + ", grade " + std::to_string(s.grade) + ", money "
        + std::to_string(s.money);
}

// Delivers every completion the services have queued, as frames of the game would.
void Settle(PluginManager& plugin)
{
    for (int frame = 0; frame < 100 && plugin.Services()->Queue().PendingCount() > 0; ++frame)
        plugin.Pump();
}

struct CloudAnswer
{
    eCallBackType type = eCallBackType::None;
    std::string data;
};

CloudAnswer LoadFromCloud(PluginManager& plugin)
{
    CloudAnswer answer;
    plugin.LoadDataFromServer([&](eCallBackType type, const std::string& data) { answer = { type, data }; }, false);
    Settle(plugin);
    return answer;
}

class CloudCommand : public Command
{
public:
    void Setup(CLI::App& app) override
    {
        m_app = &app;
        app.require_subcommand(0, 1);
        app.fallthrough();
        m_status = app.add_subcommand("status", "Sign-in, synchronisation and the cloud save beside the local one");
        m_push = app.add_subcommand("push", "Store the local career in the cloud folder");
        m_pull = app.add_subcommand("pull", "Take the cloud's career when it is further than the local one");
        m_pull->add_flag("--force", m_force, "Take it even when the local career is as far or further");
        for (CLI::App* sub : { m_status, m_push, m_pull })
            sub->fallthrough();
    }

    int Run(const GlobalOptions& options) override
    {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        if (!m_status->parsed() && !m_push->parsed() && !m_pull->parsed())
        {
            std::fprintf(stderr, "%s", m_app->help().c_str());
            return kBadInput;
        }
        const std::string dataDir = engine::Paths::DataDir();
        m_folder = options.cloudDir.empty() ? (std::filesystem::path(dataDir) / "cloud").string() : options.cloudDir;
        bool recovered = false;
        if (!OpenSaveStore(dataDir, recovered) || !LoadProgressionTables())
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
    int Refuse(const char* why) const
    {
        std::fprintf(stderr, "%s; nothing is pushed to %s.\n", why, m_folder.c_str());
        return kBadInput;
    }

    int StartServices(const std::string& cloudDir)
    {
        PluginManager& plugin = PluginManager::Instance();
        plugin.SetServices(PluginManager::CreateDesktopServices(cloudDir));
        if (!plugin.Services()->Network().IsReachable())
        {
            std::fprintf(
                stderr, "The cloud folder %s is missing or cannot be written; nothing changed.\n", m_folder.c_str());
            return kBadInput;
        }
        plugin.Init_GameServices();
        Settle(plugin);
        return 0;
    }

    int Status(const GameManager& g) const
    {
        const PluginManager& plugin = PluginManager::Instance();
        const auto yesNo = [](bool v) { return v ? "yes" : "no"; };
        std::printf("Cloud folder: %s\nSigned in: %s\nSynchronised: %s\n", m_folder.c_str(),
            yesNo(plugin.checkConnect()), yesNo(plugin.checkInitLoadData()));
        const SaveDataSummary local = *LocalSaveSummary(g);
        const CloudAnswer answer = LoadFromCloud(PluginManager::Instance());
        std::printf("Local save: %s\n", Describe(local).c_str());
        if (answer.type == eCallBackType::LoadDataNotExist)
        {
            std::printf("Cloud save: none\n");
            return 0;
        }
        if (answer.type != eCallBackType::Success)
        {
            std::fprintf(stderr, "The cloud folder could not be read.\n");
            return kBadInput;
        }
        const auto cloud = GameManager::ReadSaveDataSummary(answer.data);
        if (!cloud)
        {
            std::printf("Cloud save: not a save of this game (it does not decrypt or parse)\n");
            return kBadInput;
        }
        std::printf("Cloud save: %s, saved %s\n", Describe(*cloud).c_str(), cloud->saveTime.c_str());
        std::printf(IsLocalSaveUpToDate(local, *cloud)
                ? "The local career is as far or further: a pull changes nothing.\n"
                : "The cloud's career is further: a pull takes it.\n");
        return 0;
    }

    int Push(GameManager& g) const
    {
        // An empty data folder would replace the cloud's career by a newcomer.
        if (!GuardedKeyStore::Store().HasKey("grade"))
            return Refuse("There is no saved career in this data folder");
        PluginManager& plugin = PluginManager::Instance();
        std::optional<eCallBackType> refused;
        plugin.SaveDataAtServer([&](eCallBackType type) { refused = type; }, false);
        Settle(plugin);
        if (refused || !plugin.checkInitLoadData())
        {
            std::fprintf(
                stderr, "The cloud folder %s could not be written; the cloud save is unchanged.\n", m_folder.c_str());
            return kBadInput;
        }
        std::printf("Pushed: %s to %s.\n", Describe(*LocalSaveSummary(g)).c_str(), m_folder.c_str());
        return 0;
    }

    int Pull(GameManager& g) const
    {
        const CloudAnswer answer = LoadFromCloud(PluginManager::Instance());
        if (answer.type != eCallBackType::Success)
        {
            std::fprintf(stderr,
                answer.type == eCallBackType::LoadDataNotExist
                    ? "The cloud folder %s holds no save; nothing changed.\n"
                    : "The cloud folder %s could not be read; nothing changed.\n",
                m_folder.c_str());
            return kBadInput;
        }
        const auto cloud = GameManager::ReadSaveDataSummary(answer.data);
        if (!cloud)
        {
            std::fprintf(stderr,
                "The cloud save is not a save of this game (it does not decrypt or parse); nothing "
                "changed.\n");
            return kBadInput;
        }
        const SaveDataSummary local = *LocalSaveSummary(g);
        if (IsLocalSaveUpToDate(local, *cloud) && !m_force)
        {
            std::printf("The local career (%s) is as far as the cloud's (%s) or further; nothing changed. Use "
                        "--force to take the cloud's anyway.\n",
                Describe(local).c_str(), Describe(*cloud).c_str());
            return 0;
        }
        return Replace(g, local, *cloud, answer.data);
    }

    static int Replace(
        GameManager& g, const SaveDataSummary& local, const SaveDataSummary& cloud, const std::string& document)
    {
        // The career given up stays at hand: "orlumet save import" brings it back.
        const bool hadCareer = GuardedKeyStore::Store().HasKey("grade");
        if (hadCareer && !g.SaveBackup())
        {
            std::fprintf(stderr, "The local career could not be backed up; nothing changed.\n");
            return kBadInput;
        }
        switch (ReplaceLocalSave(g, document))
        {
        case ReplaceLocalSaveResult::NotASave:
            std::fprintf(stderr, "The cloud save names a grade the game's tables do not have; nothing changed.\n");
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

    CLI::App* m_app = nullptr;
    CLI::App* m_status = nullptr;
    CLI::App* m_push = nullptr;
    CLI::App* m_pull = nullptr;
    bool m_force = false;
    std::string m_folder;
};

const RegisterCommand<CloudCommand> registration { "cloud", "The cloud save by hand: status, push, pull" };
} // namespace
