// The office's piles as the save keeps them: a damaged text loses only its damaged parts.
#include "QuietLog.h"
#include "office/WorkListStr.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<WorkListStr::Entry> entries = WorkListStr::Parse(text);
    // What was read must write back in a form that reads the same.
    const std::string written = WorkListStr::ToText(entries);
    if (WorkListStr::Parse(written) != entries)
        __builtin_trap();
    for (const WorkListStr::Entry& entry : entries)
        if (entry.grade < 1 || entry.grade > 12)
            __builtin_trap();
    return 0;
}
