#include "app/core/screens/ScreenRegistry.h"

#include "app/core/BaseCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayScreen.h"

engine::Size ScreenRegistry::Request::sizeOrScreen() const
{
    return size.value_or(display::size());
}

void ScreenRegistry::add(const std::string& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

bool ScreenRegistry::has(const std::string& name) const
{
    const auto found = m_factories.find(name);
    return found != m_factories.end() && found->second;
}

std::shared_ptr<engine::Node> ScreenRegistry::create(const std::string& name, const Request& request) const
{
    if (const auto found = m_factories.find(name); found != m_factories.end() && found->second)
        if (auto screen = found->second(request))
            return screen;
    if (!has(name)) {
        platform::cclog("screen: \"%s\" is not registered; opening a placeholder", name.c_str());
        if (m_unknown)
            m_unknown(name);
    }
    return BaseCtrl::create<PlaceholderScreen>(name, request.args, request.size);
}
