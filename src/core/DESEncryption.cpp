/*
 * Encrypts the cloud save text under a password and opens it again. Both directions derive the key
 * through DeriveKey from the password and the IV, and the IV travels at the front of the envelope,
 * so the password is all the reader has to know. TryDecrypt undoes the steps of Encrypt in reverse
 * and then checks that the result is text.
 */
#include "core/DESEncryption.h"

#include "engine/Log.h"
#include "engine/crypto/Crypto.h"

namespace
{
// These sizes, the iteration count and the order of the envelope are the format itself: changing
// one makes the documents already stored unreadable.
constexpr std::size_t kIvSize = 8;
constexpr std::size_t kKeySize = 8;
constexpr unsigned kIterations = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

engine::Bytes DeriveKey(std::string_view password, const engine::Bytes& iv)
{
    return engine::Crypto::Pbkdf2HmacSha1(password, iv, kIterations, kKeySize);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const engine::Bytes& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const std::uint8_t b = bytes[i];
        std::size_t length;
        std::uint32_t cp;
        if (b < 0x80)
        {
            ++i;
            continue;
        }
        // 80 to BF can only continue a character, C0 and C1 could only begin overlong forms, and
        // F5 upward would pass U+10FFFF, so none of them may lead.
        if (b >= 0xC2 && b <= 0xDF)
            length = 2, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF)
            length = 3, cp = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4)
            length = 4, cp = b & 0x07;
        else
            return false;
        // Checked before the continuation bytes are read, as a text cut off inside a character
        // would otherwise be read past its end.
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        }
        // Two-byte forms need no test here because leads from C2 start at U+0080. E0 80 80 gives 0
        // and is overlong; ED A0 80 gives D800, a surrogate; F4 90 80 80 gives 110000, above the
        // limit.
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}
} // namespace

std::string DESEncryption::Encrypt(std::string_view plainText, std::string_view password)
{
    if (password.empty())
    {
        engine::Log::Warning("DESEncryption:: Encrypt - password is null or Empty.");
        return {};
    }
    // A new IV for every call makes the same text and password give a different envelope each
    // time.
    auto iv = engine::Crypto::RandomBytes(kIvSize);
    if (!iv)
    {
        engine::Log::Warning("DESEncryption:: Encrypt - no random bytes from the system.");
        return {};
    }
    // A 5-byte text is padded to one 8-byte block, so the envelope is 16 bytes, or 24 characters
    // of Base64.
    engine::Bytes envelope = *iv;
    const engine::Bytes cipher = engine::Crypto::DesCbcEncrypt(DeriveKey(password, *iv), *iv, plainText);
    envelope.insert(envelope.end(), cipher.begin(), cipher.end());
    return engine::Crypto::Base64Encode(envelope);
}

bool DESEncryption::TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText)
{
    // Cleared before the first test so that every false return leaves it empty; cipherText must
    // therefore not be a view into this same string.
    plainText.clear();
    if (cipherText.empty() || password.empty())
        return false;
    const auto envelope = engine::Crypto::Base64Decode(cipherText);
    // Padding makes even an empty text fill one block, so anything shorter than IV plus block
    // cannot be an envelope. The test also keeps the two slices below within bounds.
    if (!envelope || envelope->size() < kIvSize + engine::Crypto::kDesBlockSize)
        return false;
    const engine::Bytes iv(envelope->begin(), envelope->begin() + kIvSize);
    const engine::Bytes cipher(envelope->begin() + kIvSize, envelope->end());
    const auto plain = engine::Crypto::DesCbcDecrypt(DeriveKey(password, iv), iv, cipher);
    // The envelope carries no checksum. A wrong password shows as bad padding, or, where the
    // padding happens to fit, mostly as bytes that are not UTF-8.
    if (!plain || !IsValidUtf8(*plain))
        return false;
    std::string_view text(reinterpret_cast<const char*>(plain->data()), plain->size());
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    plainText.assign(text);
    return true;
}
