/*
 * Feeds a horizontal table from an array of reward records, one centred face per cell. createTable
 * builds the table and keeps a weak pointer to it, so setRecords can reload it while it lives and
 * can also be called before there is one. The table then asks back for the count, the size and the
 * cells, and a tap on a face leads to showTip.
 */
#include "app/stages/RewardFaceList.h"

#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr float kNameSize = 21;
}  // namespace

RewardFaceList::RewardFaceList(engine::Node& owner, engine::Size cellSize) : m_owner(owner), m_cellSize(cellSize) {}

std::shared_ptr<engine::TableView> RewardFaceList::createTable(const std::shared_ptr<RewardFaceList>& self,
                                                               engine::Node& parent, float width, engine::Vec2 position)
{
    auto table = engine::TableView::create(self, engine::Size{width, m_cellSize.height});
    table->setDirection(engine::ScrollView::Direction::Horizontal);
    table->setPosition(position);
    parent.addChild(table, 1);
    m_table = table;
    table->reloadData();
    return table;
}

void RewardFaceList::setRecords(const Json& records)
{
    m_records = records.is_array() ? records : Json::array();
    if (auto table = m_table.lock())
        table->reloadData();
}

size_t RewardFaceList::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_records.size();
}

engine::Size RewardFaceList::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return m_cellSize;
}

std::shared_ptr<engine::TableViewCell> RewardFaceList::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = engine::TableViewCell::create();
    cell->setContentSize(m_cellSize);
    NameFaceItemOptions look;
    look.fontSize = kNameSize;
    UIButtonOptions press;
    press.scaleAble = 0;
    press.ableBox = std::static_pointer_cast<engine::Node>(table.shared_from_this());
    auto item = display::createNameFaceItem(element(m_records, idx), look, [this](UIButton& face) { showTip(face); },
                                            press);
    const engine::Size size = item->getContentSize();
    // The face is placed by its lower left corner, so equal margins remain: a face 100 wide in a
    // cell 140 wide starts at 20.
    item->setPosition(m_cellSize.width / 2 - size.width / 2, m_cellSize.height / 2 - size.height / 2);
    cell->addChild(item);
    return cell;
}

// The face's centre goes to world space and back into the owner's, so scrolling of the table is
// accounted for. The point is then moved right by half the face's width: a centre at 300 and a
// width of 100 give 350.
void RewardFaceList::showTip(UIButton& face)
{
    auto tip = engine::Node::create<PropsDetialView>(m_owner.getContentSize());
    const engine::Size size = face.getContentSize();
    const engine::Vec2 centre = m_owner.convertToNodeSpace(face.convertToWorldSpace({size.width / 2, size.height / 2}));
    tip->setInfoNodePosition({centre.x + size.width / 2, centre.y}, size);
    tip->setData(face.data);
    m_owner.addChild(tip, kTipDepth);
}
