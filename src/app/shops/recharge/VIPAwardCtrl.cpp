/*
 * Shows a menu of VIP levels on the left and the awards of the chosen level, or a summary page, on
 * the right. Each list reply updates the stored level, rows, menu and badges, and the tables then
 * draw from that state. One object is the data source of all the tables and tells them apart by
 * address. A menu tap asks for another list, while a claim updates the page in place. Claim
 * replies are matched with the level shown now, because the player may have changed pages in
 * between.
 */
#include "app/shops/recharge/VIPAwardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/recharge/VipAwardCell.h"
#include "app/widgets/board/ModalFrame.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/label/RichText.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr uint8_t kDimAlpha = 180;
constexpr float kBoardShorter = 260;
constexpr float kBoardRaise = 130;
constexpr float kBannerDrop = 10;
constexpr float kTitleRaise = 26;
constexpr float kCloseInset = 34;
constexpr float kLeftWidth = 200;
constexpr float kLeftShorter = 424;
constexpr float kLeftX = 20;
constexpr float kLeftDrop = 130;
constexpr float kRightX = 230;
constexpr float kRightNarrower = 260;
constexpr float kRightShorter = 436;
constexpr float kRightDrop = 140;
constexpr float kRightTitleDrop = 54;
constexpr float kRightTitleSize = 32;
constexpr float kLevelListShorter = 88;
constexpr float kSummaryListShorter = 10;
constexpr float kListRaise = 8;
constexpr float kInfoHeight = 60;
constexpr float kInfoX = 40;
constexpr float kInfoDrop = 280;
constexpr float kInfoTextSize = 22;
constexpr float kCaptionSize = 24;
constexpr float kCaptionKerning = -3;
constexpr float kBadgeScale = 0.4f;
constexpr float kBadgeInset = 34;
constexpr const char* kClaimPath = "get_award_vip";

// The parts of a left row, found again by name when it is filled.
constexpr const char* kSelectedBg = "selectedBg";
constexpr const char* kPlainBg = "plainBg";
constexpr const char* kCaption = "caption";
constexpr const char* kBadge = "badge";

}  // namespace

VIPAwardCtrl::VIPAwardCtrl() : m_size(display::size()) {}

void VIPAwardCtrl::init()
{
    BaseCtrl::init();
    const float width = m_size.width;
    const float height = m_size.height;
    setContentSize(m_size);

    ModalFrame::addDim(*this, kDimAlpha);

    const float boardTop = height - kBoardRaise;
    auto board = display::scale9Bg({width, height - kBoardShorter});   // anchored at its top centre
    board->setName("board");
    board->setPosition(width / 2, boardTop);
    addChild(board, 0);
    auto banner = engine::Sprite::create("uiHome/banners.png");
    banner->setPosition(width / 2, boardTop - kBannerDrop);
    addChild(banner, 1);
    auto title = engine::Sprite::create("chImage/word_vipjl.png");
    title->setName("titleArt");
    title->setPosition(width / 2, boardTop + kTitleRaise);
    addChild(title, 2);

    ModalFrame::addCloseButton(*this, {width - kCloseInset, boardTop}, 3);

    const auto self = std::static_pointer_cast<VIPAwardCtrl>(shared_from_this());
    // On a screen 960 high the board's top is at 830; the left list is then 536 high and starts at
    // 830 - 130 - 536 = 164, while the right area is 524 high and starts at 166.
    const float leftHeight = height - kLeftShorter;
    m_leftTable = engine::TableView::create(self, {kLeftWidth, leftHeight});
    m_leftTable->setName("leftTable");
    m_leftTable->setDirection(engine::ScrollView::Direction::Vertical);
    m_leftTable->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_leftTable->setPosition(kLeftX, boardTop - kLeftDrop - leftHeight);
    addChild(m_leftTable, 2);

    m_rightCSize = {width - kRightNarrower, height - kRightShorter};
    m_rightContentNode = engine::Node::create<engine::Node>();
    m_rightContentNode->setName("rightContentNode");
    m_rightContentNode->setContentSize(m_rightCSize);
    m_rightContentNode->setPosition(kRightX, boardTop - kRightDrop - m_rightCSize.height);
    addChild(m_rightContentNode, 2);
    auto listBg = display::scale9ListBg3(m_rightCSize);
    listBg->setAnchorPoint({0, 0});
    listBg->setPosition(0, 0);
    m_rightContentNode->addChild(listBg, 0);
    m_headerArt = engine::Sprite::create("uishop/get_title.png");
    m_headerArt->setName("headerArt");
    m_headerArt->setAnchorPoint({0.5f, 1});
    // The art is stretched to the right area's width: 190 wide art in an area of 380 gets scale 2.
    // A picture without width is left alone, as it would divide by zero.
    if (m_headerArt->getContentSize().width > 0)
        m_headerArt->setScaleX(m_rightCSize.width / m_headerArt->getContentSize().width);
    m_headerArt->setPosition(m_rightCSize.width / 2, m_rightCSize.height);
    m_rightContentNode->addChild(m_headerArt, 1);
    m_rightTitle = display::newOutlinedLabel(Json(""), kRightTitleSize, gameSys().yellowColor);
    m_rightTitle->setName("rightTitle");
    m_rightTitle->setPosition(m_rightCSize.width / 2, m_rightCSize.height - kRightTitleDrop);
    m_rightContentNode->addChild(m_rightTitle, 2);

    // Sent last, since the reply fills the tables and labels built above.
    getAwardVipListStart();
}

