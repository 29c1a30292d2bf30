/*
 * Builds a reward row as a content node that is emptied and refilled for each record, with a claim
 * control on top. init() has to run before any fill, because it creates that content node. Within
 * a fill, startFill() comes first, and setStatePlace() must precede createStateNode(), which reads
 * the stored height and name.
 */
#include "app/events/awards/AwardCell.h"

#include "app/widgets/reward/RewardState.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"

namespace {

constexpr int kStateZ = 3;
constexpr float kBackgroundDrop = 10;

}  // namespace

AwardCell::AwardCell(engine::Size size, std::weak_ptr<engine::Node> ableBox) : m_size(size), m_ableBox(std::move(ableBox))
{
}

void AwardCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    m_contentNode = engine::Node::create<engine::Node>();
    m_contentNode->setName("content");
    m_contentNode->setContentSize(m_size);
    addChild(m_contentNode);
}

void AwardCell::startFill(const Json& row)
{
    m_curCellData = row;
    m_contentNode->removeAllChildren();
    // The control was a child of the emptied content node; dropping the pointer keeps stateNode()
    // from returning a detached one.
    m_stateNode.reset();
}

void AwardCell::addRowBackground(float scaleY)
{
    auto background = engine::Sprite::create("uiHome/list_item_jbg.png");
    background->setName("rowBg");
    background->setAnchorPoint({0.5f, 1});
    // With the anchor on the top edge, the scale stretches the picture downwards only.
    background->setScaleY(scaleY);
    background->setPosition(m_size.width / 2, m_size.height - kBackgroundDrop);
    m_contentNode->addChild(background, 0);
}

void AwardCell::setStatePlace(float centreY, std::string name)
{
    m_stateY = centreY;
    m_stateName = std::move(name);
}

void AwardCell::createStateNode(int state, ClaimCallback onClaim)
{
    if (m_stateNode) {
        m_stateNode->removeFromParent();
        m_stateNode.reset();
    }
    m_onClaim = std::move(onClaim);
    if (!RewardState::showsNode(state))
        return;
    // The row outlives no tap of its own control, so the control may call back into it.
    m_stateNode = display::createStateNode(
        RewardState::nodeKind(state),
        [this](UIButton&) {
            if (m_onClaim)
                m_onClaim(*this);
        },
        m_ableBox);
    m_stateNode->setName(m_stateName);
    // Half the drawn width: a control 100 wide at scale 0.8 gives 40, so in a row 600 wide its
    // centre lands at 540 and its right edge at 580.
    const float half = m_stateNode->getContentSize().width * m_stateNode->getScaleX() / 2;
    m_stateNode->setPosition(m_size.width - kStateInset - half, m_stateY);
    m_contentNode->addChild(m_stateNode, kStateZ);
}
