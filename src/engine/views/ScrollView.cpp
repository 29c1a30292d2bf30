/*
 * Scrolls a container inside a clipped window by changing the container's position. A touch stops
 * running motion, drags the offset once it has passed the threshold, and on release either starts
 * a deceleration or springs back into range. Drags, timed animations and deceleration all move the
 * container through applyOffset, which sends the notifications. Animation and deceleration exclude
 * each other, because starting either one first calls stopMotion. update steps whichever is active
 * and unschedules itself when both are over.
 */
#include "engine/views/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kVelocityWindow = 0.1f;     // seconds of finger movement that make the fling speed
constexpr float kFrictionPerFrame = 0.95f;  // velocity kept per 1/60 s while decelerating
constexpr float kOvershootFriction = 0.5f;  // velocity kept per 1/60 s beyond the edge (bounce on)
constexpr float kMinVelocity = 15;          // units per second below which motion stops
constexpr float kMaxVelocity = 6000;
constexpr size_t kMaxSamples = 16;

// Without a runtime the time stays 0, so samples span no time and a release gives no fling.
double now()
{
    const Runtime* runtime = Runtime::instance();
    return runtime ? runtime->getGameTime() : 0;
}
} // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize, std::shared_ptr<Node> container)
{
    auto view = Node::create<ScrollView>();
    view->setViewSize(viewSize);
    if (container)
        view->setContainer(std::move(container));
    return view;
}

