#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine::services
{

// Files the player moves by hand between this game and another copy of it: in the browser a
// download and the page's file picker. The desktop reaches its files through its folders and
// offers neither.
bool CanExchangeFiles();

// Hands the bytes to the player as a file of this name.
void OfferFile(const std::string& fileName, const std::string& bytes);

// Asks the player for a file. onPicked gets its bytes, or nullopt when it is larger than
// maxBytes or does not read; it is not called when the player cancels.
void PickFile(std::size_t maxBytes, std::function<void(const std::optional<std::string>& bytes)> onPicked);

} // namespace engine::services
