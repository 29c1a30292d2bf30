#include "engine/menu/MenuItem.h"

namespace engine {

std::shared_ptr<MenuItem> MenuItem::create(Callback callback)
{
    auto item = Node::create<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem()
{
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate()
{
    if (!m_enabled || !m_callback)
        return;
    const auto keep = shared_from_this();        // the callback may remove the item
    const auto callback = m_callback;            // and may replace itself
    callback(*this);
}

} // namespace engine
