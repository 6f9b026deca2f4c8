// Shared rules and text functions of the registry.
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "core/TextParse.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace
{
// 16:9 in single precision, as the camera rule compares it.
constexpr float kBaseRatio = 16.0f / 9.0f;

// The search goes on behind the inserted text, so a replacement is not itself searched again. The
// text to find must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos)
    {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// Double parentheses mark words to highlight and vanish; triple ones do the same but leave one
// pair visible. With base 000000, "a((5))b" becomes "[000000]a[-][D53A10]5[-][000000]b[-]".
std::string ConvertWithBase(std::string text, std::string_view base)
{
    const std::string baseMark = "[" + std::string(base) + "]";
    // The triple marks must go first. Otherwise the double rule would take two of the three, and
    // the opening parenthesis left over would fall inside the highlight.
    ReplaceAll(text, "(((", "([-][D53A10]");
    ReplaceAll(text, ")))", "[-]" + baseMark + ")");
    ReplaceAll(text, "((", "[-][D53A10]");
    ReplaceAll(text, "))", "[-]" + baseMark);
    return baseMark + text + "[-]";
}
} // namespace

std::string GameManager::GetCharacterImgPath(int grade, int subGrade) const
{
    // A title other than 0 decides alone and the grade is ignored. With title 0 the grade table is
    // asked first, so an index found in both tables gives the grade's picture.
    const std::string* pattern = nullptr;
    if (subGrade == 0)
    {
        if (const GradeData* data = GetGradeData(grade))
            pattern = &data->imgPath();
        // The collection shows the titles by their index through the same call.
        else if (const SubGradeData* sub = GetSubGradeData(grade))
            pattern = &sub->imgPath();
    }
    else if (const SubGradeData* sub = GetSubGradeData(subGrade))
        pattern = &sub->imgPath();
    // The pattern's placeholder is filled with "01"; when no row was found the path is empty.
    return pattern ? engine::Format(*pattern, "01") : std::string();
}

eCharacterClassType GameManager::GetCharacterClassType() const
{
    // The tests run from the highest class down and the first match wins, so a house outranks
    // marriage and a car. A house with 3 good icons is HighClass, with 2 it is MiddleClass.
    if (m_haveHouse && m_goodIconCount > 2)
        return eCharacterClassType::HighClass;
    if (m_haveHouse)
        return eCharacterClassType::MiddleClass;
    if (m_getMarried)
        return eCharacterClassType::OrdinaryClass;
    if (m_haveCar)
        return eCharacterClassType::LowestClass;
    return eCharacterClassType::SlaveClass;
}

std::string GameManager::GetCharacterClassTypeStr() const
{
    switch (GetCharacterClassType())
    {
    case eCharacterClassType::HighClass:
        return TextLookup::Get("UpperClass");
    case eCharacterClassType::MiddleClass:
        return TextLookup::Get("MiddleClass");
    case eCharacterClassType::OrdinaryClass:
        return TextLookup::Get("OrdinaryPeople");
    case eCharacterClassType::LowestClass:
        return TextLookup::Get("LowestClass");
    default:
        return TextLookup::Get("Slave");
    }
}

float GameManager::GetTotalAddPromotionPercentAtClassType() const
{
    const int step = etcData() ? etcData()->addPromotionPercentAtClassType() : 0;
    // The class numbered 1 adds nothing and each number above it adds one step: with a step of 5,
    // number 3 adds 10. Without the table the step is 0.
    return static_cast<float>((ToInt(GetCharacterClassType()) - 1) * step);
}

void GameManager::SetRandomBackgroundImgNum()
{
    int number = engine::Random::Instance().Range(1, 6);
    // One second draw makes a repeat less likely but does not rule it out.
    if (number == m_backgroundImgNum)
        number = engine::Random::Instance().Range(1, 6);
    m_backgroundImgNum = number;
}

float GameManager::GetScreenRatio() const
{
    // The width must not be 0. A screen taller than 16:9 is scaled by its width, others by their
    // height: 1080x2400 gives 720 / 1080, about 0.67, and 1536x2048 gives 1280 / 2048, or 0.625.
    const float ratio = static_cast<float>(m_screenHeight) / static_cast<float>(m_screenWidth);
    if (ratio > kBaseRatio)
        return 720.0f / static_cast<float>(m_screenWidth);
    return 1280.0f / static_cast<float>(m_screenHeight);
}

eScreenRatioType GameManager::GetScreenRationType() const
{
    // Must stay the same division as in GetScreenRatio, in float like kBaseRatio, so that a true
    // 16:9 screen such as 720x1280 compares equal and is Normal.
    const float ratio = static_cast<float>(m_screenHeight) / static_cast<float>(m_screenWidth);
    if (ratio > kBaseRatio)
        return eScreenRatioType::Long;
    if (ratio < kBaseRatio)
        return eScreenRatioType::Wide;
    return eScreenRatioType::Normal;
}

void GameManager::ResetAtGameOver()
{
    m_workListStr.clear();
    SetRandomBackgroundImgNum();
    // Clearing the flag is enough to end the ad cooldown, because its time is read only while the
    // flag is on.
    m_isCheckAdventureADTime = false;
    m_isNoMoneyToPromotion = false;
    m_clickLowRankHardWorkCount = 0;
    m_isNewGameCheckCount = 3;
    m_isSkipOpening = false;
    // The player object is kept and resets itself; the charge times and the stored ending odds are
    // not touched here.
    if (myPlayerInfo)
        myPlayerInfo->ResetAtGameOver();
}

std::string GameManager::ConvertTextToColor(const std::string& text)
{
    return ConvertWithBase(text, "000000");
}

std::string GameManager::ConvertTextToColorGray(const std::string& text)
{
    return ConvertWithBase(text, "646464");
}

// For use inside text that is already coloured: it closes the open colour and leaves 000000 open
// behind it. That fits the base of ConvertTextToColor, not the gray one.
std::string GameManager::InsertTextColor(int value)
{
    return engine::Format("[-][D53A10]{0}[-][000000]", value);
}

std::string GameManager::InsertTextColor(const std::string& text)
{
    return engine::Format("[-][D53A10]{0}[-][000000]", text);
}

bool GameManager::NotiPopupCheck() const
{
    // Any difference counts, an older version as much as a newer one. The prefix is part of the
    // text, so the same number on the other platform differs too.
    const std::string current = VersionText();
    if (m_prevGameVersion == current)
        return false;
    // These versions closed the notice before the record existed.
    const std::string prefix = m_isIOS ? "i-v." : "v.";
    // Both ends are included: "v.1.2.49" and "v.1.2.55" give false, "v.1.2.56" goes on to true.
    for (int patch = 49; patch <= 55; ++patch)
        if (m_prevGameVersion == prefix + "1.2." + std::to_string(patch))
            return false;
    return true;
}

void GameManager::SetPrevGameVersion()
{
    // From here on NotiPopupCheck gives false until the version text changes.
    m_prevGameVersion = VersionText();
}

void GameManager::SetNotiLanguagePopup()
{
    auto& list = m_notiLanguagePopupCheckList;
    // Each code is kept once, so repeated calls do not lengthen the saved text.
    if (std::find(list.begin(), list.end(), m_gameVersionCode) == list.end())
        list.push_back(m_gameVersionCode);
}

std::string GameManager::ConvertNotiLanguagePopupCheckListToString() const
{
    // Codes 7 and 8 give "7=8", the form ConvertStringToNotiLanguagePopupCheckList splits again;
    // an empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < m_notiLanguagePopupCheckList.size(); ++i)
    {
        if (i > 0)
            text += "=";
        text += std::to_string(m_notiLanguagePopupCheckList[i]);
    }
    return text;
}

void GameManager::ConvertStringToNotiLanguagePopupCheckList(const std::string& str)
{
    // The codes are added to those already in the list. To replace them, call
    // ClearNotiLanguagePopupCheckList first.
    auto& list = m_notiLanguagePopupCheckList;
    for (std::string_view part : TextParse::Split(str, '='))
    {
        // Empty parts come from an empty text or a stray "=" and are no damage, so they pass
        // without a warning.
        if (part.empty())
            continue;
        const auto code = TextParse::ParseDecimalInt(part);
        if (!code)
        {
            engine::Log::Warning(engine::Format(
                "GameManager:: ConvertStringToNotiLanguagePopupCheckList - not a number. part: {0}", part));
            // One unreadable part is left out and the codes after it are still taken.
            continue;
        }
        if (std::find(list.begin(), list.end(), *code) == list.end())
            list.push_back(*code);
    }
}
