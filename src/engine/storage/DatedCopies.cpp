/*
 * Keeps a bounded set of numbered, dated copies of a document in one folder. The file names are
 * the sole record: listing parses them back into sequence and stamp, and a write takes the newest
 * sequence plus one. A write goes through an atomic file write first and trims old copies
 * afterwards, so a failed write leaves the existing copies alone.
 */
#include "engine/storage/DatedCopies.h"

#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

constexpr std::size_t kStampLength = 15; // yyyymmdd-hhmmss

// Checks the shape, not the calendar: 20260307-090500 passes, and so would 99999999-999999. The
// length test comes first because it makes text[8] valid.
bool IsStamp(std::string_view text)
{
    if (text.size() != kStampLength || text[8] != '-')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 8 && (text[i] < '0' || text[i] > '9'))
            return false;
    return true;
}
} // namespace

DatedCopies::DatedCopies(
    fs::path folder, std::string prefix, std::string suffix, std::size_t keep, std::chrono::seconds staleAfter)
    : m_folder(std::move(folder))
    , m_prefix(std::move(prefix) + "-")
    , m_suffix(std::move(suffix))
    , m_keep(keep)
    , m_staleAfter(staleAfter)
{
}

std::optional<DatedCopies::Name> DatedCopies::Parse(const fs::path& file) const
{
    const std::string name = file.filename().string();
    // The length test keeps prefix and suffix from overlapping and leaves room for at least one
    // digit and a dash, so the subtractions below cannot wrap.
    if (!name.starts_with(m_prefix) || !name.ends_with(m_suffix)
        || name.size() < m_prefix.size() + 2 + kStampLength + m_suffix.size())
        return std::nullopt;
    const std::string_view middle
        = std::string_view(name).substr(m_prefix.size(), name.size() - m_prefix.size() - m_suffix.size());
    // Cut from the right, since the stamp has a fixed length and the sequence does not:
    // 000012-20260307-090500 has 22 characters, so the dash is at 22 - 15 - 1 = 6.
    const std::size_t dash = middle.size() - kStampLength - 1;
    if (dash == 0 || middle[dash] != '-' || !IsStamp(middle.substr(dash + 1)))
        return std::nullopt;
    const std::string_view digits = middle.substr(0, dash);
    std::uint64_t sequence = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), sequence);
    // Rejects a sequence with trailing characters, such as 12a, or one too large for 64 bits.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return Name { sequence, std::string(middle.substr(dash + 1)) };
}

std::vector<fs::path> DatedCopies::List() const
{
    std::vector<std::pair<std::uint64_t, fs::path>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(m_folder, ec))
    {
        std::error_code kindError;
        if (const auto name = Parse(entry.path()); name && entry.is_regular_file(kindError))
            found.emplace_back(name->sequence, entry.path());
    }
    // Compared as numbers, because as text 1000000 would sort below 999999.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> files;
    for (auto& [sequence, path] : found)
        files.push_back(std::move(path));
    return files;
}

bool DatedCopies::Write(std::string_view contents, std::string& error) const
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    RemoveStaleTemporaryFiles(m_folder, m_staleAfter);
    const auto existing = List();
    // List returns parsed names only, so the front one can be dereferenced.
    const std::uint64_t sequence = existing.empty() ? 1 : Parse(existing.front())->sequence + 1;
    const DateTime now = Clock::Now();
    char digits[24];
    std::snprintf(digits, sizeof digits, "%06llu", static_cast<unsigned long long>(sequence));
    const std::string name = m_prefix + digits
        + Format("-{0}{1:00}{2:00}-{3:00}{4:00}{5:00}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
            now.Second())
        + m_suffix;
    if (!WriteFileAtomically((m_folder / name).string(), contents, error))
        return false;
    const auto files = List();
    // Listed again so that the new copy counts: with five files and a keep of 3, indexes 3 and 4
    // go.
    for (std::size_t i = m_keep; i < files.size(); ++i)
        fs::remove(files[i], ec);
    return true;
}

std::string DatedCopies::DateOf(const fs::path& file) const
{
    const auto name = Parse(file);
    if (!name)
        return {};
    const std::string& d = name->stamp;
    return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " + d.substr(9, 2) + ":" + d.substr(11, 2)
        + ":" + d.substr(13, 2);
}

} // namespace engine
