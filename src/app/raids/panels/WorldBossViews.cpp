/*
 * Creates the raid's text panels as children of one layer and gives them their shared look. The
 * show methods turn a given corner into a node position, or pass the point on to panels that place
 * their own box. The layer also holds the handle of the summary's unroll timer:
 * CurrentHurtRankView starts the timer, and stopUnroll ends it when the box is open, when the view
 * has gone or when the layer exits.
 */
#include "app/raids/panels/WorldBossViews.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/panels/CurrentHurtRankView.h"
#include "app/raids/panels/FightRecordView.h"
#include "app/raids/panels/MyHurtView.h"
#include "app/raids/panels/TotalHurtRankView.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

std::shared_ptr<WorldBossViews> WorldBossViews::create(engine::Size size)
{
    auto views = Node::create<WorldBossViews>();
    // Needed before showTotalHurtRankView, which passes this size on as the area of the popup's
    // hide button.
    views->setContentSize(size);
    return views;
}

std::string WorldBossViews::BOSS_NOT_DEAD()
{
    return langCN("langCN1001284");
}

// FightRecordView puts this straight after the killer's nickname, so the text has to read on from
// a name.
std::string WorldBossViews::BOSS_DEAD()
{
    return langCN("langCN1001285");
}

std::shared_ptr<engine::NineSliceSprite> WorldBossViews::box(engine::Size size)
{
    // The inner rectangle leaves 20 points on each side of the 76 point picture (20 + 36 + 20), so
    // the corners keep their shape when the box is stretched.
    auto sprite = display::scale9Sprite(kBox, {0, 0, 76, 76}, {20, 20, 36, 36}, size);
    // Lets a fade of the parent reach the labels placed on the box.
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

std::shared_ptr<engine::Label> WorldBossViews::label(const Json& text, float size, engine::Color3B color, bool outlined)
{
    auto made = display::newOutlinedLabel(text, size, color, outlined ? kOutline : 0);
    if (outlined)
        made->setLetterSpacing(kLetterSpacing);
    return made;
}

engine::Color3B WorldBossViews::lineColor(const Json& color)
{
    return display::ccColor(color).value_or(gameSys().WhiteColor);
}

std::shared_ptr<MyHurtView> WorldBossViews::showMyHurtView(engine::Vec2 point)
{
    auto panel = Node::create<MyHurtView>();
    // The view's origin is its lower left corner, so a point given as the lower right moves left
    // by the width, 235.
    panel->setPosition(point - engine::Vec2{MyHurtView::kSize.width, 0});
    addChild(panel);
    return panel;
}

std::shared_ptr<TotalHurtRankView> WorldBossViews::showTotalHurtRankView(engine::Vec2 point)
{
    // The node stays at the layer's origin and takes the point itself, because its hide button has
    // to cover the whole screen.
    auto panel = Node::create<TotalHurtRankView>(getContentSize(), point);
    addChild(panel);
    return panel;
}

std::shared_ptr<CurrentHurtRankView> WorldBossViews::showCurrentHurtRankView(engine::Vec2 point)
{
    auto panel = Node::create<CurrentHurtRankView>(*this, point);
    addChild(panel);
    return panel;
}

std::shared_ptr<FightRecordView> WorldBossViews::showFightRecordView(engine::Vec2 point)
{
    auto panel = Node::create<FightRecordView>();
    // From the top left corner down by the height, 300, to the node's origin.
    panel->setPosition(point - engine::Vec2{0, FightRecordView::kSize.height});
    addChild(panel);
    return panel;
}

void WorldBossViews::stopUnroll()
{
    if (currentHurtRecordHandle)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getScheduler().unschedule(currentHurtRecordHandle);
    // Cleared even without a runtime; a handle left over would keep the next summary from starting
    // its timer. A second call does nothing more.
    currentHurtRecordHandle = 0;
}

void WorldBossViews::onExit()
{
    // The raid screen closes: an unroll in progress stops with it.
    stopUnroll();
    Layer::onExit();
}
