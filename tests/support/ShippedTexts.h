#pragma once

#include "platform/LocalizeManager.h"

// The two languages the game ships, Korean (the default) first.
inline constexpr LocalizeManager::Language kShippedLanguages[]
    = { LocalizeManager::Language::Korean, LocalizeManager::Language::English };

// The texts of one language, loaded afresh: a second load keeps the texts of the first. Without
// a reader the game's own resources are read.
inline void LoadShippedTexts(LocalizeManager::Language language, LocalizeManager::ResourceReader reader = {})
{
    LocalizeManager::ResetInstance();
    LocalizeManager& texts = LocalizeManager::Instance();
    texts.SetLanguage(language);
    if (reader)
        texts.SetResourceReader(std::move(reader));
    texts.Init();
    texts.LoadLocalization();
}
