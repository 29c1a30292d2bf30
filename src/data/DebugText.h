#pragma once

#include "data/Json.h"

#include <string>

// A debug text of any value: objects as one `key = "value"` line per entry,
// list entries as the quoted value alone, two more blanks of indent per
// level; null as "nil"; other values as text.
[[nodiscard]] std::string to_string(const Json& value);
