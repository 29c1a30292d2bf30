/*
 * Lays the modal frame, hangs a content node centred 36 above the screen's middle and fills it
 * with the monthly-card page, which it frees along with itself.
 */
#include "app/shops/offers/YuekaCtrl.h"

#include "app/shops/offers/OfferPageHeader.h"
#include "app/shops/offers/YueKaNodeCtrl.h"

YuekaCtrl::YuekaCtrl(engine::Size /*size*/) {}

void YuekaCtrl::init()
{
    BaseCtrl::init();
    const engine::Size boardSize = OfferPageHeader::addModalFrame(*this, kBoardShorter);
    const engine::Size screen = getContentSize();
    const engine::Size contentSize{boardSize.width, boardSize.height + kContentTaller};
    auto content = Node::create<engine::Node>();
    content->setName("content");
    content->setContentSize(contentSize);
    content->setPosition((screen.width - contentSize.width) / 2,
                         screen.height / 2 + kContentRaise - contentSize.height / 2);
    addChild(content, 1);
    m_monthlyCardNode = BaseCtrl::create<YueKaNodeCtrl>(contentSize);
    content->addChild(m_monthlyCardNode);
}

void YuekaCtrl::freeCustomData()
{
    // The page is freed before the base; the null check covers a call before init or a second one.
    if (m_monthlyCardNode)
        m_monthlyCardNode->freeCustomData();
    m_monthlyCardNode.reset();
    BaseCtrl::freeCustomData();
}
