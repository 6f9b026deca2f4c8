/*
 * Tests the text encryption used for save documents, from round trips to refusals. Encrypted text
 * is Base64 over an 8-byte IV followed by DES blocks, and decryption must reject anything that
 * departs from that form or does not end in valid UTF-8. A failure shows as false with an emptied
 * output, so callers cannot mistake old contents for a result.
 */
#include "core/DESEncryption.h"

#include "BuildSettings.h"
#include "core/EncryptString.h"
#include "engine/Log.h"
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace
{
constexpr std::string_view kPassword = BuildSettings::kSavePassword;

std::string Decrypted(std::string_view cipher, std::string_view password = kPassword)
{
    // The output starts with other text, so a call that leaves it untouched is noticed.
    std::string plain = "left over";
    EXPECT_TRUE(DESEncryption::TryDecrypt(cipher, password, plain));
    return plain;
}

TEST(DESEncryption, RoundTripsWithAFreshIvEachTime)
{
    const std::vector<std::string> texts
        = { "", "{\"level\":\"7\"}", "회사원 ((승진)) \\ \"q\"", std::string(1000, 'x') };
    for (const std::string& text : texts)
    {
        const std::string a = DESEncryption::Encrypt(text, kPassword);
        const std::string b = DESEncryption::Encrypt(text, kPassword);
        EXPECT_NE(a, b);
        EXPECT_EQ(Decrypted(a), text);
        EXPECT_EQ(Decrypted(b), text);
        // 8 bytes of IV, then whole DES blocks.
        const auto envelope = engine::Crypto::Base64Decode(a);
        ASSERT_TRUE(envelope);
        // Padding adds 1 to 8 bytes, so a full last block is followed by another one. Empty text
        // gives 8 + 8 = 16 bytes and 1000 characters give 8 + 126 * 8 = 1016.
        EXPECT_EQ(envelope->size(), 8 + (text.size() / 8 + 1) * 8);
    }
    EXPECT_EQ(EncryptString::Decrypt(EncryptString::Encrypt("abc", kPassword), kPassword), "abc");
}

TEST(DESEncryption, SkipsALeadingByteOrderMark)
{
    EXPECT_EQ(Decrypted(DESEncryption::Encrypt("\xEF\xBB\xBF{}", kPassword)), "{}");
}

TEST(DESEncryption, EveryFailureGivesFalseAndAnEmptyText)
{
    const std::string good = DESEncryption::Encrypt("{\"saveDataVersion\":\"3\"}", kPassword);
    std::string flipped = good;
    // Changes a character of the last cipher block, picking a letter that differs from the one
    // already there.
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    // Twelve bytes are the IV and half a block.
    const engine::Bytes twelve(12, 1);
    const std::pair<std::string, std::string> cases[] = {
        { "empty text", "" },
        { "not Base64", "@@@@" },
        { "Base64 with a line break", good.substr(0, 8) + "\n" + good.substr(8) },
        { "only an IV", engine::Crypto::Base64Encode(engine::Bytes(8, 7)) },
        { "not whole blocks", engine::Crypto::Base64Encode(twelve) },
        { "damaged last block", flipped },
        { "not UTF-8", DESEncryption::Encrypt("\xff\xfe\xc0\xaf", kPassword) },
        { "a lone surrogate", DESEncryption::Encrypt("\xed\xa0\x80", kPassword) },
    };
    for (const auto& [name, cipher] : cases)
    {
        std::string plain = "left over";
        EXPECT_FALSE(DESEncryption::TryDecrypt(cipher, kPassword, plain)) << name;
        EXPECT_EQ(plain, "") << name;
        EXPECT_EQ(EncryptString::Decrypt(cipher, kPassword), "") << name;
    }

    // A wrong password almost never gets through the padding, the UTF-8 and the length at once.
    int accepted = 0;
    // Each round has a new IV and so a new cipher text. A chance pass that yields some other text
    // is not counted, which keeps the test from depending on luck.
    for (int i = 0; i < 50; ++i)
    {
        std::string plain;
        const std::string cipher = DESEncryption::Encrypt("{\"saveDataVersion\":\"3\"}", kPassword);
        if (DESEncryption::TryDecrypt(cipher, "wrongpassword00", plain) && plain == "{\"saveDataVersion\":\"3\"}")
            ++accepted;
    }
    EXPECT_EQ(accepted, 0);
    std::string plain = "left over";
    EXPECT_FALSE(DESEncryption::TryDecrypt(good, "", plain));
    EXPECT_EQ(plain, "");
}

TEST(DESEncryption, AnEmptyPasswordIsRefused)
{
    engine::LogCapture log;
    // Encryption reports the refusal as empty text and a log line, since it has no success flag.
    EXPECT_EQ(DESEncryption::Encrypt("abc", ""), "");
    EXPECT_TRUE(log.Contains("DESEncryption:: Encrypt - password is null or Empty."));
}

} // namespace
