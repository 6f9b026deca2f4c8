// Any text as any game-data table: the loader must report a fault or load, never crash.
#include "XmlTableLoaders.h"
#include "core/GameManager.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the table; the rest is its text.
    const XmlTableLoader loader = kXmlTableLoaders[data[0] % std::size(kXmlTableLoaders)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameManager::ResetInstance();
    auto& xml = XMLManager::Instance();
    xml.SetResourceReader([&text](std::string_view) { return std::optional<std::string>(text); });
    const TableLoad load = (xml.*loader)();
    if (load.error)
        (void)load.error->Describe();
    return 0;
}
