/*
 * Runs one tutorial guide as an overlay on the main scene. showGuide creates the overlay and shows
 * step 1; startGuide then rebuilds the children for each step, either a talk or a dim with a hole
 * cut into it. One touch listener serves the whole run, and its swallow flag, set anew at each
 * touch event, decides whether the controls below get the touch too. A tap, a custom action or a
 * reported request name moves on to the next index, and an index past the list ends the guide.
 * Step indexes count from 1, so step n is m_steps[n - 1].
 */
#include "app/frame/GuideView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/GuidePositions.h"
#include "app/frame/GuideTables.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/label/RichElementText.h"
#include "engine/label/RichText.h"
#include "engine/shapes/ShapeNode.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"

#include <array>
#include <cmath>

namespace {

constexpr int kTalkFigureIco = 405;
// The arrow moves 40 units out in 0.6 s and back in another 0.6 s, so one cycle lasts 1.2 s.
constexpr float kArrowTravel = 40;
constexpr float kArrowHalfCycle = 0.6f;
constexpr float kTalkTextSize = 28;
constexpr float kTalkTextTop = 32;                 // the first line's top below the box's top

// The custom actions that select a tab; a server dialog on screen refuses them.
constexpr std::array kTabSwitchingActions{1, 2, 3, 5, 7, 10, 11, 12, 15};

// The list holds exactly the codes whose case in crateCustomAction calls setSelectedIndex. A new
// case that switches a tab has to be added there too, or it would advance the guide although the
// switch was refused.
bool switchesTab(int code)
{
    for (const int action : kTabSwitchingActions)
        if (action == code)
            return true;
    return false;
}

engine::Size windowSize()
{
    if (auto* runtime = engine::Runtime::instance())
        return runtime->getVisibleSize();
    // Stands in when no runtime exists; the step positions are then computed for this size.
    return {750, 1334};
}

void presentModal(ScreenName screen, const Json& args)
{
    auto view = AppContext::get().screens().create(screen, {std::nullopt, args});
    AppContext::get().frame().presenModelViewCtrl(std::move(view));
}

}  // namespace

GuideView::GuideView(int guideId) : m_guideId(guideId) {}

void GuideView::init()
{
    BaseCtrl::init();
    // Has to come before the step list is built, because GuidePositions takes its size from here.
    setContentSize(windowSize());
    m_curListener = engine::TouchListener::create();
    m_curListener->setSwallowTouches(true);
    // The callbacks capture a bare this: the overlay owns the listener through m_curListener, and
    // a shared pointer in here would close an ownership cycle.
    m_curListener->onTouchBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    m_curListener->onTouchMoved = [this](const engine::Touch& touch) { touchMoved(touch); };
    m_curListener->onTouchEnded = [this](const engine::Touch& touch) { touchEnded(touch); };
    m_curListener->onTouchCancelled = [this](const engine::Touch&) { touchCancelled(); };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_curListener, this);
    m_steps = GuideTables::forGuide(m_guideId, GuidePositions(getContentSize()));
    platform::cclog("guide: %d with %zu steps", m_guideId, m_steps.size());
}

// Finds the overlay by its tag on the main scene, so it gives null before a guide starts and after
// one has been removed. The pointer owns nothing; callers that may end the guide take a shared
// pointer first.
GuideView* GuideView::live()
{
    auto main = MainScene::getInstance();
    return main ? dynamic_cast<GuideView*>(main->getChildByTag(MainScene::kGuideTag)) : nullptr;
}

void GuideView::showGuide(int id)
{
    auto main = MainScene::getInstance();
    if (!main || main->getChildByTag(MainScene::kGuideTag))
        return;                                    // one guide at a time; the running one goes on
    // Set before the overlay is created, so code run by its creation already sees a guide in
    // progress.
    MUST_GUIDE_STATE() = true;
    auto overlay = AppContext::get().screens().create(screen::GuideView, {std::nullopt, Json{{"id", id}}});
    overlay->setTag(MainScene::kGuideTag);
    main->addChild(overlay, MainScene::kGuideDepth);
    main->liftModalsOverGuide();                   // an open reward stays closable
    // For an id without steps, startGuide(1) finds 1 > 0 and ends the guide at once, which also
    // clears the state set above.
    if (auto* guide = dynamic_cast<GuideView*>(overlay.get()))
        guide->startGuide(1);
}

