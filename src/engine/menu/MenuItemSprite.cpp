/*
 * Holds up to three child nodes and switches their visibility so that at most one shows. The image
 * setters swap a child through replace, and the state setters change the flags kept by MenuItem;
 * both then have updateImages pick the node again from the slots and flags.
 */
#include "engine/menu/MenuItemSprite.h"

namespace engine {

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(std::shared_ptr<Node> normal, std::shared_ptr<Node> selected,
                                                       std::shared_ptr<Node> disabled, Callback callback)
{
    auto item = Node::create<MenuItemSprite>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::replace(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image)
{
    // Without this, setting the node already in place would take it out of the tree and add it
    // again.
    if (slot == image)
        return;
    if (slot)
        removeChild(slot);
    slot = std::move(image);
    if (slot) {
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        addChild(slot);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(std::shared_ptr<Node> image)
{
    replace(m_normal, std::move(image));
    // Runs even when replace returned early, so setting the same node again picks up its changed
    // size.
    setContentSize(m_normal ? m_normal->getContentSize() : Size{});
}

void MenuItemSprite::setSelectedImage(std::shared_ptr<Node> image)
{
    replace(m_selected, std::move(image));
}

void MenuItemSprite::setDisabledImage(std::shared_ptr<Node> image)
{
    replace(m_disabled, std::move(image));
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::updateImages()
{
    Node* shown = m_normal.get();
    // Disabled wins over selected: an item disabled while selected shows the disabled node, or the
    // normal one if that is null.
    if (!isEnabled() && m_disabled)
        shown = m_disabled.get();
    else if (isEnabled() && isSelected() && m_selected)
        shown = m_selected.get();
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()})
        if (image)
            image->setVisible(image == shown);
}

} // namespace engine
