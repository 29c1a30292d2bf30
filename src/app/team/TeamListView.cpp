/*
 * Feeds a page view from one shared list of slot numbers, where the index is the page and the
 * value is the slot it shows. The page view's count callback rebuilds that list, and the cell
 * callback and the slot and page lookups then read it, so a count has to run before they mean
 * anything. Support faces are appended behind the team slots and drawn by a callback from outside.
 * Content taps and page view events both end in the handler given at construction.
 */
#include "app/team/TeamListView.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/team/SupportSlot.h"
#include "app/team/TeamSlot.h"
#include "app/team/TeamState.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/PageView.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr int kContentTag = 2;

}  // namespace

TeamListView::TeamListView(engine::Size size, PageHandler handler, float extraHeight, SupportPage supportPage)
    : m_size(size), m_handler(std::move(handler)), m_extraHeight(extraHeight), m_supportPage(std::move(supportPage))
{
}

void TeamListView::init()
{
    setContentSize(m_size);
    // buttonSenderClick is static and finds its list through this registration. It cannot move to
    // the constructor, because shared_from_this() needs an object that a shared_ptr already owns.
    AppContext::get().live().hold(std::static_pointer_cast<TeamListView>(shared_from_this()));
    pageView = PageView::create(
        m_size, [] { return pageNumber(); },
        [this](engine::TableView& table, int page) { return pageViewIndex(table, page); },
        [this](int page, int kind, const PageDragInfo* info) { pageEvent(page, kind, info); });
    addChild(pageView);
    pageView->reloadData();
}

std::shared_ptr<TeamListView> TeamListView::current()
{
    return AppContext::get().live().get<TeamListView>();
}

// Rebuilds the shared list on each call. For example, with team slots 1, 2 and 3 and three support
// slots of which the middle one is locked, faces 9 and 11 are appended, the list is {1, 2, 3, 9,
// 11} and the count is 5. Below the support level the count stays 3, yet teamSMax is 2 in both
// cases.
int TeamListView::pageNumber()
{
    std::vector<int>& pageSlots = moduleState<TeamListViewState>().pageSlots;
    pageSlots = TeamSlot::pageSlots(TeamSlot::team());
    int support = 0;
    const bool paged = SupportSlot::atSupportLevel();
    const Json& supports = SupportSlot::list();
    for (size_t i = 0; i < supports.size(); ++i) {
        if (SupportSlot::status(supports[i]) == SupportSlot::kLocked)
            continue;
        ++support;
        if (paged)
            pageSlots.push_back(SupportSlot::kFirstFace + static_cast<int>(i));
    }
    USER_DATA()["teamSMax"] = support;
    return static_cast<int>(pageSlots.size());
}

void TeamListView::buttonSenderClick(UIButton& button)
{
    // The button's tag is the cell's content tag; the page it shows rides in its data.
    if (const auto list = current())
        list->pageEvent(toInt(button.data), kPageTapped, nullptr);
}

void TeamListView::teamPage(engine::TableViewCell& cell, int page)
{
    const Json& slot = TeamSlot::slot(slotOfPage(page));
    std::shared_ptr<engine::Node> content;
    engine::Size size;
    switch (TeamSlot::status(slot)) {
    case TeamSlot::kFilled: {
        auto art = display::createBigFace(slot, true);
        art->setScale(1.5f);
        // The art is drawn at 1.5, so its content size is multiplied by the same factor to make
        // the button cover what is seen.
        size = {art->getContentSize().width * 1.5f, art->getContentSize().height * 1.5f};
        art->setAnchorPoint({0.5f, 0.5f});
        art->setPosition(size.width / 2, size.height / 2);
        content = art;
        break;
    }
    case TeamSlot::kOpen: {
        size = {300, 400};
        content = engine::Node::create<engine::Node>();
        content->setContentSize(size);
        auto invite = engine::Sprite::create("uiHome/btn_dzpl.png");
        invite->setScale(1.1f);
        invite->setAnchorPoint({0.5f, 0});
        invite->setPosition(size.width / 2, size.height / 2);
        // Only the invite picture pulses, from full opacity down to 50 and back in 1.6 s; the
        // caption is a separate sprite and stays steady.
        invite->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeTo::create(0.8f, 50), engine::FadeTo::create(0.8f, 255)})));
        content->addChild(invite);
        auto caption = engine::Sprite::create("chImage/text_djsz.png");
        caption->setAnchorPoint({0.5f, 0});
        caption->setPosition(size.width / 2, size.height / 2 + 150);
        content->addChild(caption);
        break;
    }
    default:
        content = engine::Node::create<engine::Node>();
        break;
    }
    UIButtonOptions options;
    options.scaleAble = 0;
    // pageView stays null until PageView::create has returned, so a cell built before that gets a
    // button without a bounding box.
    options.ableBox = pageView ? std::weak_ptr<engine::Node>(pageView->contentView) : std::weak_ptr<engine::Node>();
    auto button = UIButton::create({0, 0, size.width, size.height}, &TeamListView::buttonSenderClick, options);
    button->data = page;
    button->setName("pageButton");
    button->setAnchorPoint({0.5f, 1});
    button->setPosition(m_size.width / 2, m_size.height - kContentTop - m_extraHeight);
    // The default case sets no size, so its button takes no taps.
    button->setTouchEnabled(size.width > 0);
    content->setName("pageContent");
    button->addChild(content);
    cell.addChild(button, 0, kContentTag);
}

// A reused cell still holds the button of its former page and is emptied before filling. A page
// past the end maps to slot 0 and also fails the count test, so it comes back as an empty cell.
std::shared_ptr<engine::TableViewCell> TeamListView::pageViewIndex(engine::TableView& table, int page)
{
    auto cell = table.dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    // Support pages belong to the support screen, which fills them itself.
    if (slotOfPage(page) >= SupportSlot::kFirstFace) {
        if (m_supportPage)
            m_supportPage(*cell, page);
    } else if (page < getPageCount()) {
        teamPage(*cell, page);
    }
    return cell;
}

void TeamListView::scrollToPage(int page, bool animated)
{
    pageView->scrollToPage(page, animated);
}

int TeamListView::getCurPageIndex()
{
    return pageView->getCurPageIndex();
}

void TeamListView::pageEvent(int page, int kind, const PageDragInfo* info)
{
    if (m_handler)
        m_handler(page, kind, info);
}

int TeamListView::getPageCount()
{
    return static_cast<int>(moduleState<TeamListViewState>().pageSlots.size());
}

int TeamListView::slotOfPage(int page)
{
    const std::vector<int>& pageSlots = moduleState<TeamListViewState>().pageSlots;
    // Slots count from 1, which leaves 0 free to mean that there is no such page.
    if (page < 0 || page >= static_cast<int>(pageSlots.size()))
        return 0;
    return pageSlots[static_cast<size_t>(page)];
}

int TeamListView::pageOfSlot(int slot)
{
    const std::vector<int>& pageSlots = moduleState<TeamListViewState>().pageSlots;
    const auto found = std::find(pageSlots.begin(), pageSlots.end(), slot);
    return found == pageSlots.end() ? -1 : static_cast<int>(found - pageSlots.begin());
}
