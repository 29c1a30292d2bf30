/*
 * Turns each file name into a sprite and hands it to the setters of MenuItemSprite, which do the
 * parenting, sizing and switching.
 */
#include "engine/menu/MenuItemImage.h"

#include "engine/sprites/Sprite.h"

namespace engine {

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                                     const std::string& disabledFile, Callback callback)
{
    // An empty name yields a null node, so its slot stays empty.
    const auto picture = [](const std::string& file) -> std::shared_ptr<Node> {
        return file.empty() ? nullptr : Sprite::create(file);
    };
    auto item = Node::create<MenuItemImage>();
    item->setNormalImage(picture(normalFile));
    item->setSelectedImage(picture(selectedFile));
    item->setDisabledImage(picture(disabledFile));
    item->setCallback(std::move(callback));
    return item;
}

} // namespace engine
