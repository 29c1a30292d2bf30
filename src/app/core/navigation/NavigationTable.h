#pragma once

#include "app/core/navigation/NavigationRow.h"

#include <span>

// The navigation codes of action 2, one row each. A code without a row does nothing.
class NavigationTable {
public:
    [[nodiscard]] static std::span<const NavigationRow> rows();
    // The row of `code`; a row of kind Nothing for an unknown code.
    [[nodiscard]] static NavigationRow find(int code);
};
