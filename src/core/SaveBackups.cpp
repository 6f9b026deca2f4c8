#include "core/SaveBackups.h"

#include "core/TextParse.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "save-";
constexpr std::string_view kSuffix = ".txt";
constexpr std::size_t kSequenceDigits = 6;

// The sequence number of a backup's name, or -1 for any other file.
int SequenceOf(const fs::path& file)
{
    const std::string name = file.filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) || name.size() < kPrefix.size() + kSequenceDigits)
        return -1;
    return TextParse::ParseDecimalInt(std::string_view(name).substr(kPrefix.size(), kSequenceDigits)).value_or(-1);
}
} // namespace

fs::path SaveBackups::Folder(const std::string& dataDir)
{
    return fs::path(dataDir) / "backups";
}

std::vector<fs::path> SaveBackups::List(const std::string& dataDir)
{
    std::vector<std::pair<int, fs::path>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(dataDir), ec))
        if (const int sequence = SequenceOf(entry.path()); sequence >= 0 && entry.is_regular_file(ec))
            found.emplace_back(sequence, entry.path());
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> files;
    for (auto& [sequence, path] : found)
        files.push_back(std::move(path));
    return files;
}

bool SaveBackups::Write(const std::string& dataDir, std::string_view document, std::string& error)
{
    std::error_code ec;
    fs::create_directories(Folder(dataDir), ec);
    const auto existing = List(dataDir);
    const int sequence = existing.empty() ? 1 : SequenceOf(existing.front()) + 1;
    const engine::DateTime now = engine::Clock::Now();
    const std::string name = engine::Format("save-{0:000000}-{1}{2:00}{3:00}-{4:00}{5:00}{6:00}.txt", sequence,
        now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    if (!engine::WriteFileAtomically((Folder(dataDir) / name).string(), document, error))
        return false;
    const auto files = List(dataDir);
    for (std::size_t i = kKeep; i < files.size(); ++i)
        fs::remove(files[i], ec);
    return true;
}

std::string SaveBackups::DateOf(const fs::path& file)
{
    const std::string name = file.filename().string();
    // save-000001-20260307-090500.txt
    const std::size_t at = kPrefix.size() + kSequenceDigits + 1;
    if (SequenceOf(file) < 0 || name.size() < at + 15 + kSuffix.size())
        return {};
    const std::string d = name.substr(at, 15);
    return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " + d.substr(9, 2) + ":" + d.substr(11, 2)
        + ":" + d.substr(13, 2);
}
