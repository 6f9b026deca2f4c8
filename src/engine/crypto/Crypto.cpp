/*
 * Wraps nettle's hashing, key derivation, DES and Base64 in calls that take and return whole
 * buffers. No state is shared between calls: contexts live on the stack and inputs are left
 * unchanged. Sizes and text form are checked before nettle sees them, and a bad input gives an
 * empty result or none.
 */
#include "engine/crypto/Crypto.h"

#include <algorithm>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/pbkdf2.h>
#include <unistd.h>

namespace engine
{
namespace
{
const std::uint8_t* AsBytes(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// Gives -1 outside the alphabet, and so for "=" too, which makes padding in the middle of a text
// fail.
int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// nettle's CBC calls the block cipher through this signature.
void DesEncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src)
{
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

void DesDecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src)
{
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// Empty text passes and decodes to no bytes.
bool IsCanonicalBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return false;
    std::size_t padding = 0;
    // Stops at two, so a third "=" counts as body and is refused.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const std::size_t body = text.size() - padding;
    for (std::size_t i = 0; i < body; ++i)
        if (Base64Value(text[i]) < 0)
            return false;
    // The bits that a padded final group leaves over must be zero.
    if (padding == 1)
        return (Base64Value(text[body - 1]) & 0x03) == 0;
    // One byte fills 8 of the 12 bits in two characters, so the last 4 must be 0: "QQ==" passes (Q
    // is 16), "QR==" does not (R is 17).
    if (padding == 2)
        return (Base64Value(text[body - 1]) & 0x0f) == 0;
    return true;
}
} // namespace

std::string Crypto::Md5Hex(std::string_view data)
{
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, data.size(), AsBytes(data));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, sizeof digest, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * MD5_DIGEST_SIZE);
    for (std::uint8_t b : digest)
    {
        // High half first: 0x3f becomes "3f".
        hex += kHex[b >> 4];
        hex += kHex[b & 0x0f];
    }
    return hex;
}

Bytes Crypto::Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, unsigned iterations, std::size_t length)
{
    Bytes out(length);
    pbkdf2_hmac_sha1(password.size(), AsBytes(password), iterations, salt.size(), salt.data(), length, out.data());
    return out;
}

Bytes Crypto::DesCbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain)
{
    // An empty result can only mean a wrong size, since padding makes even empty text 8 bytes
    // long.
    if (key.size() != DES_KEY_SIZE || iv.size() != kDesBlockSize)
        return {};
    // Between 1 and 8: 13 bytes get 3 more, and 16 bytes get a whole block of 8, so that
    // decryption always finds a padding byte at the end.
    const std::size_t pad = kDesBlockSize - plain.size() % kDesBlockSize;
    Bytes padded(plain.begin(), plain.end());
    padded.insert(padded.end(), pad, static_cast<std::uint8_t>(pad));
    des_ctx ctx;
    des_set_key(&ctx, key.data()); // weak keys are set all the same
    // nettle overwrites the vector as it goes through the blocks, so it works on a copy.
    Bytes chain(iv);
    Bytes out(padded.size());
    cbc_encrypt(&ctx, DesEncryptBlocks, kDesBlockSize, chain.data(), padded.size(), out.data(), padded.data());
    return out;
}

std::optional<Bytes> Crypto::DesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher)
{
    if (key.size() != DES_KEY_SIZE || iv.size() != kDesBlockSize || cipher.empty()
        || cipher.size() % kDesBlockSize != 0)
        return std::nullopt;
    des_ctx ctx;
    des_set_key(&ctx, key.data());
    Bytes chain(iv);
    Bytes out(cipher.size());
    cbc_decrypt(&ctx, DesDecryptBlocks, kDesBlockSize, chain.data(), cipher.size(), out.data(), cipher.data());
    // The last byte tells the padding's length, and that many bytes must hold the same value: a 3
    // asks for three 3s. The range check comes first, so the subtraction below cannot wrap.
    const std::size_t pad = out.back();
    if (pad < 1 || pad > kDesBlockSize)
        return std::nullopt;
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad)
            return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

std::string Crypto::Base64Encode(const Bytes& data)
{
    // Four characters for every 3 bytes begun: 4 bytes give 8 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(reinterpret_cast<char*>(text.data()), data.size(), data.data());
    return text;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text)
{
    // Checked beforehand, because nettle's decoder skips white space.
    if (!IsCanonicalBase64(text))
        return std::nullopt;
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // An upper bound; nettle sets `length` to the bytes written, 1 for "QQ==", and the buffer is
    // cut to that.
    Bytes out(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) || !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    return out;
}

std::optional<Bytes> Crypto::RandomBytes(std::size_t count)
{
    // getentropy gives at most 256 bytes a call; glibc and the browser's C library both have it.
    constexpr std::size_t kMaxCall = 256;
    Bytes out(count);
    // 600 bytes take three calls, of 256, 256 and 88. A failed call drops what was filled so far.
    for (std::size_t filled = 0; filled < count; filled += kMaxCall)
        if (getentropy(out.data() + filled, std::min(kMaxCall, count - filled)) != 0)
            return std::nullopt;
    return out;
}

} // namespace engine
