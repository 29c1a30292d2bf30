/*
 * Stands in for the main frame: most calls only write a log line and hand back nothing, while
 * modal views really work. A presented view becomes a child of the running scene and is remembered
 * weakly in m_modals, oldest first. Closing drops it from that list, lets a BaseCtrl free itself,
 * then detaches it. Views can also leave the scene by other routes, so closing, lookup and
 * counting each prune the list before they read it.
 */
#include "app/core/BareFrameServices.h"

#include "app/core/BaseCtrl.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "platform/log/Log.h"

#include <algorithm>

void BareFrameServices::netDataRequestFinish(const std::string& pathOrHook)
{
    platform::cclog("tutorial (placeholder): netDataRequestFinish %s", pathOrHook.c_str());
}

void BareFrameServices::setLeftListData(const Json& channels)
{
    platform::cclog("chat (placeholder): setLeftListData with %zu channels", channels.size());
}

void BareFrameServices::presenModelViewCtrl(std::shared_ptr<engine::Node> view)
{
    auto* runtime = engine::Runtime::instance();
    engine::Scene* scene = runtime ? runtime->getRunningScene() : nullptr;
    // With no view, no runtime or no running scene the call is dropped: nothing is queued for a
    // later scene.
    if (!view || !scene)
        return;
    platform::cclog("main scene (placeholder): presenModelViewCtrl %s", view->className());
    scene->addChild(view, kModalDepth);
    // Appending keeps the newest modal at the back, which the dismissal without an argument relies
    // on. The pointer is weak so that this list never keeps a removed view alive.
    m_modals.push_back(view);
}

void BareFrameServices::dismissModelViewCtrl()
{
    // Must come first: it drops dead entries, so the lock() below yields a live view and can be
    // used without a null test.
    pruneModals();
    if (m_modals.empty())
        return;
    const auto view = m_modals.back().lock();
    // The entry goes before the view is freed, because freeCustomData may run a close callback
    // that dismisses or presents other modals and must find the list already without this one.
    m_modals.pop_back();
    platform::cclog("main scene (placeholder): dismissModelViewCtrl %s", view->className());
    // Freed while still attached, so the controller can still find its scene to stop the
    // indicator. Views that are not a BaseCtrl are simply detached.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(view.get()))
        ctrl->freeCustomData();
    view->removeFromParent();
}

void BareFrameServices::dismissModelViewCtrl(const std::shared_ptr<engine::Node>& view)
{
    pruneModals();
    // Matches by identity anywhere in the list, so a modal below the top can be closed while those
    // above it stay. A view that is not listed changes nothing.
    const auto found = std::find_if(m_modals.begin(), m_modals.end(),
                                    [&view](const std::weak_ptr<engine::Node>& modal) { return modal.lock() == view; });
    if (!view || found == m_modals.end())
        return;
    m_modals.erase(found);
    platform::cclog("main scene (placeholder): dismissModelViewCtrl %s", view->className());
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(view.get()))
        ctrl->freeCustomData();
    view->removeFromParent();
}

void BareFrameServices::dismissAllModelViewCtrl()
{
    pruneModals();
    // Closes from the newest to the oldest. The list is tested again after each pass, so a modal
    // presented by a close callback is closed too.
    while (!m_modals.empty())
        dismissModelViewCtrl();
}

std::shared_ptr<engine::Node> BareFrameServices::getViewCtrlByIndex(int index)
{
    pruneModals();
    note("getViewCtrlByIndex");
    // The index counts from 1, the oldest modal. With three open, 1 gives the oldest, 3 the
    // newest, and 0 or 4 null. Zero has to be refused here, as subtracting 1 from it would wrap
    // around in size_t.
    if (index < 1 || static_cast<size_t>(index) > m_modals.size())
        return nullptr;
    return m_modals[static_cast<size_t>(index) - 1].lock();
}

std::shared_ptr<engine::Node> BareFrameServices::setSelectedIndex(int tab, const Json& /*args*/)
{
    platform::cclog("tab bar (placeholder): setSelectedIndex %d", tab);
    note("setSelectedIndex");
    return nullptr;
}

void BareFrameServices::pushCtrl(std::shared_ptr<engine::Node> /*screen*/)
{
    note("pushCtrl");
}

void BareFrameServices::popRootCtrl()
{
    note("popRootCtrl");
}

void BareFrameServices::popCtrl()
{
    note("popCtrl");
}

void BareFrameServices::replaceCtrl(std::shared_ptr<engine::Node> /*screen*/)
{
    note("replaceCtrl");
}

std::shared_ptr<engine::Node> BareFrameServices::getTopCtrl()
{
    return nullptr;
}

void BareFrameServices::setTeamCentreButtonHandler(std::function<void(int button)> /*handler*/)
{
    note("setTeamCentreButtonHandler");
}

void BareFrameServices::goPayCtrl()
{
    note("goPayCtrl");
}

std::shared_ptr<engine::Node> BareFrameServices::selectTab(engine::Node& /*homeRoot*/, int feature,
                                                                  const Json& /*info*/)
{
    platform::cclog("home (placeholder): selectTab %d", feature);
    note("selectTab");
    return nullptr;
}

void BareFrameServices::scaleButtonClick(engine::Node& /*listScreen*/)
{
    note("scaleButtonClick");
}

void BareFrameServices::saleitemCallback(engine::Node& /*bagRoot*/)
{
    note("saleitemCallback");
}

std::function<void()> BareFrameServices::requestPageData(engine::Node& /*view*/)
{
    note("requestPageData");
    // An empty function, so a caller must test it before calling; invoking an empty std::function
    // throws.
    return {};
}

void BareFrameServices::presentBuyPropTips(const Json& /*content*/, ViewRequest /*request*/)
{
    note("presentBuyPropTips");
}

void BareFrameServices::presentCustomPopView(const Json& /*popup*/, bool /*readOnly*/, ViewRequest /*request*/)
{
    note("presentCustomPopView");
}

void BareFrameServices::setHttpMsgWithText(const Json& /*message*/)
{
    note("setHttpMsgWithText");
}

void BareFrameServices::showGuide(int /*guideId*/)
{
    note("showGuide");
}

void BareFrameServices::resetGuideState()
{
    note("resetGuideState");
}

void BareFrameServices::showBarrageMsgWithText(const Json& /*message*/, int /*kind*/)
{
    note("showBarrageMsgWithText");
}

void BareFrameServices::openHomePanel(engine::Node& /*icon*/, const Json& /*reply*/)
{
    note("openHomePanel");
}

void BareFrameServices::note(const char* name)
{
    platform::cclog("main frame (placeholder): %s", name);
}

size_t BareFrameServices::openModals()
{
    pruneModals();
    return m_modals.size();
}

void BareFrameServices::pruneModals()
{
    // An entry is dropped when its view is destroyed or has no parent any more. The others keep
    // their order, so indexes close up: if the first of three goes, the former second becomes
    // index 1.
    std::erase_if(m_modals, [](const std::weak_ptr<engine::Node>& weak) {
        const auto view = weak.lock();
        return !view || !view->getParent();
    });
}
