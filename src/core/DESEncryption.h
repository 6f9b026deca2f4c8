#pragma once

#include <string>
#include <string_view>

// The envelope of the cloud save document: Base64 of an 8-byte random IV followed by the
// DES-CBC (PKCS#7) encryption of the text's UTF-8 bytes, the key being the first 8 bytes of
// PBKDF2-HMAC-SHA1 of the password with the IV as salt and 1000 iterations.
class DESEncryption
{
public:
    // The envelope; "" (with a warning) for an empty password or when no random IV can be had.
    static std::string Encrypt(std::string_view plainText, std::string_view password);
    // False with plainText "" on any failure: empty input, bad Base64, a short text, bad
    // padding, a wrong password, bytes that are not UTF-8. A leading byte-order mark is skipped.
    static bool TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText);
};
