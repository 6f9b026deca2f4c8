// A replay file as the player may hand it over: damaged, it is refused, never a crash.
#include "QuietLog.h"
#include "engine/app/Replay.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto replay = engine::ReadReplay(text, error);
    if (!replay)
    {
        // A refusal always says why.
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    // What was read writes back in a form that reads the same.
    const auto again = engine::ReadReplay(engine::WriteReplay(*replay), error);
    if (!again || !(*again == *replay))
        __builtin_trap();
    return 0;
}
