/*
 * Tests the checker that compares a localization document with the texts the game's tables ask
 * for. SmallTables describes a small set of tables, Check::Needs turns it into a list of keys with
 * their placeholder rules, and CompleteTexts writes a passing text for each of them. Document
 * turns those texts into XML for CheckDocument. The tests then spoil single entries or the whole
 * document and compare the problem lines word for word, so a change of wording in the checker has
 * to be made here too.
 */
#include "platform/LocalizationCheck.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Check = LocalizationCheck;

// One entry of the document. A field without a value leaves its element out, while an empty string
// writes an empty element; the checker reports the two differently, as "no English text" and "the
// English text is empty".
struct Text
{
    std::optional<std::string> key;
    std::optional<std::string> korean;
    std::optional<std::string> english;
};

std::string Document(const std::vector<Text>& texts)
{
    std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Localizations>\n";
    // Values go into the XML unescaped, so a test text must not hold a bare "&" or "<".
    const auto element = [](const char* name, const std::optional<std::string>& value)
    { return value ? "<" + std::string(name) + ">" + *value + "</" + name + ">" : std::string(); };
    for (const Text& t : texts)
        document += "<Localization>" + element("Key", t.key) + element("Korean", t.korean)
            + element("English", t.english) + "</Localization>\n";
    return document + "</Localizations>\n";
}

// A few rows of every table that has texts: a lottery, an ordinary and a career-ending story.
Check::Demand SmallTables()
{
    Check::Demand d;
    d.grades = { 1, 2 };
    d.subGrades = { 101 };
    d.retirements = { 1, 19 };
    d.endTextImgKeys = { "Img_EndText01", "Img_EndText19" };
    d.adventures = { 7 };
    // The second field marks the lottery story, 61, whose OK answer must hold a "/". The third
    // marks the career-ending story, 12, whose cancel answer is given no argument.
    d.eventStories = { { 3, false, false }, { 61, true, false }, { 12, false, true } };
    d.openingStories = { 1 };
    d.tutorials = { 3 };
    d.pushMessages = { 2 };
    d.licenceKeys = { "Licence_SDL2" };
    // The flag says whether the description must show the count: AchievementDesc01 requires {0},
    // AchievementDesc55 may leave it out.
    d.achievements = { { 1, true }, { 55, false } };
    d.loadingTextCount = 2;
    // This count is exclusive, unlike the loading texts: 3 asks for EmployerText01 and 02, while a
    // loading count of 2 asks for LoadingText01 and 02.
    d.employerTextCount = 3;
    return d;
}

// Every text asked for, in both languages, with the placeholders each must show.
std::vector<Text> CompleteTexts(const Check::Demand& demand)
{
    std::vector<Text> texts;
    for (const Check::Need& need : Check::Needs(demand))
    {
        std::string text = "T";
        // Only required placeholders are written: PurchaseDesc, which requires two, becomes "T {0}
        // {1}", while CompanyShort, which may use one but need not, stays "T".
        for (int i = 0; i < need.required; ++i)
            text += " {" + std::to_string(i) + "}";
        if (need.lottery)
            text += " lose/win";
        texts.push_back({ need.key, "한 " + text, "E " + text });
    }
    return texts;
}

// Gives the first entry with this key for changing in place. The key must exist, since a failed
// EXPECT does not end the function. Adding to the vector can invalidate the reference, so finish
// the change before the next push_back.
Text& Find(std::vector<Text>& texts, const std::string& key)
{
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.key == key; });
    EXPECT_NE(it, texts.end()) << key;
    return *it;
}

// Runs the whole path from texts to problem lines, in the order the checker reports them. An empty
// result means the document passed.
std::vector<std::string> Problems(const std::vector<Text>& texts, const Check::Demand& demand = SmallTables())
{
    std::vector<std::string> lines;
    for (const Check::Problem& problem : Check::CheckDocument(Document(texts), demand).problems)
        lines.push_back(problem.Describe());
    return lines;
}

