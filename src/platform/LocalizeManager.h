#pragma once

#include "core/XMLManager.h"
#include "platform/LocalizationFile.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The table of every text the player reads, by key. Keys are compared exactly (case matters).
// One language is loaded: Korean unless English was chosen before loading; an entry without
// its English text shows the Korean one.
class LocalizeManager
{
public:
    enum class Language
    {
        Korean,
        English,
    };

    using ResourceReader = XMLManager::ResourceReader;

    static LocalizeManager& Instance();
    // A fresh, empty table in Korean that reads the game's resources (tests).
    static void ResetInstance();

    // "ko" or "en", as the command line writes them; none for anything else.
    static std::optional<Language> LanguageFromCode(std::string_view code);

    // Takes effect at the next LoadLocalization.
    void SetLanguage(Language language) { m_language = language; }
    Language language() const { return m_language; }

    // Tests read the resource from memory instead of res/.
    void SetResourceReader(ResourceReader reader);

    // Empties the table and makes the career model's texts come from here.
    void Init();
    // Adds the resource's entries; keys already in the table keep their text.
    void LoadLocalization();
    // The text of key, or the empty text.
    std::string Get(std::string_view key) const;

    // A large sum shortened in this language's units, for labels with little room.
    std::string ShortMoney(long long value) const;

    int Count() const { return static_cast<int>(m_localizeList.size()); }

private:
    LocalizeManager();

    // The chosen language's text of an entry, or none when the entry has no text to show.
    std::optional<std::string> ValueOf(const LocalizationFile::Entry& entry) const;

    std::map<std::string, std::string, std::less<>> m_localizeList;
    Language m_language = Language::Korean;
    ResourceReader m_reader;
};
