#pragma once

#include "engine/storage/IKeyValueStore.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// The local save's values, each guarded by a keyed checksum: an entry changed outside the
// game, or written with other key texts, reads as its default.
// Beside the value K the store holds K + "_encryption_check" (the MD5 of
// type_privateKey_keys[i]_value) and K + "_used_key" (i).
class GuardedKeyStore
{
public:
    static constexpr int kKeyCount = 5;

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
    static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void DeleteKey(std::string_view key);

    static std::string Md5(std::string_view strToEncrypt);
    // The value text a float's check is made of: floor(value x 1000) ("12345" for 12.3456).
    static std::string FloatValueText(float value);
    // Whether the stored value of key, read as type ("int", "float" or "string"), passes
    // its check (the save tools list the entries that do not).
    static bool CheckStoredEntry(std::string_view key, std::string_view type);

    // The five key texts; GameManager::Init gives them, the build settings until then.
    static void SetKeys(const std::array<std::string_view, kKeyCount>& keys);

    // The platform store the entries live in (an in-memory one until the game sets its own).
    static void SetStore(std::unique_ptr<engine::IKeyValueStore> store);
    // Opens the SQLite store of the data folder and makes it the platform store. The result
    // says what happened (a damaged file moved aside, another copy of the game holding the
    // folder); on failure the in-memory store stays.
    static engine::StoreOpenResult OpenStore(const std::string& dataDir);
    static engine::IKeyValueStore& Store();
    // Writes everything set since the last flush permanently, all or nothing.
    static bool Flush();
    // An empty in-memory store and the built-in key texts again (tests).
    static void Reset();

private:
    static std::string MakeCheck(std::string_view type, int keyIndex, std::string_view value);
};
