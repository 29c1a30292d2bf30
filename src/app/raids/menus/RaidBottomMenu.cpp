/*
 * Draws the attack buttons with their counters and drives the player's own attack. Server data
 * enters through setData, and a one-second timer then advances the points locally until they are
 * full. An attack runs from the request to its reply and then through a chain of callbacks: the
 * top ten leave, the team enters, the fireballs fly, the boss strikes back and the top ten return.
 * m_raid.isConnecting locks out a second attack for that whole time, so each way out of the chain
 * has to clear it.
 */
#include "app/raids/menus/RaidBottomMenu.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/crowd/TeamRolesNode.h"
#include "app/raids/crowd/Top10RoleNode.h"
#include "app/raids/panels/MyHurtView.h"
#include "app/raids/panels/WorldBossViews.h"
#include "app/raids/scene/BossNode.h"
#include "app/raids/scene/RaidCtrl.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr const char* kCaptionStrip = "uiHome/team_sub_title_bug.png";
constexpr const char* kOne = "uiHome/btn_boss_att_0.png";
constexpr const char* kOnePressed = "uiHome/btn_boss_att_1.png";
constexpr const char* kThree = "uiHome/btn_boss_att3_0.png";
constexpr const char* kThreePressed = "uiHome/btn_boss_att3_1.png";

std::shared_ptr<engine::Label> textLabel(const std::string& text, engine::Color3B color)
{
    auto label = display::newLabel(Json(text), static_cast<float>(gameSys().fontSize24));
    label->setTextColor({color.r, color.g, color.b, 255});
    return label;
}

}  // namespace

// The clamp keeps the display from going negative when counted has passed the period. With period
// 300 and counted 120 it gives 180.
long long RaidBottomMenu::ActionPoints::recovery() const
{
    return value >= maximum ? 0 : std::max(0LL, period - counted);
}

// The point comes on the tick that takes counted past the period, not on the one that reaches it.
// With period 3 and counted 0, three ticks leave a recovery of 2, 1 and 0, and the fourth adds the
// point.
bool RaidBottomMenu::ActionPoints::tick()
{
    ++counted;
    if (period - counted >= 0)
        return false;
    ++value;
    // At 9 of 10 the new point makes 10, and true ends the timer. recovery() reads 0 from then on
    // whatever counted holds.
    if (value >= maximum)
        return true;                              // counted stays
    counted = 0;
    return false;
}

RaidBottomMenu::RaidBottomMenu(RaidCtrl& raid) : m_raid(raid) {}

void RaidBottomMenu::init()
{
    setName("bottomMenuNode");
    setContentSize(m_raid.visibleSize);
    // The x1 button must come first, since the x3 button takes its left edge from it.
    buildButton(1);
    buildButton(3);
    auto menu = engine::Menu::create({m_one, m_three});
    menu->setName("attackMenu");
    // With the menu at the origin the buttons' boxes are also valid in this node's space, where
    // the captions and grey copies are placed by them.
    menu->setPosition(0, 0);
    menu->setContentSize(m_raid.visibleSize);
    addChild(menu);

    // The captions above the buttons: the points over x1, the recovery over x3.
    const auto& sys = gameSys();
    for (auto* button : {m_one.get(), m_three.get()}) {
        auto strip = engine::Sprite::create(kCaptionStrip);
        const engine::Rect box = button->getBoundingBox();
        strip->setPosition(box.midX(), box.maxY() + kCaptionRise);
        addChild(strip);
    }
    const engine::Rect one = m_one->getBoundingBox();
    const float captionY = one.maxY() + kCaptionRise;
    m_caption = textLabel(langCN("langCN10057"), sys.yellowColor);
    m_caption->setAnchorPoint({0, 0.5f});
    m_caption->setPosition(one.minX() + kCaptionInset, captionY);
    addChild(m_caption);
    m_counter = textLabel("", sys.whiteColor);
    m_counter->setName("apCounter");
    m_counter->setAnchorPoint({1, 0.5f});
    m_counter->setPosition(one.maxX() - kCaptionInset, captionY);
    addChild(m_counter);
    m_recovery = textLabel("", sys.whiteColor);
    m_recovery->setName("apRecovery");
    m_recovery->setPosition(m_three->getBoundingBox().midX(), captionY);
    addChild(m_recovery);

    m_views = WorldBossViews::create(m_raid.visibleSize);
    addChild(m_views);
    // Has to exist before setData can pass on a "my_atk".
    m_myHurt = m_views->showMyHurtView({m_raid.visibleSize.width - kMargin, m_three->getBoundingBox().minY()});
    // Shows 0/0 until the first record arrives.
    drawPoints();
}

