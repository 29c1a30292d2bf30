/*
 * Holds a recyclable cell whose look comes from the drawer given at creation; without a drawer
 * setData does nothing.
 */
#include "app/events/promotions/PromotionCell.h"

#include "app/core/state/AppGlobals.h"

PromotionCell::PromotionCell(engine::Size size, int type, Drawer drawer, std::weak_ptr<engine::Node> touchBox)
    : titleColor(gameSys().yellowColor), m_type(type), m_drawer(std::move(drawer)), m_touchBox(std::move(touchBox))
{
    setContentSize(size);
}

std::shared_ptr<PromotionCell> PromotionCell::create(engine::Size size, int type, Drawer drawer,
                                                     std::weak_ptr<engine::Node> touchBox)
{
    return engine::Node::create<PromotionCell>(size, type, std::move(drawer), std::move(touchBox));
}

void PromotionCell::setData(const Json& record)
{
    if (!m_drawer)
        return;
    if (m_content)
        m_content->removeFromParent();
    // Replaced before the drawer runs, so content() already gives the empty node. It takes the
    // cell's present size, so a caller must resize the cell first.
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("cellContent");
    m_content->setContentSize(getContentSize());
    addChild(m_content);
    m_drawer(*this, record);
}
