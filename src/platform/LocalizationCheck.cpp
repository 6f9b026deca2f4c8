/*
 * Checks the localization file against the texts the game will ask for and collects readable
 * problems instead of stopping at the first. CheckResource reads the document and derives a Demand
 * from the registry, CheckDocument parses the text and counts its keys, and Check looks up each
 * Need in both languages. A missing or unparsable document ends the run early with a single
 * problem. The helpers append to one shared list, so problems of the file's entries come first and
 * those of the needs follow.
 */
#include "platform/LocalizationCheck.h"

#include "core/GameManager.h"
#include "core/LicenceTextData.h"
#include "engine/Resources.h"

#include <map>
#include <set>

namespace
{
using Problem = LocalizationCheck::Problem;

const std::string kFile = std::string(LocalizationFile::kPath) + ".xml";

struct Language
{
    const char* name;
    // A pointer to a member, so that the same loops can read either language's text from an entry.
    const std::optional<std::string> LocalizationFile::Entry::*text;
};

constexpr Language kLanguages[] = {
    { "Korean", &LocalizationFile::Entry::korean },
    { "English", &LocalizationFile::Entry::english },
};

// The indices of the placeholders as the formatter reads them: "{0}", "{1:00}".
std::set<int> Placeholders(std::string_view text)
{
    std::set<int> found;
    // The search resumes just behind the opening brace, not behind the closing one. In "{{0}" the
    // first brace yields "{0", which is no number, and the second still finds 0.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1))
    {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::string_view digits = inside.substr(0, inside.find(':'));
        // At most three digits are taken, so stoi cannot overflow. "{}" and "{name}" are passed
        // over as plain text.
        if (!digits.empty() && digits.size() < 4 && digits.find_first_not_of("0123456789") == std::string_view::npos)
            found.insert(std::stoi(std::string(digits)));
    }
    return found;
}

// "((" opens a highlight and "))" closes it; "(((" and ")))" keep one plain bracket.
std::optional<std::string> HighlightFault(std::string_view text)
{
    bool open = false;
    // Written as i + 1 because size() - 1 would wrap around for an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        const std::string_view pair = text.substr(i, 2);
        if (pair != "((" && pair != "))")
            continue;
        if (pair == "((" && open)
            return "opens \"((\" inside a highlight";
        if (pair == "))" && !open)
            return "closes \"))\" that was never opened";
        // The two tests above leave only a valid change of state here: an opening pair while
        // closed, or a closing pair while open.
        open = pair == "((";
        // Together with the loop's own step this passes both brackets. In "(((a)))" the pair at 0
        // opens, the third bracket is skipped, the pair at 4 closes, and the last bracket stays
        // plain.
        i += 1;
        // "(((" : the plain bracket comes first.
        if (pair == "((" && i + 1 < text.size() && text[i + 1] == '(')
            i += 1;
    }
    if (open)
        return "opens \"((\" without closing it";
    return std::nullopt;
}

// The lottery shows one of its two answers, so each must stand alone.
void CheckLottery(const std::string& key, const std::string& the, std::string_view text, std::vector<Problem>& problems)
{
    // Only the first slash divides the text; later ones belong to the winning answer.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
    {
        problems.push_back({ key, the + " lacks the \"/\" between the losing and the winning answer" });
        return;
    }
    const std::pair<const char*, std::string_view> parts[]
        = { { "losing", text.substr(0, slash) }, { "winning", text.substr(slash + 1) } };
    // A highlight that spans the slash is fine in the whole text but not here: "((a/b))" gives one
    // problem for the unclosed losing answer and one for the unopened winning answer.
    for (const auto& [name, part] : parts)
        if (const auto fault = HighlightFault(part))
            problems.push_back({ key, the + "'s " + name + " answer " + *fault });
}

void CheckText(
    const LocalizationCheck::Need& need, const char* language, const std::string& text, std::vector<Problem>& problems)
{
    const std::string the = std::string("the ") + language + " text";
    // An empty text is reported once, not again for each placeholder it lacks.
    if (text.empty())
    {
        problems.push_back({ need.key, the + " is empty" });
        return;
    }
    const std::set<int> placeholders = Placeholders(text);
    // Required placeholders must be present, and those between required and arguments are
    // optional. With required 1 and arguments 2, {0} must appear, {1} may, and {2} is a problem.
    for (int index = 0; index < need.required; ++index)
        if (!placeholders.count(index))
            problems.push_back({ need.key, the + " lacks {" + std::to_string(index) + "}" });
    for (const int index : placeholders)
        if (index >= need.arguments)
            problems.push_back({ need.key, the + " holds {" + std::to_string(index) + "}, which is shown unfilled" });
    if (need.lottery)
        CheckLottery(need.key, the, text, problems);
}

