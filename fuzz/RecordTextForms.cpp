// The text forms the saves keep: a damaged save must be skipped and logged, never crash.
#include "QuietLog.h"
#include "core/GameManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameManager::ResetInstance();
    auto& g = GameManager::Instance();
    g.SetRetirementPercents(text);
    g.SetMyRetirements(text);
    g.SetTutorialCheckList(text);
    g.SetMySubGradeList(text);
    g.SetLowCharImgNumArr(text);
    g.ConvertStringToNotiLanguagePopupCheckList(text);
    g.SetSaveTime(text);
    // What was read must write back in a form that reads the same.
    const std::string percents = g.GetRetirementPercents();
    g.SetRetirementPercents(percents);
    if (g.GetRetirementPercents() != percents)
        __builtin_trap();
    const std::string retirements = g.GetMyRetirements();
    g.SetMyRetirements(retirements);
    if (g.GetMyRetirements() != retirements)
        __builtin_trap();
    (void)g.GetTutorialCheckList();
    (void)g.GetMySubGradeListStr();
    (void)g.GetLowCharImgNumArrStr();
    (void)g.GetSaveTime();
    return 0;
}
