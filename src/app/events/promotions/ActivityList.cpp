/*
 * Builds the page screen from the top down: a top bar, a dark band with the horizontal menu strip,
 * a head banner and a vertical body list that takes the remaining height. The screen is the data
 * source of both tables and tells them apart by comparing the table with tableView. A menu press
 * goes through selectMenu and refreshRequest to onPage, which stores the payload before the tables
 * reload, because the row callbacks read topMenus and curData. Presses in body cells come back
 * through onCellEvent, and replies that ask for a refresh through requestFinishAlertCallback.
 */
#include "app/events/promotions/ActivityList.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/head/HeadView1.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/files/ResourcePath.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr const char* kDefaultBackground = "uiStage/guild_bg.png";
constexpr const char* kBackgroundName = "activitybgImg";
constexpr const char* kArrow = "uiHome/ico_arrow.png";
constexpr const char* kBadge = "uiHome/ico_new_msg.png";
constexpr const char* kFrame = "uiHome/choose_0.png";
constexpr const char* kPagePath = "/activity/promotion";
// The leaderboards this list opens forget their pages with it, in this order.
constexpr const char* kLeaderboardResets[]{"TanXianRankCtrl", "CrossServerRankCtrl", "ArenaRankCtrl", "ConstellRankCtrl"};

}  // namespace

ActivityList::ActivityList(engine::Size size) : m_size(size) {}

// Needs an owning shared_ptr, since shared_from_this and weak_from_this feed the tables and the
// top bar; the constructor could not do this work. The first request goes out last, when the head
// and both tables that onPage writes to exist.
void ActivityList::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    setName("ActivityList");
    setContentSize(m_size);
    setBackgroundImage(kDefaultBackground, true);

    topBar = BaseCtrl::create<HeadView1>(weak_from_this());
    topBar->setPosition(m_size.width / 2, m_size.height - HeadView1::kSize.height / 2);   // placed by its centre
    addChild(topBar, 5);
    const float bandTop = m_size.height - HeadView1::kSize.height;
    const float bandBottom = bandTop - kBandHeight;

    auto band = engine::Node::create<engine::ColorLayer>(
        engine::Color4B{0, 0, 0, static_cast<uint8_t>(kBandAlpha)}, engine::Size{m_size.width, kBandHeight});
    band->setName("menuBand");
    band->setPosition(0, bandBottom);
    addChild(band, 1);
    for (const bool right : {false, true}) {
        auto arrow = engine::Sprite::create(kArrow);
        arrow->setName(right ? "rightArrow" : "leftArrow");
        arrow->setFlippedX(right);
        arrow->setPosition(right ? m_size.width - kArrowInset : kArrowInset, kBandHeight / 2);
        band->addChild(arrow);
    }
    const auto self = std::static_pointer_cast<ActivityList>(shared_from_this());
    // The strip leaves 60 free on both sides for the arrows: a 640 wide screen gives it 520. The
    // minimum of 1 keeps a narrow screen from giving a zero or negative view size.
    tableView = engine::TableView::create(self, {std::max(1.f, m_size.width - 2 * kMenuInset), kMenuCell.height});
    tableView->setName("menuStrip");
    tableView->setDirection(engine::ScrollView::Direction::Horizontal);
    tableView->setPosition(kMenuInset, bandBottom);
    addChild(tableView, 2);

    headView = ActivityCellMager::createCell1({m_size.width, kHeadHeight});
    headView->setName("headView");
    headView->setPosition(0, bandBottom - kHeadHeight);
    addChild(headView, 1);

    // The body list gets what is left under the head: with bandBottom at 700 the head covers 420
    // to 700 and the list is 420 high.
    tableView1 = engine::TableView::create(self, {m_size.width, std::max(1.f, bandBottom - kHeadHeight)});
    tableView1->setName("bodyList");
    tableView1->setDirection(engine::ScrollView::Direction::Vertical);
    tableView1->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView1->setPosition(0, 0);
    addChild(tableView1, 1);
    tableView->reloadData();
    tableView1->reloadData();

    m_selected = 0;
    refreshRequest();
}

void ActivityList::freeCustomData()
{
    if (topBar)
        topBar->freeCustomData();
    gameState().modules().replace(kLeaderboardResets);
    BaseCtrl::freeCustomData();
}

void ActivityList::setBackgroundImage(const std::string& path, bool fitWidth, int z)
{
    // The old image is found by the name set at the end of this method; a new image left without
    // that name would not be found by the next change.
    if (auto* old = getChildByName(kBackgroundName))
        old->removeFromParent();
    BaseCtrl::setBackgroundImage(path, fitWidth, z, engine::Vec2{m_size.width / 2, m_size.height / 2});
    backgroundView_->setName(kBackgroundName);
}

