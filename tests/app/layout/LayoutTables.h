#pragma once

#include "LayoutCheck.h"

#include <vector>

namespace layouttest {

// Breaches that the screens mean, each with its reason.
const std::vector<Exception>& exceptions();

// Breaches found and not yet mended; each row goes with its mend.
const std::vector<Exception>& openFaults();

// Both tables: what a screen family's check leaves out.
std::vector<Exception> knownBreaches();

}  // namespace layouttest