// The first entry of each key, as the game keeps it; later ones and entries without a key are
// problems of their own.
std::map<std::string, const LocalizationFile::Entry*> FirstEntries(
    const LocalizationFile& file, std::vector<Problem>& problems)
{
    // The map points into the file's entries, so the file must stay alive and unchanged while the
    // map is used.
    std::map<std::string, const LocalizationFile::Entry*> first;
    for (const LocalizationFile::Entry& entry : file.entries())
    {
        const std::string name = "entry " + std::to_string(entry.number);
        if (!entry.key)
        {
            problems.push_back({ name, "has no \"Key\" element" });
            continue;
        }
        // emplace leaves an existing key untouched and returns false, which both keeps the first
        // entry and reveals the repeat.
        if (!first.emplace(*entry.key, &entry).second)
            problems.push_back({ *entry.key, "written again in " + name + "; the first entry counts" });
        // Highlights are tested here for every entry with a key, including repeats and keys no
        // need asks for, so CheckText does not test the whole text again.
        for (const Language& language : kLanguages)
            if (const auto& text = entry.*language.text)
                if (const auto fault = HighlightFault(*text))
                    problems.push_back({ *entry.key, std::string("the ") + language.name + " text " + *fault });
    }
    return first;
}
} // namespace

std::vector<Problem> LocalizationCheck::Check(const LocalizationFile& file, const Demand& demand)
{
    std::vector<Problem> problems;
    const auto first = FirstEntries(file, problems);
    for (const Need& need : Needs(demand))
    {
        const auto it = first.find(need.key);
        // A missing key gives one problem, not one for each language.
        if (it == first.end())
        {
            problems.push_back({ need.key, "no entry" });
            continue;
        }
        for (const Language& language : kLanguages)
        {
            const auto& text = it->second->*language.text;
            // A text that is absent is told apart from one that is present but empty, which
            // CheckText reports.
            if (!text)
                problems.push_back({ need.key, std::string("no ") + language.name + " text" });
            else
                CheckText(need, language.name, *text, problems);
        }
    }
    return problems;
}

LocalizationCheck::Report LocalizationCheck::CheckDocument(
    const std::optional<std::string>& document, const Demand& demand)
{
    Report report;
    if (!document)
    {
        report.problems.push_back({ kFile, "the file is missing" });
        return report;
    }
    std::string error;
    const auto file = LocalizationFile::Parse(*document, error);
    if (!file)
    {
        report.problems.push_back({ kFile, error });
        return report;
    }
    // A set counts a repeated key once, so the reported number is of distinct keys, whether or not
    // the game needs them.
    std::set<std::string> keys;
    for (const LocalizationFile::Entry& entry : file->entries())
        if (entry.key)
            keys.insert(*entry.key);
    report.keys = static_cast<int>(keys.size());
    report.problems = Check(*file, demand);
    return report;
}

LocalizationCheck::Report LocalizationCheck::CheckResource()
{
    return CheckDocument(engine::Resources::ReadText(LocalizationFile::kPath), DemandOf(GameManager::Instance()));
}

// Gathers the indices and keys from the registry's lists. An empty list adds no demand, so the
// registry must hold its data before this is called, or the missing records' texts go unchecked.
LocalizationCheck::Demand LocalizationCheck::DemandOf(const GameManager& registry)
{
    Demand demand;
    for (const auto& [index, grade] : registry.gradeDataList())
        demand.grades.push_back(index);
    for (const auto& [index, sub] : registry.subGradeDataList())
        demand.subGrades.push_back(index);
    for (const auto& [index, retirement] : registry.retirementDataList())
    {
        demand.retirements.push_back(index);
        demand.endTextImgKeys.push_back(retirement->gameEndTextImgPath());
    }
    for (const auto& [index, adventure] : registry.adventureDataList())
        demand.adventures.push_back(index);
    // A story is filed under every grade that can meet it; its texts are asked for once.
    std::map<int, Story> stories;
    // Filing by index lets a later copy of a story replace an earlier one, and the map then hands
    // the stories on in index order. The two flags note whether accepting can buy a lottery ticket
    // and whether cancelling can end the game.
    for (const auto& [grade, filed] : registry.eventStoryDataList())
        for (const auto& [index, story] : filed)
            stories[index] = Story { index, story->okRewardList().Contains(ToInt(eOkRewardType::BuyLotto)),
                story->cancelRewardList().Contains(ToInt(eCancelRewardType::GameEnd)) };
    for (const auto& [index, story] : stories)
        demand.eventStories.push_back(story);
    for (const auto& story : registry.openingStoryDataList())
        demand.openingStories.push_back(story->index());
    for (const auto& tutorial : registry.tutorialTextDataList())
        demand.tutorials.push_back(tutorial->index());
    for (const auto& message : registry.pushMessageDataList())
        demand.pushMessages.push_back(message->index());
    // A title's text is always taken as a key; other lines count only when IsTextKey accepts them,
    // so literal licence text is not looked up.
    for (const auto& licence : registry.licenceTextDataList())
        if (licence->isTitle() || LicenceTextData::IsTextKey(licence->text()))
            demand.licenceKeys.push_back(licence->text());
    for (const auto& [type, achievement] : registry.achievementDataList())
        demand.achievements.push_back({ ToInt(type), achievement->checkCount() > 1 });
    // Without this record both counts keep the values that Demand starts with.
    if (registry.etcData())
    {
        demand.loadingTextCount = registry.etcData()->loadingTextCount();
        demand.employerTextCount = registry.etcData()->employerTextCount();
    }
    return demand;
}
