/*
 * Turns key, text and touch events into edits of a UTF-8 string whose caret is counted in code
 * points. The key and text callbacks set up in init act only while m_editing is set, which
 * openKeyboard does and endEditing undoes. Caret positions become byte offsets through cursorByte
 * before the string is cut. An edit changes the text and the caret first, then calls
 * refreshDisplay, and calls the overridable event last, so a handler sees the finished state.
 */
#include "engine/input/TextInputNode.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/text/Utf8.h"
#include "engine/views/ScrollView.h"

namespace engine {

TextInputNode::~TextInputNode()
{
    // Only the focus is dropped here; endEditing is out of the question because it can call
    // shared_from_this, which fails once the object is being destroyed.
    KeyboardFocus::detach(*this);
}

void TextInputNode::init()
{
    m_keyboard = KeyListener::create();
    m_keyboard->onTextInput = [this](const std::string& text) {
        if (m_editing)
            insertText(text);
    };
    m_keyboard->onTextEditing = [this](const std::string& composition, int cursor) {
        // The cursor is clamped into the composition: -1 becomes 0, and 7 in a composition of
        // three code points becomes 3.
        const size_t at = std::min(static_cast<size_t>(std::max(cursor, 0)), Utf8::length(composition));
        if (!m_editing || (composition == m_composition && at == m_compositionCursor))
            return;
        m_composition = composition;
        m_compositionCursor = at;
        refreshDisplay();
    };
    m_keyboard->onKeyPressed = [this](KeyCode key) {
        if (!m_editing || !m_composition.empty())   // the input method owns keys while composing
            return;
        switch (key) {
        case KeyCode::Backspace: deleteBackward(); break;
        case KeyCode::Delete: deleteForward(); break;
        case KeyCode::Enter: pressReturn(); break;
        case KeyCode::Left: case KeyCode::Right: case KeyCode::Home: case KeyCode::End: moveCursor(key); break;
        default: break;
        }
    };

    m_touch = TouchListener::create();
    m_touch->onTouchBegan = [this](const Touch& t) {
        if (!hitTest(t.getLocation()) || !isVisibleOnScreen()) {
            closeKeyboard();                      // a touch elsewhere ends the editing
            return false;
        }
        // A touch on a disabled input is not claimed, but it does not end a running edit either,
        // as only touches elsewhere do.
        if (!m_touchEnabled)
            return false;
        m_tapping = true;
        m_touchStart = t.getLocation();
        return true;
    };
    m_touch->onTouchMoved = [this](const Touch& t) {
        if (t.getLocation().distance(m_touchStart) > ScrollView::kDragThreshold)
            m_tapping = false;                    // a list under the input is being dragged
    };
    m_touch->onTouchEnded = [this](const Touch& t) {
        if (m_tapping && m_touchEnabled && hitTest(t.getLocation()))
            openKeyboard();
        m_tapping = false;
    };
    m_touch->onTouchCancelled = [this](const Touch&) { m_tapping = false; };

    // Without a Runtime the listeners exist but are registered nowhere, so the input can still be
    // edited from code.
    if (Runtime* runtime = Runtime::instance()) {
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_keyboard, this);
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touch, this);
    }
}

void TextInputNode::onExit()
{
    endEditing(false);                            // leaving the screen drops the keyboard quietly
}

bool TextInputNode::hitTest(Vec2 worldPoint) const
{
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint)) &&
           ScrollView::isPointVisibleThroughViews(*this, worldPoint);
}

void TextInputNode::setText(std::string text)
{
    // The limit is applied before the caret is counted, so the caret lands at the end of the
    // shortened text. With a limit of 3, "hello" is kept as "hel" with the caret at 3.
    m_text = m_maxLength > 0 ? Utf8::truncate(text, m_maxLength) : std::move(text);
    m_cursor = Utf8::length(m_text);
    refreshDisplay();
}

void TextInputNode::setCursorPosition(size_t codePoints)
{
    m_cursor = std::min(codePoints, Utf8::length(m_text));
    refreshDisplay();
}

// Measures the text before the caret: in "aéb" a caret at 2 gives byte 3, since é takes two bytes
// in UTF-8. Inserting or erasing at the plain caret number would split such characters.
size_t TextInputNode::cursorByte() const
{
    return Utf8::truncate(m_text, m_cursor).size();
}

std::string TextInputNode::getDisplayedText() const
{
    std::string shown = m_text;
    shown.insert(cursorByte(), m_composition);
    return shown;
}

std::string TextInputNode::getTextBeforeCaret() const
{
    return m_text.substr(0, cursorByte()) + Utf8::truncate(m_composition, m_compositionCursor);
}

void TextInputNode::setMaxLength(size_t codePoints)
{
    m_maxLength = codePoints;
    // Only a text that is too long goes through setText, which also moves the caret to the end; a
    // text that fits keeps its caret.
    if (m_maxLength > 0 && Utf8::length(m_text) > m_maxLength)
        setText(m_text);
}