void RaidBottomMenu::buildButton(int type)
{
    const bool isOne = type == 1;
    auto button = engine::MenuItemImage::create(isOne ? kOne : kThree, isOne ? kOnePressed : kThreePressed, {},
                                                engine::weakly(this, [type](RaidBottomMenu& self, engine::MenuItem&) {
                                                    self.attack(type);
                                                }));
    button->setName(isOne ? "attackOne" : "attackThree");
    button->setAnchorPoint({0, 0});
    // If the x1 button is 200 wide it covers x 20 to 220, and the x3 button starts at 240.
    const float left = isOne ? kMargin : m_one->getBoundingBox().maxX() + kMargin;
    button->setPosition(left, kMargin);
    auto grey = engine::Sprite::create(isOne ? kOne : kThree);
    grey->setAnchorPoint({0, 0});
    grey->setPosition(left, kMargin);
    display::darkNode(grey.get());
    grey->setVisible(false);
    // Order 1 puts the grey copy over the menu, which init adds later at the default order.
    addChild(grey, 1);
    (isOne ? m_one : m_three) = button;
    (isOne ? m_oneGrey : m_threeGrey) = grey;
}

// Despite its name this works on the x1 button.
void RaidBottomMenu::setNoneButtonEnable(bool enabled)
{
    m_one->setEnabled(enabled);
    m_oneGrey->setVisible(!enabled);
}

void RaidBottomMenu::setThreeButtonEnable(bool enabled)
{
    m_three->setEnabled(enabled);
    m_threeGrey->setVisible(!enabled);
}

void RaidBottomMenu::enableBoth()
{
    setNoneButtonEnable(true);
    setThreeButtonEnable(true);
}

void RaidBottomMenu::setData(const Json& record)
{
    // The two parts of the record are independent: a missing key leaves the values and the panel
    // as they were.
    if (has(record, "my_ap")) {
        const Json& ap = field(record, "my_ap");
        m_points.maximum = std::max(0LL, static_cast<long long>(readInt64(ap, "ap_max")));
        m_points.value = std::max(0LL, static_cast<long long>(readInt64(ap, "ap_value")));
        m_points.counted = std::max(0LL, static_cast<long long>(readInt64(ap, "ap_remain")));
        m_points.period = readInt64(ap, "ap_return_time");
        drawPoints();
        if (m_points.value < m_points.maximum) {
            // The handle lives in the raid and is checked so that repeated records do not start a
            // second timer, which would count two seconds for each real one.
            if (!m_raid.ap_countdownHandle)
                m_raid.ap_countdownHandle = m_raid.everySecond([this] { tickPoints(); });
        } else {
            m_raid.stopTimer(m_raid.ap_countdownHandle);
        }
    }
    if (has(record, "my_atk"))
        m_myHurt->setData(field(record, "my_atk"));
}

void RaidBottomMenu::drawPoints()
{
    // The text is set first because its new width is needed for the placing below.
    m_counter->setString(std::to_string(m_points.value) + "/" + std::to_string(m_points.maximum));
    // Right-aligned in from the button's edge, but never over the caption: a longer count
    // reaches further right.
    const float clear = m_caption->getBoundingBox().maxX() + kCounterGap + m_counter->getContentSize().width;
    // If the button ends at 220, the usual right edge is 195. With the caption ending at 130 and a
    // count 70 wide, clear is 130 + 6 + 70 = 206 and wins.
    m_counter->setPositionX(std::max(m_one->getBoundingBox().maxX() - kCaptionInset, clear));
    m_recovery->setString(display::subStitute(Json(langCN("langCN10058")), m_points.recovery()));
}

void RaidBottomMenu::tickPoints()
{
    const bool full = m_points.tick();
    if (full)
        m_raid.stopTimer(m_raid.ap_countdownHandle);
    // Drawn after the timer stops as well, so the last point gained also appears.
    drawPoints();
}

