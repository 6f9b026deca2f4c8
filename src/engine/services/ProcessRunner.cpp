/*
 * Runs a program without a shell and reduces the outcome to one number: its exit status, or -1 for
 * an empty command, a failed spawn, death by a signal or a timeout. Run blocks the calling thread
 * until Wait has an answer.
 */
#include "engine/services/ICommandRunner.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

namespace engine::services
{
namespace
{
class ProcessRunner : public ICommandRunner
{
public:
    explicit ProcessRunner(int timeoutMs)
        : m_timeoutMs(timeoutMs)
    {
    }

    int Run(const std::vector<std::string>& argv) override
    {
        if (argv.empty())
            return -1;
        std::vector<char*> args;
        // The pointers borrow argv's strings, and the spawn interface wants a null pointer after
        // the last one.
        for (const auto& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        // Searches PATH for the program, and returns the error number itself instead of setting
        // errno.
        const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
            return -1;
        return Wait(pid);
    }

private:
    int Wait(pid_t pid) const
    {
        constexpr long kStepMs = 5;
        // Polls because waitpid has no timeout of its own. A limit of 3000 ms allows about 600
        // sleeps of 5 ms.
        for (long waited = 0;; waited += kStepMs)
        {
            int status = 0;
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (done < 0 && errno == EINTR)
                continue;
            if (done < 0)
                return -1;
            // SIGKILL cannot be caught, so the blocking waitpid that follows can reap the child
            // and leave no zombie.
            if (waited >= m_timeoutMs)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return -1;
            }
            const timespec step { 0, kStepMs * 1000000L };
            ::nanosleep(&step, nullptr);
        }
    }

    int m_timeoutMs;
};
} // namespace

std::unique_ptr<ICommandRunner> CreateProcessRunner(int timeoutMs)
{
    return std::make_unique<ProcessRunner>(timeoutMs);
}

} // namespace engine::services
