#pragma once

namespace engine {

class TextInputNode;

// Which text input has the keyboard: at most one at a time. Attaching another one
// takes the keyboard from the first (it ends its editing). While an input has it,
// the window's text input is on, so an input method composes into it, and the input
// method's candidate window is placed over it; headless runs have no window and
// only keep the state.
class KeyboardFocus {
public:
    static void attach(TextInputNode& input);
    static void detach(const TextInputNode& input);   // nothing unless it has the keyboard
    [[nodiscard]] static TextInputNode* focused();
    [[nodiscard]] static bool isFocused(const TextInputNode& input) { return focused() == &input; }

private:
    static TextInputNode*& current();
    static void startWindowTextInput(const TextInputNode& input);
    static void stopWindowTextInput();
};

} // namespace engine
