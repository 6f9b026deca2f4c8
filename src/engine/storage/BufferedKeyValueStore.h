#pragma once

#include "engine/storage/IKeyValueStore.h"

#include <map>
#include <optional>

namespace engine
{

// The in-memory side every store shares: reads answer from memory, writes are collected
// until Flush hands them to Commit in one go.
class BufferedKeyValueStore : public IKeyValueStore
{
public:
    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }

    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    std::optional<StoreValue> Get(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::string> Keys() const override;

    bool Flush() override;

protected:
    // Key -> new value, or none for a deletion.
    using Changes = std::map<std::string, std::optional<StoreValue>, std::less<>>;

    // Writes the changes permanently, all or nothing.
    virtual bool Commit(const Changes& changes) = 0;
    // The values found when the store was opened.
    void Preload(std::string key, StoreValue value) { m_values.insert_or_assign(std::move(key), std::move(value)); }

private:
    void Put(std::string_view key, StoreValue value);
    const StoreValue* Find(std::string_view key) const;

    std::map<std::string, StoreValue, std::less<>> m_values;
    Changes m_pending;
};

} // namespace engine
