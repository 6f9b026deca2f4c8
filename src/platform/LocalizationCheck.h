#pragma once

#include "platform/LocalizationFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

// Checks the localisation resource against what the code and the tables will ask of it: every
// key in both languages, the placeholders each text is filled with, and closed highlights.
class LocalizationCheck
{
public:
    struct Problem
    {
        // The key concerned; the entry ("entry 12") when it has none, the file for the file.
        std::string key;
        std::string what;

        std::string Describe() const { return key + ": " + what; }
    };

    struct Story
    {
        int index = 0;
        // Its Ok answer is the lottery, which holds a losing and a winning text.
        bool lottery = false;
        // Its refusal can end the career; the result screen then shows its title and refusal
        // answer without filling them.
        bool canEndCareer = false;
    };

    struct Achievement
    {
        int type = 0;
        // It asks for a count (more than one), which its request must show.
        bool counted = false;
    };

    // The rows of the tables that have texts of their own.
    struct Demand
    {
        std::vector<int> grades;
        std::vector<int> subGrades;
        std::vector<int> retirements;
        // The keys of the ending pictures' sprite-name patterns.
        std::vector<std::string> endTextImgKeys;
        std::vector<int> adventures;
        std::vector<Story> eventStories;
        std::vector<int> openingStories;
        std::vector<int> tutorials;
        std::vector<int> pushMessages;
        std::vector<std::string> licenceKeys;
        std::vector<Achievement> achievements;
        int loadingTextCount = 0;
        int employerTextCount = 0;
    };

    // One text the game asks for: how many values fill it, and how many of those (from {0}
    // on) it must show.
    struct Need
    {
        std::string key;
        int arguments = 0;
        int required = 0;
        bool lottery = false;
    };

    struct Report
    {
        // Distinct keys in the file.
        int keys = 0;
        std::vector<Problem> problems;
    };

    static Demand DemandOf(const GameManager& registry);
    // Every key asked for, once, in a stable order.
    static std::vector<Need> Needs(const Demand& demand);
    static std::vector<Problem> Check(const LocalizationFile& file, const Demand& demand);
    // The document's text (none when the file is missing) checked against the demand.
    static Report CheckDocument(const std::optional<std::string>& document, const Demand& demand);
    // The shipped resource against the tables loaded into the registry.
    static Report CheckResource();
};
