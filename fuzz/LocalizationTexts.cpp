// The localisation resource: a damaged file must load what it can and never crash, in
// either language, and the text check must describe it.
#include "QuietLog.h"
#include "platform/LocalizationCheck.h"
#include "platform/LocalizeManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto language : { LocalizeManager::Language::Korean, LocalizeManager::Language::English })
    {
        LocalizeManager::ResetInstance();
        auto& texts = LocalizeManager::Instance();
        texts.SetLanguage(language);
        texts.SetResourceReader([&text](std::string_view) { return std::optional<std::string>(text); });
        texts.Init();
        texts.LoadLocalization();
        texts.Get("Accept");
    }
    LocalizationCheck::Demand demand;
    demand.eventStories = { { 1, true, true } };
    LocalizationCheck::CheckDocument(text, demand);
    LocalizeManager::ResetInstance();
    return 0;
}
