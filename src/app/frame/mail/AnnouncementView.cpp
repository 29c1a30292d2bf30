/*
 * Stacks the notice from separate layers inside one container as wide as the screen. The
 * container's height runs from the board's bottom to the banner's top, and centring it centres the
 * whole notice. Inside it the z order does the framing: web page at -1, board picture at 0, OK
 * button at 2, banner at 3. All heights are measured from the board's bottom edge.
 */
#include "app/frame/mail/AnnouncementView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "platform/native/WebViews.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"

namespace {

constexpr engine::Size kPageSize{545, 505};
// With the page height of 505 the page ends at 640, exactly where the banner begins.
constexpr float kPageBottom = 135;                // above the board's bottom
constexpr float kPageShiftX = 1;
constexpr float kOkBottom = 65;
constexpr float kBannerBottom = 640;
constexpr float kWordAboveBanner = 123;

}  // namespace

AnnouncementView::AnnouncementView(std::string address) : m_address(std::move(address)) {}

void AnnouncementView::addTouchDim(engine::Node& view)
{
    const engine::Size screen = display::size();
    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, screen);
    dim->setName("dim");
    dim->setPosition(0, 0);                       // the view is screen-sized, from the origin
    // The low z order keeps the dim behind the view's other children, so it darkens what lies
    // below the view and not the notice itself.
    view.addChild(dim, -10);
    engine::TouchCatcher::attach(*dim);
}

std::shared_ptr<engine::Node> AnnouncementView::addWebPage(engine::Node& board, const std::string& address,
                                                           const engine::Rect& area)
{
    auto page = platform::WebViews::CreateWebview(address);
    // Without a web view the caller keeps a null page and the rest of the notice is still built.
    if (!page)
        return nullptr;
    page->setAnchorPoint({0, 0});
    page->setPosition(area.origin);
    page->setContentSize(area.size);
    board.addChild(page, -1);
    return page;
}

void AnnouncementView::init()
{
    Layer::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    addTouchDim(*this);

    auto board = engine::Sprite::create("uiHome/notice_bg.png");
    auto banner = engine::Sprite::create("uiHome/banners.png");
    // The banner is created before the container because its picture height is part of the total.
    const float height = kBannerBottom + banner->getContentSize().height;

    auto container = engine::Node::create<engine::Node>();
    container->setName("noticeContainer");
    container->setContentSize({screen.width, height});
    container->setPosition(0, (screen.height - height) / 2);
    addChild(container);

    board->setName("noticeBoard");
    board->setAnchorPoint({0.5f, 0});
    board->setPosition(screen.width / 2, 0);
    container->addChild(board, 0);

    // Centres the page and shifts it 1 to the right: on a screen 750 wide its left edge is 375 + 1
    // - 272.5 = 103.5.
    const engine::Rect area{{screen.width / 2 + kPageShiftX - kPageSize.width / 2, kPageBottom}, kPageSize};
    m_page = addWebPage(*container, m_address, area);

    CaptionOptions caption;
    caption.label = langCN("langCN1001014");
    auto ok = display::createLabelButton(gameSys().btnBigLongRed, caption, [this](UIButton&) {
        removeFromParent();
    });
    ok->setName("noticeOk");
    ok->setPosition(screen.width / 2, kOkBottom);
    container->addChild(ok, 2);

    banner->setName("noticeBanner");
    banner->setAnchorPoint({0.5f, 0});
    banner->setPosition(screen.width / 2, kBannerBottom);
    container->addChild(banner, 3);
    auto word = engine::Sprite::create("chImage/word_gg.png");
    word->setPosition(banner->getContentSize().width / 2, kWordAboveBanner);
    banner->addChild(word);
}
