/*
 * Puts a strip of icons across the top of the screen and, below it, the panel of the chosen
 * ranking. init builds the frame, opens the first tab and only then fills the strip. A tapped icon
 * goes through iconTapped to selectedIndex, which empties the content node and sends the tab's
 * request; the reply reaches onBoard, which builds the panel from it. m_tab ties these steps
 * together: it stops a repeated choice, filters the replies and tells rebuilt cells which icon to
 * frame.
 */
#include "app/arena/RankingCtrl.h"

#include "app/arena/ArenaRankCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>

namespace {

constexpr engine::Size kStripPicture{750, 150};
constexpr float kInnerHeight = 130;
constexpr float kIconSide = 118;
constexpr float kPanelDrop = 24;

// The board of each tab: its request and the panel's row kind (0: the cross-server panel).
struct Board {
    const char* request;
    int kind;
};
// Indexed by tab - 1, so the rows follow the order of the tabs and there must be kTabs of them:
// tab 3 reads row 2, sends arena_war_rank_list and has kind 0.
constexpr std::array kBoards{Board{"top_rank_list", 2}, Board{"acttopexam_list", 3}, Board{"arena_war_rank_list", 0}};

// The panel modules, reset with the screen.
constexpr const char* kPanelModules[]{"TanXianRankCtrl", "CrossServerRankCtrl", "ArenaRankCtrl", "ConstellRankCtrl"};

}  // namespace

RankingCtrl::RankingCtrl(engine::Size size, int tab) : m_size(size), m_openTab(clampTab(tab)) {}

int RankingCtrl::clampTab(int tab)
{
    // 0 or -4 gives 1, 2 stays 2 and 9 gives 3.
    return std::clamp(tab, 1, kTabs);
}

void RankingCtrl::init()
{
    BaseCtrl::init();
    // shared_from_this needs a shared_ptr that already owns the screen, so this can't move into
    // the constructor.
    AppContext::get().live().hold(std::static_pointer_cast<RankingCtrl>(shared_from_this()));
    setName("RankingCtrl");
    setContentSize(m_size);

    auto top = engine::Sprite::create("uiHome/activity_bg_0.png", kStripPicture);
    top->setName("rankStrip");
    top->setAnchorPoint({0.5f, 1});
    top->setPosition(m_size.width / 2, m_size.height);
    addChild(top, 1);
    const engine::Size inner{m_size.width - 160, kInnerHeight};
    auto panel = display::scale9Sprite("uiHome/activity_bg_1.png", {0, 0, 60, 60}, {20, 20, 20, 20}, inner);
    panel->setPosition(20, m_size.height - kInnerHeight - 10);
    addChild(panel, 2);
    m_strip = engine::TableView::create(std::static_pointer_cast<RankingCtrl>(shared_from_this()),
                                        {inner.width - 10, kIconCellHeight - 10});
    m_strip->setName("rankIconStrip");
    m_strip->setDirection(engine::ScrollView::Direction::Horizontal);
    m_strip->setPosition(25, m_size.height - kInnerHeight - 5);
    addChild(m_strip, 3);
    auto back = display::createControButton("uiStage/button_ico_back_0.png");
    back->setName("rankBack");
    back->addTouchUpInsideHandler([](engine::PictureButton&) { AppContext::get().frame().popCtrl(); });
    back->setPosition(m_size.width - 65, m_size.height - kInnerHeight / 2 - 10);
    addChild(back, 3);

    const engine::Size boardSize{m_size.width, m_size.height - kStripTop};
    auto board = display::scale9Bg(boardSize);
    board->setPosition(m_size.width / 2, m_size.height - kStripTop);   // anchored at its top centre
    addChild(board, 0);
    m_contentNode = Node::create<engine::Node>();
    m_contentNode->setName("rankContent");
    // Lower than the board by kPanelDrop: on a screen 1000 high the board is 867 high and the
    // content 843.
    m_contentNode->setContentSize({boardSize.width, boardSize.height - kPanelDrop});
    m_contentNode->setPosition(0, 0);
    addChild(m_contentNode, 1);

    // Comes before the strip is filled: it sets m_tab, by which tableCellAtIndex decides which
    // icon shows its frame. The other way round, the first cells would be built with m_tab still 0
    // and no frame.
    selectedIndex(m_openTab);
    m_strip->reloadData();
}

