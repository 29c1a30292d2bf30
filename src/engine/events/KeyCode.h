#pragma once

namespace engine {

// The keys the client reacts to; Escape is the back key.
enum class KeyCode { Unknown, Back, Enter, Backspace, Delete, Tab, Left, Right, Home, End };

} // namespace engine
