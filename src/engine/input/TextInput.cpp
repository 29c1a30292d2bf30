/*
 * Draws a text input as one label, which shows either the text or the placeholder, with a caret
 * over it. The setters for text style and placeholder end in refreshDisplay(), which sets string
 * and colour, takes the label's size as the input's own and places the caret last, since the caret
 * is measured from the finished label.
 */
#include "engine/input/TextInput.h"

#include "engine/input/TextCaret.h"
#include "engine/label/Label.h"
#include "engine/views/ScrollView.h"

namespace engine {

std::shared_ptr<TextInput> TextInput::create(std::string placeholder, const std::string& fontFile, float fontSize)
{
    auto field = Node::create<TextInput>();
    if (!fontFile.empty())
        field->setFontFile(fontFile);
    field->setFontSize(fontSize);
    field->setPlaceHolder(std::move(placeholder));
    return field;
}

TextInput::TextInput()
{
    setAnchorPoint({0.5f, 0.5f});
}

void TextInput::init()
{
    TextInputNode::init();
    m_label = Label::create("", "", 24);
    // With the label's corner at the origin and its size copied to the input, the two cover the
    // same area.
    m_label->setAnchorPoint({0, 0});
    addChild(m_label);
    m_caret = TextCaret::create();
    addChild(m_caret, 1);
    refreshDisplay();
}

void TextInput::setPlaceHolder(std::string text)
{
    m_placeholder = std::move(text);
    refreshDisplay();
}

void TextInput::setPlaceHolderColor(Color3B color)
{
    m_placeholderColor = color;
    refreshDisplay();
}

void TextInput::setTextColor(Color3B color)
{
    m_textColor = color;
    refreshDisplay();
}

void TextInput::setFontFile(const std::string& fontFile)
{
    m_label->setFontFile(fontFile);
    refreshDisplay();
}

void TextInput::setFontSize(float size)
{
    m_label->setFontSize(size);
    refreshDisplay();
}

bool TextInput::isShowingPlaceHolder() const
{
    // Text still being composed by an input method counts as content and hides the placeholder.
    return getText().empty() && getComposition().empty();
}

void TextInput::refreshDisplay()
{
    if (!m_label)
        return;                                   // still being built
    const bool placeholder = isShowingPlaceHolder();
    m_label->setString(placeholder ? m_placeholder : getDisplayedText());
    m_label->setColor(placeholder ? m_placeholderColor : m_textColor);
    setContentSize(m_label->getContentSize());
    m_caret->setColor(m_textColor);
    m_caret->setActive(isEditing());
    // The placeholder is not typed text, so the caret waits at its start.
    m_caret->placeAfter(*m_label, placeholder ? std::string() : getTextBeforeCaret());
}

bool TextInput::hitTest(Vec2 worldPoint) const
{
    if (!m_touchArea || !getParent())
        return TextInputNode::hitTest(worldPoint);
    // The touch area is in the parent's space, so it stays the same while the input's own size
    // follows the text.
    return m_touchArea->containsPoint(getParent()->convertToNodeSpace(worldPoint)) &&
           ScrollView::isPointVisibleThroughViews(*this, worldPoint);
}

void TextInput::notify(Event event)
{
    // A copy, so the handler may replace itself while it runs.
    if (const auto handler = m_handler)
        handler(event, *this);
}

} // namespace engine