void GuideView::netDataRequestFinish(const std::string& name)
{
    if (!MUST_GUIDE_STATE())
        return;
    GuideView* guide = live();
    if (!guide)
        return;
    // A negative index would turn into a huge unsigned number here and fail the range check below.
    const size_t index = static_cast<size_t>(guide->m_currentGuideIndex);
    if (index < 1 || index > guide->m_steps.size())
        return;
    GuideStep& step = guide->m_steps[index - 1];
    if (!step.waitApi || *step.waitApi != name)
        return;
    step.waitApi.reset();                          // the same name twice advances once
    // On the last step startGuide removes the overlay from the scene, which may drop its last
    // other owner.
    auto keep = guide->shared_from_this();
    guide->startGuide(guide->m_currentGuideIndex + 1);
}

void GuideView::resetState()
{
    if (GuideView* guide = live()) {
        auto keep = guide->shared_from_this();
        guide->removeCurrentState();
    }
}

const GuideStep* GuideView::currentStep() const
{
    const size_t index = static_cast<size_t>(m_currentGuideIndex);
    return index >= 1 && index <= m_steps.size() ? &m_steps[index - 1] : nullptr;
}

// Clears the overlay and builds the step at `index`. In a guide of 5 steps, index 6 takes the
// ending branch, which also gives BOXDISABLE back as false whatever the last step had set.
void GuideView::startGuide(int index)
{
    removeAllChildren();
    m_holeShown = false;
    if (index < 1 || static_cast<size_t>(index) > m_steps.size()) {
        setSwallow(true);
        BOXDISABLE() = false;
        endGuide();
        return;
    }
    const GuideStep& step = m_steps[static_cast<size_t>(index) - 1];
    BOXDISABLE() = step.boxDisable;
    m_currentGuideIndex = index;
    // getStencilNode also adds the talk or the arrow to the overlay, at depth 0 and so above the
    // dim, which goes in at -1.
    auto hole = engine::StencilClip::create(getStencilNode(step));
    // Inverted, the clip draws the dim outside the stencil's shape. The rectangle becomes a clear
    // hole, while the empty shape of a talk leaves the whole window dimmed.
    hole->setInverted(true);
    hole->setTag(kHoleTag);
    hole->setPosition(0, 0);
    auto dim = fullDim();
    dim->setTag(kDimTag);
    hole->addChild(dim);
    setContentSize(dim->getContentSize());
    addChild(hole, -1);
    platform::cclog("guide: %d step %d", m_guideId, index);
}

std::shared_ptr<engine::Node> GuideView::fullDim() const
{
    return engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, getContentSize());
}

// The state goes false before the overlay leaves the scene. Callers that use members afterwards
// need a shared pointer of their own, as `keep` lasts only to the end of this method.
void GuideView::endGuide()
{
    MUST_GUIDE_STATE() = false;
    auto keep = shared_from_this();                // may run inside this overlay's own touch callback
    removeFromParent();
}

// Replaces the step's children by a plain dim, so no touch passes until the next step is built.
// The index stays, so an awaited name can still advance the guide. On the last step, such as 5 of
// 5, the guide ends here.
void GuideView::removeCurrentState()
{
    removeAllChildren();
    m_holeShown = false;
    addChild(fullDim(), -1);
    if (static_cast<size_t>(m_currentGuideIndex) >= m_steps.size()) {
        removeAllChildren();
        setSwallow(true);
        BOXDISABLE() = false;
        endGuide();
    }
}

// Does more than return the stencil: it adds the step's visible part to the overlay and, for a
// hole step, sets m_holeShown, which getPositionIsTouch relies on.
std::shared_ptr<engine::Node> GuideView::getStencilNode(const GuideStep& step)
{
    if (step.isTalk()) {
        addChild(createTalkView(step), 0);
        return engine::Node::create<engine::ShapeNode>();   // empty: the dim covers everything
    }
    addChild(createArrow(step.arrow, step.pos), 0);
    m_holeShown = true;
    return createStencil(step);
}

