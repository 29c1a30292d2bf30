#pragma once

#include "engine/core/Node.h"

#include <memory>

// The treasure box, which no screen shows at present.
namespace display {

// A box over a light turning 120 degrees a second, the whole bobbing 6 units
// over 1.5 s; its 100 x 100 tap area opens the item tooltip for the player
// record's `script_1_data` when there is one.
[[nodiscard]] std::shared_ptr<engine::Node> creteBoxNode();

}  // namespace display
