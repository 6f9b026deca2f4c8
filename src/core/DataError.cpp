/*
 * Builds the one-line text of a data table error, leaving out the parts that are not set.
 */
#include "core/DataError.h"

// With row 0 a missing grade reads: XML/Grades.xml: element "index": no row for grade 5. The file
// and the problem are written in every case.
std::string DataError::Describe() const
{
    std::string line = file + ":";
    if (row > 0)
        line += " row " + std::to_string(row) + ",";
    if (!element.empty())
        line += " element \"" + element + "\":";
    return line + " " + problem;
}
