#include "core/SaveBackups.h"

#include "engine/storage/DatedCopies.h"

namespace
{
namespace fs = std::filesystem;

// Only the process that holds the data folder writes backups, so any temporary file found
// there is left by a killed write.
engine::DatedCopies Copies(const std::string& dataDir)
{
    return engine::DatedCopies(
        SaveBackups::Folder(dataDir), "save", ".txt", SaveBackups::kKeep, std::chrono::seconds(0));
}
} // namespace

fs::path SaveBackups::Folder(const std::string& dataDir)
{
    return fs::path(dataDir) / "backups";
}

std::vector<fs::path> SaveBackups::List(const std::string& dataDir)
{
    return Copies(dataDir).List();
}

bool SaveBackups::Write(const std::string& dataDir, std::string_view document, std::string& error)
{
    return Copies(dataDir).Write(document, error);
}

std::string SaveBackups::DateOf(const fs::path& file)
{
    return Copies(file.parent_path().parent_path().string()).DateOf(file);
}
