/*
 * Extends the team screen with support pages that follow the team pages in one list. Face numbers
 * from SupportSlot::kFirstFace up stand for support slots, and that one test decides whether a
 * page is handled here or handed on to TeamCtrl. When a page settles, the panel, the centre
 * buttons and the grid are placed for it; a drag moves the panel and the buttons ahead of that by
 * the finger's distance. m_lastPage, set when a page settles, tells the drag code which seam it
 * starts from, and m_centreHome holds the positions the button offsets count from.
 */
#include "app/team/Team1Ctrl.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/team/SupportSlot.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamExtView.h"
#include "app/widgets/team/TeamLayout.h"
#include "app/team/TeamListView.h"
#include "app/team/TeamSlot.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/PageView.h"
#include "quillkit/ui/UIButton.h"

#include <cmath>

namespace {

constexpr float kGridFaceHalf = 47;               // faces are placed by the middle of their left edge
constexpr float kGridColumn = 97.4f;
constexpr float kUpperRow = 162;
constexpr float kLowerRow = 62.6f;
constexpr float kDividerX = 412.2f;
constexpr float kSupportGridX = 442.2f;
constexpr float kListShorter = 260;

// One character per line, for the divider's upright caption.
std::string upright(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character gives its length, so a Chinese character with lead
        // 0xE4 is taken as three bytes and stays whole. Two such characters, 6 bytes, come out as
        // 7 with the line break between them.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (!out.empty())
            out += '\n';
        out += text.substr(i, length);
        i += length;
    }
    return out;
}

bool isSupportFace(int face)
{
    return face >= SupportSlot::kFirstFace;
}

}  // namespace

Team1Ctrl::Team1Ctrl(engine::Size size, const Json& page) : TeamCtrl(size, page) {}

void Team1Ctrl::init()
{
    // The base init calls buildContent, which runs the override below, so the support pages and
    // the grid already stand when the listener can ask for a rebuild.
    TeamCtrl::init();
    if (auto* runtime = engine::Runtime::instance())
        m_supportListener = runtime->getEventDispatcher().addCustomEventListener(
            NEED_UPDATE_SUPPORT,
            engine::weakly(this, [](Team1Ctrl& self, const engine::NamedEvent&) {
                if (!self.isFreed())
                    self.rebuildOnPageInView();
            }));
}

void Team1Ctrl::freeCustomData()
{
    // The listener goes before the base frees the panel, so a late support event cannot rebuild a
    // half-freed screen. Dropping the pointer makes a second call skip this block.
    if (m_supportListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_supportListener);
        m_supportListener.reset();
    }
    TeamCtrl::freeCustomData();
}

std::shared_ptr<Team1Ctrl> Team1Ctrl::live1()
{
    return std::dynamic_pointer_cast<Team1Ctrl>(live());
}

int Team1Ctrl::firstSupportPage()
{
    // Support pages come last, so the first support face ends the walk. Seven team pages and two
    // support pages give 7; with no support page the result is the page count, which makes
    // supportPageCount 0.
    int page = 0;
    while (page < TeamListView::getPageCount() && !isSupportFace(TeamListView::slotOfPage(page)))
        ++page;
    return page;
}

int Team1Ctrl::supportPageCount()
{
    return TeamListView::getPageCount() - firstSupportPage();
}

bool Team1Ctrl::onSupportPage() const
{
    return pageView && isSupportFace(TeamListView::slotOfPage(pageView->getCurPageIndex()));
}

float Team1Ctrl::centreOffset() const
{
    return sjbt ? sjbt->getPositionX() - m_centreHome[0] : 0;
}

