/*
 * Converts between calendar fields and a count of seconds on the local time line, and answers what
 * time it is now. DateTime stores only the count and works out a field whenever one is asked for.
 * Clock reads the device's time unless a fixed time is held, and that one shared value decides for
 * every caller of Now.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine
{
namespace
{
using namespace std::chrono;

struct Civil
{
    int year, month, day, hour, minute, second;
};

// floor rounds down, so times before 1970 also split correctly: -1 gives day -1 and 86399
// remaining seconds, which is 1969-12-31 23:59:59.
Civil ToCivil(std::int64_t seconds)
{
    const sys_seconds tp { std::chrono::seconds(seconds) };
    const auto days = floor<std::chrono::days>(tp);
    const year_month_day ymd { days };
    const hh_mm_ss hms { tp - days };
    return { static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
        static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
        static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()) };
}

// Empty means that the device's clock is used.
std::optional<DateTime> g_fixed;
} // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const year_month_day ymd { std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day)) };
    // The range test lets day 31 through for any month; this one refuses dates such as 30
    // February.
    if (!ymd.ok())
        return std::nullopt;
    const auto days = sys_days(ymd).time_since_epoch().count();
    // 1970-01-02 01:00:00 gives 1 * 86400 + 3600 = 90000.
    return DateTime(static_cast<std::int64_t>(days) * 86400 + hour * 3600 + minute * 60 + second);
}

int DateTime::Year() const
{
    return ToCivil(m_seconds).year;
}
int DateTime::Month() const
{
    return ToCivil(m_seconds).month;
}
int DateTime::Day() const
{
    return ToCivil(m_seconds).day;
}
int DateTime::Hour() const
{
    return ToCivil(m_seconds).hour;
}
int DateTime::Minute() const
{
    return ToCivil(m_seconds).minute;
}
int DateTime::Second() const
{
    return ToCivil(m_seconds).second;
}

DateTime Clock::Now()
{
    return g_fixed ? *g_fixed : SystemNow();
}

DateTime Clock::SystemNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0. A leap second, 60, is lowered to 59 because
    // FromCivil would refuse it.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        local.tm_sec > 59 ? 59 : local.tm_sec)
        .value_or(DateTime {});
}

void Clock::Set(DateTime time)
{
    g_fixed = time;
}

void Clock::Advance(std::int64_t seconds)
{
    // With no fixed time yet, the present moment is frozen first, so Now stops following the
    // device from here on.
    if (!g_fixed)
        g_fixed = Now();
    *g_fixed = g_fixed->AddSeconds(seconds);
}

void Clock::UseSystemClock()
{
    g_fixed.reset();
}

bool Clock::IsSet()
{
    return g_fixed.has_value();
}

} // namespace engine
