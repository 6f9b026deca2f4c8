/*
 * Holds the lists a player keeps across careers and turns them into the text the saves store, and
 * back. Three flag lists share one form, "key=True" or "key=False" entries joined by commas; the
 * chances use the same form with a number as the value. Reading goes through ReadTextForm, which
 * hands the readable entries to the matching Add method after the old list has been cleared. The
 * three coworker faces are a plain comma list. CaptureSave gathers the five texts into a
 * SaveState, and the two ApplySaved methods read them back.
 */
#include "core/CareerRecords.h"

#include "core/SaveState.h"
#include "core/TextParse.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace
{
// Entries come out in the map's own order: 3 as true and then 7 as false give "3=True,7=False". An
// empty map gives "", which ReadTextForm reads back as no entries.
std::string BoolMapToText(const OrderedMap<int, bool>& map)
{
    std::string text;
    for (const auto& [key, value] : map)
    {
        // Every entry adds at least its "=" and a word, so text is empty only before the first one
        // and no comma leads or trails.
        if (!text.empty())
            text += ",";
        text += std::to_string(key) + "=" + (value ? "True" : "False");
    }
    return text;
}

// Reads "key=value" entries joined by ","; parts that cannot be read are skipped and logged
// (a damaged save must not take the game down).
template <typename V, typename ParseValue, typename AddEntry>
void ReadTextForm(const std::string& str, const char* operation, ParseValue parseValue, AddEntry add)
{
    // An empty text is a valid save of an empty list, so it returns before anything could be
    // logged.
    if (str.empty())
        return;
    for (std::string_view part : TextParse::Split(str, ','))
    {
        const auto pieces = TextParse::Split(part, '=');
        // An entry that does not split into a key and a value is passed over without a log line.
        // Pieces after the second are ignored.
        if (pieces.size() < 2)
            continue;
        const auto key = TextParse::ParseDecimalInt(pieces[0]);
        // V appears in no parameter, so the caller has to name it; it is the type that
        // parseValue's result must convert to.
        const std::optional<V> value = parseValue(pieces[1]);
        if (!key || !value)
        {
            // The operation text serves only this message: it tells which of the lists held the
            // bad entry. The loop then goes on with the next one.
            engine::Log::Warning(
                engine::Format("GameManager:: {0} - entry is not readable. entry: {1}", operation, part));
            continue;
        }
        add(*key, *value);
    }
}
} // namespace

// When Add refuses the entry, that is logged and the caller is not told.
void CareerRecords::AddRetirementPercent(int index, float percent)
{
    if (!m_retirementPercentList.Add(index, percent))
        engine::Log::Warning(
            engine::Format("GameManager:: AddRetirementPercent - m_retirementPercentList is null. index: {0}", index));
}

void CareerRecords::ChangeRetirementPercent(int index, float percent)
{
    // The warning does not end the call: Set runs for a missing index as well.
    if (!m_retirementPercentList.Contains(index))
        engine::Log::Warning(engine::Format(
            "GameManager:: ChangeRetirementPercent - m_retirementPercentList is null. index: {0}", index));
    m_retirementPercentList.Set(index, percent);
}

std::string CareerRecords::GetRetirementPercents() const
{
    std::string text;
    for (const auto& [key, percent] : m_retirementPercentList)
    {
        // Same joining as BoolMapToText, but the value is written by FloatToText and read back by
        // ParseDecimalFloat; the two must stay in step, or saved chances stop loading.
        if (!text.empty())
            text += ",";
        text += std::to_string(key) + "=" + TextParse::FloatToText(percent);
    }
    return text;
}

void CareerRecords::SetRetirementPercents(const std::string& str)
{
    // The text replaces the list rather than adding to it, so the old entries go first; an empty
    // text leaves no chances at all.
    m_retirementPercentList.Clear();
    ReadTextForm<float>(str, "SetRetirementPercents", TextParse::ParseDecimalFloat,
        [this](int key, float value) { AddRetirementPercent(key, value); });
}

