/*
 * Builds the memory-only store behind the interface callers use.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace engine
{

std::unique_ptr<IKeyValueStore> CreateMemoryKeyValueStore()
{
    return std::make_unique<MemoryKeyValueStore>();
}

} // namespace engine
