#pragma once

#include "core/OrderedMap.h"
#include "engine/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small readers and writers of the game's own text forms: the numbers of the data tables,
// the key=value lists, and the records kept in the saves.
namespace TextParse
{

// The text without leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view text);

// Splits at every separator; empty parts are kept ("a,,b" gives three parts).
std::vector<std::string_view> Split(std::string_view text, char separator);

// A 32-bit decimal integer, optionally negative, surrounding blanks allowed. None for
// anything else (a point, a plus sign, letters, overflow, an empty text).
std::optional<int> ParseDecimalInt(std::string_view text);

// A plain decimal number such as 12.5, -3 or 99.9 (no exponent, no blanks inside).
std::optional<float> ParseDecimalFloat(std::string_view text);

// "True" or "False" in any capitalisation.
std::optional<bool> ParseBoolWord(std::string_view text);

// The date-time text of the saves, "{0}:{1}:{2}:{3}:{4}:{5}" (year, month, day, hour, minute,
// second); none unless it names a real moment.
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

// Up to 7 significant digits, plain and shortest: 12.5, 30, 99.9, -0.25.
std::string FloatToText(float value);

// The list grammar of the tables: entries "key=value" joined by ","; an entry without "="
// adds nothing. With halfRule the written amount 55 stands for 0.5 (the event stories).
// On failure returns false and says why in error (a number that is not a decimal integer,
// or a key written twice).
bool ParseRewardList(std::string_view text, bool halfRule, RewardList& out, std::string& error);

// Grades joined by ",": position -> grade. Empty text gives an empty list.
bool ParseGradeList(std::string_view text, std::vector<int>& out, std::string& error);

} // namespace TextParse
