/*
 * Creates the goods list of a market panel and opens an item's detail over it. Both functions are
 * static and keep nothing: the panel owns what they add.
 */
#include "app/shops/market/MarketGoodsList.h"

#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr int kDetailDepth = 100;

}  // namespace

std::shared_ptr<engine::TableView> MarketGoodsList::create(engine::Node& panel,
                                                           std::weak_ptr<engine::TableViewDataSource> source)
{
    // The panel must have its final size by now. A panel of 600 by 500 gives a list of 580 by 492
    // at (10, 4), with equal margins on opposite sides.
    const engine::Size size = panel.getContentSize();
    auto table = engine::TableView::create(std::move(source), {size.width - kNarrower, size.height - kShorter});
    table->setName("goodsTable");
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    table->setPosition(kNarrower / 2, kShorter / 2);
    panel.addChild(table, 1);
    return table;
}

// The popup is filled, added and laid at the list's position before it is placed beside the face.
void MarketGoodsList::showDetail(engine::Node& panel, const engine::TableView& list, const UIButton& face)
{
    auto detail = engine::Node::create<PropsDetialView>(list.getViewSize());
    detail->setName("propsDetail");
    detail->setData(field(face.data, "cellData"));
    panel.addChild(detail, kDetailDepth);
    detail->setPosition(list.getPosition());
    detail->placeBeside(face);
}
