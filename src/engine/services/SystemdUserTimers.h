#pragma once

#include "engine/services/ICommandRunner.h"
#include "engine/services/IUserTimers.h"

#include <memory>
#include <string>

namespace engine::services
{

// Transient timer units of the per-user systemd ("<app>-reminder-<id>.timer") that run
// notify-send. Title and body travel as arguments of their own, never through a shell.
class SystemdUserTimers : public IUserTimers
{
public:
    SystemdUserTimers(std::string appName, std::unique_ptr<ICommandRunner> runner);

    // Where the session has a per-user service manager and the two programs; else none, said
    // once in the log.
    static std::unique_ptr<SystemdUserTimers> CreateIfAvailable(const std::string& appName);

    ServiceResult Start(const LocalNotification& notification, std::int64_t delaySeconds) override;
    void StopAll() override;

private:
    std::string UnitName(const std::string& id) const;

    std::string m_appName;
    std::unique_ptr<ICommandRunner> m_runner;
};

} // namespace engine::services