std::shared_ptr<engine::Node> GuideView::createStencil(const GuideStep& step)
{
    const engine::Rect hole = step.holeRect();
    auto stencil = engine::Node::create<engine::ShapeNode>();
    // The shape is drawn from corner to corner, not by size: a hole at (100, 200) of 80 x 60 runs
    // from (100, 200) to (180, 260).
    stencil->drawSolidRect(hole.origin, {hole.origin.x + hole.size.width, hole.origin.y + hole.size.height},
                           {1, 1, 1, 1});
    return stencil;
}

std::shared_ptr<engine::Node> GuideView::createArrow(int direction, engine::Vec2 position)
{
    auto arrow = engine::Sprite::create("uiHome/guide_arrow.png", {60, 80});
    arrow->setPosition(position);
    // Directions outside 1 to 4 are clamped. Direction 1 keeps the picture unturned, and each
    // further one adds 90 degrees, up to 270 for 4. Even turns swing vertically and odd ones
    // sideways, so direction 2 is turned by 90 degrees and moves along x.
    const int turn = std::clamp(direction, 1, 4) - 1;
    arrow->setRotation(90.0f * static_cast<float>(turn));
    const engine::Vec2 travel = turn % 2 == 0 ? engine::Vec2{0, kArrowTravel} : engine::Vec2{kArrowTravel, 0};
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(kArrowHalfCycle, travel), engine::MoveBy::create(kArrowHalfCycle, -travel)})));
    return arrow;
}

std::shared_ptr<engine::Node> GuideView::createTalkView(const GuideStep& step)
{
    const float w = getContentSize().width;
    auto view = engine::Node::create<engine::Node>();
    view->setTag(kTalkTag);
    auto figure = display::createBigFace({{"ico", kTalkFigureIco}, {"type", 1}}, true);
    figure->setAnchorPoint({0.5f, 0.5f});
    figure->setPosition(w - 160, 320);
    view->addChild(figure);
    auto box = engine::Sprite::create("uiHome/dialog_box.png", {440, 200});
    box->setAnchorPoint({0, 0});
    box->setPosition(10, 290);
    view->addChild(box);
    const engine::Size boxSize = box->getContentSize();
    // Only the width is fixed, 352 for a box 440 wide; the height follows from the wrapped lines.
    auto text = engine::RichText::create({boxSize.width - 88, 0});
    for (const GuideStep::Segment& segment : step.text)
        text->pushBackElement(engine::RichElementText::create(segment.content, segment.color, gameSys().fontName,
                                                              kTalkTextSize));
    // The layout has to run before getLaidOutHeight is read for the content size.
    text->formatText();
    text->setContentSize({boxSize.width - 88, text->getLaidOutHeight()});
    // The lines hang from 32 below the box's top, so a talk of several lines grows down into the box.
    text->setAnchorPoint({0.5f, 1});
    text->setPosition(boxSize.width / 2 - 12, boxSize.height - kTalkTextTop);
    box->addChild(text);
    return view;
}

void GuideView::setSwallow(bool swallow)
{
    // Without a listener, as before init, there is nothing to set.
    if (m_curListener)
        m_curListener->setSwallowTouches(swallow);
}

// True only while a hole is on screen and the touch lies in it. The touch is converted to the
// overlay's own space, in which the hole's rectangle is given.
bool GuideView::getPositionIsTouch(const engine::Touch& touch) const
{
    const GuideStep* step = currentStep();
    if (!step || !m_holeShown || step->isTalk())
        return false;
    return step->holeRect().containsPoint(convertToNodeSpace(touch.getLocation()));
}

bool GuideView::touchBegan(const engine::Touch& touch)
{
    m_startPos = touch.getLocation();
    m_isDrag = false;
    const GuideStep* step = currentStep();
    // The press reaches the control below only when it falls inside the hole and the step has no
    // touchMove.
    setSwallow((step && step->touchMove) || !getPositionIsTouch(touch));
    return true;
}

void GuideView::touchMoved(const engine::Touch& touch)
{
    setSwallow(true);                              // moves never reach the controls below
    // The latest distance from the start decides, not the farthest: a finger that goes 20 units
    // away and comes back to 10 counts as a tap again.
    if (m_startPos)
        m_isDrag = (touch.getLocation() - *m_startPos).length() > kDragDistance;
}

