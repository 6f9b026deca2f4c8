/*
 * Holds the texts of one language in a map and answers lookups by key. Init empties the map and
 * routes TextLookup to it, LoadLocalization fills it from the parsed resource, and Get reads it.
 * The language is applied while loading, so changing it later leaves the loaded texts as they are
 * until Init and LoadLocalization run again.
 */
#include "platform/LocalizeManager.h"

#include "core/TextLookup.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <memory>

namespace
{
std::unique_ptr<LocalizeManager>& Holder()
{
    static std::unique_ptr<LocalizeManager> instance;
    return instance;
}
} // namespace

LocalizeManager& LocalizeManager::Instance()
{
    auto& instance = Holder();
    if (!instance)
        instance.reset(new LocalizeManager());
    return *instance;
}

// TextLookup is reset too, so the lookup installed by Init does not outlive the table it was set
// up for.
void LocalizeManager::ResetInstance()
{
    Holder().reset(new LocalizeManager());
    TextLookup::Reset();
}

std::optional<LocalizeManager::Language> LocalizeManager::LanguageFromCode(std::string_view code)
{
    if (code == "ko")
        return Language::Korean;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

LocalizeManager::LocalizeManager()
    : m_reader(engine::Resources::Read)
{
}

void LocalizeManager::SetResourceReader(ResourceReader reader)
{
    m_reader = std::move(reader);
}

void LocalizeManager::Init()
{
    m_localizeList.clear();
    // Looks the instance up on each call instead of capturing this, which would dangle after
    // ResetInstance.
    TextLookup::Set([](std::string_view key) { return LocalizeManager::Instance().Get(key); });
}

// Problems are logged and skipped, never thrown: an unreadable resource leaves the table
// unchanged, and a bad entry costs only itself.
void LocalizeManager::LoadLocalization()
{
    const std::string path = LocalizationFile::kPath;
    const auto text = m_reader(path).text;
    if (!text)
    {
        engine::Log::Warning(
            engine::Format("LocalizeManager:: LoadLocalization - textAsset is null. path : {0}", path));
        return;
    }
    std::string error;
    const auto file = LocalizationFile::Parse(*text, error);
    if (!file)
    {
        engine::Log::Warning(engine::Format(
            "LocalizeManager:: LoadLocalization - document is not readable. path : {0}, {1}", path, error));
        return;
    }
    for (const LocalizationFile::Entry& entry : file->entries())
    {
        if (!entry.key)
        {
            engine::Log::Warning(
                engine::Format("LocalizeManager:: LoadLocalization - Key is null. entry: {0}", entry.number));
            continue;
        }
        const std::string& key = *entry.key;
        // The first usable entry for a key wins.
        if (m_localizeList.count(key))
        {
            engine::Log::Warning(
                engine::Format("LocalizeManager:: LoadLocalization - key is Already containsKey. key: {0}", key));
            continue;
        }
        // An entry without a value is not stored, so a later entry with the same key can still
        // supply one.
        auto value = ValueOf(entry);
        if (!value)
        {
            engine::Log::Warning(engine::Format("LocalizeManager:: LoadLocalization - Value is null. Key: {0}", key));
            continue;
        }
        m_localizeList.emplace(key, std::move(*value));
    }
}

// The fallback runs one way: English falls back to Korean, but a missing Korean text gives none
// even if English exists.
std::optional<std::string> LocalizeManager::ValueOf(const LocalizationFile::Entry& entry) const
{
    if (m_language == Language::Korean || entry.english)
        return m_language == Language::Korean ? entry.korean : entry.english;
    // A half-translated table still shows every text.
    if (entry.korean)
        engine::Log::Warning(
            engine::Format("LocalizeManager:: LoadLocalization - English is null, Korean used. Key: {0}", *entry.key));
    return entry.korean;
}

std::string LocalizeManager::Get(std::string_view key) const
{
    if (key.empty())
    {
        engine::Log::Warning("LocalizeManager:: Get - key is null or Empty.");
        return {};
    }
    // The map's std::less<> comparator lets find take the string_view without building a string.
    const auto it = m_localizeList.find(key);
    if (it != m_localizeList.end())
        return it->second;
    engine::Log::Warning(engine::Format("LocalizeManager:: Get - key is NOT Contains. key: {0}", key));
    return {};
}

std::string LocalizeManager::ShortMoney(long long value) const
{
    return engine::ShortMoneyText(
        value, m_language == Language::Korean ? engine::MoneyUnits::TenThousands : engine::MoneyUnits::Thousands);
}