void VIPAwardCtrl::getAwardVipListStart(const std::optional<Json>& params)
{
    sendRequest("vip_award_list", &VIPAwardCtrl::onAwardList, params);
}

void VIPAwardCtrl::onAwardList(const Json& payload)
{
    // A reply can arrive after the page was closed and freed.
    if (isFreed())
        return;
    m_shownLevel = readInt(payload, "vip");
    // Badges, text and menu are replaced when the reply carries them; otherwise the former ones
    // stay, so a reply for another level may leave them out.
    if (has(payload, "menu_new"))
        m_badges = readObject(payload, "menu_new");
    m_rows = readArray(payload, "list");

    if (has(payload, "info")) {
        // The text is built anew, so the old one is taken off to keep the two from overlapping.
        if (m_richText)
            m_richText->removeFromParent();
        m_richText = display::newRichText({m_size.width - 20, kInfoHeight});
        m_richText->setName("richText");
        m_richText->setPosition(kInfoX, m_size.height - kInfoDrop);
        RichTextOptions options;
        options.fontSize = kInfoTextSize;
        display::setRichTextString(RichTextItem::listFromJson(field(payload, "info")), *m_richText->richText, options);
        addChild(m_richText, 3);
    }

    if (has(payload, "menu")) {
        m_menu = readArray(payload, "menu");
        // Converted to int before the subtraction, so an empty menu gives -1 instead of wrapping
        // round to a huge number.
        const int last = static_cast<int>(m_menu->size()) - 1;
        const int index = m_shownLevel == kSummaryLevel ? last : m_shownLevel - 1;
        // Levels count from 1 and rows from 0: level 3 selects row 2. The summary is the last
        // entry, row 5 of 6. An empty menu's -1 becomes 0.
        m_selected = std::max(0, index);
        m_claimLevel = m_shownLevel;
        m_leftTable->reloadData();
    }

    const bool summary = onSummary();
    // The title and its art belong to the level pages; the summary list takes up their space.
    m_rightTitle->setVisible(!summary);
    m_headerArt->setVisible(!summary);
    if (summary) {
        createRightTable1();
    } else {
        m_rightTitle->setString(getVipLabel(m_shownLevel));
        createRightTable();
    }
    // The branch above has made sure that the table for this kind of page exists, and m_rows
    // already holds the new rows.
    shownTable()->reloadData();
}

engine::TableView* VIPAwardCtrl::shownTable() const
{
    // Null until the first list reply has built the table for this kind of page.
    return onSummary() ? m_rightTable1.get() : m_rightTable.get();
}

