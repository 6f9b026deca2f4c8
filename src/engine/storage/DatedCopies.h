#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Copies of a document kept in one folder, newest first, named
// <prefix>-<sequence>-<yyyymmdd>-<hhmmss><suffix>. The sequence orders them even when the clock
// was set back; it is written with at least six digits and read whole, however long it grew.
class DatedCopies
{
public:
    // keep: how many stay after a write; temporary files of killed writes older than
    // staleAfter are removed at the next write.
    DatedCopies(std::filesystem::path folder, std::string prefix, std::string suffix, std::size_t keep,
        std::chrono::seconds staleAfter);

    const std::filesystem::path& Folder() const { return m_folder; }
    // Writes the contents as the newest copy, atomically (the folder is made when missing), then
    // removes all but the newest keep. False with the reason in error when it cannot be written.
    bool Write(std::string_view contents, std::string& error) const;
    // The copies, newest first.
    std::vector<std::filesystem::path> List() const;
    // The date and time a copy's name records ("2026-03-07 09:05:00"), "" for another name.
    std::string DateOf(const std::filesystem::path& file) const;

private:
    struct Name
    {
        std::uint64_t sequence;
        std::string stamp; // yyyymmdd-hhmmss
    };
    std::optional<Name> Parse(const std::filesystem::path& file) const;

    std::filesystem::path m_folder;
    std::string m_prefix;
    std::string m_suffix;
    std::size_t m_keep;
    std::chrono::seconds m_staleAfter;
};

} // namespace engine
