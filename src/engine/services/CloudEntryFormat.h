#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services
{

// The text of one cloud entry file: "KV1 <length> <sha256>\n<value>". A file cut short or
// changed by hand (or by a sync tool's conflict) no longer matches and reads as damaged.
std::string EncodeCloudEntry(std::string_view value);
std::optional<std::string> DecodeCloudEntry(std::string_view file);

// The longest first line a sound entry can have.
inline constexpr std::size_t kMaxCloudEntryHeaderBytes = 128;

} // namespace engine::services
