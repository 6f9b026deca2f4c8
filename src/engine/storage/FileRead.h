#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine
{

enum class FileReadStatus
{
    Read,
    Missing,
    // A folder, a device, a FIFO or a socket where a file was expected.
    NotAFile,
    TooLarge,
    Failed,
};

// A file read whole, or why not.
struct FileRead
{
    FileRead() = default;
    // From a reader that only knows whether it has the text (tables kept in memory).
    FileRead(std::optional<std::string> contents);
    FileRead(std::string contents)
        : FileRead(std::optional<std::string>(std::move(contents)))
    {
    }

    std::optional<std::string> text;
    FileReadStatus status = FileReadStatus::Missing;
    // Why there is no text, to follow the file's name: "does not exist", "is a folder, not a file", ...
    std::string problem;
};

// Reads a whole regular file of at most maxBytes. The kind and size are checked before
// anything is read, so a link to an endless device, a FIFO or a huge file costs nothing.
FileRead ReadFileLimited(const std::string& path, std::size_t maxBytes, bool followLinks = true);

// "1 MiB", "64 KiB" or "300 bytes".
std::string SizeText(std::size_t bytes);

} // namespace engine