void CareerRecords::AddMyRetirement(int retirementIndex, bool isNew)
{
    if (!m_myRetirementList.Add(retirementIndex, isNew))
        engine::Log::Warning(
            engine::Format("GameManager:: AddMyRetirement - m_myRetirementList ContainsKey {0}", retirementIndex));
}

void CareerRecords::SetMyRetirementIsNew(int index, bool isNew)
{
    // Find gives a pointer into the list, so the mark is changed in place. An ending not met yet
    // is logged and not added; AddMyRetirement is the way in.
    if (bool* mark = m_myRetirementList.Find(index))
        *mark = isNew;
    else
        engine::Log::Warning(
            engine::Format("GameManager:: SetMyRetirementIsNew - m_myRetirementList Not ContainsKey {0}", index));
}

bool CareerRecords::GetMyRetirementIsNew(int index) const
{
    // False means either an ending already looked at or one not met; IsExistMyRetirement tells the
    // two apart.
    const bool* mark = m_myRetirementList.Find(index);
    return mark && *mark;
}

bool CareerRecords::IsExistMyRetirementNew() const
{
    // One marked ending is enough, and the search stops there; an empty list gives false.
    return std::any_of(m_myRetirementList.begin(), m_myRetirementList.end(), [](const auto& e) { return e.second; });
}

bool CareerRecords::IsExistMyRetirement(int index) const
{
    return m_myRetirementList.Contains(index);
}

std::string CareerRecords::GetMyRetirements() const
{
    return BoolMapToText(m_myRetirementList);
}

void CareerRecords::SetMyRetirements(const std::string& str)
{
    // Cleared first so that endings of the career held before do not mix with the loaded ones or
    // clash with them in AddMyRetirement.
    m_myRetirementList.Clear();
    ReadTextForm<bool>(str, "SetMyRetirements", TextParse::ParseBoolWord,
        [this](int key, bool value) { AddMyRetirement(key, value); });
}

bool CareerRecords::GetTutorialCheck(int index) const
{
    // A tutorial with no entry counts as not seen, so the list need not be filled in beforehand.
    const bool* seen = m_tutorialCheckList.Find(index);
    return seen && *seen;
}

void CareerRecords::AddTutorialCheck(int index, bool value)
{
    if (!m_tutorialCheckList.Add(index, value))
        engine::Log::Warning(
            engine::Format("GameManager:: AddTutorialCheck - m_tutorialCheckList ContainsKey {0}", index));
}

std::string CareerRecords::GetTutorialCheckList() const
{
    return BoolMapToText(m_tutorialCheckList);
}

void CareerRecords::SetTutorialCheckList(const std::string& str)
{
    m_tutorialCheckList.Clear();
    ReadTextForm<bool>(str, "SetTutorialCheckList", TextParse::ParseBoolWord,
        [this](int key, bool value) { AddTutorialCheck(key, value); });
}

bool CareerRecords::GetMySubGrade(int index) const
{
    // A title with no entry and one stored as false both read as not held.
    const bool* held = m_mySubGradeList.Find(index);
    return held && *held;
}

void CareerRecords::AddMySubGrade(int index, bool value)
{
    if (!m_mySubGradeList.Add(index, value))
        engine::Log::Warning(engine::Format("GameManager:: AddMySubGrade - m_mySubGradeList ContainsKey {0}", index));
}

std::string CareerRecords::GetMySubGradeListStr() const
{
    return BoolMapToText(m_mySubGradeList);
}

void CareerRecords::SetMySubGradeList(const std::string& str)
{
    m_mySubGradeList.Clear();
    ReadTextForm<bool>(
        str, "SetMySubGradeList", TextParse::ParseBoolWord, [this](int key, bool value) { AddMySubGrade(key, value); });
}

