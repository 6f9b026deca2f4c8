#pragma once

#include "core/AdventureData.h"

#include <functional>
#include <string>

// What the end of an adventure does to the player: the rewards of a success or the penalties
// of a failure, applied in their list's order, with one line of text per entry for the
// outcome notice ("((" and "))" mark the highlights). An entry of another kind applies
// nothing and leaves its line empty.
class AdventureOutcome
{
public:
    // Told each amount of money the outcome pays, after it is added.
    using MoneyAddedCallback = std::function<void(int addMoney)>;

    static std::string ApplySuccess(const AdventureData& data, const MoneyAddedCallback& moneyAdded);
    static std::string ApplyFail(const AdventureData& data, const MoneyAddedCallback& moneyAdded);
};
