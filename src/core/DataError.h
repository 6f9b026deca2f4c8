#pragma once

#include <string>

// A fatal error in a game-data table: which file, which row (from 1; 0 for the file as a
// whole), which element, and what is wrong.
struct DataError
{
    std::string file;
    int row = 0;
    std::string element;
    std::string problem;

    // One line, for example: XML/Grades.xml: row 3, element "workhp": "1O" is not a decimal integer
    std::string Describe() const;
};