// `shorter` is the height kept free at the top. In an area 524 high the level list is 436 high and
// runs from 8 to 444, below the title; the summary list is 514 high and ends at 522.
std::shared_ptr<engine::TableView> VIPAwardCtrl::makeRightTable(float shorter, const char* name)
{
    auto table = engine::TableView::create(std::static_pointer_cast<VIPAwardCtrl>(shared_from_this()),
                                           {m_rightCSize.width, m_rightCSize.height - shorter});
    table->setName(name);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    table->setPosition(0, kListRaise);
    m_rightContentNode->addChild(table, 3);
    return table;
}

void VIPAwardCtrl::createRightTable()
{
    if (m_rightTable)
        return;
    // One right table exists at a time. The other kind is removed and its pointer cleared, so the
    // address checks in the data source methods cannot match a table that is no longer shown.
    if (m_rightTable1) {
        m_rightTable1->removeFromParent();
        m_rightTable1.reset();
    }
    m_rightTable = makeRightTable(kLevelListShorter, "rightTable");
}

void VIPAwardCtrl::createRightTable1()
{
    if (m_rightTable1)
        return;
    // The mirror of createRightTable: the level list gives way to the summary list, and a summary
    // list that is already there is kept.
    if (m_rightTable) {
        m_rightTable->removeFromParent();
        m_rightTable.reset();
    }
    m_rightTable1 = makeRightTable(kSummaryListShorter, "rightTable1");
}

std::string VIPAwardCtrl::getVipLabel(int level)
{
    if (level == kSummaryLevel)
        return langCN("langCN1001192");
    return display::subStitute(Json(langCN("langCN1001191")), level);
}

size_t VIPAwardCtrl::numberOfCellsInTableView(engine::TableView& table)
{
    // The menu has no rows until a reply has brought one. Both kinds of right table count the same
    // m_rows.
    if (&table == m_leftTable.get())
        return m_menu ? m_menu->size() : 0;
    return m_rows.size();
}

engine::Size VIPAwardCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    if (&table == m_leftTable.get())
        return {kLeftWidth, kLeftRowHeight};
    // On the summary page a row with a "vip_desc" field is a heading and has its own height; a
    // level list gives its rows one height even if that field is present.
    const bool header = &table == m_rightTable1.get() && has(element(m_rows, idx), "vip_desc");
    return {table.getViewSize().width, header ? kHeaderRowHeight : kRowHeight};
}

