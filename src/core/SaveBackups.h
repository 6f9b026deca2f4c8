#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Copies of the cloud document kept in backups/ of the data folder, so that a career lost
// to a broken save can be imported again. Files are named save-<sequence>-<date>.txt; the
// sequence orders them even when the device's clock was set back.
class SaveBackups
{
public:
    static constexpr std::size_t kKeep = 20;

    static std::filesystem::path Folder(const std::string& dataDir);
    // Writes the document as the newest backup, atomically, then removes all but the
    // newest kKeep. False with the reason in error when it cannot be written.
    static bool Write(const std::string& dataDir, std::string_view document, std::string& error);
    // The backups, newest first.
    static std::vector<std::filesystem::path> List(const std::string& dataDir);
    // The date and time a backup's name records ("2026-03-07 09:05:00"), "" for another name.
    static std::string DateOf(const std::filesystem::path& file);
};
