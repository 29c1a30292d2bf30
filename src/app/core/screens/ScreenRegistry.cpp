#include "app/core/screens/ScreenRegistry.h"

#include "app/core/BaseCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// What the code opens that no subsystem has built yet; a subsystem that builds
// one registers it and takes it off this list, which may end empty.
constexpr std::initializer_list<const char*> kPendingScreens{};

}  // namespace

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
    if (!knows(name)) {
        platform::cclog("screen: \"%s\" is neither registered nor pending; opening a placeholder", name.c_str());
        if (m_unknown)
            m_unknown(name);
    }
    return BaseCtrl::create<PlaceholderScreen>(name, request.args, request.size);
}

std::span<const char* const> ScreenRegistry::pendingScreens()
{
    return {kPendingScreens.begin(), kPendingScreens.size()};
}

bool ScreenRegistry::isPending(const std::string& name)
{
    return std::any_of(std::begin(kPendingScreens), std::end(kPendingScreens),
                       [&name](const char* pending) { return name == pending; });
}
