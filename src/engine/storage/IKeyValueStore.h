#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{

using StoreValue = std::variant<int, float, std::string>;

// The persistent key-value store of the player's data: ints, floats and strings by key.
// Writes are kept in memory until Flush, which makes all of them permanent at once.
class IKeyValueStore
{
public:
    virtual ~IKeyValueStore() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // The stored value, or the fallback when the key is missing or holds another kind.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    // The stored value of whatever kind, or none (a copy of the store is made from these).
    virtual std::optional<StoreValue> Get(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;

    // Makes every change since the last flush permanent, all or nothing. On failure
    // (logged) nothing of it is written and the changes wait for the next flush.
    // Changes never flushed are dropped when the store closes.
    virtual bool Flush() = 0;
};

enum class StoreOpenStatus
{
    Opened,
    // The store file was damaged: it was moved aside and an empty store opened.
    RecoveredFromDamage,
    // Another process holds the data folder.
    Locked,
    Failed,
    // Only when reading without changes: there is no store file, or it is damaged (and stays as it is).
    Missing,
    Damaged,
};

struct StoreOpenResult
{
    std::unique_ptr<IKeyValueStore> store; // none unless opened or recovered
    StoreOpenStatus status = StoreOpenStatus::Failed;
    std::string message; // what happened, for the player; empty when all went well
    std::string movedTo; // where a damaged file went
};

// The store in SQLite inside dataDir, held exclusively by this process while it is open.
StoreOpenResult CreateSqliteKeyValueStore(const std::string& dataDir);
// The store of dataDir as it is, changing nothing there: no folder, lock or side file is made
// and a damaged file stays where it is. The store read is a private copy, so what is written
// to it never reaches dataDir. Opened, Missing, Damaged, Locked or Failed.
StoreOpenResult ReadSqliteKeyValueStore(const std::string& dataDir);
// A store that lives only in memory (tests, and a fallback when nothing can be written).
std::unique_ptr<IKeyValueStore> CreateMemoryKeyValueStore();

} // namespace engine
