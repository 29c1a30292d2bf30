/*
 * Shows a damage summary in a box that opens from its middle line, by widening a clipping band
 * over a box already laid out at full size. setData hands the summary to show, which builds the
 * panel and starts a timer if none runs; the timer calls tick, which raises m_height, and
 * applyBand turns that height into the clip region. The timer's handle lives in the factory, and a
 * zero there is what makes show begin again from height 0. The panel is held weakly here, so it
 * lives as long as the node tree keeps it.
 */
#include "app/raids/panels/CurrentHurtRankView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/panels/WorldBossViews.h"
#include "data/JsonRead.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/clip/ScissorClip.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"

#include <algorithm>

namespace {

constexpr float kInset = 20;
// Drops run from the box's top to a caption's lower edge: 370 - 54 puts the first caption at y
// 316, 370 - 324 the second at 46.
constexpr float kCaptionDrop = 54;
constexpr float kTotalCaptionDrop = 324;
constexpr float kLineGap = 2;

}  // namespace

CurrentHurtRankView::CurrentHurtRankView(WorldBossViews& views, engine::Vec2 topRight)
    : m_views(views), m_topRight(topRight)
{
}

void CurrentHurtRankView::setData(const Json& record)
{
    // A record without team_atk leaves the summary on screen as it is.
    if (!record.is_object() || !has(record, "team_atk"))
        return;
    show(field(record, "team_atk"));
}

void CurrentHurtRankView::show(const Json& summary)
{
    if (const auto old = m_panel.lock()) {
        // The old panel may still be waiting to fade; it goes at once, so that two summaries do
        // not overlap.
        old->stopAllActions();
        old->removeFromParent();
    }
    const engine::Vec2 origin = m_topRight - engine::Vec2{kBoxSize.width, kBoxSize.height};
    auto panel = engine::ScissorClip::create({});
    panel->setName("currentHurt");
    panel->setCascadeOpacityEnabled(true);
    auto frame = WorldBossViews::box(kBoxSize);
    frame->setPosition(origin);
    panel->addChild(frame);
    auto caption = WorldBossViews::label(langCN("langCN1001289"), 24, gameSys().yellowColor);
    caption->setAnchorPoint({0, 0});
    caption->setPosition(kInset, kBoxSize.height - kCaptionDrop);
    frame->addChild(caption);
    float top = kBoxSize.height - kCaptionDrop - kLineGap;
    if (const Json& list = field(summary, "list"); list.is_array())
        for (const Json& text : list) {
            auto line = WorldBossViews::label(toText(text), 18, gameSys().WhiteColor);
            line->setAnchorPoint({0, 1});
            line->setPosition(kInset, top);
            frame->addChild(line);
            top -= line->getContentSize().height + kLineGap;
        }
    auto totalCaption = WorldBossViews::label(langCN("langCN1001290"), 24, gameSys().yellowColor);
    totalCaption->setAnchorPoint({0, 0});
    totalCaption->setPosition(kInset, kBoxSize.height - kTotalCaptionDrop);
    frame->addChild(totalCaption);
    auto total = WorldBossViews::label(toText(field(summary, "total")), 22, gameSys().WhiteColor);
    total->setName("currentHurtTotal");
    total->setAnchorPoint({0, 1});
    total->setPosition(kInset, kBoxSize.height - kTotalCaptionDrop - kLineGap);
    frame->addChild(total);
    addChild(panel);
    m_panel = panel;

    // Mid-unroll the running timer goes on from the height reached; otherwise the band starts again.
    if (!m_views.currentHurtRecordHandle) {
        m_height = 0;
        if (auto* runtime = engine::Runtime::instance()) {
            // The callback outlives neither node by owning it: it uses this only after the weak
            // pointer shows the view is still there.
            const std::weak_ptr<Node> weak = shared_from_this();
            const std::weak_ptr<Node> factory = m_views.shared_from_this();
            m_views.currentHurtRecordHandle = runtime->getScheduler().schedule(
                [weak, factory, this](float) {
                    if (weak.lock())
                        tick();
                    else if (const auto views = std::static_pointer_cast<WorldBossViews>(factory.lock()))
                        views->stopUnroll();          // the panel went on its own
                },
                kTick);
        }
    }
    // Applied at once, so that a panel replaced mid-unroll shows at the height reached without
    // waiting for a tick.
    applyBand();
}

void CurrentHurtRankView::tick()
{
    m_height += kGrowth;
    // Eleven ticks give 352; the twelfth gives 384, which is cut to 370 and ends the unroll.
    if (m_height > kBoxSize.height) {
        m_height = kBoxSize.height;
        m_views.stopUnroll();
        if (const auto panel = m_panel.lock())
            panel->runAction(engine::Sequence::create({engine::Delay::create(kStay), engine::FadeOut::create(kFade),
                                                       engine::RemoveSelf::create()}));
    }
    applyBand();
}

void CurrentHurtRankView::applyBand()
{
    const auto panel = m_panel.lock();
    if (!panel)
        return;
    const engine::Vec2 origin = m_topRight - engine::Vec2{kBoxSize.width, kBoxSize.height};
    const float middle = origin.y + kBoxSize.height / 2;
    // With the top right at (960, 640) the box starts at (730, 270) and its middle is y 455; at
    // height 32 the band covers y 439 to 471.
    panel->setClippingRegion({origin.x, middle - m_height / 2, kBoxSize.width, m_height});
}
