#pragma once

#include <string>
#include <string_view>

// The class-wide shorthand the save code calls for the cloud document's envelope.
class EncryptString
{
public:
    static std::string Encrypt(std::string_view value, std::string_view password);
    // The plain text, or "" when the text does not decrypt.
    static std::string Decrypt(std::string_view value, std::string_view password);
};
