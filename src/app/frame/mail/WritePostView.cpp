/*
 * Builds a modal page in init, back to front: the dim first, then the titled board, then the web
 * page over the board's lower part.
 */
#include "app/frame/mail/WritePostView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/LangCN.h"
#include "app/frame/mail/AnnouncementView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"

namespace {

constexpr float kBoardShorter = 210;              // than the screen
constexpr float kPageNarrower = 20;               // than the board
constexpr float kPageLower = 80;
constexpr float kPageBottom = 10;

}  // namespace

WritePostView::WritePostView(std::string address) : m_address(std::move(address)) {}

void WritePostView::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    AnnouncementView::addTouchDim(*this);

    const engine::Size board{screen.width, screen.height - kBoardShorter};
    const float boardBottom = (screen.height - board.height) / 2;
    display::scale9MsgBg(this, board, Json(langCN("langCN1001167")), {screen.width / 2, boardBottom + board.height},
                         [](engine::MenuItem&) { AppContext::get().frame().dismissModelViewCtrl(); });

    // The page is 80 lower than the board and starts 10 above its bottom, which leaves 70 for the
    // title. On a screen 1000 high the board is 790 from 105 up, the page 710 from 115 up.
    const engine::Size page{board.width - kPageNarrower, board.height - kPageLower};
    m_page = AnnouncementView::addWebPage(*this, m_address,
                                          {{(screen.width - page.width) / 2, boardBottom + kPageBottom}, page});
}