void Team1Ctrl::buildContent()
{
    const auto oldContent = startContent();
    const float scale = m_short ? TeamLayout::kShortScale : 1.0f;
    const float W = m_size.width, areaHeight = TeamLayout::kPageAreaHeight;
    m_pageArea->setScale(scale);
    TeamListView::pageNumber();                   // the page map, for the centre band's level text

    // The centre band first, its level text from the page to show.
    const float areaBottom = TeamLayout::pageAreaCentreY(m_contentHeight) - areaHeight * scale / 2;
    auto lower = engine::Node::create<engine::Node>();
    lower->setName("lowerBands");
    lower->setContentSize({W, areaBottom - 14});
    lower->setPosition(0, 14);
    m_content->addChild(lower, kBandsZ);
    const float centreRegion = lower->getContentSize().height - TeamLayout::kBottomBand;
    buildCentreButtons(*lower, TeamLayout::kBottomBand + centreRegion / 2);
    const int face = TeamListView::slotOfPage(m_pageToShow);
    // After a rebuild the page to show may be a support page, which has no team record. The
    // temporary in one arm makes the expression yield a value, which the reference keeps alive to
    // the end of the method.
    const Json& shown = isSupportFace(face) ? Json() : TeamSlot::slot(face);
    updatesjButtonLevel(isSupportFace(face) ? "0/0" : TeamSlot::levelText(shown), TeamSlot::bidKey(shown));
    // The homes are taken before anything can slide the buttons; taken later, an offset would be
    // built into them.
    UIButton* centre[3]{sjbt.get(), jjbt.get(), m_replace.get()};
    for (size_t i = 0; i < 3; ++i)
        m_centreHome[i] = centre[i]->getPositionX();

    // The page list reaches down over the centre band, so a support page gets the full height.
    const float listHeight = m_contentHeight - kListShorter;
    // What the list has beyond the page area and the centre region. Placed by its bottom edge at
    // -centreRegion, the list ends this much above the top of the page area.
    const float extra = listHeight - centreRegion - areaHeight;
    m_pageSize = {W - 30, listHeight};
    pageView = engine::Node::create<TeamListView>(
        m_pageSize, [this](int page, int kind, const PageDragInfo* info) { pageHandler(page, kind, info); }, extra,
        [this](engine::TableViewCell& cell, int page) { addSupportPage(cell, page); });
    pageView->setAnchorPoint({0.5f, 0});
    pageView->setPosition(W / 2, -centreRegion);
    m_pageArea->addChild(pageView, 0);
    auto holder = engine::Node::create<engine::Node>();
    holder->setName("curEquipHolder");
    holder->setContentSize({W, areaHeight});
    addHolder(std::move(holder));

    buildBottomBand(*lower);
    updateBottomCardState();
    pageView->scrollToPage(m_pageToShow, false);
    if (oldContent)
        oldContent->removeFromParent();
}

void Team1Ctrl::buildGrid(engine::Node& band, float /*bandTop*/)
{
    const float height = TeamLayout::kBottomBand;
    m_gridArea = engine::ScrollView::create({kGridWidth, height});
    m_gridArea->setName("gridArea");
    m_gridArea->setDirection(engine::ScrollView::Direction::Horizontal);
    m_gridArea->setContainerSize({kGridContentWidth, height});
    m_gridArea->setClippingToBounds(true);
    m_gridArea->setPosition((m_size.width - kGridWidth) / 2, 0);
    band.addChild(m_gridArea, 3);
    engine::Node& grid = *m_gridArea->getContainer();

    // Two faces to a column, odd numbers in the upper row. With left 0, number 5 falls in column
    // 2, so x = 194.8 + 47 = 241.8, the centre of the face, as addFace anchors it there.
    const auto place = [](UIButton& button, float left, int index) {
        const int column = (index - 1) / 2;
        button.setPosition(left + kGridColumn * static_cast<float>(column) + kGridFaceHalf,
                           index % 2 == 1 ? kUpperRow : kLowerRow);
    };
    const Json& team = TeamSlot::team();
    for (size_t i = 0; i < team.size() && i < TeamSlot::kSlotCount; ++i) {
        const int slot = static_cast<int>(i) + 1;
        place(addFace(grid, slot, TeamSlot::slot(slot)), 0, slot);
    }

    auto divider = engine::Sprite::create("welcome/serverbarbg.png");
    divider->setName("supportDivider");
    divider->setScale(0.34f, 0.55f);
    divider->setRotation(90);
    divider->setPosition(kDividerX, height / 2);
    grid.addChild(divider, 1);
    auto caption = display::newOutlinedLabel(upright(langCN("langCN1001084")), 24, engine::Color3B{255, 255, 255});
    caption->setPosition(kDividerX + 15, height / 2);
    grid.addChild(caption, 1);

    const Json& supports = SupportSlot::list();
    for (size_t i = 0; i < supports.size() && i < TeamSlot::kSlotCount; ++i) {
        const int number = static_cast<int>(i) + 1;
        // A support slot's status reads as a team slot's: its own face, the open or the locked placeholder.
        place(addFace(grid, SupportSlot::kFirstFace + static_cast<int>(i), supports[i]), kSupportGridX, number);
    }
    const bool support = isSupportFace(TeamListView::slotOfPage(m_pageToShow));
    // The container is 850 wide behind a 454 window, so -396 (454 - 850) is its far right end.
    m_gridArea->setContentOffset({support ? kSupportOffset : 0, 0});
}

