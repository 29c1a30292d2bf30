/*
 * Holds the header, record key and closing steps that pushed screens share. A screen calls
 * addHeads while it builds itself, keeps the returned bar and lays out its content below the
 * returned height; on its way out it hands that bar and its own changed flag to leave. No state is
 * kept here between calls, so the caller's flag alone decides whether leave sends the refresh
 * events.
 */
#include "app/cards/GrowthScreenParts.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/BaseCtrl.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/head/HeadView.h"
#include "data/JsonRead.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/ui/UIButton.h"

#include <string>

namespace {

constexpr engine::Size kCloseSize{70, 70};
constexpr float kSlideSeconds = 0.5f;
constexpr float kShortScreen = 1.34f;

}  // namespace

GrowthScreenParts::Heads GrowthScreenParts::addHeads(BaseCtrl& screen, engine::Size size, const Json& title)
{
    Heads heads;
    heads.topBar = BaseCtrl::create<HeadView>(screen.weak_from_this());
    heads.topBar->setName("topBar");
    heads.topBar->setAnchorPoint({0.5f, 1});
    // With the anchor on its top edge, the bar starts one full bar height above the screen, and
    // the action brings that edge down to size.height.
    heads.topBar->setPosition(size.width / 2, size.height + HeadView::kSize.height);
    heads.topBar->runAction(engine::MoveTo::create(kSlideSeconds, {size.width / 2, size.height}));
    screen.addChild(heads.topBar, 2);

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", kCloseSize);
    options.swallowTouches = true;   // drawn on the bar, whose own tap must not open the player panel too
    heads.closeButton = UIButton::newButton("uiHome/ico_close_0.png", [](UIButton&) { AppContext::get().frame().popCtrl(); },
                                            options, kCloseSize);
    heads.closeButton->setName("closeButton");
    heads.closeButton->setPosition(HeadView::kSize.width - kCloseSize.width / 2, HeadView::kSize.height / 2);
    heads.topBar->addChild(heads.closeButton, 5);

    // The title bar goes where the currency bar ends after its slide, so the returned height is
    // the sum of both from the start.
    const float below = size.height - HeadView::kSize.height;
    const display::CommonHead head = display::addCommonHead(
        &screen, title, [](engine::PictureButton&) { AppContext::get().frame().popCtrl(); }, engine::Vec2{size.width / 2, below});
    heads.height = HeadView::kSize.height + head.size.height;
    return heads;
}

Json GrowthScreenParts::keyOf(const Json& record)
{
    if (has(record, "bid"))
        return Json{{"type", field(record, "type")}, {"bid", field(record, "bid")}};
    return Json{{"type", field(record, "type")}, {"cid", field(record, "cid")}};
}

void GrowthScreenParts::sendRefreshEvents()
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime)
        return;
    runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail);
    runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList, std::string("1"));
}

void GrowthScreenParts::leave(const std::shared_ptr<HeadView>& topBar, bool& changed)
{
    if (topBar)
        topBar->freeCustomData();
    if (changed) {
        // Cleared before the events go out, so a second leave with the same flag sends nothing.
        changed = false;
        sendRefreshEvents();
    }
}

bool GrowthScreenParts::shortScreen()
{
    auto* runtime = engine::Runtime::instance();
    // Without a runtime the window counts as 750 by 1334, which is not short, since 1334 exceeds
    // 1005; 768 by 1024 is short, since 1024 is under 1029.12.
    const engine::Size window = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    return window.height <= kShortScreen * window.width;
}
