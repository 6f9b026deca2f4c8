#pragma once

#include <string>
#include <string_view>

namespace engine::services
{

// Percent-encodes every byte but the unreserved ones (letters, digits, '-', '.', '_', '~'),
// so any text can be one value of a query.
std::string UrlEncode(std::string_view text);

// A file:// URL for an absolute local path, its bytes encoded but for '/'.
std::string FileUrl(std::string_view absolutePath);

} // namespace engine::services
