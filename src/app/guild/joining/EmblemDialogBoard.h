#pragma once

#include "engine/core/Node.h"

#include <functional>
#include <memory>
#include <utility>

class UIButton;

// The board of the two emblem dialogs (founding and the picker): a nine-slice
// board as wide as the display, centred on it, with its close item at the top
// right, and the pair of buttons cancel and confirm side by side.
class EmblemDialogBoard {
public:
    // Adds the board to `dialog`; returns the board's top (in the dialog's space).
    static float add(engine::Node& dialog, float height, std::function<void()> onClose);
    // Cancel (yellow) and confirm (red), centred on `y`, named "emblemCancel" and "emblemConfirm".
    static std::pair<std::shared_ptr<UIButton>, std::shared_ptr<UIButton>>
    addButtons(engine::Node& dialog, float y, std::function<void()> onCancel, std::function<void()> onConfirm);
};
