/*
 * Reads one pugixml row, with Value as the gate that the typed readers go through: it finds the
 * child element, and gives nothing once m_error is set. The readers turn its text into a number or
 * list through TextParse and report bad text to Fail. A row can therefore be read straight through
 * and error() looked at once at the end.
 */
#include "core/TableRow.h"

#include "core/TextParse.h"

#include <utility>

TableRow::TableRow(pugi::xml_node row, std::string file, int rowNumber)
    : m_row(row)
    , m_file(std::move(file))
    , m_rowNumber(rowNumber)
{
}

void TableRow::Fail(const char* element, std::string problem)
{
    if (!m_error)
        m_error = DataError { m_file, m_rowNumber, element, std::move(problem) };
}

std::optional<std::string> TableRow::Value(const char* element)
{
    if (m_error)
        return std::nullopt;
    const pugi::xml_node node = m_row.child(element);
    if (!node)
    {
        Fail(element, "the element is missing");
        return std::nullopt;
    }
    // A present but empty element is no fault here: Text returns it as empty, while Int refuses
    // it.
    return std::string(node.text().get());
}

int TableRow::Int(const char* element)
{
    const auto text = Value(element);
    if (!text)
        return 0;
    const auto number = TextParse::ParseDecimalInt(*text);
    if (!number)
    {
        Fail(element, "\"" + *text + "\" is not a decimal integer");
        return 0;
    }
    return *number;
}

int TableRow::Count(const char* element)
{
    const int value = Int(element);
    // After a fault Int returns 0, which is not negative, so a failed read adds no notice.
    if (value < 0 && !m_notice)
        m_notice = DataError { m_file, m_rowNumber, element, std::to_string(value) + " is negative" };
    return value;
}

float TableRow::Float(const char* element)
{
    // Only whole numbers are read: "12" gives 12.0, while "12.5" is recorded as a fault.
    return static_cast<float>(Int(element));
}

std::string TableRow::Text(const char* element)
{
    return Value(element).value_or(std::string());
}

RewardList TableRow::List(const char* element, bool halfRule)
{
    RewardList list;
    const auto text = Value(element);
    if (!text)
        return list;
    std::string problem;
    if (!TextParse::ParseRewardList(*text, halfRule, list, problem))
        Fail(element, problem);
    return list;
}

std::string TableRow::GradeList(const char* element)
{
    const auto text = Value(element);
    if (!text)
        return {};
    std::vector<int> grades;
    std::string problem;
    if (!TextParse::ParseGradeList(*text, grades, problem))
        Fail(element, problem);
    return *text;
}