void Team1Ctrl::addSupportPage(engine::TableViewCell& cell, int page)
{
    const int face = TeamListView::slotOfPage(page);
    const Json& found = SupportSlot::slot(face - SupportSlot::kFirstFace + 1);
    auto view = BaseCtrl::create<TeamExtView>(m_pageSize, found.is_object() ? found : Json::object());
    view->setName("supportPage");
    view->setTag(page);
    cell.addChild(view);
}

void Team1Ctrl::showOnlyFrame(int face)
{
    for (auto& [number, grid] : m_grid)
        grid.frame->setVisible(number == face);
}

void Team1Ctrl::slideBand(float offset)
{
    // The offset counts from the home position, not from where things stand now, so repeated drag
    // events do not add up.
    if (teamEquipView)
        teamEquipView->setPositionX(offset);
    UIButton* centre[3]{sjbt.get(), jjbt.get(), m_replace.get()};
    for (size_t i = 0; i < 3; ++i)
        if (centre[i])
            centre[i]->setPositionX(m_centreHome[i] + offset);
}

void Team1Ctrl::pageHandler(int page, int kind, const PageDragInfo* info)
{
    const int face = TeamListView::slotOfPage(page);
    if (kind == PageView::kEventDragged) {
        if (info)
            onDrag(*info);
        return;
    }
    if (kind == TeamListView::kPageTapped) {
        if (!isSupportFace(face))
            TeamCtrl::pageHandler(page, kind, info);
        return;
    }
    if (kind != PageView::kEventScrolled)
        return;
    m_lastPage = page;
    if (isSupportFace(face)) {
        const int last = TeamListView::getPageCount() - 1;
        // Which side the band waits on. On the last support page, with a teamSMax of 2 or more, it
        // is 750 to the right, so a left drag there brings it in from that side; otherwise it is
        // 750 to the left.
        const bool right = page == last && readInt(USER_DATA(), "teamSMax") >= 2;
        slideBand(right ? kSlideDistance : -kSlideDistance);
        // The base handler is not called, so the last team page's panel stays alive, just out of
        // view.
        showOnlyFrame(face);
        if (m_gridArea)
            m_gridArea->setContentOffset({kSupportOffset, 0});
        return;
    }
    TeamCtrl::pageHandler(page, kind, info);
    if (teamEquipView)
        teamEquipView->setName("curEquipNode");
    slideBand(0);
    if (m_gridArea)
        m_gridArea->setContentOffset({0, 0});
}

void Team1Ctrl::onDrag(const PageDragInfo& info)
{
    const float dx = info.endPos.x - info.startPos.x, dy = info.endPos.y - info.startPos.y;
    // The straight-line length drives the slide, so a sideways move of 30 with 40 upward shifts
    // the band by 50.
    const float d = std::sqrt(dx * dx + dy * dy);
    const bool right = dx > 0;
    const int firstSupport = firstSupportPage();
    const int lastTeam = firstSupport - 1;
    const int lastSupport = TeamListView::getPageCount() - 1;
    const bool hasSupport = lastSupport >= firstSupport;
    // Page 0 is tested before the last team page, so it wins when both are the same page. On the
    // first support page a right drag of 100 gives -(750 - 100) = -650, the band coming back from
    // the left; on the last one a left drag of 100 gives 650.
    if (m_lastPage == 0)
        slideBand(right ? d : 0);
    else if (m_lastPage == lastTeam)
        slideBand(right ? 0 : -d);
    else if (hasSupport && m_lastPage == firstSupport)
        slideBand(right ? -(kSlideDistance - d) : -kSlideDistance);
    else if (hasSupport && m_lastPage == lastSupport)
        slideBand(right ? kSlideDistance : kSlideDistance - d);
}

void Team1Ctrl::onGridTap(int face)
{
    showOnlyFrame(face);
    const int page = TeamListView::pageOfSlot(face);
    if (page >= 0)
        pageView->scrollToPage(page, true);
}
