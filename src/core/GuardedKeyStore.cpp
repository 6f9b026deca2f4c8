/*
 * Stores the save's values through one shared state, which holds the current store and the key
 * texts. A setter writes the value, then SaveEncryption writes a checksum and the index of the key
 * text it used. A getter reads the value, rebuilds its text, and CheckEncryption compares the
 * checksums; on a mismatch the caller's default comes back. Key texts and store therefore have to
 * be in place before the first read, and Flush has to run for the writes to become permanent.
 */
#include "core/GuardedKeyStore.h"

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/crypto/Crypto.h"

#include <climits>
#include <cmath>

namespace
{
// Both suffixes are part of the save format: with other texts, the entries already saved would
// find no check and read as their defaults.
constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";

// The store and the key texts live together so that Reset can replace both in one assignment.
struct GuardState
{
    std::unique_ptr<engine::IKeyValueStore> store = engine::CreateMemoryKeyValueStore();
    std::array<std::string, GuardedKeyStore::kKeyCount> keys;

    GuardState() { SetKeys(BuildSettings::kGuardKeys); }
    void SetKeys(const std::array<std::string_view, GuardedKeyStore::kKeyCount>& texts)
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = std::string(texts[i]);
    }
};

// Built on first use, so a static initializer elsewhere may already call the store.
GuardState& State()
{
    static GuardState state;
    return state;
}

// The key index's own draws: saving must not move the game's dice, or a seeded replay would
// part from its original at the first save.
engine::Random& KeyIndexDraws()
{
    static engine::Random draws = []
    {
        engine::Random r;
        r.Seed(engine::Random::EntropySeed());
        return r;
    }();
    return draws;
}

std::string Join(std::string_view a, std::string_view b)
{
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}
} // namespace

std::string GuardedKeyStore::Md5(std::string_view strToEncrypt)
{
    return engine::Crypto::Md5Hex(strToEncrypt);
}

// keyIndex must lie in 0 to kKeyCount - 1, because it indexes the array unchecked; SaveEncryption
// draws it and CheckEncryption tests it first. The type is part of the text, so an int 5 and a
// string "5" get different checks.
std::string GuardedKeyStore::MakeCheck(std::string_view type, int keyIndex, std::string_view value)
{
    std::string text;
    text.reserve(type.size() + value.size() + 48);
    text.append(type).append("_").append(BuildSettings::kGuardPrivateKey).append("_");
    text.append(State().keys[static_cast<std::size_t>(keyIndex)]).append("_").append(value);
    return Md5(text);
}

std::string GuardedKeyStore::FloatValueText(float value)
{
    // float x 1000 is exact in double, so this is the true floor; out-of-range values
    // are pinned to the int range.
    const double scaled = std::floor(static_cast<double>(value) * 1000.0);
    // NaN has to be caught before the cast, since converting it to int is undefined. Negative
    // values round down as well: -1.2345 gives -1235.
    if (std::isnan(scaled) || scaled < INT_MIN)
        return std::to_string(INT_MIN);
    if (scaled > INT_MAX)
        return std::to_string(INT_MAX);
    return std::to_string(static_cast<int>(scaled));
}

void GuardedKeyStore::SetInt(std::string_view key, int value)
{
    Store().SetInt(key, value);
    SaveEncryption(key, "int", std::to_string(value));
}

void GuardedKeyStore::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
    SaveEncryption(key, "float", FloatValueText(value));
}

void GuardedKeyStore::SetString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
    SaveEncryption(key, "string", value);
}

void GuardedKeyStore::SaveEncryption(std::string_view key, std::string_view type, std::string_view value)
{
    // The first empty part is the one named in the log. With any part empty no check is written,
    // and the records already there stay as they were.
    const char* missing = key.empty() ? "key" : type.empty() ? "type" : value.empty() ? "value" : nullptr;
    if (missing)
    {
        std::string line = "GuardedKeyStore:: SaveEncryption - ";
        line.append(missing).append(" is null or Empty. key: ").append(key);
        line.append(", type: ").append(type).append(", value: ").append(value);
        engine::Log::Info(line);
        return;
    }
    const int keyIndex = KeyIndexDraws().Range(0, kKeyCount - 1);
    // The two records belong together: the check can be rebuilt only with the key text whose index
    // is saved beside it.
    Store().SetString(Join(key, kCheckSuffix), MakeCheck(type, keyIndex, value));
    Store().SetInt(Join(key, kUsedKeySuffix), keyIndex);
}

bool GuardedKeyStore::CheckEncryption(std::string_view key, std::string_view type, std::string_view value)
{
    // A missing index reads as 0, which is a valid one, so the HasKey test below is what turns
    // away an entry that was never saved.
    const int keyIndex = Store().GetInt(Join(key, kUsedKeySuffix), 0);
    // The index comes from the store and may hold any int, so it is bounded before MakeCheck uses
    // it on the array.
    if (keyIndex < 0 || keyIndex >= kKeyCount)
        return false;
    const std::string checkKey = Join(key, kCheckSuffix);
    if (!Store().HasKey(checkKey))
        return false;
    return Store().GetString(checkKey) == MakeCheck(type, keyIndex, value);
}

int GuardedKeyStore::GetInt(std::string_view key, int defaultValue)
{
    // An absent key reads as 0 here but has no check record, so the caller still gets
    // defaultValue.
    const int value = Store().GetInt(key, 0);
    return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

float GuardedKeyStore::GetFloat(std::string_view key, float defaultValue)
{
    const float value = Store().GetFloat(key, 0.0f);
    return CheckEncryption(key, "float", FloatValueText(value)) ? value : defaultValue;
}

std::string GuardedKeyStore::GetString(std::string_view key, std::string_view defaultValue)
{
    std::string value = Store().GetString(key);
    return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

// Any type other than "int" and "float" is read as a string.
bool GuardedKeyStore::CheckStoredEntry(std::string_view key, std::string_view type)
{
    if (type == "int")
        return CheckEncryption(key, type, std::to_string(Store().GetInt(key, 0)));
    if (type == "float")
        return CheckEncryption(key, type, FloatValueText(Store().GetFloat(key, 0.0f)));
    return CheckEncryption(key, type, Store().GetString(key));
}

void GuardedKeyStore::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
    Store().DeleteKey(Join(key, kCheckSuffix));
    Store().DeleteKey(Join(key, kUsedKeySuffix));
}

void GuardedKeyStore::SetKeys(const std::array<std::string_view, kKeyCount>& keys)
{
    State().SetKeys(keys);
}

void GuardedKeyStore::SetStore(std::unique_ptr<engine::IKeyValueStore> store)
{
    // A null store becomes an empty in-memory one, so Store() can dereference without a test. The
    // former store is destroyed here, and references taken from Store() before this call end with
    // it.
    State().store = store ? std::move(store) : engine::CreateMemoryKeyValueStore();
}

engine::StoreOpenResult GuardedKeyStore::OpenStore(const std::string& dataDir)
{
    engine::StoreOpenResult result = engine::CreateSqliteKeyValueStore(dataDir);
    // On success the store is moved out, so the caller's result keeps the outcome but no longer
    // the store itself.
    if (result.store)
        SetStore(std::move(result.store));
    return result;
}

engine::IKeyValueStore& GuardedKeyStore::Store()
{
    return *State().store;
}

bool GuardedKeyStore::Flush()
{
    return Store().Flush();
}

void GuardedKeyStore::Reset()
{
    State() = GuardState();
}
