#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

// Writes a whole file so that a crash or a power cut leaves either the old file or the new
// one: a temporary file beside it, fsync, rename over, fsync of the folder. False with the
// reason in error when it fails (the old file is then untouched).
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Removes the temporary files of WriteFileAtomically ("<name>.tmp-XXXXXX") that a killed write
// left in folder, once they are older than olderThan (another process may be writing one now).
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::chrono::seconds olderThan);

} // namespace engine
