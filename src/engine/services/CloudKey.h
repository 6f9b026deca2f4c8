#pragma once

#include <cstddef>
#include <string_view>

namespace engine::services
{

// A cloud key names a file of the cloud folder, so it may only hold letters, digits, '_', '-'
// and '.', and may not begin with '.': no key can reach outside the folder or hide there.
bool IsValidCloudKey(std::string_view key);

// The largest value kept under one key.
inline constexpr std::size_t kMaxCloudValueBytes = 1u << 20;

} // namespace engine::services
