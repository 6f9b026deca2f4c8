/*
 * Turns the office's piles into the saved text and back. Reading goes from the outside in: Parse
 * splits the entries, ParseGrade takes the number in front and ParseItems the pairs behind it, and
 * SetWorkListStr gives each result to the desk for that grade. For writing, GetWorListStr joins
 * the texts the desks supply, while the ToText overloads write parsed entries. A bad pair costs
 * only itself, but a bad grade costs its whole entry.
 */
#include "office/WorkListStr.h"

#include "core/Defines.h"
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "office/Desk.h"

#include <charconv>

namespace
{

// A decimal number without sign that fits an int.
std::optional<int> ReadNumber(std::string_view text)
{
    // from_chars would accept a minus sign, so the first character has to be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the letter and fails, and a number too large
    // for an int reports an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsGrade(int value)
{
    return value >= static_cast<int>(eGrade::Intern) && value <= static_cast<int>(eGrade::President);
}

// Calls fn once more than there are separators, so an empty text still gives one empty field and
// "a,,b" gives three.
template <typename Fn> void ForEachField(std::string_view text, char separator, Fn fn)
{
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(separator, start);
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return;
        // After a separator at the very end, start equals the text's size, where find and substr
        // are still valid and give a last empty field.
        start = end + 1;
    }
}

} // namespace

std::optional<int> WorkListStr::ParseGrade(std::string_view entry)
{
    // Without a comma substr takes the whole entry, so "3" reads as grade 3, and ParseItems finds
    // no items for it.
    const std::optional<int> grade = ReadNumber(entry.substr(0, entry.find(',')));
    if (!grade || !IsGrade(*grade))
    {
        engine::Log::Warning(engine::Format("WorkListStr:: ParseGrade - grade is not valid. entry: {0}", entry));
        return std::nullopt;
    }
    return grade;
}

std::vector<WorkListStr::Item> WorkListStr::ParseItems(std::string_view entry)
{
    std::vector<Item> items;
    const std::size_t first = entry.find(',');
    if (first == std::string_view::npos)
        return items;
    ForEachField(entry.substr(first + 1), ',',
        [&](std::string_view field)
        {
            const std::size_t equals = field.find('=');
            // A field without "=" leaves both numbers empty, so the one test below catches it
            // together with unreadable numbers.
            const std::optional<int> hp
                = equals == std::string_view::npos ? std::nullopt : ReadNumber(field.substr(0, equals));
            const std::optional<int> senior
                = equals == std::string_view::npos ? std::nullopt : ReadNumber(field.substr(equals + 1));
            if (!hp || !senior || !IsGrade(*senior))
            {
                engine::Log::Warning(engine::Format("WorkListStr:: ParseItems - work is not valid. work: {0}", field));
                return;
            }
            items.push_back({ *hp, *senior });
        });
    return items;
}

std::vector<WorkListStr::Entry> WorkListStr::Parse(std::string_view text)
{
    std::vector<Entry> entries;
    // Split as it is, an empty text would give one empty entry and a warning, though having no
    // work is no damage.
    if (text.empty())
        return entries;
    ForEachField(text, '&',
        [&](std::string_view entry)
        {
            if (const std::optional<int> grade = ParseGrade(entry))
                entries.push_back({ *grade, ParseItems(entry) });
        });
    return entries;
}

std::string WorkListStr::ToText(const Entry& entry)
{
    std::string text = engine::ToText(entry.grade);
    for (const Item& item : entry.items)
        text += engine::Format(",{0}={1}", item.HP, item.seniorGrade);
    return text;
}

std::string WorkListStr::ToText(const std::vector<Entry>& entries)
{
    std::string text;
    for (const Entry& entry : entries)
    {
        if (!text.empty())
            text += '&';
        text += ToText(entry);
    }
    return text;
}

std::string WorkListStr::GetWorListStr(std::span<Desk* const> deskList)
{
    if (GameManager::Instance().isGameEnd())
        return {};
    std::string text;
    for (Desk* desk : deskList)
    {
        const std::string entry = desk ? desk->GetWorkListStr() : std::string();
        // An empty text is left out together with its separator; a doubled "&" would come back
        // from Parse as an entry without a grade.
        if (entry.empty())
            continue;
        if (!text.empty())
            text += '&';
        text += entry;
    }
    return text;
}

void WorkListStr::SetWorkListStr(std::span<Desk* const> deskList, std::string_view text)
{
    for (const Entry& entry : Parse(text))
    {
        // Grade 1 is the desk at index 0, so deskList must be in grade order. ParseGrade checks
        // the grade against the enum, not against this list, which may be shorter.
        Desk* desk = entry.grade <= static_cast<int>(deskList.size()) ? deskList[entry.grade - 1] : nullptr;
        if (!desk)
        {
            engine::Log::Warning(
                engine::Format("WorkListStr:: SetWorkListStr - desk is null. grade: {0}", entry.grade));
            continue;
        }
        desk->AddWorkItems(entry.items);
        desk->DoWork();
    }
}