void TextInputNode::openKeyboard()
{
    if (m_editing)
        return;
    KeyboardFocus::attach(*this);
    m_editing = true;
    refreshDisplay();                             // the caret shows
    onEditingBegan();
}

void TextInputNode::closeKeyboard()
{
    endEditing(true);
}

void TextInputNode::keyboardTaken()
{
    endEditing(true);
}

void TextInputNode::endEditing(bool notify)
{
    if (!m_editing)
        return;
    // Cleared before anything else is called, so a nested closeKeyboard or keyboardTaken returns
    // at once and the end is reported a single time.
    m_editing = false;
    KeyboardFocus::detach(*this);
    m_composition.clear();
    m_compositionCursor = 0;
    refreshDisplay();                             // the caret and any composition go
    if (notify) {
        const auto keep = shared_from_this();    // a handler may remove the input
        onEditingEnded();
    }
}

void TextInputNode::insertText(const std::string& text)
{
    std::string typed;
    // Line breaks are dropped from one-line input here, so pasted or committed text follows the
    // same rule as the Enter key.
    for (const char c : text)
        if (m_multiLine || (c != '\n' && c != '\r'))
            typed += c;
    m_composition.clear();
    m_compositionCursor = 0;
    // The typed text is cut to the room left: with a limit of 5 and three code points present,
    // "abcd" goes in as "ab". The existing text is not shortened, even when the caret is in its
    // middle.
    if (m_maxLength > 0) {
        const size_t used = Utf8::length(m_text);
        typed = used >= m_maxLength ? std::string() : Utf8::truncate(typed, m_maxLength - used);
    }
    if (typed.empty()) {
        refreshDisplay();                         // a committed composition may have been refused
        return;
    }
    m_text.insert(cursorByte(), typed);
    m_cursor += Utf8::length(typed);
    refreshDisplay();
    // The extra reference keeps the object alive until the handler has returned, even if it
    // removes the input from its parent.
    const auto keep = shared_from_this();
    onTextChanged();
}

void TextInputNode::deleteBackward()
{
    if (m_cursor == 0)
        return;
    // Both offsets come from cursorByte, before and after the caret steps back. In "aé" with the
    // caret at 2 they are 3 and 1, so both bytes of é go.
    const size_t end = cursorByte();
    --m_cursor;
    const size_t begin = cursorByte();
    m_text.erase(begin, end - begin);
    refreshDisplay();
    const auto keep = shared_from_this();
    onTextChanged();
}

void TextInputNode::deleteForward()
{
    if (m_cursor >= Utf8::length(m_text))
        return;
    // The caret stays where it is; the end of the code point after it is found by measuring a
    // prefix one code point longer.
    const size_t begin = cursorByte();
    const size_t end = Utf8::truncate(m_text, m_cursor + 1).size();
    m_text.erase(begin, end - begin);
    refreshDisplay();
    const auto keep = shared_from_this();
    onTextChanged();
}

void TextInputNode::moveCursor(KeyCode key)
{
    const size_t length = Utf8::length(m_text);
    size_t to = m_cursor;
    if (key == KeyCode::Left)
        to = m_cursor > 0 ? m_cursor - 1 : 0;
    else if (key == KeyCode::Right)
        to = std::min(m_cursor + 1, length);
    else {
        // Home and End stop at the caret's own line; a one-line text is one line.
        const size_t at = cursorByte();
        // The search starts one byte before the caret, so a break right at the caret ends this
        // line and does not start it. At byte 0 there is nothing to search, and at - 1 would wrap
        // to the largest size_t and scan the whole text.
        const size_t lineStart = at == 0 ? std::string::npos : m_text.rfind('\n', at - 1);
        const size_t lineEnd = m_text.find('\n', at);
        // Byte offsets are turned back into code points. In "ab\ncd" with the caret at 4, the
        // break is at byte 2, so Home goes to 3, just after it, and End, finding no later break,
        // goes to 5.
        to = key == KeyCode::Home
            ? (lineStart == std::string::npos ? 0 : Utf8::length(std::string_view(m_text).substr(0, lineStart + 1)))
            : (lineEnd == std::string::npos ? length : Utf8::length(std::string_view(m_text).substr(0, lineEnd)));
    }
    if (to != m_cursor)
        setCursorPosition(to);
}

void TextInputNode::pressReturn()
{
    if (m_multiLine) {
        insertText("\n");
        return;
    }
    // Held across both calls, because onReturn may release the input and closeKeyboard still uses
    // it. If onReturn has already ended the editing, closeKeyboard does nothing.
    const auto keep = shared_from_this();
    onReturn();
    closeKeyboard();
}

} // namespace engine
