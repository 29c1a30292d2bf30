/*
 * Looks up per-card hint flags in the shared TEAMREMING map and builds the endlessly repeating
 * motions that draw the eye to team buttons. The bob carries a tag so that it can be stopped on
 * its own, while turning and rocking are untagged.
 */
#include "app/team/TeamHints.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/sprites/Sprite.h"

int TeamHints::flag(const std::string& bid, const std::string& key, const char* name)
{
    return readInt(field(field(TEAMREMING(), bid), key), name, 0);
}

void TeamHints::bob(engine::Node& node, float rise, float seconds)
{
    auto motion = engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(seconds, {0, rise}), engine::MoveBy::create(seconds, {0, -rise})}));
    motion->setTag(kMotionTag);
    node.runAction(motion);
}

void TeamHints::turn(engine::Node& node)
{
    node.runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 120)));
}

std::shared_ptr<engine::Node> TeamHints::upEquipIcon()
{
    auto icon = engine::Sprite::create("uiHome/icon_upequip.png");
    icon->setName("upEquip");
    icon->setAnchorPoint({1, 0});
    auto glow = engine::Sprite::create("uiHome/boxlight.png");
    glow->setScale(0.5f);
    glow->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
    turn(*glow);
    icon->addChild(glow, -1);
    // Speed 2 halves each 0.8 s swing to 0.4 s, so one rock there and back takes 0.8 s.
    icon->runAction(engine::Speed::create(
        engine::RepeatForever::create(
            engine::Sequence::create({engine::RotateBy::create(0.8f, -20), engine::RotateBy::create(0.8f, 20)})),
        2));
    return icon;
}

void TeamHints::setBobbing(engine::Node& node, bool on, engine::Vec2 home, float rise, float seconds)
{
    // Stopping by tag first keeps repeated calls from stacking two bobs. MoveBy is relative, so
    // resetting to `home` drops the offset an interrupted bob leaves behind.
    node.stopAllActionsByTag(kMotionTag);
    node.setPosition(home);
    node.setVisible(on);
    if (on)
        bob(node, rise, seconds);
}