std::shared_ptr<engine::TableViewCell> VIPAwardCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const engine::Size size = cellSizeForTable(table, idx);
    if (&table == m_leftTable.get()) {
        // A left row's pictures, caption and button are built once; fillLeftRow sets what differs
        // from row to row, so a row used again needs no new children.
        auto cell = table.dequeueCell();
        if (!cell) {
            cell = engine::Node::create<engine::TableViewCell>();
            cell->setContentSize(size);
            auto selected = engine::Sprite::create("uiHome/table_1.png");
            selected->setName(kSelectedBg);
            selected->setPosition(size.width / 2, size.height / 2);
            cell->addChild(selected, 0);
            auto plain = engine::Sprite::create("uiHome/table_0.png");
            plain->setName(kPlainBg);
            plain->setPosition(size.width / 2, size.height / 2);
            cell->addChild(plain, 0);
            auto caption = display::newOutlinedLabel(Json(""), kCaptionSize, gameSys().WhiteColor);
            caption->setName(kCaption);
            caption->setLetterSpacing(kCaptionKerning);
            caption->setPosition(size.width / 2, size.height / 2);
            cell->addChild(caption, 1);
            auto badge = engine::Sprite::create("uiHome/ico_new_msg.png");
            badge->setName(kBadge);
            badge->setScale(kBadgeScale);
            badge->setPosition(size.width - kBadgeInset, size.height / 2);
            cell->addChild(badge, 2);
            // The button is a child of the row, so a strong pointer in its handler would make the
            // two keep each other alive.
            const auto weakCell = std::weak_ptr<engine::TableViewCell>(cell);
            UIButtonOptions options;
            options.ableBox = m_leftTable;
            auto onTap = engine::weakly(this, [weakCell](VIPAwardCtrl& self, UIButton&) {
                if (auto row = weakCell.lock())
                    self.leftcellClickButton(row->getIdx());
            });
            auto button = UIButton::create(engine::Rect{0, 0, size.width, size.height}, onTap, options);
            button->setName("button");
            cell->addChild(button, 3);
        }
        // Set for new and reused rows alike, as the tap handler depends on it.
        cell->setIdx(idx);
        fillLeftRow(*cell, idx);
        return cell;
    }

    const bool summary = &table == m_rightTable1.get();
    std::shared_ptr<VipAwardCell> cell;
    // Summary rows have two heights and a row gets its size when it is created, so they are made
    // anew. Rows of a level list share one height and can be used again.
    if (!summary)
        cell = std::dynamic_pointer_cast<VipAwardCell>(table.dequeueCell());
    if (!cell)
        cell = VipAwardCell::create(size);
    cell->setIdx(idx);
    UIButtonOptions faceOptions;
    faceOptions.scaleAble = 0;
    // The face reacts within the list it belongs to, and this must be the table now being filled.
    faceOptions.ableBox = summary ? m_rightTable1 : m_rightTable;
    const auto weakCell = std::weak_ptr<VipAwardCell>(cell);
    // The record and both handlers are given again on each pass, so a reused row does not act for
    // its former award.
    cell->setData(element(m_rows, idx),
                  engine::weakly(this, [](VIPAwardCtrl& self, VipAwardCell& row, engine::Node& button) { self.rightCellButtonClick(row, button); }),
                  engine::weakly(this, [weakCell](VIPAwardCtrl& self, UIButton& face) {
                      if (auto row = weakCell.lock())
                          self.showFaceTip(*row, face);
                  }),
                  faceOptions);
    return cell;
}

void VIPAwardCtrl::fillLeftRow(engine::TableViewCell& cell, size_t index)
{
    // The level is the value stored in the menu entry, not the row's position.
    const int level = m_menu ? toInt(element(*m_menu, index)) : 0;
    const bool selected = static_cast<int>(index) == m_selected;
    cell.getChildByName(kSelectedBg)->setVisible(selected);
    cell.getChildByName(kPlainBg)->setVisible(!selected);
    // The cast relies on the child of this name being the label made in tableCellAtIndex.
    auto* caption = static_cast<engine::Label*>(cell.getChildByName(kCaption));
    caption->setString(getVipLabel(level));
    caption->setColor(selected ? gameSys().yellowColor : gameSys().WhiteColor);
    // Badges are keyed by the level as text: level 3 looks up "3". A missing or falsy entry hides
    // the badge.
    cell.getChildByName(kBadge)->setVisible(isTruthy(field(m_badges, std::to_string(level))));
}

void VIPAwardCtrl::reloadLeft()
{
    m_leftTable->reloadData(true);
}

void VIPAwardCtrl::leftcellClickButton(size_t index)
{
    // The tapped index may be out of date if the menu has been replaced by a shorter one.
    if (!m_menu || index >= m_menu->size())
        return;
    m_selected = static_cast<int>(index);
    if (auto* cell = m_leftTable->cellAtIndex(index))
        fillLeftRow(*cell, index);   // highlighted before the answer
    const int level = toInt(element(*m_menu, index));
    // The level changes before the request goes out, so a claim reply for the page being left no
    // longer matches and does not touch the rows.
    m_shownLevel = level;
    getAwardVipListStart(Json{{"vip", level}});
    // Fills the other rows too, which takes the highlight off the row selected before.
    reloadLeft();
}

