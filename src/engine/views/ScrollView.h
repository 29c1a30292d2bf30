#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class TouchListener;
class Touch;

// A window onto a larger container node that the finger drags. The view's own
// content size is the visible rectangle (so its bounding box is what a button in
// a list tests against); the container holds what scrolls.
//
// The content offset is the container origin's position in the view. Vertically,
// 0 puts the container's bottom edge on the view's bottom edge, so a list filled
// from the top shows its last rows, and the offset grows negative toward its top;
// horizontally, page i of a pager sits at -i x width. Offsets, also those set from
// code, stay inside [min, max]; a container shorter or narrower than the view is
// pinned to the view's top-left corner.
//
// Touches are claimed inside the view and never swallowed, so listeners below the
// view (a pager around it) see the same moves and the release. A touch that moves
// less than kDragThreshold does not scroll. After a drag the content decelerates
// frame by frame on the scheduler, and with bounce on it springs back into range.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static constexpr float kDragThreshold = 10;           // design units from the touch start
    static constexpr float kAnimatedScrollDuration = 0.15f;
    static constexpr float kBounceDuration = 0.2f;

    static std::shared_ptr<ScrollView> create(Size viewSize, std::shared_ptr<Node> container = nullptr);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ScrollView"; }

    void setViewSize(Size size);
    [[nodiscard]] Size getViewSize() const { return getContentSize(); }
    void setContentSize(Size size) override { setViewSize(size); }

    void setContainer(std::shared_ptr<Node> container);   // a plain node is made when none is given
    [[nodiscard]] Node* getContainer() const { return m_container.get(); }
    void setContainerSize(Size size);                     // the scrolled extent; keeps the offset in range
    [[nodiscard]] Size getContainerSize() const;

    void setDirection(Direction direction) { m_direction = direction; }
    [[nodiscard]] Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    [[nodiscard]] bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    [[nodiscard]] bool isClippingToBounds() const { return m_clipping; }
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }

    // Moves the container (clamped into range); stops any running deceleration or animation.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float duration, std::function<void()> onDone = {});
    [[nodiscard]] Vec2 getContentOffset() const;
    [[nodiscard]] Vec2 minContainerOffset() const;
    [[nodiscard]] Vec2 maxContainerOffset() const;

    [[nodiscard]] bool isDragging() const { return m_dragging; }
    [[nodiscard]] bool isScrolling() const { return m_decelerating || m_animating; }

    // Called after every change of the offset, whatever moved it.
    void setOnScroll(std::function<void(ScrollView&)> onScroll) { m_onScroll = std::move(onScroll); }

    // Whether a world point lies inside the visible rectangle of every clipping scroll
    // view around `node`: parts of a list scrolled out of sight take no touch.
    [[nodiscard]] static bool isPointVisibleThroughViews(const Node& node, Vec2 worldPoint);
    [[nodiscard]] bool containsWorldPoint(Vec2 worldPoint) const;

    void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty) override;
    void update(float dt) override;

protected:
    // Touch steps; subclasses extend them and call these.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void onScrolled() {}                        // the offset or the container size changed
    virtual void onContainerResized() {}                // before the offset is brought back into range
    [[nodiscard]] bool isTouchTracked() const { return m_tracking; }

private:
    struct Sample {
        double time;
        Vec2 location;
    };

    void applyOffset(Vec2 offset, bool force = false);  // no clamping, no stopping; notifies on change
    [[nodiscard]] Vec2 clampOffset(Vec2 offset) const;
    [[nodiscard]] Vec2 allowedAxes() const;
    void stopMotion();
    void relocate();                                   // springs back into range when outside
    void startDeceleration(Vec2 velocity);
    void stepDeceleration(float dt);
    void stepAnimation(float dt);
    void wakeUp();
    [[nodiscard]] Vec2 releaseVelocity() const;

    std::shared_ptr<Node> m_container;
    std::shared_ptr<TouchListener> m_listener;
    Direction m_direction = Direction::Both;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_touchEnabled = true;

    bool m_tracking = false;                           // a touch claimed by this view is down
    bool m_dragging = false;
    Vec2 m_touchStart;                                 // in this view's space
    Vec2 m_dragBaseOffset;
    std::vector<Sample> m_samples;

    bool m_decelerating = false;
    Vec2 m_velocity;

    bool m_animating = false;
    Vec2 m_animFrom, m_animTo;
    float m_animDuration = 0, m_animElapsed = 0;
    std::function<void()> m_animDone;

    std::function<void(ScrollView&)> m_onScroll;
};

} // namespace engine
