#pragma once

#include <cstdint>
#include <optional>

namespace engine
{

// A local date and time of the device, to the second. Arithmetic is on the local
// time line (no time zone changes inside the game's short intervals).
class DateTime
{
public:
    constexpr DateTime() = default;

    // None when the six numbers do not form a valid date and time.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute, int second);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    std::int64_t SecondsSinceEpoch() const { return m_seconds; }
    static constexpr DateTime FromSecondsSinceEpoch(std::int64_t seconds) { return DateTime(seconds); }

    DateTime AddSeconds(std::int64_t seconds) const { return DateTime(m_seconds + seconds); }
    // Whole seconds from other to this (negative when this is earlier).
    std::int64_t SecondsSince(DateTime other) const { return m_seconds - other.m_seconds; }

    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t seconds)
        : m_seconds(seconds)
    {
    }

    std::int64_t m_seconds = 0; // seconds since 1970-01-01 00:00:00 local
};

// The device's local wall clock; tests and the autoplay bot set it instead.
class Clock
{
public:
    static DateTime Now();
    // The device's clock, whatever was set (a recording of play takes it from here).
    static DateTime SystemNow();

    // From here on Now() answers this time, moved on only by Advance.
    static void Set(DateTime time);
    static void Advance(std::int64_t seconds);
    // Back to the real wall clock.
    static void UseSystemClock();
    static bool IsSet();
};

} // namespace engine
