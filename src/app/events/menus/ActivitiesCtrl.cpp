/*
 * Builds a screen-wide frame around one page that the screen registry creates by name, and passes
 * its own teardown on to that page. init takes every measure from the display size and stores the
 * page; freeCustomData later relies on that stored pointer and copes with it being null.
 */
#include "app/events/menus/ActivitiesCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/widgets/board/ModalFrame.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

ActivitiesCtrl::ActivitiesCtrl(engine::Size /*size*/) {}

void ActivitiesCtrl::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    const float width = screen.width;
    const float height = screen.height;
    setContentSize(screen);

    ModalFrame::addDim(*this, kDimAlpha);

    const float boardHeight = height - kBoardShorter;
    // The board is centred: on a screen 1136 high it is 876 high with its top at 1006, leaving 130
    // free above and below.
    const float boardTop = (height + boardHeight) / 2;
    auto board = display::scale9Bg({width, boardHeight});   // anchored at its top centre
    board->setName("board");
    board->setPosition(width / 2, boardTop);
    addChild(board, 0);
    m_board = board;

    const engine::Size contentSize{width, boardHeight + kContentTaller};
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("contentNode");
    m_content->setContentSize(contentSize);
    m_content->setAnchorPoint({0.5f, 0.5f});
    m_content->setPosition(width / 2, height / 2 + kContentRaise);
    addChild(m_content, 1);
    m_foundation = AppContext::get().screens().create(screen::FoundationCtrl, {contentSize, Json()});
    m_content->addChild(m_foundation);

    ModalFrame::addCloseButton(*this, {width - kCloseInset, boardTop}, 3);
}

void ActivitiesCtrl::freeCustomData()
{
    // The cast gives null for a missing page, and isFreed keeps an already freed page from being
    // torn down twice.
    if (auto* page = dynamic_cast<BaseCtrl*>(m_foundation.get()); page && !page->isFreed())
        page->freeCustomData();
    BaseCtrl::freeCustomData();
}