TEST(LocalizationCheckTest, AsksForEveryNumberedTextOfTheTables)
{
    const std::vector<Check::Need> needs = Check::Needs(SmallTables());
    const auto need = [&](const std::string& key) -> std::optional<Check::Need>
    {
        const auto it = std::find_if(needs.begin(), needs.end(), [&](const Check::Need& n) { return n.key == key; });
        return it == needs.end() ? std::nullopt : std::optional<Check::Need>(*it);
    };
    for (const char* key : { "Accept", "ZorvaneVellacourt", "GradeName01", "GradeNameShort02", "GradeDesc101",
             "RetirementTitle19", "RetirementDesc01", "AdventureTitle07", "AdventureDesc01_07", "AdventureDesc02_07",
             "AdventureResultFail07", "EventStoryTitle61", "EventStoryDesc03", "EventStoryOkLabel12",
             "EventStoryCancelLabel03", "OpeningStory01", "TutorialText03", "TutorialText03_01", "TutorialText03_04",
             "LoadingText02", "EmployerText02", "PushMessage02", "Img_TitleText01", "Img_TitleText02",
             "UpgradeHPChargeQuantity", "UpgradeLowRankMoney", "Licence_SDL2", "AchievementName01", "AchievementDesc55",
             "AchievementViewTitle", "LeaderBoardRetirementScore" })
        EXPECT_TRUE(need(key)) << key;
    // The boss draws up to, not including, the count; no tip beyond the count.
    for (const char* key : { "EmployerText03", "LoadingText03", "GradeName03", "None", "Count" })
        EXPECT_FALSE(need(key)) << key;
    // The total of 277 catches needs that are listed twice or not wanted at all, which the sampled
    // keys above would miss.
    EXPECT_EQ(needs.size(), 196u + 9 + 4 + 1 + 4 + 18 + 1 + 5 + 2 + 2 + 1 + 2 + 1 + 14 + 4 + 1 + 12);

    // "arguments" is how many values the game fills in, so a higher placeholder would be shown
    // unfilled; "required" is how many of them the text has to show. CompanyShort with 1 and 0 may
    // use {0} or leave it out.
    struct Expected
    {
        const char* key;
        int arguments;
        int required;
        bool lottery;
    };
    for (const Expected& e :
        std::initializer_list<Expected> { { "Company", 1, 1, false }, { "CompanyShort", 1, 0, false },
            { "PromotionHiddenSuccessDesc", 2, 2, false }, { "PurchaseDesc", 2, 2, false },
            { "Img_EndText01", 1, 1, false }, { "Img_EndText19", 1, 1, false }, { "EventStoryOkAnswer61", 1, 0, true },
            { "EventStoryCancelAnswer03", 1, 0, false }, { "EventStoryCancelAnswer12", 0, 0, false },
            { "EventStoryTitle12", 0, 0, false }, { "EventStoryDesc12", 1, 0, false }, { "Click", 0, 0, false },
            // An achievement's request shows its count, unless it asks for one event.
            { "AchievementDesc01", 1, 1, false }, { "AchievementDesc55", 1, 0, false },
            { "AchievementEarnedOn", 3, 3, false }, { "LeaderBoardMoneyScore", 1, 1, false } })
    {
        const auto found = need(e.key);
        // ASSERT rather than EXPECT, because the lines below dereference the result.
        ASSERT_TRUE(found) << e.key;
        EXPECT_EQ(found->arguments, e.arguments) << e.key;
        EXPECT_EQ(found->required, e.required) << e.key;
        EXPECT_EQ(found->lottery, e.lottery) << e.key;
    }
}

TEST(LocalizationCheckTest, ACompleteTableHasNoProblems)
{
    std::vector<Text> texts = CompleteTexts(SmallTables());
    // Texts may leave out the grade name they are given, and keep plain brackets round highlights.
    Find(texts, "EventStoryDesc03").english = "No name here";
    // Three brackets are a highlight with a plain bracket inside it, so "(((" must not be taken
    // for a nested highlight.
    Find(texts, "HP").korean = "(((체력))) ((+1)) 없음";
    // A key nobody asks for is no problem, even without its English text, but it still counts in
    // report.keys.
    texts.push_back({ "Unused", "안 씀", std::nullopt });
    const auto report = Check::CheckDocument(Document(texts), SmallTables());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_EQ(report.problems.size(), 0u) << report.problems.front().Describe();
    EXPECT_EQ(report.keys, static_cast<int>(texts.size()));
}

