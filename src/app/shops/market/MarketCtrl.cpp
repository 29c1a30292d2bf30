/*
 * Builds the full-screen market frame and swaps one market view at a time inside a fixed area. The
 * frame's parts are laid out from the head downwards, and the view area comes last because its
 * presence is what lets setSegmentpage build a view. The same size, target and purchase callback
 * go to whichever view is built. A purchase in a view only sets a flag here, and closePage turns
 * that flag into an event before it dismisses the frame.
 */
#include "app/shops/market/MarketCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/MarketRefreshView.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/head/HeadView.h"
#include "app/shops/market/GoldCoinView.h"
#include "app/shops/market/MysteryMarketView.h"
#include "app/shops/market/StarMarketView.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

#include <algorithm>

namespace {

constexpr int kDimAlpha = 180;
constexpr float kAreaNarrower = 40;
constexpr float kCloseInset = 40;
constexpr float kBoardGap = 10;
// The view area's top, below the screen's top: the tutorial's market steps hold fixed holes
// over the first offers' buy buttons, which this places.
constexpr float kAreaTop = 231;
constexpr int kGoldMarket = 1;

}  // namespace

MarketCtrl::MarketCtrl(Json args) : m_args(std::move(args)) {}

void MarketCtrl::init()
{
    BaseCtrl::init();
    m_isNeedRefreshStuff = false;
    const engine::Size screen = display::size();
    setContentSize(screen);
    setTouchOneByOne();
    addChild(Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, screen), -2);

    // The head gets a weak pointer to this controller, so the two do not keep each other alive.
    m_head = BaseCtrl::create<HeadView>(std::weak_ptr<engine::Node>(shared_from_this()));
    m_head->setAnchorPoint({0.5f, 1});
    m_head->setPosition(screen.width / 2, screen.height);
    addChild(m_head, 10);
    const float underHead = screen.height - HeadView::kSize.height;

    const Json& index = field(m_args, "index");
    // An absent index opens the gold market, while a value other than 1 or 2 lights the third tab.
    // So index 7 marks tab 3, and setSegmentpage at the end maps it the same way.
    const int start = isAbsent(index) ? kGoldMarket : toInt(index, 0);
    display::SegmentBarOptions options;
    options.kerning = -3;
    options.showBg = false;
    options.index = start == 1 || start == 2 ? start : 3;
    m_segmentBar = display::newSegementBar({Json(langCN("langCN1001107")), Json(langCN("langCN1001108")),
                                            Json(langCN("langCN1001109"))},
                                           engine::weakly(this, [](MarketCtrl& self, int tab) { self.setSegmentpage(tab); }),
                                           options);
    m_segmentBar->setName("segmentBar");
    const float barHeight = m_segmentBar->getContentSize().height;
    m_segmentBar->setPosition(0, underHead - barHeight);
    addChild(m_segmentBar, 5);

    const float boardTop = underHead - barHeight;
    auto board = display::scale9Bg({screen.width, boardTop});
    board->setName("marketBoard");
    board->setPosition(screen.width / 2, boardTop);
    addChild(board, 0);

    m_close = engine::MenuItemImage::create("uiHome/ico_close_0.png", "uiHome/ico_close_1.png");
    // The menu sits at the origin, so the button's position counts in this controller's own
    // coordinates. Its order of 11 puts it above the strip at 5, on whose right end it lies, and
    // above the head at 10.
    m_close->setName("marketClose");
    m_close->setCallback(engine::weakly(this, [](MarketCtrl& self, engine::MenuItem&) { self.closePage(); }));
    m_close->setPosition(screen.width - kCloseInset, underHead - barHeight / 2);
    auto menu = engine::Menu::create({m_close});
    menu->setPosition(0, 0);
    addChild(menu, 11);

    m_viewArea = Node::create<engine::Node>();
    m_viewArea->setName("viewArea");
    // The area starts at 10 and its top is the lower of two limits: 10 under the board's top, or
    // 231 under the screen's top. With a screen 960 high and a board top of 780 the limits are 770
    // and 729, so the area is 719 high and ends at 729.
    m_viewArea->setContentSize({screen.width - kAreaNarrower, std::min(boardTop - kBoardGap, screen.height - kAreaTop) - kBoardGap});
    m_viewArea->setPosition(kAreaNarrower / 2, kBoardGap);
    addChild(m_viewArea, 1);

    // The target must be stored before the first view is built, since setSegmentpage passes it on.
    m_target = field(m_args, "args");
    setSegmentpage(start);
}

// The old view is freed before it is dropped, so that its timers and callbacks are cleared even if
// something else still holds it. Choosing the current tab again also builds a fresh view.
void MarketCtrl::setSegmentpage(int index)
{
    if (!m_viewArea)
        return;                                   // the strip's first report, while the frame is built
    if (m_view)
        m_view->freeCustomData();
    m_view.reset();
    m_viewArea->removeAllChildren();
    m_index = index == 1 || index == 2 ? index : 3;

    // Bound weakly, because a purchase reply may still call it after this frame is gone. The flag
    // belongs to the frame and so outlasts a change of tab.
    auto onPurchase = engine::weakly(this, [](MarketCtrl& self) { self.m_isNeedRefreshStuff = true; });
    const engine::Size area = m_viewArea->getContentSize();
    if (m_index == kGoldMarket)
        m_view = BaseCtrl::create<GoldCoinView>(area, m_target, onPurchase);
    else if (m_index == 2)
        m_view = BaseCtrl::create<StarMarketView>(area, m_target, onPurchase);
    else
        m_view = BaseCtrl::create<MysteryMarketView>(area, m_target,
                                                     engine::weakly(this, [](MarketCtrl& self) { self.closePage(); }),
                                                     onPurchase);
    if (m_view)
        m_viewArea->addChild(m_view);
}

// The screens beneath are told first and the frame is dismissed last. The event goes out only
// after a purchase, but the refresh call is made on each close.
void MarketCtrl::closePage()
{
    if (m_isNeedRefreshStuff)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_stuff);
    FrameServices& frame = AppContext::get().frame();
    // The cast gives null when there is no controller at that index or it is not a
    // MarketRefreshView, and then the call is skipped.
    if (auto* refresh = dynamic_cast<MarketRefreshView*>(frame.getViewCtrlByIndex(1).get()))
        refresh->skillDetailCtrlUpdatByBuy();
    // Dismissing may drop the last other owner of this controller, so the local pointer keeps it
    // alive until the function returns.
    auto keep = shared_from_this();
    frame.dismissModelViewCtrl();
}

// The market view and the head are freed before the base class does its own part.
void MarketCtrl::freeCustomData()
{
    if (m_view)
        m_view->freeCustomData();
    m_view.reset();
    if (m_head)
        m_head->freeCustomData();
    BaseCtrl::freeCustomData();
}
