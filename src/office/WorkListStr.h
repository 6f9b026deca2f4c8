#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Desk;

// The office's piles as one text, kept in the saved game: one entry per desk with work, in
// desk order, each the owner grade followed by HP=senior-grade pairs from the bottom up:
// "1,5=3&3,12=4,7=4". A damaged text loses only its damaged parts, each with a warning.
class WorkListStr
{
public:
    struct Item
    {
        int HP = 0;
        int seniorGrade = 0;
        bool operator==(const Item&) const = default;
    };
    struct Entry
    {
        int grade = 0;
        std::vector<Item> items;
        bool operator==(const Entry&) const = default;
    };

    // The grade before the first ","; none, with a warning, when it is no grade.
    static std::optional<int> ParseGrade(std::string_view entry);
    // The pairs after the grade; fields that are no pair are skipped with a warning.
    static std::vector<Item> ParseItems(std::string_view entry);
    // Every entry whose grade reads.
    static std::vector<Entry> Parse(std::string_view text);

    static std::string ToText(const Entry& entry);
    static std::string ToText(const std::vector<Entry>& entries);

    // The whole office, the empty text once the game has ended.
    static std::string GetWorListStr(std::span<Desk* const> deskList);
    // Refills the piles and starts their timers; an entry for a desk the office lacks is
    // skipped with a warning.
    static void SetWorkListStr(std::span<Desk* const> deskList, std::string_view text);
};
