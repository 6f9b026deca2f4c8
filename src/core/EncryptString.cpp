/*
 * Both directions pass text and password straight to DESEncryption, so reading a text back takes
 * the password that encrypted it.
 */
#include "core/EncryptString.h"

#include "core/DESEncryption.h"

std::string EncryptString::Encrypt(std::string_view value, std::string_view password)
{
    return DESEncryption::Encrypt(value, password);
}

std::string EncryptString::Decrypt(std::string_view value, std::string_view password)
{
    std::string plain;
    DESEncryption::TryDecrypt(value, password, plain);
    return plain;
}
