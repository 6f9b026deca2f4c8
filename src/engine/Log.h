#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

// One log for the whole process. Lines go to stderr unless a sink is installed;
// tests install a LogCapture to read what the game warned about.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Returns the sink that was installed before, so callers can restore it.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (the headless tools keep Info quiet).
    static void SetMinimumLevel(LogLevel level);
};

// Collects every line logged while it lives, and restores the previous sink after.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    std::vector<std::string> Warnings() const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    struct Entry
    {
        LogLevel level;
        std::string line;
    };
    std::vector<Entry> m_entries;
    std::vector<std::string> m_lines;
    Log::Sink m_previous;
};

} // namespace engine
