/*
 * Records main-frame calls as JSON entries and answers them with plain nodes, null or an empty
 * function. Many methods go through remember, which logs the name and appends it with its value to
 * m_frameCalls; the tab calls also leave a short text in m_tabCalls. Modal views have a visible
 * effect: they are added to the running scene, while m_modals keeps weak references in stacking
 * order. Since a view can leave the scene by another way, the methods that read that stack call
 * pruneModals first.
 */
#include "app/core/FrameServicesPlaceholder.h"

#include "app/core/BaseCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "platform/log/Log.h"

#include <algorithm>

void FrameServicesPlaceholder::netDataRequestFinish(const std::string& pathOrHook)
{
    platform::cclog("tutorial (placeholder): netDataRequestFinish %s", pathOrHook.c_str());
    m_notices.push_back(pathOrHook);
}

void FrameServicesPlaceholder::setLeftListData(const Json& channels)
{
    platform::cclog("chat (placeholder): setLeftListData with %zu channels", channels.size());
    m_channels = channels;
}

void FrameServicesPlaceholder::presenModelViewCtrl(std::shared_ptr<engine::Node> view)
{
    auto* runtime = engine::Runtime::instance();
    engine::Scene* scene = runtime ? runtime->getRunningScene() : nullptr;
    // Without a view or a running scene the call leaves no trace: no log line, no record, no stack
    // entry.
    if (!view || !scene)
        return;
    platform::cclog("main scene (placeholder): presenModelViewCtrl %s", view->className());
    remember("presenModelViewCtrl", describe(*view));
    scene->addChild(view, kModalDepth);
    m_modals.push_back(view);
}

void FrameServicesPlaceholder::dismissModelViewCtrl()
{
    pruneModals();
    if (m_modals.empty())
        return;
    const auto view = m_modals.back().lock();
    // The entry is popped before freeCustomData runs, so a call from there back into the modal
    // methods meets a stack without this view; the local reference keeps the view alive until it
    // is removed.
    m_modals.pop_back();
    platform::cclog("main scene (placeholder): dismissModelViewCtrl %s", view->className());
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(view.get()))
        ctrl->freeCustomData();
    view->removeFromParent();
}

void FrameServicesPlaceholder::dismissAllModelViewCtrl()
{
    pruneModals();
    // Views go from the top down; the stack is tested again after each, so one presented by a
    // freeCustomData is dismissed too.
    while (!m_modals.empty())
        dismissModelViewCtrl();
}

std::shared_ptr<engine::Node> FrameServicesPlaceholder::getViewCtrlByIndex(int index)
{
    pruneModals();
    remember("getViewCtrlByIndex", index);
    // With two views open, 1 gives m_modals[0], 2 the top one and 3 null. Zero must be turned away
    // here, or the subtraction below would wrap.
    if (index < 1 || static_cast<size_t>(index) > m_modals.size())
        return nullptr;
    return m_modals[static_cast<size_t>(index) - 1].lock();
}

std::shared_ptr<engine::Node> FrameServicesPlaceholder::setSelectedIndex(int tab, const Json& args)
{
    platform::cclog("tab bar (placeholder): setSelectedIndex %d", tab);
    m_tabCalls.push_back("setSelectedIndex " + std::to_string(tab));
    remember("setSelectedIndex", Json{{"tab", tab}, {"args", args}});
    // The call is recorded either way; callers get a root only when m_giveRoots is set and must
    // otherwise cope with null.
    if (!m_giveRoots)
        return nullptr;
    auto root = engine::Node::create<engine::Node>();
    root->setName("tab " + std::to_string(tab));
    m_roots.push_back(root);
    return root;
}

void FrameServicesPlaceholder::pushCtrl(std::shared_ptr<engine::Node> screen)
{
    // Described before the move below empties the pointer; a null screen is still recorded, with a
    // null value.
    remember("pushCtrl", screen ? describe(*screen) : Json());
    if (screen)
        m_roots.push_back(std::move(screen));
}

void FrameServicesPlaceholder::popRootCtrl()
{
    remember("popRootCtrl", Json());
}

void FrameServicesPlaceholder::goPayCtrl()
{
    remember("goPayCtrl", Json());
}

std::shared_ptr<engine::Node> FrameServicesPlaceholder::selectTab(engine::Node& homeRoot, int feature,
                                                                  const Json& info)
{
    platform::cclog("home (placeholder): selectTab %d", feature);
    m_tabCalls.push_back("selectTab " + std::to_string(feature));
    remember("selectTab", Json{{"home", homeRoot.getName()}, {"feature", feature}, {"info", info}});
    if (!m_giveRoots)
        return nullptr;
    auto screen = engine::Node::create<engine::Node>();
    screen->setName("feature " + std::to_string(feature));
    m_roots.push_back(screen);
    return screen;
}

void FrameServicesPlaceholder::scaleButtonClick(engine::Node& listScreen)
{
    remember("scaleButtonClick", listScreen.getName());
}

void FrameServicesPlaceholder::saleitemCallback(engine::Node& bagRoot)
{
    remember("saleitemCallback", bagRoot.getName());
}

std::function<void()> FrameServicesPlaceholder::requestPageData(engine::Node& view)
{
    remember("requestPageData", view.className());
    // Callers must test the result before calling it, since an empty std::function throws when
    // called.
    return {};
}

void FrameServicesPlaceholder::presentBuyPropTips(const Json& content, ViewRequest request)
{
    remember("presentBuyPropTips", content);
    // Kept, not called. presentCustomPopView writes the same member, so only the latest view's
    // request is held.
    m_viewRequest = std::move(request);
}

void FrameServicesPlaceholder::presentCustomPopView(const Json& popup, bool readOnly, ViewRequest request)
{
    remember("presentCustomPopView", Json{{"popup", popup}, {"readOnly", readOnly}});
    m_viewRequest = std::move(request);
}

void FrameServicesPlaceholder::setHttpMsgWithText(const Json& message)
{
    remember("setHttpMsgWithText", message);
}

Json FrameServicesPlaceholder::describe(const engine::Node& screen)
{
    if (const auto* placeholder = dynamic_cast<const PlaceholderScreen*>(&screen))
        return {{"screen", placeholder->screenName()}, {"args", placeholder->args()}};
    return {{"screen", screen.className()}};
}

void FrameServicesPlaceholder::remember(const char* name, const Json& value)
{
    platform::cclog("main frame (placeholder): %s", name);
    m_frameCalls.push_back(Json{{"call", name}, {"value", value}});
}

size_t FrameServicesPlaceholder::modalCount()
{
    pruneModals();
    return m_modals.size();
}

void FrameServicesPlaceholder::pruneModals()
{
    // A view counts as open only while it lives and has a parent. If the second of three views was
    // removed elsewhere, the third becomes index 2.
    std::erase_if(m_modals, [](const std::weak_ptr<engine::Node>& weak) {
        const auto view = weak.lock();
        return !view || !view->getParent();
    });
}
