/*
 * Shows the error log as one tall label in a scroll view over a white page. init reads the log
 * once, so text logged later does not appear in an open page. Closing goes through close(), which
 * removes the page and then runs the callback at most once.
 */
#include "app/frame/settings/ErrorLogView.h"

#include "app/core/debug/DebugLayer.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/events/TouchCatcher.h"
#include "platform/log/ErrorLog.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Size kCloseSize{70, 70};
constexpr float kTextSize = 32;

}  // namespace

ErrorLogView::ErrorLogView(engine::Size size, std::function<void()> onClose)
    : m_size(size), m_onClose(std::move(onClose))
{
}

void ErrorLogView::init()
{
    Layer::init();
    setContentSize(m_size);
    addChild(Node::create<engine::ColorLayer>(kWhite, m_size));

    engine::TouchCatcher::attach(*this);

    std::string text = DebugLayer::readErrorLog();
    platform::cclog("error log: %s (%zu bytes)", platform::ErrorLog::kFileName, text.size());
    if (text.empty())
        text = langCN("langCN1001158");

    auto label = display::newLabel(Json(text), kTextSize);
    label->setName("errorLogText");
    label->setColor(gameSys().blackColor);
    label->setDimensions({m_size.width, 0});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    label->setAnchorPoint({0, 1});
    // Read after the width is set, since wrapping decides the height. A short log is raised to the
    // page's height, so its text starts at the top rather than at the bottom.
    const float height = std::max(label->getContentSize().height, m_size.height);
    label->setPosition(0, height);

    auto scroll = engine::ScrollView::create(m_size);
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->getContainer()->addChild(label);
    scroll->setContainerSize({m_size.width, height});
    // For a page 1000 high and a log of 3000 the offset is -2000; for a short log it is 0.
    scroll->setContentOffset({0, m_size.height - height});   // the log's start at the top
    addChild(scroll);

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", kCloseSize);
    auto close = UIButton::newButton("uiHome/ico_close_0.png", [this](UIButton&) { this->close(); }, options,
                                     kCloseSize);
    close->setName("errorLogClose");
    close->setPosition(m_size.width - kCloseSize.width / 2, m_size.height - kCloseSize.height / 2);
    addChild(close, 2);
}

// The callback is moved to a local first, because removeFromParent may release the last owner of
// this page and its members with it. Clearing the member makes a second call run no callback, as a
// moved-from std::function has no promised content.
void ErrorLogView::close()
{
    auto onClose = std::move(m_onClose);
    m_onClose = nullptr;
    removeFromParent();
    if (onClose)
        onClose();
}
