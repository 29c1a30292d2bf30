#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color3B.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Scene;

// An element of the scene graph. A parent owns its children (shared_ptr); the link
// back is a plain pointer. Geometry is in design units, y up; rotation is in degrees,
// clockwise positive; a negative scale mirrors. Children draw by z-order, equal z in
// the order they were added (later on top).
//
// A node's actions, timers and node-bound listeners run only while the node is in
// the running scene. Removing it with cleanup stops them for good (recursively);
// removing it without cleanup keeps them paused until it is added to a running scene
// again. Hidden nodes are not drawn but keep running.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kInvalidTag = -1;

    // Constructs T, then calls its init(): subclasses build their children there.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        node->init();
        return node;
    }

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual void init() {}
    [[nodiscard]] virtual const char* className() const { return "Node"; }
    [[nodiscard]] virtual std::string dumpText() const { return {}; }   // the text a label shows

    // Geometry
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    [[nodiscard]] Vec2 getPosition() const { return m_position; }
    [[nodiscard]] float getPositionX() const { return m_position.x; }
    [[nodiscard]] float getPositionY() const { return m_position.y; }

    void setAnchorPoint(Vec2 anchor);             // normalised: (0, 0) lower left, (1, 1) upper right
    [[nodiscard]] Vec2 getAnchorPoint() const { return m_anchor; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    // Set: the position places the lower-left corner, while scale and rotation still
    // pivot about the anchor point (layers and scenes work this way).
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    virtual void setContentSize(Size size);
    [[nodiscard]] Size getContentSize() const { return m_contentSize; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
    void setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }
    [[nodiscard]] float getScale() const { return m_scaleX; }
    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }

    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return m_rotation; }

    // Mirroring; a plain node mirrors through the sign of its scale.
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    [[nodiscard]] virtual bool isFlippedX() const { return m_scaleX < 0; }
    [[nodiscard]] virtual bool isFlippedY() const { return m_scaleY < 0; }

    // Order and identity
    void setLocalZOrder(int z);                   // a node given a new z goes above siblings of that z
    [[nodiscard]] int getLocalZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }
    void setName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& getName() const { return m_name; }

    // Visibility, opacity and colour. With cascading on, a node multiplies its
    // displayed opacity (colour) into its children's.
    virtual void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    [[nodiscard]] bool isVisibleOnScreen() const;  // it and all its ancestors are visible
    void setOpacity(uint8_t opacity);
    [[nodiscard]] uint8_t getOpacity() const { return m_opacity; }
    [[nodiscard]] uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    void setColor(Color3B color);
    [[nodiscard]] Color3B getColor() const { return m_color; }
    [[nodiscard]] Color3B getDisplayedColor() const { return m_displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    [[nodiscard]] bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // Grey drawing: textured nodes (sprites, nine-slices, labels) draw each channel as
    // min(1, k (r + g + b)) of their texture, keeping its alpha; their own colour and
    // opacity no longer show. `recursive` greys the whole subtree, later children too.
    static constexpr float kDefaultGreyStrength = 0.4f;
    void setGrey(bool grey, bool recursive = false, float strength = kDefaultGreyStrength);
    [[nodiscard]] bool isGrey() const { return m_grey; }
    [[nodiscard]] bool isDisplayedGrey() const;   // this node, or an ancestor greying its subtree
    [[nodiscard]] float getDisplayedGreyStrength() const;   // k of the nearest greying node

    void setUserData(std::any data) { m_userData = std::move(data); }
    [[nodiscard]] const std::any& getUserData() const { return m_userData; }
    template <class T>
    [[nodiscard]] T* userData() { return std::any_cast<T>(&m_userData); }

    // The tree
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int z);
    void addChild(std::shared_ptr<Node> child, int z, int tag);
    void addChild(std::shared_ptr<Node> child, int z, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeChild(const std::shared_ptr<Node>& child, bool cleanup = true) { removeChild(child.get(), cleanup); }
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    [[nodiscard]] Node* getParent() const { return m_parent; }
    [[nodiscard]] Node* getChildByTag(int tag) const;             // direct children only
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& getChildren() const;   // in drawing order
    [[nodiscard]] size_t getChildrenCount() const { return m_children.size(); }
    [[nodiscard]] Scene* getScene() const;       // the scene at the root of its tree, if any
    [[nodiscard]] bool isRunning() const { return m_running; }

    // Enter and exit hooks; the handlers run after the node's own hook.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onEnterTransitionDidFinish() {}
    void setOnEnterHandler(std::function<void()> handler) { m_onEnterHandler = std::move(handler); }
    void setOnExitHandler(std::function<void()> handler) { m_onExitHandler = std::move(handler); }
    // A node whose owner calls onEnter itself at the moments it chooses (a screen
    // on a stack): entering the running tree then skips the node's own hook.
    void setEnterCalledByOwner(bool byOwner) { m_enterByOwner = byOwner; }
    [[nodiscard]] bool isEnterCalledByOwner() const { return m_enterByOwner; }

    // Transforms and conversions
    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    [[nodiscard]] Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;  // relative to the anchor point
    [[nodiscard]] Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    [[nodiscard]] Rect getBoundingBox() const;                        // in the parent's space
    [[nodiscard]] Rect getWorldBoundingBox() const;

    // Drawing. visit() keeps the world transform cached (recomputed only when this
    // node or an ancestor changed), draws children of negative z, the node itself,
    // then the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty);
    virtual void draw(Renderer& renderer, const AffineTransform& world);
    [[nodiscard]] const AffineTransform& getWorldTransformCache() const { return m_world; }

    // Actions
    std::shared_ptr<Action> runAction(std::shared_ptr<Action> action);
    void stopAction(const std::shared_ptr<Action>& action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    // Timers and per-frame updates bound to this node (see Scheduler).
    Scheduler::Handle schedule(Scheduler::Callback fn, float interval, unsigned times = Scheduler::kForever,
                               float delay = 0, std::string key = {});
    Scheduler::Handle scheduleOnce(Scheduler::Callback fn, float delay, std::string key = {});
    void unschedule(Scheduler::Handle handle);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    void scheduleUpdate(int priority = 0);        // calls update(dt) every frame
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float /*dt*/) {}

    // Stops this node's and its descendants' actions, timers and listeners.
    void cleanup();

    // Called by the runtime: entering and leaving the running scene.
    void enterTree();
    void exitTree();
    void enterTransitionDidFinish();

    // Bookkeeping for the action manager and the event dispatcher.
    void stepActions(float dt);
    int& actionSlot() { return m_actionSlot; }
    void markHasListeners() { m_hasListeners = true; }
    [[nodiscard]] bool hasListeners() const { return m_hasListeners; }

    // Calls fn(node) for this node and its descendants in drawing order.
    void forEachInDrawOrder(const std::function<void(Node&)>& fn);

protected:
    void fillVisibleArea();                       // the visible size, placed by the lower-left corner
    void sortChildrenIfNeeded() const;
    void markTransformDirty() { m_localDirty = true; m_worldDirty = true; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

private:
    void insertChild(std::shared_ptr<Node> child, int z);
    void detachChild(const std::shared_ptr<Node>& child, bool cleanup);
    void activateActions();
    void retireAction(size_t index);
    void compactActions();

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_rotationSin = 0, m_rotationCos = 1;
    bool m_ignoreAnchor = false;

    mutable AffineTransform m_local;
    mutable bool m_localDirty = true;
    AffineTransform m_world;
    bool m_worldDirty = true;

    int m_zOrder = 0;
    uint64_t m_arrival = 0;                       // stamp of insertion: ties of equal z
    int m_tag = kInvalidTag;
    std::string m_name;

    bool m_visible = true;
    uint8_t m_opacity = 255, m_displayedOpacity = 255;
    Color3B m_color, m_displayedColor;
    bool m_cascadeOpacity = false, m_cascadeColor = false;
    bool m_grey = false, m_greySubtree = false;
    float m_greyStrength = kDefaultGreyStrength;
    std::any m_userData;

    Node* m_parent = nullptr;
    mutable std::vector<std::shared_ptr<Node>> m_children;
    mutable bool m_reorderDirty = false;
    bool m_running = false;
    bool m_enterByOwner = false;

    std::function<void()> m_onEnterHandler, m_onExitHandler;

    std::vector<std::shared_ptr<Action>> m_actions;
    std::vector<std::shared_ptr<Action>> m_retiredActions;  // stopped while stepping; freed after
    bool m_steppingActions = false;
    int m_actionSlot = -1;                        // index in the action manager, -1 when inactive
    bool m_hasTimers = false;
    bool m_hasListeners = false;
};

} // namespace engine
