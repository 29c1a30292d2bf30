/*
 * Draws the boss's panel and keeps it current from the records it is given. init builds the frame,
 * bars and labels, so it has to run before setData, which redraws just the parts a record carries.
 * The first hit-point pair is kept and limits what later pairs may draw. The countdown runs on a
 * one-second timer whose handle lives in the raid controller; when it runs out, the timer is
 * stopped and, in some variants, the raid's state is requested again.
 */
#include "app/raids/scene/RaidTitle.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/scene/RaidCtrl.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

const engine::Color3B kYellow{255, 255, 0};
constexpr float kNameSize = 30;
constexpr float kTextSize = 26;

}  // namespace

RaidTitle::RaidTitle(RaidCtrl& raid) : m_raid(raid) {}

void RaidTitle::init()
{
    setName("titleInfoNode");
    setContentSize(m_raid.visibleSize);
    m_frame = engine::Sprite::create(kFrame);
    m_frame->setName("titleFrame");
    m_frame->setAnchorPoint({0, 1});
    m_frame->setPosition(20, m_raid.visibleSize.height - 36);
    addChild(m_frame);

    // Both bars share one position and a left anchor, with the full bar above the empty one, so
    // the part cropped off the full bar's right end uncovers the empty bar.
    auto emptyBar = engine::Sprite::create(kEmptyBar);
    emptyBar->setAnchorPoint({0, 0.5f});
    emptyBar->setPosition(134, 69);
    m_frame->addChild(emptyBar, -2);
    m_fullBar = engine::Sprite::create(kFullBar);
    m_fullBar->setName("bloodBar");
    m_fullBar->setAnchorPoint({0, 0.5f});
    m_fullBar->setPosition(134, 69);
    m_frame->addChild(m_fullBar, -1);

    m_name = display::newLabel("", kNameSize);
    m_name->setName("bossName");
    m_name->setTextColor({kYellow.r, kYellow.g, kYellow.b, 255});
    m_name->setAnchorPoint({0, 0});
    m_name->setPosition(135, 87);
    m_frame->addChild(m_name);
    m_blood = display::newLabel("", kTextSize);
    m_blood->setName("bossBlood");
    m_blood->setPosition(399.5f, 66.5f);
    m_frame->addChild(m_blood);
    m_time = display::newLabel("", kTextSize, gameSys().fontBold);
    m_time->setName("bossCountdown");
    m_time->setTextColor({kYellow.r, kYellow.g, kYellow.b, 255});
    m_time->setAnchorPoint({0, 0.5f});
    m_time->setPosition(360, 105);
    m_frame->addChild(m_time);
}

void RaidTitle::setData(const Json& record)
{
    // A record without a boss object changes nothing, and a field missing from the boss leaves its
    // part as last drawn.
    const Json& boss = field(record, "boss");
    if (!boss.is_object())
        return;
    if (const auto name = asText(field(boss, "card_name")))
        m_name->setString(display::slotText(*name, display::kNameChars));
    drawBlood(boss);
    if (has(boss, "face")) {
        const auto ico = asInt64(field(field(boss, "face"), "ico"));
        // A fractional icon number such as 12.5 differs from any integer and leaves the current
        // face, since the number becomes part of a file name.
        if (ico && asNumber(field(field(boss, "face"), "ico")) == static_cast<double>(*ico)) {
            // The old face must go first, or faces would pile up under the frame.
            if (m_face)
                m_face->removeFromParent();
            m_face = engine::Sprite::create("cardRole/card_1_" + std::to_string(*ico) + "_face.png");
            m_face->setName("bossFace");
            m_face->setPosition(67, 67);
            m_frame->addChild(m_face, -3);
        }
    }
    // A new countdown overwrites the seconds left, but a timer that already has a handle is kept:
    // a second one would take two seconds off per second.
    if (const auto seconds = asInt64(field(boss, "countdown"))) {
        m_seconds = *seconds;
        drawTime();
        if (!m_raid.boss_countdownHandle)
            m_raid.boss_countdownHandle = m_raid.everySecond([this] { tick(); });
    }
}

void RaidTitle::drawBlood(const Json& boss)
{
    const Json& blood = field(boss, "blood");
    const Json& bloodMax = field(boss, "blood_max");
    if (isAbsent(blood) || isAbsent(bloodMax))
        return;
    // The first pair is drawn whatever it holds. With 800/1000 first, a later 900/1000 is ignored,
    // while 500/1000 crops the bar to half.
    if (!m_firstBlood) {
        m_firstBlood = std::make_pair(blood, bloodMax);
        setBloodTexture(*m_fullBar, blood, bloodMax);
        return;
    }
    // Drawn only when every value is a number and the hit points have not risen
    // above the first pair's: a late push must not refill the bar.
    const auto first = asNumber(m_firstBlood->first);
    const auto firstMax = asNumber(m_firstBlood->second);
    const auto value = asNumber(blood);
    const auto max = asNumber(bloodMax);
    if (first && firstMax && value && max && *value <= *first)
        setBloodTexture(*m_fullBar, blood, bloodMax);
}

void RaidTitle::setBloodTexture(engine::Sprite& bar, const Json& blood, const Json& bloodMax)
{
    // A value that is not a number counts as 0 for the bar, though the text still shows it as
    // sent. The clamp turns 1200/1000 into a full bar.
    const double value = asNumber(blood).value_or(0);
    const double max = asNumber(bloodMax).value_or(0);
    const double fraction = max > 0 ? std::clamp(value / max, 0.0, 1.0) : 0.0;
    bar.setCropFraction({0, 0, static_cast<float>(fraction), 1});
    m_blood->setString(toText(blood) + "/" + toText(bloodMax));
}

void RaidTitle::drawTime()
{
    m_time->setString(langCN("langCN10059") + display::getTimeStringFromSecond(Json(m_seconds)));
}

void RaidTitle::tick()
{
    // Zero still counts as running: from 2 the ticks give 1, 0 and -1, and the third one stops the
    // timer.
    --m_seconds;
    drawTime();
    if (m_seconds >= 0)
        return;
    m_raid.stopTimer(m_raid.boss_countdownHandle);
    if (m_raid.variant().asksStateAfterCountdowns)
        m_raid.requestWorldBossData(Json{{"is_wbbend", 1}});
}

// Visibility is separate from the countdown, which goes on updating the text while the label is
// hidden.
void RaidTitle::appearLabeltime()
{
    m_time->setVisible(true);
}

void RaidTitle::disappearLabeltime()
{
    m_time->setVisible(false);
}
