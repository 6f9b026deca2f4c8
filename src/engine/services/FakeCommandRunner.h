/*
 * Stands in for running commands: it appends each argument list to a log and returns a fixed
 * status.
 */
#pragma once

#include "engine/services/ICommandRunner.h"

#include <string>
#include <vector>

namespace engine::services
{

// Records the commands instead of running them.
class FakeCommandRunner : public ICommandRunner
{
public:
    explicit FakeCommandRunner(std::vector<std::vector<std::string>>& log, int status = 0)
        : m_log(log)
        , m_status(status)
    {
    }

    int Run(const std::vector<std::string>& argv) override
    {
        m_log.push_back(argv);
        return m_status;
    }

private:
    // Held by reference: the caller owns the log, which must outlive the runner and can be read
    // after it is gone.
    std::vector<std::vector<std::string>>& m_log;
    int m_status;
};

} // namespace engine::services
