#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::services
{

// Runs a program with its arguments, each passed as it is (no shell ever reads them).
class ICommandRunner
{
public:
    virtual ~ICommandRunner() = default;
    // The exit status; -1 when the program could not be run or did not end in time.
    virtual int Run(const std::vector<std::string>& argv) = 0;
};

// A child process found on PATH, its output discarded, killed after timeoutMs.
std::unique_ptr<ICommandRunner> CreateProcessRunner(int timeoutMs);

} // namespace engine::services
