/*
 * Draws the boss and its fate from the raid's records. setData() replaces the figure whenever a
 * record brings a face; setBossStatus() then works on that figure, so it does nothing until one
 * exists. The fight record panel is fed by both calls.
 */
#include "app/raids/scene/BossSceneNode.h"

#include "app/raids/crowd/RaidRole.h"
#include "app/raids/panels/FightRecordView.h"
#include "app/raids/panels/WorldBossViews.h"
#include "app/raids/scene/RaidCtrl.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayGrey.h"

namespace {

constexpr float kBadgeScale = 2;
constexpr float kBadgePop = 3;
constexpr float kPopStep = 0.1f;

}  // namespace

BossSceneNode::BossSceneNode(RaidCtrl& raid) : m_raid(raid) {}

void BossSceneNode::init()
{
    setName("bossNode");
    setContentSize(m_raid.visibleSize);
    m_views = WorldBossViews::create(m_raid.visibleSize);
    m_views->setName("fightRecordLayer");
    m_record = m_views->showFightRecordView({kRecordInset.x, m_raid.visibleSize.height - kRecordInset.y});
    // Added to the raid and not to this node, so its depth of 56 is weighed against the raid's own
    // nodes: above the title at 51, below the killer at 71.
    m_raid.addChild(m_views, kRecordDepth);
}

std::shared_ptr<engine::Node> BossSceneNode::getBossRole()
{
    return m_figure;
}

void BossSceneNode::setData(const Json& record)
{
    const Json& boss = field(record, "boss");
    if (!boss.is_object())
        return;
    if (has(record, "fight_record"))
        m_record->setData(field(record, "fight_record"));
    if (const Json& face = field(boss, "face"); face.is_object())
        rebuildFigure(face);
}

void BossSceneNode::rebuildFigure(const Json& face)
{
    // The old figure leaves the tree first, or both would be drawn.
    if (m_figure)
        m_figure->removeFromParent();
    Json figureFace{{"type", 1}};
    if (has(face, "ico"))
        figureFace["ico"] = field(face, "ico");
    m_figure = display::createBigFace(figureFace, true);
    m_figure->setName("bossFigure");
    const engine::Size size = m_figure->getContentSize();
    m_figure->setAnchorPoint({0.5f, kFoot});
    // The anchor stands kFoot of the height above the background's circle point. For a figure 103
    // high that is 18; scaled by 1.25 about the anchor, its bottom edge lies 22.5 below it, so 4.5
    // under the circle point.
    m_figure->setPosition(engine::Vec2{m_raid.visibleSize.width / 2,
                                       RaidCtrl::K_BACKGROUND_CIRCLE_POINTY * m_raid.backgroundScale() + kFoot * size.height} +
                          m_raid.getBackgroundOffPoint());
    m_figure->setScale(kFigureScale);
    addChild(m_figure, 1);
    RaidRole::breathe(*m_figure, kBreathDelay);
    // As a child of the figure the aura grows with it and goes when it is replaced; depth -1 puts
    // it behind.
    if (readInt(face, "super") == 1) {
        auto aura = engine::Sprite::create();
        aura->setName("bossAura");
        aura->setScale(kAuraScale);
        aura->setPosition(size.width / 2, size.height / 2);
        aura->runAction(engine::RepeatForever::create(display::newAnimation("animation/ani_chaojib.plist", 0.1f)));
        m_figure->addChild(aura, -1);
    }
}

void BossSceneNode::setBossStatus(const Json& record)
{
    const Json& boss = field(record, "boss");
    if (!boss.is_object() || !m_figure)
        return;
    // A missing `is_kill` counts as 0, and a value other than 0 or 1 leaves both badge and panel
    // alone.
    const std::string kill = toText(field(boss, "is_kill"), "0");
    const char* badge = nullptr;
    if (kill == "0") {
        badge = "uiStage/jisha_1.png";
        m_record->setKillerData("0");
    } else if (kill == "1") {
        badge = "uiStage/jisha_0.png";
        // Repeated for each such record, as setData() may just have put in a fresh figure.
        display::darkNode(m_figure.get());
        if (const Json& killer = field(boss, "killer"); killer.is_object())
            m_record->setKillerData("1", killer);
    }
    // The first badge stays: a later record can change the panel and the figure, but not the
    // badge.
    if (!badge || m_badge)
        return;
    m_badge = engine::Sprite::create(badge);
    m_badge->setName("killBadge");
    m_badge->setScale(kBadgeScale);
    // Moves from the anchor up to the figure's middle: for a height of 103, 103 x 1.25 x (0.5 -
    // 18/103) = 41.875.
    m_badge->setPosition(m_figure->getPosition() +
                         engine::Vec2{0, m_figure->getContentSize().height * kFigureScale * (0.5f - kFoot)});
    addChild(m_badge, 2);
    m_badge->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kPopStep, kBadgePop), engine::ScaleTo::create(kPopStep, kBadgeScale)}));
}
