/*
 * Builds a text box from a background, a clip node and, inside the clip, two labels and a caret.
 * Setters that change the layout call refreshDisplay(), which fills both labels, shows one of
 * them, places both and then the caret. That order matters: the caret is placed from the text
 * label's position and may then scroll that label. Editing events reach the owner's handler
 * through notify().
 */
#include "engine/input/EditBox.h"

#include "engine/clip/ScissorClip.h"
#include "engine/input/TextCaret.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"

namespace engine {

std::shared_ptr<EditBox> EditBox::create(Size size, std::shared_ptr<Node> background)
{
    auto box = Node::create<EditBox>();
    box->setContentSize(size);
    box->setBackground(std::move(background));
    return box;
}

std::shared_ptr<EditBox> EditBox::create(Size size, const std::string& nineSliceFile, const Rect& centreRect)
{
    return create(size, NineSliceSprite::create(nineSliceFile, Rect(), centreRect, size));
}

EditBox::EditBox()
{
    setAnchorPoint({0.5f, 0.5f});
}

void EditBox::init()
{
    TextInputNode::init();
    m_clip = ScissorClip::create(Rect(0, 0, getContentSize().width, getContentSize().height));
    addChild(m_clip);
    m_textLabel = Label::create("", "", 24);
    m_placeholderLabel = Label::create("", "", 24);
    m_placeholderLabel->setColor({140, 140, 140});
    m_clip->addChild(m_textLabel);
    m_clip->addChild(m_placeholderLabel);
    m_caret = TextCaret::create();
    // The caret shares the clip with the text label because placeAfter() works in the label's
    // parent's space; order 1 draws it over the text.
    m_clip->addChild(m_caret, 1);
    refreshDisplay();
}

void EditBox::setContentSize(Size size)
{
    TextInputNode::setContentSize(size);
    if (m_background)
        m_background->setContentSize(size);
    // There is no clip until init() has run, and init() takes the size from getContentSize()
    // itself.
    if (m_clip) {
        m_clip->setClippingRegion(Rect(0, 0, size.width, size.height));
        refreshDisplay();
    }
}

void EditBox::setBackground(std::shared_ptr<Node> background)
{
    if (m_background)
        removeChild(m_background);
    m_background = std::move(background);
    if (!m_background)
        return;
    const Size size = getContentSize();
    m_background->setContentSize(size);
    m_background->setAnchorPoint({0.5f, 0.5f});
    m_background->setPosition(size.width / 2, size.height / 2);
    // The background is a child of the box and not of the clip; order -1 draws it behind the text.
    addChild(m_background, -1);
}

void EditBox::setFontName(const std::string& fontFile)
{
    m_textLabel->setFontFile(fontFile);
    refreshDisplay();
}

void EditBox::setFontSize(float size)
{
    m_textLabel->setFontSize(size);
    refreshDisplay();
}

// A colour does not change the size of the text, so no refresh is needed. The caret follows the
// text colour, not the placeholder's.
void EditBox::setFontColor(Color3B color)
{
    m_textLabel->setColor(color);
    m_caret->setColor(color);
}

void EditBox::setPlaceHolder(std::string text)
{
    m_placeholder = std::move(text);
    refreshDisplay();
}

void EditBox::setPlaceholderFontName(const std::string& fontFile)
{
    m_placeholderLabel->setFontFile(fontFile);
    refreshDisplay();
}

void EditBox::setPlaceholderFontSize(float size)
{
    m_placeholderLabel->setFontSize(size);
    refreshDisplay();
}

void EditBox::setPlaceholderFontColor(Color3B color)
{
    m_placeholderLabel->setColor(color);
}

void EditBox::refreshDisplay()
{
    if (!m_textLabel)
        return;                                   // still being built
    const std::string shown = getDisplayedText();
    m_textLabel->setString(shown);
    m_placeholderLabel->setString(m_placeholder);
    m_textLabel->setVisible(!shown.empty());
    m_placeholderLabel->setVisible(shown.empty());
    placeLabel(*m_textLabel);
    placeLabel(*m_placeholderLabel);
    placeCaret();
}

void EditBox::placeCaret()
{
    m_caret->setActive(isEditing());
    m_caret->placeAfter(*m_textLabel, getTextBeforeCaret());
    if (isMultiLine())
        return;
    // One line longer than the box shows its end, unless the caret is further left;
    // blanks typed at the end may take the caret past the edge, where it waits.
    const float right = getContentSize().width - kTextInset;
    const float caretX = m_caret->getPositionX() + TextCaret::kWidth / 2;
    // In a box 200 wide, placeLabel() puts a text 300 wide at x -110. A caret 50 into that text
    // stands at -60; the shift of 70 brings it to 10 and the label to -40. This relies on
    // placeLabel() having reset the label just before, or the shifts would add up.
    if (caretX < kTextInset) {
        const float shift = kTextInset - caretX;
        m_textLabel->setPositionX(m_textLabel->getPositionX() + shift);
        m_caret->setPositionX(m_caret->getPositionX() + shift);
    } else if (caretX > right) {
        m_caret->setPositionX(right - TextCaret::kWidth / 2);
    }
}

void EditBox::placeLabel(Label& label) const
{
    const Size box = getContentSize();
    const float room = std::max(0.0f, box.width - 2 * kTextInset);
    if (!isMultiLine()) {
        label.setDimensions({});
        label.setAnchorPoint({0, 0.5f});
        const float width = label.getContentSize().width;
        label.setPosition(width > room ? box.width - kTextInset - width : kTextInset, box.height / 2);   // shows the end
        return;
    }
    // The wrap width must be set before the height is read. A box 100 high leaves 80 for text: a
    // label 60 high hangs from y 90, while one 120 high stands on y 10 and loses its first lines
    // to the clip.
    label.setDimensions({room, 0});
    const bool overflows = label.getContentSize().height > box.height - 2 * kTextInset;
    label.setAnchorPoint({0, overflows ? 0.0f : 1.0f});   // too tall: the last lines show
    label.setPosition(kTextInset, overflows ? kTextInset : box.height - kTextInset);
}

void EditBox::notify(Event event)
{
    if (const auto handler = m_handler)           // a copy: the handler may replace itself
        handler(event, *this);
}

} // namespace engine