void ActivityList::refreshRequest(const std::optional<Json>& parms, bool keepOffset)
{
    // Given parameters stay in defaultParm, so a later refresh without them asks for the same page
    // again. A value that is not an object is ignored.
    if (parms && parms->is_object())
        defaultParm = *parms;
    sendRequest(
        kPagePath,
        engine::weakly(this, [keepOffset](ActivityList& self, const Json& payload) {
            if (!self.isFreed())
                self.onPage(payload, keepOffset);
        }),
        defaultParm);
}

void ActivityList::onPage(const Json& payload, bool keepOffset)
{
    const PromotionPage page = PromotionPage::from(payload);
    // A payload without a menu array keeps the strip's items; an empty array clears them.
    if (page.hasMenu)
        topMenus = page.menu;
    curData = payload;
    if (page.head.is_object()) {
        if (const std::string bg = readString(page.head, "bg"); !bg.empty()) {
            // A server path stands for an image only when it stays inside the resources.
            if (engine::ResourcePath::isSafeRelative(bg))
                setBackgroundImage(bg, true);
            else
                platform::cclog("ActivityList: refused background path %s", bg.c_str());
        }
        // A head without a title leaves the banner as the page before drew it.
        if (has(page.head, "title"))
            headView->setData(page.head);
    }
    // Read before the reload and put back after it, so that a page change does not move the strip
    // under the player's finger.
    const engine::Vec2 menuOffset = tableView->getContentOffset();
    tableView->reloadData();
    tableView->setContentOffset(menuOffset);
    reloadBody(keepOffset);
}

void ActivityList::reloadBody(bool keepOffset)
{
    if (!keepOffset) {
        tableView1->reloadData();
        return;
    }
    // Offset plus content height gives the place of the content's top edge, and this keeps it
    // fixed when the content gets shorter. With an offset of -400 and a height of 1000 the top is
    // at 600; if the reload leaves 800, shrink is 200, the offset becomes -200 and the top is
    // still at 600. Both old values must be read before reloadData.
    const engine::Vec2 offset = tableView1->getContentOffset();
    const float before = tableView1->getContainerSize().height;
    tableView1->reloadData();
    const float shrink = std::max(0.f, before - tableView1->getContainerSize().height);
    tableView1->setContentOffset({offset.x, offset.y + shrink});
}

void ActivityList::requestFinishAlertCallback(const Json& reply, const std::string& /*url*/)
{
    if (isFreed() || !reply.is_object() || !has(reply, "refresh") || field(reply, "refresh") == Json(false))
        return;
    // A reply with its own body is drawn at once, without a second request, and leaves menu and
    // background alone. Without a body the page is asked for again with the parameters in use.
    // Both ways keep the scroll place.
    if (field(reply, "body").is_array()) {
        curData = reply;
        if (const Json& head = field(reply, "head"); head.is_object())
            headView->setData(head);
        reloadBody(true);
        return;
    }
    refreshRequest(std::nullopt, true);
}

void ActivityList::onCellEvent(int /*type*/, engine::Node& node, int what)
{
    auto* button = dynamic_cast<UIButton*>(&node);
    if (!button)
        return;
    if (what == ActivityCellMager::kButtonPressed) {
        executeAction(field(button->data, "btn_event"));
        return;
    }
    if (what != ActivityCellMager::kFacePressed)
        return;
    if (isSet(button->data, "custom")) {
        showCustomPopReview(button->data);
        return;
    }
    auto tip = engine::Node::create<PropsDetialView>(m_size);
    tip->setName("faceTips");
    // The face's position counts in its parent's space, so it goes through world space into this
    // screen's, where the tip is added. The size is multiplied by the scale: a face of 100 at
    // scale 0.8 is passed as 80.
    const engine::Vec2 centre = convertToNodeSpace(node.getParent()->convertToWorldSpace(node.getPosition()));
    tip->setInfoNodePosition(centre, node.getContentSize() * node.getScale());
    tip->setData(button->data);
    addChild(tip, 10);
}