void CareerRecords::InitLowCharImgNumArr()
{
    auto& random = engine::Random::Instance();
    // The first face needs no comparison. The zeros mark free slots and cannot match a draw, since
    // draws start at 1.
    m_lowCharImgNumArr = { random.Range(1, 8), 0, 0 };
    std::size_t filled = 1;
    // Up to 20 draws fill the other two slots with faces not yet taken. After a first face 4, the
    // draws 4, 6, 6, 2 give 4, 6, 2 and the loop ends at the fourth draw. The limit keeps a run of
    // repeats from looping on; a slot still free then stays 0.
    for (int draw = 0; draw < 20 && filled < m_lowCharImgNumArr.size(); ++draw)
    {
        const int face = random.Range(1, 8);
        if (std::find(m_lowCharImgNumArr.begin(), m_lowCharImgNumArr.end(), face) == m_lowCharImgNumArr.end())
            m_lowCharImgNumArr[filled++] = face;
    }
}

int CareerRecords::GetLowCharImgNum(int index) const
{
    // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
    if (index >= 0 && index < static_cast<int>(m_lowCharImgNumArr.size()))
        return m_lowCharImgNumArr[static_cast<std::size_t>(index)];
    engine::Log::Warning(engine::Format("GameManager:: GetLowCharImgNum - index is over. index: {0}", index));
    // An index outside 0 to 2 still gets a face to show, but a fresh random one, so two such calls
    // may differ.
    return engine::Random::Instance().Range(1, 8);
}

std::string CareerRecords::GetLowCharImgNumArrStr() const
{
    return engine::Format("{0},{1},{2}", m_lowCharImgNumArr[0], m_lowCharImgNumArr[1], m_lowCharImgNumArr[2]);
}

void CareerRecords::SetLowCharImgNumArr(const std::string& str)
{
    // The zeros are what remains in the slots when the text is too short or a part is not a
    // number.
    m_lowCharImgNumArr = { 0, 0, 0 };
    if (str.empty())
    {
        // A save without this text gets three fixed, distinct faces, so the result is the same on
        // each load.
        m_lowCharImgNumArr = { 1, 2, 3 };
        return;
    }
    const auto parts = TextParse::Split(str, ',');
    // Two parts are refused as a whole and leave 0, 0, 0; parts after the third are ignored.
    if (parts.size() < 3)
    {
        engine::Log::Warning(engine::Format(
            "GameManager:: SetLowCharImgNumArr - arr length is error. arr lengh: {0}", static_cast<int>(parts.size())));
        return;
    }
    for (std::size_t i = 0; i < 3; ++i)
    {
        const auto face = TextParse::ParseDecimalInt(parts[i]);
        if (!face)
        {
            engine::Log::Warning(
                engine::Format("GameManager:: SetLowCharImgNumArr - not a number. value: {0}", parts[i]));
            // Only this slot keeps its 0; the parts after it are still read.
            continue;
        }
        m_lowCharImgNumArr[i] = *face;
    }
}

void CareerRecords::CaptureSave(SaveState& state) const
{
    // Each text must go into the field that the matching ApplySaved method reads; a new list needs
    // a line here and one in either of them.
    state.myRetirements = GetMyRetirements();
    state.tutorialCheckList = GetTutorialCheckList();
    state.retirementPercents = GetRetirementPercents();
    state.mySubGradeList = GetMySubGradeListStr();
    state.lowCharImgNumArr = GetLowCharImgNumArrStr();
}

void CareerRecords::ApplySavedRecords(const SaveState& state)
{
    SetMyRetirements(state.myRetirements);
    SetTutorialCheckList(state.tutorialCheckList);
    SetRetirementPercents(state.retirementPercents);
}

void CareerRecords::ApplySavedTitlesAndFaces(const SaveState& state)
{
    SetMySubGradeList(state.mySubGradeList);
    SetLowCharImgNumArr(state.lowCharImgNumArr);
}