TEST(LocalizationCheckTest, NamesTheKeyAndWhatIsWrong)
{
    struct Case
    {
        const char* key;
        std::function<void(Text&)> change;
        std::vector<std::string> problems;
    };
    // Each change is made to an otherwise complete document, and the full list of problems is
    // compared, so a side effect would show up as well. Empty lists are variants that must pass,
    // such as {0:00} standing for {0}. The lottery answer is split at the "/" before its
    // highlights are checked: "((꽝/1등))" becomes "((꽝" and "1등))", which gives one problem for
    // each half.
    const Case cases[] = {
        { "Accept", [](Text& t) { t.key = "accept"; }, { "Accept: no entry" } },
        { "GradeName101", [](Text& t) { t.english.reset(); }, { "GradeName101: no English text" } },
        { "TutorialText03_04", [](Text& t) { t.korean.reset(); }, { "TutorialText03_04: no Korean text" } },
        { "On", [](Text& t) { t.english = ""; }, { "On: the English text is empty" } },
        { "PurchaseDesc", [](Text& t) { t.korean = "{0} 구매?"; }, { "PurchaseDesc: the Korean text lacks {1}" } },
        { "Company", [](Text& t) { t.english = "Company No. {0:00}"; }, {} },
        { "Company", [](Text& t) { t.english = "Company"; }, { "Company: the English text lacks {0}" } },
        { "Click", [](Text& t) { t.english = "Click {0}"; },
            { "Click: the English text holds {0}, which is shown unfilled" } },
        { "EventStoryCancelAnswer03", [](Text& t) { t.korean = "{0}님이 웃었다."; }, {} },
        { "EventStoryCancelAnswer12", [](Text& t) { t.korean = "{0}님이 웃었다."; },
            { "EventStoryCancelAnswer12: the Korean text holds {0}, which is shown unfilled" } },
        { "EventStoryOkAnswer61", [](Text& t) { t.english = "Jackpot!"; },
            { "EventStoryOkAnswer61: the English text lacks the \"/\" between the losing and the winning answer" } },
        { "EventStoryOkAnswer61", [](Text& t) { t.korean = "((꽝/1등))"; },
            { "EventStoryOkAnswer61: the Korean text's losing answer opens \"((\" without closing it",
                "EventStoryOkAnswer61: the Korean text's winning answer closes \"))\" that was never opened" } },
        { "Money", [](Text& t) { t.english = "((Money"; },
            { "Money: the English text opens \"((\" without closing it" } },
        { "Money", [](Text& t) { t.korean = "돈))"; },
            { "Money: the Korean text closes \"))\" that was never opened" } },
        { "Money", [](Text& t) { t.korean = "((돈 ((더)) 많이))"; },
            { "Money: the Korean text opens \"((\" inside a highlight" } },
    };
    for (const Case& c : cases)
    {
        // Built anew for every case, so that one case's damage does not reach the next.
        std::vector<Text> texts = CompleteTexts(SmallTables());
        c.change(Find(texts, c.key));
        EXPECT_EQ(Problems(texts), c.problems) << c.key;
    }
}

TEST(LocalizationCheckTest, ReportsFaultyEntriesAndDocuments)
{
    std::vector<Text> texts = CompleteTexts(SmallTables());
    texts.push_back({ "Accept", "또", "Again" });
    texts.push_back({ std::nullopt, "키 없음", "No key" });
    // Entries are numbered from one, so the size is also the number of the last entry. With 277
    // complete texts and two added, the repeated "Accept" is entry 278 and the one without a key
    // is 279.
    const std::string entries = std::to_string(texts.size());
    EXPECT_EQ(Problems(texts),
        (std::vector<std::string> {
            "Accept: written again in entry " + std::to_string(texts.size() - 1) + "; the first entry counts",
            "entry " + entries + ": has no \"Key\" element" }));

    const auto missing = Check::CheckDocument(std::nullopt, SmallTables());
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0].Describe(), "XML/Localization.xml: the file is missing");
    // One document is cut off, the other has the wrong root element. Both must give a single
    // problem filed under the document's path, not one for every text that could not be found.
    for (const char* document : { "<Localizations><Localization>", "<Texts/>" })
    {
        const auto broken = Check::CheckDocument(std::string(document), SmallTables());
        ASSERT_EQ(broken.problems.size(), 1u) << document;
        EXPECT_EQ(broken.problems[0].key, "XML/Localization.xml");
        EXPECT_EQ(broken.keys, 0);
    }
}

} // namespace
