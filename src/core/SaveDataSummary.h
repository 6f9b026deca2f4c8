#pragma once

#include <string>

// What a cloud document says about its career, for comparing it with the local one and
// for listing backups.
struct SaveDataSummary
{
    int level = 0;
    int grade = 0;
    int money = 0;
    std::string saveTime;
    int subGrade = 0;
};
