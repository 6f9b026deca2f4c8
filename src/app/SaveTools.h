#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the command-line tools on the saved career share.

// A cloud document or a backup is never longer than a value of the cloud store.
inline constexpr std::size_t kMaxDocumentFileBytes = 1u << 20;

// The tables a career is made of; the save tools need no stories or texts. False, with the
// table's error on stderr, when one does not load.
bool LoadProgressionTables();

// Opens the saved career's store in the data folder to change it. A damaged store is moved
// aside and an empty one opened (recovered is then set, and the player told how to bring a
// backup back); false, with the reason on stderr, when the store cannot be opened at all.
bool OpenSaveStore(const std::string& dataDir, bool& recovered);

// Reads the saved career of the data folder without changing anything there (see
// engine::ReadSqliteKeyValueStore). 0 when it was read (or is missing and missingIsNew);
// otherwise the exit status, with one line on stderr: 1 for a damaged or missing store, 2
// when it cannot be read at all (another copy of the game holds it).
int ReadSaveStore(const std::string& dataDir, bool missingIsNew);

// What is wrong with the entries of the save store in use, one line each ("money: fails its
// check"): values or checks gone, checks that fail, entries that are no key of the saved game.
// checked counts the keys of the saved game that were found.
std::vector<std::string> SaveStoreProblems(int& checked);

// A document file (an export, a backup) read whole and trimmed; none, with why in problem
// ("FILE is a folder, not a file"), when it is missing, no regular file or too large.
std::optional<std::string> ReadDocumentFile(const std::string& path, std::string& problem);
