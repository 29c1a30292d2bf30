/*
 * Shows one box in the middle of the raid screen, with a single line for a closed raid or a
 * caption and a count for one about to start. setData() builds the box, and tick() lowers the
 * count until it removes the box itself. The timer's handle is kept in the raid controller, which
 * can so stop the count when it closes.
 */
#include "app/raids/scene/RaidBanner.h"

#include "app/core/state/LangCN.h"
#include "app/raids/scene/RaidCtrl.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

namespace {

const engine::Color3B kYellow{255, 255, 0};
const engine::Color3B kWhite{255, 255, 255};

}  // namespace

RaidBanner::RaidBanner(RaidCtrl& raid) : m_raid(raid) {}

void RaidBanner::init()
{
    setName("remoteNode");
    setContentSize(m_raid.visibleSize);
}

void RaidBanner::clearContentNode()
{
    // stopTimer() also sets the handle to 0, which is what lets setData() start a new timer.
    m_raid.stopTimer(m_raid.wbb_countdownHandle);
    if (m_box)
        m_box->removeFromParent();
    m_box.reset();
    m_countdown.reset();
}

void RaidBanner::setData(const Json& record, int kind)
{
    clearContentNode();
    if (isAbsent(record))
        return;
    auto box = display::scale9Sprite(kBox, {0, 0, 76, 76}, {20, 20, 36, 36}, {kWidth, kHeight});
    box->setName("raidBanner");
    box->setPosition(m_raid.visibleSize.width / 2, m_raid.visibleSize.height / 2);
    addChild(box);
    m_box = box;
    const engine::Vec2 middle{kWidth / 2, kHeight / 2};
    if (kind == 0) {
        auto line = display::newOutlinedLabel(langCN(m_raid.variant().closedBannerText), kTextSize, kYellow);
        line->setPosition(middle);
        box->addChild(line);
        return;
    }
    auto caption = display::newOutlinedLabel(langCN("langCN10056"), kTextSize, kYellow);
    caption->setPosition(middle.x, middle.y + kLineGap);
    box->addChild(caption);
    m_countdown = display::newOutlinedLabel(langCN("langCN10054"), kTextSize, kWhite);
    m_countdown->setName("bannerCountdown");
    m_countdown->setPosition(middle.x, middle.y - kLineGap);
    box->addChild(m_countdown);
    const auto seconds = asInt64(field(record, "wbb_countdown"));
    if (!seconds)
        return;                                   // the caption alone, and no count
    m_seconds = *seconds;
    drawCountdown();
    // The first value is drawn already, so the timer's first tick shows one second less.
    if (!m_raid.wbb_countdownHandle)
        m_raid.wbb_countdownHandle = m_raid.everySecond([this] { tick(); });
}

void RaidBanner::drawCountdown()
{
    if (m_countdown)
        m_countdown->setString(langCN("langCN10054") + display::getTimeStringFromSecond(Json(m_seconds)));
}

void RaidBanner::tick()
{
    --m_seconds;
    drawCountdown();
    // Zero is still shown and the box goes at -1: a count of 2 shows 2, 1, 0 and is cleared on the
    // third tick.
    if (m_seconds >= 0)
        return;
    // Cleared before asking, so the ended count does not run on below zero while the reply is on
    // its way.
    clearContentNode();
    if (m_raid.variant().asksStateAfterCountdowns)
        m_raid.requestWorldBossData();
}
