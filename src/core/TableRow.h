#pragma once

#include "core/DataError.h"
#include "core/OrderedMap.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

// Reads the fields of one table row. The first fault is kept and later reads return
// neutral values, so a row is built in one go and checked once.
class TableRow
{
public:
    TableRow(pugi::xml_node row, std::string file, int rowNumber);

    int Int(const char* element);
    // An int that counts or measures something, so cannot be negative. A negative one is read
    // as written (the game plays on) and kept as the row's notice for the data check.
    int Count(const char* element);
    float Float(const char* element);
    std::string Text(const char* element);
    // The list grammar; halfRule reads the amount 55 as 0.5.
    RewardList List(const char* element, bool halfRule);
    // Grades joined by "," (kept as written; checked to be decimal integers).
    std::string GradeList(const char* element);

    const std::optional<DataError>& error() const { return m_error; }
    const std::optional<DataError>& notice() const { return m_notice; }

private:
    // The element's inner text, or none (and the fault recorded) when it is missing.
    std::optional<std::string> Value(const char* element);
    void Fail(const char* element, std::string problem);

    pugi::xml_node m_row;
    std::string m_file;
    int m_rowNumber;
    std::optional<DataError> m_error;
    std::optional<DataError> m_notice;
};