void RaidBottomMenu::attack(int type)
{
    if (m_raid.isConnecting)
        return;
    // Set before sending, so a second tap during the request returns at the check above.
    m_raid.isConnecting = true;
    // Shared by the two callbacks, which run after this method has returned: the reply sets it and
    // the closing callback reads it.
    auto answered = std::make_shared<bool>(false);
    m_raid.sendRequest(
        m_raid.variant().attackRequest,
        [answered, onReply = engine::weakly(this, [](RaidBottomMenu& self, const Json& data) {
             self.onAttackReply(data);
         })](const Json& data) {
            *answered = true;
            onReply(data);
        },
        m_raid.attackParams(type), {},
        engine::weakly(this, [answered](RaidBottomMenu& self) {
            // A failure, or a status the road handled itself: the buttons work again. An
            // answered attack unlocks when its animation ends.
            if (!*answered) {
                // Done just for an unanswered request; after an answer it would free the buttons
                // in the middle of the animation.
                self.m_raid.isConnecting = false;
                self.enableBoth();
            }
        }));
}

void RaidBottomMenu::onAttackReply(const Json& data)
{
    // Checked before updateData, so the buttons grey according to the state before this reply.
    if (m_raid.isBossFighting()) {
        setNoneButtonEnable(false);
        setThreeButtonEnable(false);
    }
    m_raid.updateData(data);
    // Without both parts there is no attack to animate, so the lock is released here.
    if (!has(data, "my_atk") || !has(data, "my_ap")) {
        m_raid.isConnecting = false;
        enableBoth();
        return;
    }
    playOwnAttack(RaidCtrl::damageValues(m_raid.getMyTeamAtkRecordArray()));
}

void RaidBottomMenu::playOwnAttack(const std::vector<double>& damages)
{
    // Asked again because updateData has run since the buttons were greyed.
    if (!m_raid.isBossFighting()) {
        endAttack();                              // the reply left the fight: nothing to animate
        return;
    }
    // Raised before the first fade and held until endAttack, so it covers the whole animation.
    m_raid.isPlayerHiting = true;
    m_raid.top10RoleNode->hideTop10Roles(engine::weakly(this, [damages](RaidBottomMenu& menu) {
        menu.m_raid.teamRolesNode->showTeamRoles(engine::weakly(&menu, [damages](RaidBottomMenu& self) {
            // Fetched once the team is in, since the boss may have gone while the fades ran.
            const auto boss = self.m_raid.bossNode->getBossRole();
            if (!boss) {
                self.endAttack();
                return;
            }
            self.m_raid.teamRolesNode->createRoleSkillNode(
                boss, damages, engine::weakly(&self, [](RaidBottomMenu& shown) { shown.afterFireballs(); }));
        }));
    }));
}

// Picks the ending by the boss's state after the fireballs. A kill unlocks the buttons at once,
// while a living boss first strikes back and the unlocking waits until the team has blinked out.
void RaidBottomMenu::afterFireballs()
{
    if (m_raid.isBossDead()) {
        // The kill: no strike back; the team fades and the top ten come back.
        endAttack();
        m_raid.teamRolesNode->hideTeamRoles(
            engine::weakly(this, [](RaidBottomMenu& self) { self.m_raid.top10RoleNode->showTop10Roles({}); }), true);
        return;
    }
    const auto boss = m_raid.bossNode->getBossRole();
    if (!boss) {
        endAttack();
        return;
    }
    m_raid.teamRolesNode->createBossSkillNode(boss, engine::weakly(this, [](RaidBottomMenu& menu) {
        menu.m_raid.teamRolesNode->hideTeamRoles(engine::weakly(&menu, [](RaidBottomMenu& self) {
                                                     self.endAttack();
                                                     self.m_raid.top10RoleNode->showTop10Roles({});
                                                 }),
                                                 false);
    }));
}

// The common end of an animated attack. Both flags drop before the deferred boss data is drawn, so
// that call already finds the attack over.
void RaidBottomMenu::endAttack()
{
    m_raid.isPlayerHiting = false;
    m_raid.isConnecting = false;
    m_raid.drawDeferredBossData();
    enableBoth();
}
