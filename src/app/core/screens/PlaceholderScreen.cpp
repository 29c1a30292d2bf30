#include "app/core/screens/PlaceholderScreen.h"

#include "app/core/screens/PlaceholderLabel.h"
#include "platform/log/Log.h"

PlaceholderScreen::PlaceholderScreen(std::string screenName, Json args, std::optional<engine::Size> size)
    : m_screenName(std::move(screenName)), m_args(std::move(args)), m_size(size)
{
    setName(m_screenName);
}

void PlaceholderScreen::init()
{
    platform::cclog("screen (placeholder): %s opened with %zu arguments", m_screenName.c_str(),
                    m_args.is_structured() ? m_args.size() : std::size_t{0});
    if (m_size)
        setContentSize(*m_size);
    addChild(Node::create<PlaceholderLabel>(m_screenName));
}

void PlaceholderScreen::onEnter()
{
    platform::cclog("screen (placeholder): %s onEnter", m_screenName.c_str());
    BaseCtrl::onEnter();
}

void PlaceholderScreen::freeCustomData()
{
    platform::cclog("screen (placeholder): %s freeCustomData", m_screenName.c_str());
    BaseCtrl::freeCustomData();
}
