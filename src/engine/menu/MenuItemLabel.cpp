/*
 * Keeps a text node as a child and shows the item's state through it: selecting scales the whole
 * item, disabling recolours the node. The scale or colour in force before the change is stored and
 * put back afterwards.
 */
#include "engine/menu/MenuItemLabel.h"

namespace engine {

std::shared_ptr<MenuItemLabel> MenuItemLabel::create(std::shared_ptr<Node> label, Callback callback)
{
    auto item = Node::create<MenuItemLabel>();
    item->setLabel(std::move(label));
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemLabel::setLabel(std::shared_ptr<Node> label)
{
    if (m_label)
        removeChild(m_label);
    m_label = std::move(label);
    if (!m_label) {
        setContentSize({});
        return;
    }
    m_label->setAnchorPoint({0, 0});
    m_label->setPosition(0, 0);
    // Read before the disabled colour goes on, or enabling would later bring back the disabled
    // colour.
    m_enabledColor = m_label->getColor();
    if (!isEnabled())
        m_label->setColor(m_disabledColor);
    addChild(m_label);
    setContentSize(m_label->getContentSize());
}

void MenuItemLabel::setDisabledColor(Color3B color)
{
    m_disabledColor = color;
    if (m_label && !isEnabled())
        m_label->setColor(color);
}

void MenuItemLabel::selected()
{
    // A second call while selected would store the enlarged scale as the rest scale, and 1.2 would
    // grow to 1.44.
    if (!isEnabled() || isSelected())
        return;
    MenuItem::selected();
    m_restScaleX = getScaleX();
    m_restScaleY = getScaleY();
    setScale(m_restScaleX * kSelectedScale, m_restScaleY * kSelectedScale);
}

void MenuItemLabel::unselected()
{
    if (!isSelected())
        return;
    MenuItem::unselected();
    setScale(m_restScaleX, m_restScaleY);
}

void MenuItemLabel::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    if (!enabled)
        unselected();
    MenuItem::setEnabled(enabled);
    if (!m_label)
        return;
    // Taken afresh, so a colour given to the label since then is the one restored.
    if (!enabled)
        m_enabledColor = m_label->getColor();
    m_label->setColor(enabled ? m_enabledColor : m_disabledColor);
}

} // namespace engine
