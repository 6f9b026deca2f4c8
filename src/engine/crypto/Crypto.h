#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

using Bytes = std::vector<std::uint8_t>;

// The few cryptographic primitives a game needs for its saves, over nettle.
// Nothing here keeps a key or logs data.
class Crypto
{
public:
    static constexpr std::size_t kDesBlockSize = 8;

    // MD5 of the bytes, as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view data);

    // PBKDF2 with HMAC-SHA1 (RFC 2898): length bytes derived from password and salt.
    static Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, unsigned iterations, std::size_t length);

    // DES in CBC mode with PKCS#7 padding. Key and iv are 8 bytes each; weak keys are
    // accepted like every other implementation does.
    static Bytes DesCbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain);
    // None when the sizes are wrong or the padding does not check out.
    static std::optional<Bytes> DesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

    // Base64 with the standard alphabet and "=" padding.
    static std::string Base64Encode(const Bytes& data);
    // Strict: a length that is a multiple of 4, only alphabet characters, padding only at
    // the end, no stray bits; none otherwise (no white space either).
    static std::optional<Bytes> Base64Decode(std::string_view text);

    // Bytes from the operating system's generator; none if it fails.
    static std::optional<Bytes> RandomBytes(std::size_t count);
};

} // namespace engine
