#include "app/core/screens/ScreenRegistry.h"

#include "app/core/BaseCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayScreen.h"

engine::Size ScreenRegistry::Request::sizeOrScreen() const
{
    return size.value_or(display::size());
}

void ScreenRegistry::add(ScreenName name, Factory factory)
{
    m_factories[name.str()] = std::move(factory);
}

bool ScreenRegistry::has(ScreenName name) const
{
    const auto found = m_factories.find(name.text());
    return found != m_factories.end() && found->second;
}

std::shared_ptr<engine::Node> ScreenRegistry::create(ScreenName name, const Request& request) const
{
    if (const auto found = m_factories.find(name.text()); found != m_factories.end() && found->second)
        if (auto screen = found->second(request))
            return screen;
    if (!has(name)) {
        platform::cclog("screen: \"%s\" is not registered; opening a placeholder", name.str().c_str());
        if (m_unknown)
            m_unknown(name.str());
    }
    return BaseCtrl::create<PlaceholderScreen>(name.str(), request.args, request.size);
}