void ActivityList::selectMenu(size_t index)
{
    if (index >= topMenus.size())
        return;
    // Must run before m_selected changes, as it looks up the old cell by it. A cell scrolled out
    // of view may have no node here; menuCell then sets its frame from m_selected when the cell is
    // filled again.
    if (auto* old = tableView->cellAtIndex(m_selected))
        if (auto* frame = old->getChildByName("chooseFrame"))
            frame->setVisible(false);
    m_selected = index;
    if (auto* cell = tableView->cellAtIndex(index))
        if (auto* frame = cell->getChildByName("chooseFrame"))
            frame->setVisible(true);
    // An item whose parms is not an object passes nullopt, and defaultParm stays unchanged.
    const Json& parms = field(topMenus[index], "parms");
    refreshRequest(parms.is_object() ? std::optional<Json>(parms) : std::nullopt, false);
}

const Json& ActivityList::bodyRows() const
{
    return readArray(curData, "body");
}

size_t ActivityList::numberOfCellsInTableView(engine::TableView& table)
{
    return &table == tableView.get() ? topMenus.size() : bodyRows().size();
}

engine::Size ActivityList::cellSizeForTable(engine::TableView& table, size_t idx)
{
    if (&table == tableView.get())
        return kMenuCell;
    const float width = table.getViewSize().width;
    const engine::Size size{width, ActivityCellMager::getCellHeight(element(bodyRows(), idx), width)};
    // Kept by row so that tableCellAtIndex gives the cell the same size the table was told,
    // without working out the height again.
    m_cellSizes[idx] = size;
    return size;
}

std::shared_ptr<engine::TableViewCell> ActivityList::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    if (&table == tableView.get())
        return menuCell(table, idx);
    const Json& record = element(bodyRows(), idx);
    // Cells are recycled by type, because a cell's drawer is fixed when it is created. Type 3
    // gives "type3", so a button row is not handed to a ranking box.
    const std::string identifier = "type" + toText(field(record, "type"), "none");
    auto cell = std::dynamic_pointer_cast<PromotionCell>(table.dequeueCell(identifier));
    const auto kept = m_cellSizes.find(idx);
    const engine::Size size = kept != m_cellSizes.end() ? kept->second : cellSizeForTable(table, idx);
    if (!cell) {
        cell = ActivityCellMager::createCell(
            tableView1, size,
            engine::weakly(this, [](ActivityList& self, int type, engine::Node& node, int what) {
                if (!self.isFreed())
                    self.onCellEvent(type, node, what);
            }),
            record);
        cell->setIdentifier(identifier);
    }
    if (cell->hasSetData()) {
        // The size comes first: setData copies the cell's size into its new content node, and a
        // recycled cell still has the size of its former row.
        cell->setContentSize(size);
        cell->setData(record);
    }
    return cell;
}

std::shared_ptr<engine::TableViewCell> ActivityList::menuCell(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell("menuCell");
    if (!cell) {
        cell = engine::Node::create<engine::TableViewCell>();
        cell->setIdentifier("menuCell");
    }
    // A recycled cell still holds the face, title and frame of another item, so everything is
    // dropped and built anew. The new button also captures the current idx; the old one would
    // select the former item.
    cell->removeAllChildren();
    cell->setContentSize(kMenuCell);
    const Json& item = element(topMenus, idx);
    UIButtonOptions options;
    options.ableBox = tableView;
    auto face = display::FaceButton(
        field(item, "face"),
        engine::weakly(this, [idx](ActivityList& self, UIButton&) {
            if (!self.isFreed())
                self.selectMenu(idx);
        }),
        options);
    face->setName("menuFace");
    // In the 125 by 140 cell the face and its frame are centred at height 75, the title at 35 and
    // the badge at 120. The z orders put the frame over the face, the title over the frame and the
    // badge on top.
    face->setPosition(kMenuCell.width / 2, kMenuCell.height / 2 + 5);
    cell->addChild(face);
    const engine::Color3B color = display::ccColor(field(item, "title_color")).value_or(gameSys().yellowColor);
    auto title = display::newOutlinedLabel(Json(display::nameText(field(item, "title"))), 22, color);
    title->setName("menuTitle");
    title->setPosition(kMenuCell.width / 2, kMenuCell.height / 2 - 35);
    cell->addChild(title, 2);
    if (readInt(item, "remind") == 1) {
        auto badge = engine::Sprite::create(kBadge);
        badge->setName("menuBadge");
        badge->setScale(0.6f);
        badge->setPosition(kMenuCell.width / 2 + 45, kMenuCell.height / 2 + 50);
        cell->addChild(badge, 3);
    }
    auto frame = engine::Sprite::create(kFrame);
    // selectMenu finds the frame by this name, so the two must change together.
    frame->setName("chooseFrame");
    frame->setPosition(face->getPosition());
    frame->setVisible(idx == m_selected);
    cell->addChild(frame, 1);
    return cell;
}
