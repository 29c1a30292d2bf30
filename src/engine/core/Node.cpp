/*
 * Implements the scene tree: a parent owns its children through shared pointers, and a child
 * points back with a plain pointer that must be cleared whenever they part. enterTree and exitTree
 * switch a subtree between running and not, and actions are stepped only while their node runs.
 * Transforms and child order are marked dirty on change and worked out when next needed, whereas
 * displayed opacity and colour are pushed down at once. Hooks and action steps may change the tree
 * or the action list while it is being walked, so those walks use copies or leave empty slots.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Numbers only grow and are never shared, so they settle the order of siblings with equal z.
uint64_t nextArrival()
{
    static uint64_t counter = 0;
    return ++counter;
}

// Shared by scheduleUpdate and unscheduleUpdate, which find the same timer through it.
constexpr const char* kUpdateKey = "#update";

uint8_t multiply(uint8_t a, uint8_t b)
{
    // Treats 255 as 1 and rounds down: 128 times 128 gives 64, and 255 leaves the other factor
    // unchanged. The product is an int, so it cannot overflow.
    return static_cast<uint8_t>(a * b / 255);
}
} // namespace

Node::Node() : m_arrival(nextArrival()) {}

Node::~Node()
{
    // Someone else may still hold a child, and its parent pointer must not outlive this node.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
    Runtime* runtime = Runtime::instance();
    // The runtime may already be gone, or never have been made; then there is nothing to sign off
    // from.
    if (!runtime)
        return;
    // The managers are handed this node as a plain pointer, so each one it has used must let go of
    // it now.
    if (m_actionSlot >= 0)
        runtime->getActionManager().deactivate(this);
    if (m_hasTimers)
        runtime->getScheduler().unscheduleAllFor(this);
    if (m_hasListeners)
        runtime->getEventDispatcher().removeEventListenersForNode(this);
}

// ---- geometry ----

void Node::setPosition(Vec2 position)
{
    if (position == m_position)
        return;
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    // The anchor is a fraction of the size: 0.5 of a width of 100 is 50.
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == m_ignoreAnchor)
        return;
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    markTransformDirty();
}

void Node::fillVisibleArea()
{
    // The centre stays the pivot for scale and rotation, while ignoring the anchor makes the
    // position mean the lower-left corner.
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    const Runtime* runtime = Runtime::instance();
    // Without a runtime there is no visible size to ask for, so a fixed design size stands in.
    setContentSize(runtime ? runtime->getVisibleSize() : Size{Runtime::kDesignWidth, 1334});
}

void Node::setScale(float scaleX, float scaleY)
{
    if (scaleX == m_scaleX && scaleY == m_scaleY)
        return;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    const double radians = degrees * std::numbers::pi / 180.0;
    // Kept so that rebuilding the matrix after a move or a scale needs no trigonometry.
    m_rotationSin = static_cast<float>(std::sin(radians));
    m_rotationCos = static_cast<float>(std::cos(radians));
    markTransformDirty();
}

void Node::setFlippedX(bool flipped)
{
    // The flip is held in the sign of the scale: 2 becomes -2, and asking again changes nothing. A
    // later setScale replaces the sign along with the size.
    if (flipped != (m_scaleX < 0))
        setScaleX(-m_scaleX);
}

void Node::setFlippedY(bool flipped)
{
    if (flipped != (m_scaleY < 0))
        setScaleY(-m_scaleY);
}

void Node::setLocalZOrder(int z)
{
    if (z == m_zOrder)
        return;
    m_zOrder = z;
    // A new number puts the node after the siblings already at this z. The parent is only marked
    // here and sorts when its children are next read or drawn.
    m_arrival = nextArrival();
    if (m_parent)
        m_parent->m_reorderDirty = true;
}

// ---- visibility, opacity, colour ----

bool Node::isVisibleOnScreen() const
{
    // Needs the node and all its ancestors to be visible; it does not ask whether they are in the
    // running scene.
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible)
            return false;
    return true;
}

void Node::setOpacity(uint8_t opacity)
{
    m_opacity = opacity;
    // 255 stands for no influence from above, used when there is no parent or the parent does not
    // cascade.
    updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // Opacity 200 under a parent displayed at 127 shows as 99. The walk stops at a node that does
    // not cascade, as nothing below it depends on this value.
    m_displayedOpacity = multiply(m_opacity, parentOpacity);
    if (m_cascadeOpacity)
        for (const auto& child : m_children)
            child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (enabled == m_cascadeOpacity)
        return;
    m_cascadeOpacity = enabled;
    // Children must be recomputed at once in both directions; when cascading is turned off they
    // return to their own opacity.
    for (const auto& child : m_children)
        child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

void Node::setColor(Color3B color)
{
    m_color = color;
    updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : Color3B::white());
}

void Node::updateDisplayedColor(Color3B parentColor)
{
    m_displayedColor = {multiply(m_color.r, parentColor.r), multiply(m_color.g, parentColor.g),
                        multiply(m_color.b, parentColor.b)};
    if (m_cascadeColor)
        for (const auto& child : m_children)
            child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (enabled == m_cascadeColor)
        return;
    m_cascadeColor = enabled;
    for (const auto& child : m_children)
        child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::white());
}

void Node::setGrey(bool grey, bool recursive, float strength)
{
    m_grey = grey;
    // Grey is not pushed down to the children. They look up the tree for this flag when asked, so
    // a node moved elsewhere needs no update.
    m_greySubtree = grey && recursive;
    m_greyStrength = strength;
}

bool Node::isDisplayedGrey() const
{
    if (m_grey)
        return true;
    for (const Node* n = m_parent; n; n = n->m_parent)
        if (n->m_greySubtree)
            return true;
    return false;
}

float Node::getDisplayedGreyStrength() const
{
    if (m_grey)
        return m_greyStrength;
    // Same walk as isDisplayedGrey, so the nearest grey ancestor decides the strength. A node's
    // own grey setting goes before any ancestor's.
    for (const Node* n = m_parent; n; n = n->m_parent)
        if (n->m_greySubtree)
            return n->m_greyStrength;
    return kDefaultGreyStrength;
}

// ---- the tree ----

void Node::addChild(std::shared_ptr<Node> child)
{
    if (!child)
        return;
    // Read before the move, since the pointer is empty afterwards.
    const int z = child->m_zOrder;
    insertChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z)
{
    insertChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag)
{
    // Set before insertion so that enter hooks, which may run inside insertChild, already see the
    // tag.
    if (child)
        child->m_tag = tag;
    insertChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z, const std::string& name)
{
    if (child)
        child->m_name = name;
    insertChild(std::move(child), z);
}

void Node::insertChild(std::shared_ptr<Node> child, int z)
{
    if (!child)
        return;
    // The walk starts at this node, so adding a node to itself is refused as well. A cycle would
    // make the parent walks endless and keep its nodes alive for good.
    for (const Node* n = this; n; n = n->m_parent)
        if (n == child.get())
            return;                               // a node cannot become its own descendant
    if (child->m_parent)
        child->removeFromParent(false);           // moving a node keeps its work
    child->m_zOrder = z;
    child->m_arrival = nextArrival();
    child->m_parent = this;
    child->m_worldDirty = true;
    // The new node has the highest arrival number, so appending is already right unless its z is
    // lower than the last one's. After children at 0 and 5, adding another 5 needs no sort, but
    // adding 3 does.
    if (!m_children.empty() && z < m_children.back()->m_zOrder)
        m_reorderDirty = true;
    m_children.push_back(child);
    // Brought up to date before entering, so onEnter sees the opacity and colour that will be
    // displayed.
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::white());
    // A parent already on screen will not enter again, so the child gets both entry calls here.
    if (m_running) {
        child->enterTree();
        child->enterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // Searches the stored list for the shared pointer, because detachChild has to keep the node
    // alive.
    const auto it = std::find_if(m_children.begin(), m_children.end(),
                                 [child](const auto& c) { return c.get() == child; });
    if (it != m_children.end())
        detachChild(*it, cleanup);
}

void Node::detachChild(const std::shared_ptr<Node>& childRef, bool cleanup)
{
    const std::shared_ptr<Node> child = childRef;  // the vector slot goes away below
    // Exit and cleanup run while the child still has its parent, so its hooks can reach the tree
    // it is leaving.
    if (child->m_running)
        child->exitTree();
    if (cleanup)
        child->cleanup();
    if (child->m_parent != this)
        return;                                   // an exit hook moved it already
    child->m_parent = nullptr;
    std::erase(m_children, child);
    // Without a parent only its own values count.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::white());
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // Works from a copy because exit hooks may add, remove or move children. The first loop runs
    // the hooks with everyone still attached, and the second cuts the links.
    const auto children = m_children;
    for (const auto& child : children) {
        if (child->m_parent != this)
            continue;
        if (child->m_running)
            child->exitTree();
        if (cleanup)
            child->cleanup();
    }
    for (const auto& child : children) {
        if (child->m_parent != this)
            continue;
        child->m_parent = nullptr;
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::white());
    }
    // Erases by parent rather than clearing the list, so a child that a hook added in the meantime
    // stays.
    std::erase_if(m_children, [this](const auto& c) { return c->m_parent != this; });
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // With duplicate tags the first in stored order wins; the list is not sorted for this.
    for (const auto& child : m_children)
        if (child->m_tag == tag)
            return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    return nullptr;
}

const std::vector<std::shared_ptr<Node>>& Node::getChildren() const
{
    // The reference is to the live list, so a caller that adds or removes children while looping
    // needs its own copy.
    sortChildrenIfNeeded();
    return m_children;
}

void Node::sortChildrenIfNeeded() const
{
    if (!m_reorderDirty)
        return;
    m_reorderDirty = false;
    std::sort(m_children.begin(), m_children.end(), [](const auto& a, const auto& b) {
        // No two siblings compare equal, since arrival numbers differ, so an unstable sort still
        // gives one fixed order.
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
    });
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->m_parent)
        root = root->m_parent;
    // Null when the topmost node is not a Scene, as for a subtree that is not attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& fn)
{
    // Follows the order in visit: with children at z -1, 0 and 2, fn gets the -1 child, this node,
    // then 0 and 2. The count is fixed before the walk, so fn must not add or remove children
    // here.
    sortChildrenIfNeeded();
    size_t i = 0;
    const size_t n = m_children.size();
    for (; i < n && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->forEachInDrawOrder(fn);
    fn(*this);
    for (; i < n; ++i)
        m_children[i]->forEachInDrawOrder(fn);
}

// ---- entering and leaving the running scene ----

void Node::enterTree()
{
    if (m_running)
        return;
    // Set before the hooks, so a child added in onEnter enters at once; the loop below then meets
    // it again and the test above makes that harmless.
    m_running = true;
    activateActions();
    // The flag skips only onEnter; the handler and the children below are still called.
    if (!m_enterByOwner)
        CallbackGuard::run([this] { onEnter(); });
    if (m_onEnterHandler)
        CallbackGuard::run([this] { m_onEnterHandler(); });
    const auto children = m_children;
    // A hook may have removed this child, or taken this node itself off the tree.
    for (const auto& child : children)
        if (child->m_parent == this && m_running)
            child->enterTree();
}

void Node::exitTree()
{
    if (!m_running)
        return;
    // Children leave before their parent, the reverse of entering.
    const auto children = m_children;
    for (const auto& child : children)
        if (child->m_parent == this)
            child->exitTree();
    m_running = false;
    // The actions stay in the list and are just no longer stepped; enterTree activates them again,
    // so they go on from where they were.
    if (m_actionSlot >= 0)
        if (Runtime* runtime = Runtime::instance())
            runtime->getActionManager().deactivate(this);
    CallbackGuard::run([this] { onExit(); });
    if (m_onExitHandler)
        CallbackGuard::run([this] { m_onExitHandler(); });
}

void Node::enterTransitionDidFinish()
{
    if (!m_running)
        return;
    CallbackGuard::run([this] { onEnterTransitionDidFinish(); });
    const auto children = m_children;
    for (const auto& child : children)
        if (child->m_parent == this)
            child->enterTransitionDidFinish();
}

void Node::cleanup()
{
    // Drops the work of the whole subtree but leaves the tree as it is. The removal methods call
    // it only when asked to clean up, so otherwise a removed node can be added again with its work
    // intact.
    stopAllActions();
    unscheduleAllCallbacks();
    if (m_hasListeners)
        if (Runtime* runtime = Runtime::instance())
            runtime->getEventDispatcher().removeEventListenersForNode(this);
    const auto children = m_children;
    for (const auto& child : children)
        child->cleanup();
}

// ---- transforms ----

const AffineTransform& Node::getNodeToParentTransform() const
{
    if (!m_localDirty)
        return m_local;
    m_localDirty = false;
    // Positive degrees turn clockwise with y up: at 90 the point (1, 0) goes to (0, -1).
    const float a = m_rotationCos * m_scaleX;
    const float b = -m_rotationSin * m_scaleX;
    const float c = m_rotationSin * m_scaleY;
    const float d = m_rotationCos * m_scaleY;
    const Vec2 pivot = getAnchorPointInPoints();
    // Chosen so that the pivot lands on the position. Size 100 by 50, anchor at the centre, scale
    // 2, position (200, 100): the pivot is (50, 25) and the offset (100, 50). With the anchor
    // ignored, the pivot is added back and gives (150, 75).
    float tx = m_position.x - (a * pivot.x + c * pivot.y);
    float ty = m_position.y - (b * pivot.x + d * pivot.y);
    if (m_ignoreAnchor) {
        tx += pivot.x;
        ty += pivot.y;
    }
    m_local = {a, b, c, d, tx, ty};
    return m_local;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    // Built from the local matrices up to the root rather than from m_world, which is only as new
    // as the last visit.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = t.concat(p->getNodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const
{
    // Measures from the anchor point instead of the content's origin.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

Rect Node::getWorldBoundingBox() const
{
    return getNodeToWorldTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty)
{
    if (!m_visible) {
        // The parent reports its change only in this pass, so a hidden node has to note it or it
        // would reappear at its old place. Its children are not visited, and learn of it when it
        // is shown.
        if (parentTransformDirty)
            m_worldDirty = true;                  // catch up when shown again
        return;
    }
    // Passed down to the children as well, since a new matrix here makes theirs out of date.
    const bool dirty = parentTransformDirty || m_worldDirty;
    if (dirty) {
        m_world = getNodeToParentTransform().concat(parentWorld);
        m_worldDirty = false;
    }
    sortChildrenIfNeeded();
    size_t i = 0;
    const size_t n = m_children.size();
    // Children with negative z are drawn behind this node's own content, the rest in front.
    for (; i < n && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->visit(renderer, m_world, dirty);
    draw(renderer, m_world);
    for (; i < n; ++i)
        m_children[i]->visit(renderer, m_world, dirty);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// ---- actions ----

std::shared_ptr<Action> Node::runAction(std::shared_ptr<Action> action)
{
    if (!action)
        return nullptr;
    // The caller must keep the returned pointer, as it may be the copy; stopping the original
    // would not stop this one.
    if (action->getTarget())
        action = action->clone();                 // busy on a node already: run a copy
    action->startWithTarget(this);
    m_actions.push_back(action);
    activateActions();
    return action;
}

void Node::activateActions()
{
    // On a node that is not running the action waits in the list until enterTree calls this again.
    if (m_running && !m_actions.empty())
        if (Runtime* runtime = Runtime::instance())
            runtime->getActionManager().activate(this);
}

void Node::retireAction(size_t index)
{
    if (m_steppingActions) {                      // the stepping loop still walks the list
        // The retired action is kept alive as well, because its own step may be what is stopping
        // it.
        m_retiredActions.push_back(std::move(m_actions[index]));
        m_actions[index] = nullptr;
        return;
    }
    // Taken out first, so the action is destroyed only after the list is in order again.
    const auto doomed = std::move(m_actions[index]);
    m_actions.erase(m_actions.begin() + static_cast<std::ptrdiff_t>(index));
    if (m_actions.empty() && m_actionSlot >= 0)
        if (Runtime* runtime = Runtime::instance())
            runtime->getActionManager().deactivate(this);
}

void Node::compactActions()
{
    std::erase(m_actions, nullptr);
    if (m_actions.empty() && m_actionSlot >= 0)
        if (Runtime* runtime = Runtime::instance())
            runtime->getActionManager().deactivate(this);
}

void Node::stepActions(float dt)
{
    m_steppingActions = true;
    // The count is fixed before the loop, so an action added by a step first runs in the next
    // round. The loop ends early if a step takes the node off the tree.
    for (size_t i = 0, n = m_actions.size(); i < n && m_running; ++i) {
        Action* action = m_actions[i].get();
        if (!action)
            continue;
        CallbackGuard::run([&] { action->step(dt); });
        // The step may have stopped this very action, which leaves the slot null; stopping it a
        // second time is avoided.
        if (i < m_actions.size() && m_actions[i].get() == action && action->isDone()) {
            action->stop();
            retireAction(i);
        }
    }
    m_steppingActions = false;
    // Held in a local until the function returns, so the actions are destroyed after the stepping
    // flag is cleared and the list compacted.
    const auto retired = std::move(m_retiredActions);   // freed after the loop
    m_retiredActions.clear();
    compactActions();
}

void Node::stopAction(const std::shared_ptr<Action>& action)
{
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (action && m_actions[i] == action) {
            action->stop();
            retireAction(i);
            return;
        }
}

void Node::stopActionByTag(int tag)
{
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (m_actions[i] && m_actions[i]->getTag() == tag) {
            m_actions[i]->stop();
            retireAction(i);
            return;
        }
}

void Node::stopAllActionsByTag(int tag)
{
    // Outside stepping, retiring erases the slot, so the index must stay; during stepping the slot
    // is only emptied and the index moves on.
    for (size_t i = 0; i < m_actions.size();) {
        if (m_actions[i] && m_actions[i]->getTag() == tag) {
            m_actions[i]->stop();
            retireAction(i);
            if (!m_steppingActions)
                continue;                         // erased: the next one moved into slot i
        }
        ++i;
    }
}

void Node::stopAllActions()
{
    if (m_steppingActions) {
        for (auto& action : m_actions)
            if (action) {
                action->stop();
                m_retiredActions.push_back(std::move(action));
                action = nullptr;
            }
        return;
    }
    // The list is emptied before the stops, so an action begun on this node by one of them is not
    // lost.
    const auto doomed = std::move(m_actions);
    m_actions.clear();
    if (m_actionSlot >= 0)
        if (Runtime* runtime = Runtime::instance())
            runtime->getActionManager().deactivate(this);
    for (const auto& action : doomed)
        action->stop();
}

Action* Node::getActionByTag(int tag) const
{
    for (const auto& action : m_actions)
        if (action && action->getTag() == tag)
            return action.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const
{
    // Slots emptied during stepping do not count.
    return static_cast<size_t>(std::count_if(m_actions.begin(), m_actions.end(),
                                             [](const auto& a) { return a != nullptr; }));
}

// ---- timers ----

Scheduler::Handle Node::schedule(Scheduler::Callback fn, float interval, unsigned times, float delay,
                                 std::string key)
{
    Runtime* runtime = Runtime::instance();
    if (!runtime)
        return 0;
    // Recorded so that cleanup and the destructor know to cancel; the timer is registered with
    // this node as its owner.
    m_hasTimers = true;
    return runtime->getScheduler().schedule(std::move(fn), interval, times, delay, this, std::move(key));
}

Scheduler::Handle Node::scheduleOnce(Scheduler::Callback fn, float delay, std::string key)
{
    return schedule(std::move(fn), 0, 1, delay, std::move(key));
}

void Node::unschedule(Scheduler::Handle handle)
{
    if (Runtime* runtime = Runtime::instance())
        runtime->getScheduler().unschedule(handle);
}

void Node::unschedule(const std::string& key)
{
    if (Runtime* runtime = Runtime::instance())
        runtime->getScheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    const Runtime* runtime = Runtime::instance();
    return runtime && runtime->getScheduler().isScheduled(key, this);
}

void Node::scheduleUpdate(int priority)
{
    Runtime* runtime = Runtime::instance();
    if (!runtime)
        return;
    m_hasTimers = true;
    // The callback captures a plain this, so it must be unscheduled before the node is gone; the
    // destructor does so because m_hasTimers is set.
    runtime->getScheduler().scheduleUpdate([this](float dt) { update(dt); }, priority, this, kUpdateKey);
}

void Node::unscheduleUpdate()
{
    unschedule(std::string(kUpdateKey));
}

void Node::unscheduleAllCallbacks()
{
    // The flag is not reset afterwards, so once a node has had timers, later calls ask the
    // scheduler again.
    if (!m_hasTimers)
        return;
    if (Runtime* runtime = Runtime::instance())
        runtime->getScheduler().unscheduleAllFor(this);
}

} // namespace engine
