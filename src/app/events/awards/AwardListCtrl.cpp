/*
 * Carries a list of reward rows from the request to the claimed mark. buildTable() creates the
 * table and asks for the rows, onList() stores the reply, and the table then pulls its count,
 * sizes and cells from m_rows. A tap on a row's control leads to claim(), whose answer writes the
 * new status into m_rows and redraws the row from there. Derived classes supply the row height,
 * the requests and the cell type.
 */
#include "app/events/awards/AwardListCtrl.h"

#include "app/events/awards/AwardCell.h"
#include "app/widgets/board/ModalFrame.h"
#include "app/widgets/reward/RewardState.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr int kTipZ = 10;

}  // namespace

AwardListCtrl::AwardListCtrl(engine::Size size) : m_size(size) {}

float AwardListCtrl::buildFrame(const std::string& titleImage)
{
    const float width = m_size.width;
    const float height = m_size.height;
    setContentSize(m_size);

    ModalFrame::addDim(*this, kDimAlpha);

    // For a layer 1000 high the board is 850 high and its top lies at 980, 20 below the layer's
    // top.
    const float boardHeight = height - kBoardShorter;
    const float boardTop = kBoardBottom + boardHeight;
    auto board = display::scale9Bg({width, boardHeight});   // anchored at its top centre
    board->setName("board");
    board->setPosition(width / 2, boardTop);
    addChild(board, 0);
    auto banner = engine::Sprite::create("uiHome/banners.png");
    banner->setName("banner");
    banner->setPosition(width / 2, boardTop - kBannerDrop);
    addChild(banner, 2);
    auto title = engine::Sprite::create(titleImage);
    title->setName("titleArt");
    title->setPosition(width / 2, boardTop + kTitleRaise);
    addChild(title, 3);

    ModalFrame::addCloseButton(*this, {width - kCloseInset, boardTop}, 4);
    return boardTop;
}

void AwardListCtrl::buildTable(engine::Rect area)
{
    // shared_from_this() needs this object to be owned by a shared_ptr already, so this method
    // cannot be called from a constructor.
    const auto self = std::static_pointer_cast<AwardListCtrl>(shared_from_this());
    m_tableView = engine::TableView::create(self, area.size);
    m_tableView->setName("table");
    m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_tableView->setPosition(area.origin);
    addChild(m_tableView, 2);
    // Sent last, because onList() uses m_tableView without checking it.
    sendRequest(listApi(), &AwardListCtrl::onList);
}

void AwardListCtrl::onList(const Json& payload)
{
    // The answer can arrive after the screen was freed; the table is then left alone.
    if (isFreed())
        return;
    m_rows = readArray(payload, "list");
    m_tableView->reloadData();
}

size_t AwardListCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size AwardListCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, rowHeight()};
}

std::shared_ptr<engine::TableViewCell> AwardListCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when there is no cell to reuse and when it is of another type; a
    // new cell is made in either case.
    auto cell = std::dynamic_pointer_cast<AwardCell>(table.dequeueCell());
    if (!cell)
        cell = newCell(cellSizeForTable(table, idx));
    // claim() finds the row through this index, so a reused cell must get its new one here.
    cell->setIdx(idx);
    UIButtonOptions faceOptions;
    faceOptions.scaleAble = 0;
    faceOptions.ableBox = m_tableView;
    cell->setData(
        element(m_rows, idx),
        engine::weakly(this, [](AwardListCtrl& self, AwardCell& row) { self.claim(row); }),
        engine::weakly(this, [](AwardListCtrl& self, UIButton& face) { self.showFaceTip(face); }),
        faceOptions);
    return cell;
}

void AwardListCtrl::claim(AwardCell& cell)
{
    const size_t index = cell.getIdx();
    // An index past the end of the current rows sends nothing and skips willClaim() too.
    if (index >= m_rows.size())
        return;
    willClaim(index);
    // The row is found again by its index: the cell may show another row by the time the answer lands.
    sendRequest(claimApi(), engine::weakly(this, [index](AwardListCtrl& self, const Json&) {
                    if (!self.isFreed())
                        self.markClaimed(index);
                }),
                claimParams(m_rows[index]));
}

void AwardListCtrl::markClaimed(size_t index)
{
    // The status is written by key, so an entry that is not an object is left as it is.
    if (index >= m_rows.size() || !m_rows[index].is_object())
        return;
    // The record changes before the redraw, since tableCellAtIndex() fills the cell from m_rows. A
    // row out of sight shows the mark when it is next filled.
    m_rows[index]["status"] = RewardState::kClaimed;
    if (m_tableView && m_tableView->cellAtIndex(index))
        m_tableView->updateCellAtIndex(index);
}

void AwardListCtrl::showFaceTip(UIButton& face)
{
    if (!m_tableView || !m_tableView->getParent())
        return;
    auto tip = engine::Node::create<PropsDetialView>(m_tableView->getViewSize());
    tip->setName("faceTip");
    // The tip takes the table's size, anchor and position, so a point in the table's space is the
    // same point in the tip's.
    tip->setAnchorPoint(m_tableView->getAnchorPoint());
    tip->setPosition(m_tableView->getPosition());
    const engine::Size size = face.getContentSize() * face.getScale();
    const engine::Vec2 centre = m_tableView->convertToNodeSpace(
        face.convertToWorldSpace({face.getContentSize().width / 2, face.getContentSize().height / 2}));
    // The point is the middle of the face's right edge: a face 100 wide at scale 0.8 centred at x
    // 200 gives x 240.
    tip->setInfoNodePosition({centre.x + size.width / 2, centre.y}, size);
    tip->setData(face.data);
    m_tableView->getParent()->addChild(tip, kTipZ);
}
