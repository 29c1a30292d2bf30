#pragma once

#include "LayoutCheck.h"

#include <vector>

namespace layouttest {

// Breaches that the screens mean, each with its reason.
const std::vector<Exception>& exceptions();

// Breaches found and not yet mended. Each is a fault, never an exception: take a row off
// with its mend. Any breach outside both tables fails the check.
const std::vector<Exception>& openFaults();

// Both tables: what a screen family's check leaves out.
inline std::vector<Exception> knownBreaches()
{
    auto table = exceptions();
    table.insert(table.end(), openFaults().begin(), openFaults().end());
    return table;
}

}  // namespace layouttest
