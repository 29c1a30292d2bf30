#pragma once
#include <memory>
#include <string>

#include "engine/menu/MenuItemSprite.h"

namespace engine {

// A sprite menu item made from picture files ("" leaves a state without its own
// picture). A missing file gives an empty picture, logged by the sprite.
class MenuItemImage : public MenuItemSprite {
public:
    static std::shared_ptr<MenuItemImage> create(const std::string& normalFile, const std::string& selectedFile = {},
                                                 const std::string& disabledFile = {}, Callback callback = {});

    [[nodiscard]] const char* className() const override { return "MenuItemImage"; }
};

} // namespace engine
