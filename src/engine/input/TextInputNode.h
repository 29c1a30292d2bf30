#pragma once
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/events/KeyCode.h"
#include "engine/math/Rect.h"

namespace engine {

class KeyListener;
class TouchListener;
class Touch;

// The editing behind edit boxes and text fields. A tap on it opens the keyboard
// (KeyboardFocus), a touch that begins elsewhere closes it. While it has the
// keyboard, typed text goes in at the caret; Left and Right move the caret by one
// code point, Home and End to the start and end of its line, Backspace and Delete
// remove the code point before and after it, and Enter either ends a one-line
// input (return, then end) or breaks a line in a multi-line one. An input method's
// composition is shown at the caret until it is committed; it does not count
// towards the maximum length, which is counted in code points (0: none) and holds
// for text set from code too. Setting the text puts the caret at its end.
class TextInputNode : public Node {
public:
    ~TextInputNode() override;

    void init() override;
    void onExit() override;

    void setText(std::string text);               // no change event
    [[nodiscard]] const std::string& getText() const { return m_text; }
    [[nodiscard]] const std::string& getComposition() const { return m_composition; }
    // The caret, in code points from the start of the text; clamped to the text.
    void setCursorPosition(size_t codePoints);
    [[nodiscard]] size_t getCursorPosition() const { return m_cursor; }
    // The text as shown: the composition sits at the caret.
    [[nodiscard]] std::string getDisplayedText() const;
    // What the shown text holds before the caret, the composition up to its own cursor included.
    [[nodiscard]] std::string getTextBeforeCaret() const;
    void setMaxLength(size_t codePoints);
    [[nodiscard]] size_t getMaxLength() const { return m_maxLength; }
    void setMultiLine(bool multiLine)
    {
        m_multiLine = multiLine;
        refreshDisplay();
    }
    [[nodiscard]] bool isMultiLine() const { return m_multiLine; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }   // taps open the keyboard, or not
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }

    void openKeyboard();
    void closeKeyboard();
    [[nodiscard]] bool isEditing() const { return m_editing; }

    void keyboardTaken();                         // KeyboardFocus: another input took the keyboard

protected:
    virtual void onEditingBegan() {}
    virtual void onTextChanged() {}
    virtual void onReturn() {}
    virtual void onEditingEnded() {}
    virtual void refreshDisplay() {}              // the text, the composition, the caret or the editing changed
    // Whether a touch at this world point is on the input; by default its own rectangle.
    [[nodiscard]] virtual bool hitTest(Vec2 worldPoint) const;

private:
    void insertText(const std::string& text);
    void deleteBackward();
    void deleteForward();
    void moveCursor(KeyCode key);
    [[nodiscard]] size_t cursorByte() const;      // the caret's offset into the text, in bytes
    void pressReturn();
    void endEditing(bool notify);

    std::shared_ptr<KeyListener> m_keyboard;
    std::shared_ptr<TouchListener> m_touch;
    std::string m_text, m_composition;
    size_t m_cursor = 0;                          // code points before the caret
    size_t m_compositionCursor = 0;               // the input method's cursor inside its composition
    size_t m_maxLength = 0;
    bool m_multiLine = false;
    bool m_touchEnabled = true;
    bool m_editing = false;
    bool m_tapping = false;
    Vec2 m_touchStart;
};

} // namespace engine
