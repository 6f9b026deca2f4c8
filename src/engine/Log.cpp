/*
 * Sends each log line to the installed sink, or to stderr when there is none, after dropping those
 * below the minimum level. Sink and level sit in one process-wide state behind a mutex. LogCapture
 * is a sink with a lifetime: it swaps itself in when built and puts the previous one back when
 * destroyed, so nested captures must end in reverse order.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine
{
namespace
{
struct LogState
{
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& State()
{
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}
} // namespace

void Log::Info(std::string_view line)
{
    Write(LogLevel::Info, line);
}
void Log::Warning(std::string_view line)
{
    Write(LogLevel::Warning, line);
}
void Log::Error(std::string_view line)
{
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view line)
{
    auto& state = State();
    Sink sink;
    {
        std::lock_guard lock(state.mutex);
        if (level < state.minimum)
            return;
        // Copied under the lock but called after it is released, so a sink may itself log or
        // change the sink without a deadlock.
        sink = state.sink;
    }
    if (sink)
    {
        sink(level, line);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::swap(state.sink, sink);
    return sink;
}

void Log::SetMinimumLevel(LogLevel level)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

LogCapture::LogCapture()
{
    // The sink holds this, so the capture must stay at its address while installed. Lines below
    // the minimum level never reach it.
    m_previous = Log::SetSink(
        [this](LogLevel level, std::string_view line)
        {
            m_entries.push_back({ level, std::string(line) });
            m_lines.emplace_back(line);
        });
}

LogCapture::~LogCapture()
{
    Log::SetSink(std::move(m_previous));
}

std::vector<std::string> LogCapture::Warnings() const
{
    std::vector<std::string> result;
    for (const auto& entry : m_entries)
        if (entry.level == LogLevel::Warning)
            result.push_back(entry.line);
    return result;
}

bool LogCapture::Contains(std::string_view text) const
{
    for (const auto& line : m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

void LogCapture::Clear()
{
    m_entries.clear();
    m_lines.clear();
}

} // namespace engine