void GuideView::touchEnded(const engine::Touch& touch)
{
    auto keep = shared_from_this();                // an action may remove the overlay
    const GuideStep* step = currentStep();
    if (!m_isDrag) {
        setSwallow(step && step->touchMove);
        // Sets the swallow flag again in each of its branches; the value from the line above stays
        // only when there is no current step.
        processGuideAction(touch);
    } else {
        // A drag never runs the step. Its release is held back when the step has a custom action
        // and otherwise goes on to the controls below.
        setSwallow(step && step->customAction != 0);
    }
    m_isDrag = false;
}

void GuideView::touchCancelled()
{
    m_startPos.reset();
    m_isDrag = false;
    setSwallow(true);
}

void GuideView::processGuideAction(const engine::Touch& touch)
{
    const GuideStep* step = currentStep();
    if (!step)
        return;
    // A talk goes on with a tap anywhere in the window. The check is for the talk node on screen,
    // so once removeCurrentState has dropped it, a tap no longer advances.
    if (getChildByTag(kTalkTag)) {
        setSwallow(true);
        if (step->customAction != 0)
            crateCustomAction(step->customAction);
        else
            startGuide(m_currentGuideIndex + 1);
        return;
    }
    const bool inside = getPositionIsTouch(touch);
    if (inside && step->customAction != 0) {
        setSwallow(true);                          // the control below sees the press, not the release
        crateCustomAction(step->customAction);
    } else if (inside) {
        // Without a custom action the step does not end here: the release goes to the control, and
        // netDataRequestFinish advances once the awaited name is reported.
        setSwallow(step->touchMove);
    } else {
        setSwallow(true);
    }
}

// Runs the step's action, then advances the guide. A code without a case, such as 16, does nothing
// itself but still advances.
void GuideView::crateCustomAction(int code)
{
    // Under a server dialog the tab controller refuses a switch: keep the step
    // and its hole, so that the tap works once the dialog has closed.
    if (switchesTab(code) && ALERT_SHOW())
        return;
    auto keep = shared_from_this();
    FrameServices& frame = AppContext::get().frame();
    const auto dropHole = [this] {
        // The overlay may have been removed or replaced by then, so it is compared with the live
        // one first.
        if (live() == this)
            removeCurrentState();
    };
    switch (code) {
    case 1:
        frame.setSelectedIndex(2);
        break;
    case 2:
        frame.setSelectedIndex(2, 1);
        break;
    case 3:
        frame.setSelectedIndex(3, {{"index", 2}});
        break;
    case 4:
        presentModal(screen::MarketCtrl, {{"index", 2}});
        break;
    case 5:
        // Dropping the hole first matters on the last step: the guide then ends before the switch,
        // and the new tab opens with MUST_GUIDE_STATE already false. Cases 7 and 15 keep the same
        // order.
        dropHole();
        frame.dismissModelViewCtrl();
        frame.setSelectedIndex(2, 0);
        break;
    case 6:
        TabBarController::selectedTeamCenterBt(1);
        break;
    case 7:
        dropHole();
        frame.setSelectedIndex(3, {{"index", 1}});
        break;
    case 8:
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail);
        frame.dismissModelViewCtrl();
        break;
    case 9:
    case 18:
        TabBarController::popCtrl();
        break;
    case 10:
        frame.setSelectedIndex(6);
        break;
    case 11:
        frame.setSelectedIndex(2, 2);
        break;
    case 12:
        frame.setSelectedIndex(1);
        break;
    case 13:
        frame.dismissModelViewCtrl();
        break;
    case 14:
        presentModal(screen::MarketCtrl, {{"index", 3}});
        break;
    case 15:
        dropHole();
        frame.dismissModelViewCtrl();
        frame.setSelectedIndex(3, {{"index", 1}});
        break;
    case 17:
        presentModal(screen::SkillDetailCtrl, Json::object());
        break;
    default:
        break;
    }
    // Only this overlay advances: a guide that ended here may have let the new
    // screen start another one, which must keep its first step.
    if (live() == this) {
        removeCurrentState();
        // removeCurrentState ends the guide on the last step, so the overlay is checked once more
        // before the next step is built.
        if (live() == this)
            startGuide(m_currentGuideIndex + 1);
    }
}
