#pragma once

#include "engine/storage/BufferedKeyValueStore.h"

namespace engine
{

// The fake twin of the SQLite store: the same behaviour, kept in memory only.
class MemoryKeyValueStore : public BufferedKeyValueStore
{
public:
    // Flushes that had something to write.
    int CommitCount() const { return m_commitCount; }

protected:
    bool Commit(const Changes&) override
    {
        ++m_commitCount;
        return true;
    }

private:
    int m_commitCount = 0;
};

} // namespace engine