void ScrollView::init()
{
    setContainer(Node::create<Node>());
    m_listener = TouchListener::create();
    m_listener->setSwallowTouches(false);   // never: the views below share every touch
    m_listener->onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    m_listener->onTouchMoved = [this](const Touch& t) { touchMoved(t); };
    m_listener->onTouchEnded = [this](const Touch& t) { touchEnded(t); };
    m_listener->onTouchCancelled = [this](const Touch& t) { touchCancelled(t); };
    if (Runtime* runtime = Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}

void ScrollView::setViewSize(Size size)
{
    // The base class is named explicitly because this class's setContentSize forwards here;
    // calling that override would recurse without end.
    Node::setContentSize(size);
    // Forced, so that onScrolled and the callback run even when the offset stays the same, since
    // the visible part has changed.
    if (m_container)
        applyOffset(clampOffset(getContentOffset()), true);
}

void ScrollView::setContainer(std::shared_ptr<Node> container)
{
    // Null is ignored, so a container once set is never taken away. Most other methods use
    // m_container unchecked and depend on this.
    if (!container || container == m_container)
        return;
    stopMotion();
    if (m_container)
        m_container->removeFromParent();
    m_container = std::move(container);
    m_container->setIgnoreAnchorPointForPosition(true);
    m_container->setPosition(0, 0);
    addChild(m_container);
}

Size ScrollView::getContainerSize() const
{
    const Size size = m_container->getContentSize();
    // The absolute value keeps the extent positive for a mirrored container with negative scale.
    return {size.width * std::abs(m_container->getScaleX()), size.height * std::abs(m_container->getScaleY())};
}

void ScrollView::setContainerSize(Size size)
{
    m_container->setContentSize(size);
    onContainerResized();
    // During a touch the offset is left alone, so the content does not jump under the finger; the
    // release brings it back into range.
    applyOffset(m_tracking ? getContentOffset() : clampOffset(getContentOffset()), true);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    if (m_touchEnabled == enabled)
        return;
    m_touchEnabled = enabled;
    if (!enabled) {
        // Drops the touch in progress: later moves and the release return early once m_tracking is
        // false.
        m_tracking = m_dragging = false;
        relocate();
    }
}

Vec2 ScrollView::getContentOffset() const
{
    return m_container->getPosition();
}

Vec2 ScrollView::minContainerOffset() const
{
    const Size view = getViewSize();
    const Size content = getContainerSize();
    // y has no cap at 0, unlike x. With a view 100 high, content of 300 gives a range of -200 to
    // 0, while content of 60 gives 40 for both ends, which pins it to the top. The minimum never
    // exceeds the maximum, as std::clamp requires.
    return {std::min(0.0f, view.width - content.width), view.height - content.height};
}

Vec2 ScrollView::maxContainerOffset() const
{
    const Size view = getViewSize();
    const Size content = getContainerSize();
    return {0, std::max(0.0f, view.height - content.height)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const
{
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

// Factors for finger movement and fling speed. Offsets set from code do not pass through them, so
// the direction does not restrict those.
Vec2 ScrollView::allowedAxes() const
{
    switch (m_direction) {
    case Direction::Horizontal: return {1, 0};
    case Direction::Vertical: return {0, 1};
    case Direction::Both: break;
    }
    return {1, 1};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollDuration);
        return;
    }
    stopMotion();
    applyOffset(clampOffset(offset));
    // Without the new base, the next move would be computed from the old one and undo this offset.
    if (m_tracking) {                              // a finger still down drags on from here
        m_dragBaseOffset = getContentOffset();
        if (!m_samples.empty())
            m_touchStart = m_samples.back().location;
    }
}

// onDone runs before this returns when there is nothing to animate. If other motion or a touch
// interrupts the animation, stopMotion discards onDone without calling it.
void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration, std::function<void()> onDone)
{
    stopMotion();
    const Vec2 target = clampOffset(offset);
    // Handling a duration of 0 here also keeps stepAnimation from dividing by it.
    if (duration <= 0 || target == getContentOffset()) {
        applyOffset(target);
        if (onDone)
            onDone();
        return;
    }
    m_animating = true;
    m_animFrom = getContentOffset();
    m_animTo = target;
    m_animDuration = duration;
    m_animElapsed = 0;
    m_animDone = std::move(onDone);
    wakeUp();
}

void ScrollView::applyOffset(Vec2 offset, bool force)
{
    if (!force && offset == getContentOffset())
        return;
    m_container->setPosition(offset);
    onScrolled();
    if (m_onScroll) {
        const auto onScroll = m_onScroll;          // a copy: the callback may replace itself
        onScroll(*this);
    }
}

void ScrollView::stopMotion()
{
    m_decelerating = false;
    m_animating = false;
    m_animDone = nullptr;
}

void ScrollView::relocate()
{
    const Vec2 target = clampOffset(getContentOffset());
    if (target != getContentOffset())
        setContentOffsetInDuration(target, kBounceDuration);
}

void ScrollView::wakeUp()
{
    scheduleUpdate();
}

void ScrollView::update(float dt)
{
    if (m_animating)
        stepAnimation(dt);
    else if (m_decelerating)
        stepDeceleration(dt);
    // Tested after the step, because a step can start new motion: a deceleration that ends out of
    // range starts the spring-back animation, which still needs updates.
    if (!m_animating && !m_decelerating)
        unscheduleUpdate();
}

void ScrollView::stepAnimation(float dt)
{
    m_animElapsed += dt;
    const float t = std::min(1.0f, m_animElapsed / m_animDuration);
    // Ease-out: half the time covers 0.75 of the way, so a move from 0 to -100 is then at -75.
    const float eased = 1 - (1 - t) * (1 - t);
    if (t < 1) {
        applyOffset(m_animFrom + (m_animTo - m_animFrom) * eased);
        return;
    }
    // The state is cleared before anything is called, since the scroll callback or done may start
    // another animation, which clearing afterwards would cancel.
    auto done = std::move(m_animDone);
    m_animating = false;
    m_animDone = nullptr;
    applyOffset(m_animTo);
    if (done)
        done();
}

void ScrollView::startDeceleration(Vec2 velocity)
{
    stopMotion();
    m_velocity = velocity;
    m_decelerating = true;
    wakeUp();
}

void ScrollView::stepDeceleration(float dt)
{
    const Vec2 moved = getContentOffset() + m_velocity * dt;
    const Vec2 inRange = clampOffset(moved);
    const bool outside = inRange != moved;
    // With bounce off, an axis that hits its edge loses its speed while the other keeps going.
    // With bounce on, the content may overshoot and is slowed harder out there.
    if (!m_bounceable) {
        if (inRange.x != moved.x)
            m_velocity.x = 0;
        if (inRange.y != moved.y)
            m_velocity.y = 0;
        applyOffset(inRange);
    } else {
        applyOffset(moved);
    }
    const float frames = dt * 60;
    // The exponent makes the decay follow time and not the frame count: a frame of 1/30 s keeps
    // 0.95 squared, about 0.90.
    m_velocity = m_velocity * std::pow(outside && m_bounceable ? kOvershootFriction : kFrictionPerFrame, frames);
    if (m_velocity.length() < kMinVelocity) {
        m_decelerating = false;
        relocate();
    }
}

Vec2 ScrollView::releaseVelocity() const
{
    if (m_samples.size() < 2)
        return {};
    const Sample& last = m_samples.back();
    const double t = now();
    if (last.time < t - kVelocityWindow)
        return {};                                 // the finger rested before it lifted
    // Walks back to the oldest sample still inside the window. After a rest only the release
    // sample qualifies, so the span is 0 and there is no fling. A finger that covers 60 units in
    // 0.05 s gives 1200 units per second.
    const Sample* first = &last;
    for (auto it = m_samples.rbegin(); it != m_samples.rend() && it->time >= t - kVelocityWindow; ++it)
        first = &*it;
    const double span = last.time - first->time;
    if (span <= 0)
        return {};
    const Vec2 axes = allowedAxes();
    const Vec2 d = last.location - first->location;
    Vec2 v{static_cast<float>(d.x * axes.x / span), static_cast<float>(d.y * axes.y / span)};
    const float speed = v.length();
    // Scaling the whole vector limits the speed but keeps the direction.
    if (speed > kMaxVelocity)
        v = v * (kMaxVelocity / speed);
    return v;
}

bool ScrollView::containsWorldPoint(Vec2 worldPoint) const
{
    const Size view = getViewSize();
    return Rect(0, 0, view.width, view.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool ScrollView::isPointVisibleThroughViews(const Node& node, Vec2 worldPoint)
{
    // Starts at the parent, so a scroll view passed as node is not tested against its own
    // rectangle; touchBegan does that separately.
    for (const Node* p = node.getParent(); p; p = p->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(p);
        if (view && view->isClippingToBounds() && !view->containsWorldPoint(worldPoint))
            return false;
    }
    return true;
}

bool ScrollView::touchBegan(const Touch& touch)
{
    const Vec2 location = touch.getLocation();
    if (!m_touchEnabled || !isVisibleOnScreen() || !containsWorldPoint(location) ||
        !isPointVisibleThroughViews(*this, location))
        return false;
    stopMotion();                                  // a finger catches a moving list
    m_tracking = true;
    m_dragging = false;
    // Kept in the view's space, not the container's, so the reference point does not move along
    // with the content.
    m_touchStart = convertToNodeSpace(location);
    m_dragBaseOffset = getContentOffset();
    // Starting over with one sample keeps an earlier touch out of the release speed.
    m_samples.assign(1, Sample{now(), m_touchStart});
    return true;
}

void ScrollView::touchMoved(const Touch& touch)
{
    if (!m_tracking)
        return;
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    if (m_samples.size() >= kMaxSamples)
        m_samples.erase(m_samples.begin());
    m_samples.push_back({now(), point});
    if (!m_dragging) {
        // The distance counts both axes, even for a view that scrolls along one. Once past the
        // threshold, the content follows the full distance from the touch start, so a first move
        // of 12 shifts it by 12.
        if (point.distance(m_touchStart) <= kDragThreshold)
            return;
        m_dragging = true;
    }
    const Vec2 axes = allowedAxes();
    const Vec2 delta = point - m_touchStart;
    const Vec2 target = m_dragBaseOffset + Vec2{delta.x * axes.x, delta.y * axes.y};
    applyOffset(m_bounceable ? target : clampOffset(target));
}

void ScrollView::touchEnded(const Touch& touch)
{
    if (!m_tracking)
        return;
    m_samples.push_back({now(), convertToNodeSpace(touch.getLocation())});
    m_tracking = false;
    const bool wasDragging = m_dragging;
    m_dragging = false;
    // A tap has no velocity and goes to relocate, which also resumes a spring-back that touchBegan
    // had stopped.
    const Vec2 velocity = wasDragging ? releaseVelocity() : Vec2{};
    if (velocity.length() >= kMinVelocity)
        startDeceleration(velocity);
    else
        relocate();
}

void ScrollView::touchCancelled(const Touch&)
{
    if (!m_tracking)
        return;
    // A cancelled touch gives no fling, whatever its speed; the content only returns into range.
    m_tracking = false;
    m_dragging = false;
    relocate();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty)
{
    if (!m_clipping || !isVisible()) {
        Node::visit(renderer, parentWorld, parentTransformDirty);
        return;
    }
    const Size view = getViewSize();
    // The world transform is worked out here because the scissor must be set before Node::visit
    // draws anything. Each push needs its pop, or the clipping would carry over to what is drawn
    // next.
    const AffineTransform world = getNodeToParentTransform().concat(parentWorld);
    renderer.pushScissor(world.apply(Rect(0, 0, view.width, view.height)));
    Node::visit(renderer, parentWorld, parentTransformDirty);
    renderer.popScissor();
}

} // namespace engine
