#include "engine/input/TextInputNode.h"

#include "engine/core/Runtime.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/text/Utf8.h"
#include "engine/views/ScrollView.h"

namespace engine {

TextInputNode::~TextInputNode()
{
    KeyboardFocus::detach(*this);
}

void TextInputNode::init()
{
    m_keyboard = KeyListener::create();
    m_keyboard->onTextInput = [this](const std::string& text) {
        if (m_editing)
            insertText(text);
    };
    m_keyboard->onTextEditing = [this](const std::string& composition, int) {
        if (!m_editing || composition == m_composition)
            return;
        m_composition = composition;
        refreshDisplay();
    };
    m_keyboard->onKeyPressed = [this](KeyCode key) {
        if (!m_editing || !m_composition.empty())   // the input method owns keys while composing
            return;
        if (key == KeyCode::Backspace)
            deleteBackward();
        else if (key == KeyCode::Enter)
            pressReturn();
    };

    m_touch = TouchListener::create();
    m_touch->onTouchBegan = [this](const Touch& t) {
        if (!hitTest(t.getLocation()) || !isVisibleOnScreen()) {
            closeKeyboard();                      // a touch elsewhere ends the editing
            return false;
        }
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
    m_text = m_maxLength > 0 ? Utf8::truncate(text, m_maxLength) : std::move(text);
    refreshDisplay();
}

void TextInputNode::setMaxLength(size_t codePoints)
{
    m_maxLength = codePoints;
    if (m_maxLength > 0 && Utf8::length(m_text) > m_maxLength)
        setText(m_text);
}

void TextInputNode::openKeyboard()
{
    if (m_editing)
        return;
    KeyboardFocus::attach(*this);
    m_editing = true;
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
    m_editing = false;
    KeyboardFocus::detach(*this);
    if (!m_composition.empty()) {
        m_composition.clear();
        refreshDisplay();
    }
    if (notify) {
        const auto keep = shared_from_this();    // a handler may remove the input
        onEditingEnded();
    }
}

void TextInputNode::insertText(const std::string& text)
{
    std::string typed;
    for (const char c : text)
        if (m_multiLine || (c != '\n' && c != '\r'))
            typed += c;
    m_composition.clear();
    if (m_maxLength > 0) {
        const size_t used = Utf8::length(m_text);
        typed = used >= m_maxLength ? std::string() : Utf8::truncate(typed, m_maxLength - used);
    }
    if (typed.empty()) {
        refreshDisplay();                         // a committed composition may have been refused
        return;
    }
    m_text += typed;
    refreshDisplay();
    const auto keep = shared_from_this();
    onTextChanged();
}

void TextInputNode::deleteBackward()
{
    if (m_text.empty())
        return;
    // Back over the continuation bytes of the last sequence, then its lead byte.
    size_t at = m_text.size() - 1;
    for (int back = 0; at > 0 && back < 3 && (static_cast<unsigned char>(m_text[at]) & 0xC0) == 0x80; ++back)
        --at;
    m_text.erase(at);
    refreshDisplay();
    const auto keep = shared_from_this();
    onTextChanged();
}

void TextInputNode::pressReturn()
{
    if (m_multiLine) {
        insertText("\n");
        return;
    }
    const auto keep = shared_from_this();
    onReturn();
    closeKeyboard();
}

} // namespace engine
