#pragma once

#include "app/skills/scripts/ScriptRow.h"

#include <span>

// The hand-written skill classes, one row per class.
[[nodiscard]] std::span<const ScriptRow> scriptTable();
