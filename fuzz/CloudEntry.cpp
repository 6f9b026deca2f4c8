#include "engine/services/CloudEntryFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any file of a synced folder may be read as a cloud entry: decoding never crashes, and what
// decodes is exactly what encoding that value gives back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    if (const auto value = engine::services::DecodeCloudEntry(file))
        if (engine::services::EncodeCloudEntry(*value) != file)
            std::abort();
    return 0;
}
