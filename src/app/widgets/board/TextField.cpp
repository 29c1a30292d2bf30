/*
 * Wraps an engine text input in a node sized by a picture or by the options. init settles that
 * size first, because the text's vertical centre and touch area are taken from it, and only then
 * creates the input. The text methods test the input before they forward to it, since it is null
 * until init and stays null when no size was given.
 */
#include "app/widgets/board/TextField.h"

#include "app/core/state/AppGlobals.h"
#include "engine/input/TextInput.h"
#include "engine/sprites/Sprite.h"

TextField::TextField(Options options) : m_options(std::move(options)) {}

void TextField::init()
{
    Node::init();
    // A picture wins over Options::size, which is read only when background is empty.
    if (!m_options.background.empty()) {
        m_background = engine::Sprite::create(m_options.background);
        m_background->setAnchorPoint({0, 0});
        m_background->setPosition(0, 0);
        addChild(m_background);
        setContentSize(m_background->getContentSize());
    } else if (m_options.size) {
        setContentSize(*m_options.size);
    } else {
        return;                                   // neither picture nor size: no text node
    }

    const engine::Size size = getContentSize();
    const std::string font = m_options.fontName.empty() ? gameSys().fontName : m_options.fontName;
    m_text = engine::TextInput::create("", font, m_options.fontSize);
    m_text->setAnchorPoint({0, 0.5f});
    m_text->setPosition(m_offX, size.height / 2);
    m_text->setTouchArea({0, 0, size.width, size.height});
    addChild(m_text);
}

std::string TextField::getTextString() const
{
    return m_text ? m_text->getText() : std::string();
}

void TextField::setString(const std::string& text)
{
    if (m_text)
        m_text->setText(text);
}

void TextField::setPlaceHolderString(const std::string& text)
{
    if (m_text)
        m_text->setPlaceHolder(text);
}

void TextField::setTextFieldTouchEnabled(bool enabled)
{
    if (m_text)
        m_text->setTouchEnabled(enabled);
}

void TextField::closeKeyBoard()
{
    if (m_text)
        m_text->closeKeyboard();
}

// The offset is stored as well as applied, so one set before init still counts when the text is
// created.
void TextField::setContentOffX(float x)
{
    m_offX = x;
    if (m_text)
        m_text->setPositionX(x);
}
