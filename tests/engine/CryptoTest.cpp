/*
 * Checks the crypto helpers against published test vectors and then at their edges: lengths,
 * padding and malformed input. FromHex and FromText turn readable literals into Bytes, so that
 * results can be compared whole. Decryption, Base64 decoding and random bytes give a result that
 * may be absent, and the refusal tests check for that absence.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace
{
using engine::Bytes;
using engine::Crypto;

// Reads two digits at a time, so "fbff" gives FB and FF. A last odd digit is ignored. Writing the
// bound as i + 1 < size() also works for empty text, where size() - 1 would wrap around.
Bytes FromHex(std::string_view hex)
{
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Takes the exact length of the view, so a zero byte inside a salt survives.
Bytes FromText(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

TEST(Crypto, Md5MatchesTheRfc1321Suite)
{
    const std::pair<const char*, const char*> cases[] = {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "a", "0cc175b9c0f1b6a831c399e269772661" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        { "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" },
    };
    for (const auto& [input, digest] : cases)
        EXPECT_EQ(Crypto::Md5Hex(input), digest) << input;
}

TEST(Crypto, Pbkdf2HmacSha1MatchesRfc6070)
{
    struct Case
    {
        std::string password;
        std::string salt;
        unsigned iterations;
        std::size_t length;
        const char* key;
    };
    // The key lengths cover one whole 20-byte SHA-1 block, 25 bytes, which need part of a second
    // block, and 16 bytes, which use part of one. The last row states its string lengths because a
    // plain literal would end at its first zero byte.
    const Case cases[] = {
        { "password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6" },
        { "password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066" },
        { "password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633" },
        { "passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
            "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038" },
        { std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Crypto::Pbkdf2HmacSha1(c.password, FromText(c.salt), c.iterations, c.length), FromHex(c.key))
            << c.password << " x" << c.iterations;
}

// The CBC example of FIPS 81, followed by the PKCS#7 block of a text of whole blocks.
TEST(Crypto, DesCbcMatchesTheFips81ExampleAndPadsWithPkcs7)
{
    const Bytes key = FromHex("0123456789abcdef");
    const Bytes iv = FromHex("1234567890abcdef");
    // These 24 characters fill three 8-byte blocks, so the padding adds a fourth and the result
    // has 32 bytes.
    const std::string plain = "Now is the time for all ";
    const Bytes expected = FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277");
    EXPECT_EQ(Crypto::DesCbcEncrypt(key, iv, plain), expected);
    EXPECT_EQ(Crypto::DesCbcDecrypt(key, iv, expected), FromText(plain));

    for (std::size_t n = 0; n <= 17; ++n)
    {
        const std::string text(n, 'x');
        const Bytes cipher = Crypto::DesCbcEncrypt(key, iv, text);
        // Padding adds at least one byte: 7 bytes give 8, 8 give 16 and 17 give 24.
        EXPECT_EQ(cipher.size(), (n / 8 + 1) * 8) << n;
        EXPECT_EQ(Crypto::DesCbcDecrypt(key, iv, cipher), FromText(text)) << n;
    }
}

TEST(Crypto, DesCbcRefusesBadSizesAndBadPadding)
{
    const Bytes key = FromHex("0123456789abcdef");
    const Bytes iv = FromHex("1234567890abcdef");
    Bytes cipher = Crypto::DesCbcEncrypt(key, iv, "hello");
    EXPECT_FALSE(Crypto::DesCbcDecrypt(key, iv, Bytes {}));
    // The five letters were padded to one block, so this passes 7 bytes, which is no multiple of
    // 8.
    EXPECT_FALSE(Crypto::DesCbcDecrypt(key, iv, Bytes(cipher.begin(), cipher.end() - 1)));
    EXPECT_FALSE(Crypto::DesCbcDecrypt(FromHex("0011"), iv, cipher));
    // Comes after the checks that need the intact block. There is only one block, so changing one
    // cipher byte garbles all of its plain text, padding included.
    cipher.back() ^= 0x5a; // scrambles the padding of the last block
    EXPECT_FALSE(Crypto::DesCbcDecrypt(key, iv, cipher));
    // A weak key still works, as in every other implementation.
    const Bytes weak = FromHex("0101010101010101");
    EXPECT_EQ(Crypto::DesCbcDecrypt(weak, iv, Crypto::DesCbcEncrypt(weak, iv, "abc")), FromText("abc"));
}

TEST(Crypto, Base64MatchesRfc4648AndDecodesStrictly)
{
    const std::pair<const char*, const char*> vectors[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" },
        { "foobar", "Zm9vYmFy" },
    };
    for (const auto& [plain, encoded] : vectors)
    {
        EXPECT_EQ(Crypto::Base64Encode(FromText(plain)), encoded);
        EXPECT_EQ(Crypto::Base64Decode(encoded), FromText(plain)) << encoded;
    }
    // FB FF splits into the six-bit values 62, 63 and 60, so both symbols beyond the letters and
    // digits appear.
    EXPECT_EQ(Crypto::Base64Encode(FromHex("fbff")), "+/8=");

    // Besides wrong lengths, misplaced padding, whitespace and the URL-safe alphabet, leftover
    // bits that are not zero are refused: in Zh== the h stands for 33, binary 100001, and its low
    // four bits belong to no byte.
    for (const char* bad :
        { "Zg=", "Zg", "Zg==Zg==", "Zh==", "Zm9=", "Z===", "====", "Zm9v\n", "Zm 9v", "Zm9v-_==", "Zm9vYmFy=" })
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
}

TEST(Crypto, RandomBytesDiffer)
{
    const auto a = Crypto::RandomBytes(16);
    const auto b = Crypto::RandomBytes(16);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 16u);
    // Two honest draws of 16 bytes match with a chance of 1 in 2^128, so this does not fail by
    // luck.
    EXPECT_NE(*a, *b);
}

} // namespace
