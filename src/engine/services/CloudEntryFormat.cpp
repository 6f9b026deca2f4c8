/*
 * Packs a value with its length and SHA-256 digest into one text, and unpacks it only if both
 * still match. Encoding and decoding must agree on the header to the last character, as the digest
 * is compared as lowercase hex text.
 */
#include "engine/services/CloudEntryFormat.h"

#include <charconv>
#include <cstdint>
#include <nettle/sha2.h>

namespace engine::services
{
namespace
{
constexpr std::string_view kMagic = "KV1";

std::string Sha256Hex(std::string_view data)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, data.size(), reinterpret_cast<const std::uint8_t*>(data.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t b : digest)
    {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

} // namespace

std::string EncodeCloudEntry(std::string_view value)
{
    return std::string(kMagic) + " " + std::to_string(value.size()) + " " + Sha256Hex(value) + "\n"
        + std::string(value);
}

std::optional<std::string> DecodeCloudEntry(std::string_view file)
{
    const auto newline = file.find('\n');
    // The longest header, with a 20-digit length, takes 3 + 1 + 20 + 1 + 64 = 89 characters, well
    // within the limit.
    if (newline == std::string_view::npos || newline > kMaxCloudEntryHeaderBytes)
        return std::nullopt;
    const std::string_view header(file.data(), newline);
    const auto firstSpace = header.find(' ');
    const auto secondSpace = header.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos
        || header.substr(0, firstSpace) != kMagic)
        return std::nullopt;
    std::size_t length = 0;
    const auto digits = header.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // "007" is refused, while a lone "0" is the length of an empty value.
    if (digits.size() > 1 && digits.front() == '0') // one text for one entry
        return std::nullopt;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    const std::string_view value = file.substr(newline + 1);
    // from_chars stops at the first character that is no digit, so the end is checked to refuse
    // "12x". An empty or overflowing number sets ec.
    if (ec != std::errc() || end != digits.data() + digits.size() || value.size() != length
        || header.substr(secondSpace + 1) != Sha256Hex(value))
        return std::nullopt;
    return std::string(value);
}

} // namespace engine::services
