/*
 * Serves reads from m_values and gathers changes in m_pending until Flush passes them to Commit.
 * Put and DeleteKey update both maps, so reads see changes before they are stored. A pending entry
 * is the new value, or nullopt for a deletion, and a later change to the same key replaces it.
 */
#include "engine/storage/BufferedKeyValueStore.h"

namespace engine
{

// The pointer leads into m_values, so it must not be kept across a DeleteKey of that key.
const StoreValue* BufferedKeyValueStore::Find(std::string_view key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void BufferedKeyValueStore::Put(std::string_view key, StoreValue value)
{
    // After a deletion the key is missing here, so putting 5 inserts it again and replaces the
    // pending nullopt with 5.
    auto it = m_values.find(key);
    if (it == m_values.end())
        it = m_values.emplace(std::string(key), StoreValue()).first;
    else if (it->second == value && !m_pending.contains(key))
        return; // nothing to write
    it->second = value;
    m_pending.insert_or_assign(it->first, std::move(value));
}

std::optional<StoreValue> BufferedKeyValueStore::Get(std::string_view key) const
{
    const StoreValue* value = Find(key);
    return value ? std::optional<StoreValue>(*value) : std::nullopt;
}

int BufferedKeyValueStore::GetInt(std::string_view key, int fallback) const
{
    const StoreValue* value = Find(key);
    // No conversion between types: a stored float 2.0 read as an int gives the fallback.
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : fallback;
}

float BufferedKeyValueStore::GetFloat(std::string_view key, float fallback) const
{
    const StoreValue* value = Find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : fallback;
}

std::string BufferedKeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    const StoreValue* value = Find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(fallback);
}

bool BufferedKeyValueStore::HasKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

void BufferedKeyValueStore::DeleteKey(std::string_view key)
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return;
    // Must come before the erase, which invalidates it->first.
    m_pending.insert_or_assign(it->first, std::nullopt);
    m_values.erase(it);
}

std::vector<std::string> BufferedKeyValueStore::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    return keys;
}

bool BufferedKeyValueStore::Flush()
{
    if (m_pending.empty())
        return true;
    // On failure the changes stay pending, so a later Flush offers them again.
    if (!Commit(m_pending))
        return false;
    m_pending.clear();
    return true;
}

} // namespace engine
