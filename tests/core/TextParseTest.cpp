/*
 * Pins down the text grammar the parsers accept: which strings count as decimal integers, floats,
 * bool words and reward lists, and how floats are written back as text. The scalar parsers answer
 * with an optional that is empty for a rejected text, while the list parser returns a bool and
 * fills the list and error string handed to it. The tests call the functions directly and need no
 * fixture.
 */
#include "core/TextParse.h"

#include <gtest/gtest.h>

namespace
{

TEST(TextParse, DecimalIntegersOnly)
{
    struct Case
    {
        const char* text;
        std::optional<int> value;
    };
    // Blanks and line ends around the number are dropped, but a blank inside, a plus sign, a point
    // or a hex prefix rejects the whole text. 2147483648 is one above the largest 32-bit int and
    // must give nullopt, not wrap round. "1O" ends in the letter O.
    const Case cases[] = {
        { "12", 12 },
        { "-7", -7 },
        { " 42\r\n", 42 },
        { "0", 0 },
        { "2147483647", 2147483647 },
        { "2147483648", std::nullopt },
        { "+3", std::nullopt },
        { "1.5", std::nullopt },
        { "1O", std::nullopt },
        { "0x10", std::nullopt },
        { "", std::nullopt },
        { "   ", std::nullopt },
        { "1 2", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextParse::ParseDecimalInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextParse, RewardListsFollowTheListGrammar)
{
    RewardList list;
    std::string error;
    ASSERT_TRUE(TextParse::ParseRewardList("1=5,3=2", false, list, error));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list.begin(), (RewardList::Entry { 1, 5.0f }));
    EXPECT_EQ(*std::next(list.begin()), (RewardList::Entry { 3, 2.0f }));

    // The list still holds two entries from the call above, so this also shows that a successful
    // parse replaces the old content.
    ASSERT_TRUE(TextParse::ParseRewardList("", false, list, error));
    EXPECT_TRUE(list.empty());
    // A key without "=" is no error, but it adds no entry.
    ASSERT_TRUE(TextParse::ParseRewardList("4", false, list, error));
    EXPECT_TRUE(list.empty());

    // Order is as written, not by key.
    ASSERT_TRUE(TextParse::ParseRewardList("9=1,2=3", false, list, error));
    EXPECT_EQ(list.begin()->first, 9);

    // The event stories write a half as 55.
    ASSERT_TRUE(TextParse::ParseRewardList("1=55,2=5", true, list, error));
    EXPECT_FLOAT_EQ(*list.Find(1), 0.5f);
    EXPECT_FLOAT_EQ(*list.Find(2), 5.0f);
    // The half rule hangs on the second argument: without it the same 55 stays 55.
    ASSERT_TRUE(TextParse::ParseRewardList("1=55", false, list, error));
    EXPECT_FLOAT_EQ(*list.Find(1), 55.0f);
}

TEST(TextParse, RewardListErrorsSayWhy)
{
    RewardList list;
    std::string error;
    EXPECT_FALSE(TextParse::ParseRewardList("1=5,1=6", false, list, error));
    EXPECT_NE(error.find("twice"), std::string::npos);
    EXPECT_FALSE(TextParse::ParseRewardList("1=x", false, list, error));
    EXPECT_NE(error.find("1=x"), std::string::npos);
    EXPECT_FALSE(TextParse::ParseRewardList("a=1", false, list, error));
    EXPECT_FALSE(TextParse::ParseRewardList("1=2=3", false, list, error));
}

TEST(TextParse, FloatsAreWrittenPlainWithSevenDigits)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // Seven significant digits are kept and no exponent is used: 12345678 is rounded to 1234568
    // and filled up with a zero.
    const Case cases[] = {
        { 12.5f, "12.5" },
        { 30.0f, "30" },
        { 99.9f, "99.9" },
        { 0.5f, "0.5" },
        { -3.25f, "-3.25" },
        { 1.0f / 3.0f, "0.3333333" },
        { 12345678.0f, "12345680" },
        { 0.0f, "0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextParse::FloatToText(c.value), c.text) << c.value;
    EXPECT_FLOAT_EQ(*TextParse::ParseDecimalFloat("99.9"), 99.9f);
    EXPECT_FALSE(TextParse::ParseDecimalFloat("1e5").has_value());
    EXPECT_FALSE(TextParse::ParseDecimalFloat("-").has_value());
    EXPECT_FALSE(TextParse::ParseDecimalFloat("1.2.3").has_value());
}

TEST(TextParse, BoolWordsInAnyCase)
{
    EXPECT_EQ(TextParse::ParseBoolWord("True"), true);
    EXPECT_EQ(TextParse::ParseBoolWord("fALSE"), false);
    EXPECT_FALSE(TextParse::ParseBoolWord("1").has_value());
    EXPECT_FALSE(TextParse::ParseBoolWord("yes").has_value());
}

} // namespace