void VIPAwardCtrl::rightCellButtonClick(VipAwardCell& row, engine::Node& /*claimButton*/)
{
    // A copy of the record, because a reply may replace the rows while the claim is under way.
    const Json record = row.row();
    // The reply marks the row that asked, found by its id on its own page; a page switched
    // away from meanwhile keeps its rows.
    const int level = m_shownLevel;
    const Json id = field(record, "id");
    // Remembered for requestFinishAlertCallback, which gets no row. The summary needs no id, as
    // its reply brings the whole list again.
    if (level == kSummaryLevel)
        m_pendingClaim.reset();
    else
        m_pendingClaim = PendingClaim{level, id};
    const Json params{{"id", id},
                      {"vip", m_claimLevel},
                      {"type", field(record, "type")},
                      {"btn_status", readInt(record, "status")}};
    sendRequest(kClaimPath, engine::weakly(this, [level, id](VIPAwardCtrl& self, const Json& payload) {
        if (self.isFreed())
            return;
        // A claim sent from level 2 and answered while level 3 is shown skips this block, but its
        // badges are still taken over below.
        if (self.m_shownLevel == level) {
            // The summary's reply replaces the menu and the rows; a level's reply changes the one
            // row.
            if (level == kSummaryLevel) {
                self.m_menu = readArray(payload, "menu");
                self.m_rows = readArray(payload, "list");
                if (self.m_rightTable1)
                    self.m_rightTable1->reloadData();
            } else {
                self.markClaimed(id);
            }
        }
        if (level != kSummaryLevel && has(payload, "menu_new"))
            self.m_badges = readObject(payload, "menu_new");
        // Done whichever page is shown, since the left menu stays in view and its badges may have
        // changed.
        self.reloadLeft();
    }), params);
}

void VIPAwardCtrl::markClaimed(const Json& id)
{
    for (size_t index = 0; index < m_rows.size(); ++index) {
        // Entries that are not objects are passed over, as they have neither an id nor a status to
        // set.
        if (!m_rows[index].is_object() || !sameIdAsText(field(m_rows[index], "id"), id))
            continue;
        // The stored row is changed first. A row out of view has no cell to update and takes the
        // new status from here when it is next drawn.
        m_rows[index]["status"] = 3;
        if (m_rightTable && m_rightTable->cellAtIndex(index))
            m_rightTable->updateCellAtIndex(index);   // the row drawn again with its claimed mark
        // The search ends at the first match, so a second row with the same id would keep its
        // status.
        return;
    }
}

void VIPAwardCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    // The callback is given the request's path, so replies to anything but the claim are ignored
    // here.
    if (isFreed() || path != AppContext::get().serverApi()[kClaimPath])
        return;
    if (onSummary()) {
        m_badges = readObject(reply, "menu_new");
        m_rows = readArray(reply, "list");
        if (m_rightTable1)
            m_rightTable1->reloadData();
    } else {
        if (has(reply, "menu_new"))
            m_badges = readObject(reply, "menu_new");
        // The claim counts if its own page is still shown: one sent from level 2 leaves the rows
        // of level 3 as they are.
        if (m_pendingClaim && m_pendingClaim->level == m_shownLevel)
            markClaimed(m_pendingClaim->id);
    }
    reloadLeft();
}

void VIPAwardCtrl::showFaceTip(VipAwardCell& row, UIButton& face)
{
    engine::TableView* table = shownTable();
    // A page whose table has not been built yet gives null, and a table taken off the page has no
    // parent to hold the tip.
    if (!table || !table->getParent())
        return;
    // The tip gets the table's size and position and the same parent, so a point in the table's
    // space is also right for the tip. It lies one step above the table.
    auto tip = engine::Node::create<PropsDetialView>(table->getViewSize());
    tip->setPosition(table->getPosition());
    // The content size ignores scaling, so it is multiplied to get the size the face has on
    // screen.
    const engine::Size size = face.getContentSize() * face.getScale();
    // Going through world space takes account of how far the list is scrolled and where the face
    // sits in its row.
    const engine::Vec2 centre = table->convertToNodeSpace(face.convertToWorldSpace(
        {face.getContentSize().width / 2, face.getContentSize().height / 2}));
    // The point handed over is the middle of the face's right edge: a face 80 wide centred at (60,
    // 200) gives (100, 200).
    tip->setInfoNodePosition({centre.x + size.width / 2, centre.y}, size);
    tip->setData(row.row());
    table->getParent()->addChild(tip, table->getLocalZOrder() + 1);
}
