/*
 * Puts a dim, a title bar, a board and the platform's web view over the screen, and tells its
 * owner when the back button closes it. The web view is added last, as the page stands without
 * one.
 */
#include "app/shops/recharge/PayWebView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/LangCN.h"
#include "data/Json.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/events/TouchCatcher.h"
#include "platform/native/WebViews.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

#include <algorithm>

namespace {

constexpr float kWebInset = 10;

}  // namespace

PayWebView::PayWebView(std::string url, std::function<void()> onClose)
    : m_url(std::move(url)), m_onClose(std::move(onClose))
{
}

void PayWebView::init()
{
    engine::Layer::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    addChild(Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, screen), -1);
    m_touchListener = engine::TouchCatcher::attach(*this);

    // On a screen 960 high the content is 750 high and starts at 105, so equal strips stay free
    // above and below.
    const engine::Size size{screen.width, std::max(0.0f, screen.height - kShorter)};
    auto content = Node::create<engine::Node>();
    content->setName("content");
    content->setContentSize(size);
    content->setPosition((screen.width - size.width) / 2, (screen.height - size.height) / 2);
    addChild(content);
    const display::CommonHead head = display::addCommonHead(content.get(), Json(langCN("langCN1001117")),
                                                            [this](engine::PictureButton&) { closeCallback(); });
    const float headHeight = head.size.height;
    auto board = display::scale9Bg({size.width, std::max(0.0f, size.height - headHeight)});
    board->setName("board");
    board->setPosition(size.width / 2, size.height - headHeight);   // hung by its top centre
    content->addChild(board);

    m_webView = platform::WebViews::CreateWebview(m_url);   // http and https only; none on the desktop
    // Without a web view the title bar and its back button are already in place, so the page can
    // still be closed.
    if (!m_webView)
        return;
    m_webView->setAnchorPoint({0.5f, 0});
    // The view starts 10 above the content's bottom and is 10 shorter than the space under the
    // bar, so its top meets the bar's lower edge.
    m_webView->setContentSize({size.width - 2 * kWebInset, std::max(0.0f, size.height - headHeight - kWebInset)});
    m_webView->setPosition(size.width / 2, kWebInset);
    content->addChild(m_webView, 1);
}

void PayWebView::closeCallback()
{
    // The owner is told first, while the page is still presented; an empty callback is skipped.
    if (m_onClose)
        m_onClose();
    AppContext::get().frame().dismissModelViewCtrl();
}
