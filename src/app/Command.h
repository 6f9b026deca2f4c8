#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Options every command takes, read before the command runs.
struct GlobalOptions
{
    std::string dataDir;
    std::string resDir;
    std::string cloudDir;
    std::string lang = "ko";
    bool testMode = false;
};

// A command of the command line ("data", "save", "cloud", ...). Each lives in its own file
// and registers itself, so adding one never touches main.cpp. The command named "" runs
// when no command is given (the game itself).
class Command
{
public:
    virtual ~Command() = default;
    // Adds the command's options and sub-commands.
    virtual void Setup(CLI::App& app) = 0;
    // Exit status: 0 success, 1 a check failed, 2 bad input or usage.
    virtual int Run(const GlobalOptions& options) = 0;
};

struct CommandInfo
{
    std::string name;
    std::string description;
    std::function<std::unique_ptr<Command>()> make;
};

std::vector<CommandInfo>& CommandList();

template <typename T> struct RegisterCommand
{
    RegisterCommand(std::string name, std::string description)
    {
        CommandList().push_back({ std::move(name), std::move(description), [] { return std::make_unique<T>(); } });
    }
};
