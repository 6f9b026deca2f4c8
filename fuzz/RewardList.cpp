// The list grammar of the tables, with and without the half rule.
#include "core/TextParse.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RewardList list;
    std::string error;
    TextParse::ParseRewardList(text, size % 2 == 0, list, error);
    std::vector<int> grades;
    TextParse::ParseGradeList(text, grades, error);
    return 0;
}