void RankingCtrl::freeCustomData()
{
    // Only the screen that is still the registered one clears the entry and the panel modules; if
    // a newer RankingCtrl has taken its place, that one's state stays.
    if (AppContext::get().live().get<RankingCtrl>().get() == this) {
        AppContext::get().live().forget<RankingCtrl>();
        gameState().modules().replace(kPanelModules);
    }
    BaseCtrl::freeCustomData();
}

void RankingCtrl::selectedIndex(int tab)
{
    if (tab == m_tab || tab < 1 || tab > kTabs)
        return;
    // Set before the request goes out, since onBoard compares the reply's tab with it. The lambda
    // keeps the tab it was asked for.
    m_tab = tab;
    m_contentNode->removeAllChildren();
    sendRequest(kBoards[static_cast<size_t>(tab - 1)].request, engine::weakly(this, [tab](RankingCtrl& self, const Json& payload) { self.onBoard(tab, payload); }));
}

void RankingCtrl::onBoard(int tab, const Json& payload)
{
    if (isFreed() || tab != m_tab)
        return;                                   // a board of a tab left before its reply came
    const engine::Size area = m_contentNode->getContentSize();
    std::shared_ptr<engine::Node> panel;
    // A kind other than 0 goes on to ArenaRankCtrl, which takes it as its row kind; 0 has the
    // registry create the panel by its screen name.
    if (const int kind = kBoards[static_cast<size_t>(tab - 1)].kind; kind != 0)
        panel = Node::create<ArenaRankCtrl>(area, payload, kind);
    else
        panel = AppContext::get().screens().create(screen::CrossServerRankCtrl, ScreenRegistry::Request{area, payload});
    m_contentNode->addChild(panel);
}

void RankingCtrl::iconTapped(UIButton& icon)
{
    // The old frame is hidden before the new one is shown, so a tap on the icon already selected
    // still ends with its frame visible.
    if (auto previous = m_selected.lock())
        if (auto* frame = previous->getChildByName("selectedView"))
            frame->setVisible(false);
    if (auto* frame = icon.getChildByName("selectedView"))
        frame->setVisible(true);
    m_selected = std::static_pointer_cast<UIButton>(icon.shared_from_this());
    selectedIndex(icon.tagIndex);
}

size_t RankingCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return kTabs;
}

engine::Size RankingCtrl::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return {kIconCellWidth, kIconCellHeight};
}

std::shared_ptr<engine::TableViewCell> RankingCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A reused cell still holds the icon of its earlier index, so it is emptied and the icon is
    // built anew.
    cell->removeAllChildren();
    cell->setContentSize({kIconCellWidth, kIconCellHeight});
    const int tab = static_cast<int>(idx) + 1;
    UIButtonOptions options;
    options.ableBox = m_strip;
    auto icon = UIButton::newButton("uiHome/ico_rank_" + std::to_string(tab) + ".png",
                                    [this](UIButton& tapped) { iconTapped(tapped); }, options, {kIconSide, kIconSide});
    icon->setName("rankIcon" + std::to_string(tab));
    icon->tagIndex = tab;
    icon->setPosition(kIconCellWidth / 2, kIconCellHeight / 2 - 5);
    auto frame = engine::Sprite::create("uiHome/choose_0.png", {kIconSide, kIconSide});
    frame->setName("selectedView");
    frame->setPosition(kIconSide / 2, kIconSide / 2);
    frame->setVisible(tab == m_tab);
    icon->addChild(frame, 1);
    // The icon framed before may be gone after a rebuild; iconTapped needs this one to hide its
    // frame at the next choice.
    if (tab == m_tab)
        m_selected = icon;
    cell->addChild(icon);
    return cell;
}
