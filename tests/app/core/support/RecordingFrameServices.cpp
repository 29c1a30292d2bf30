/*
 * Passes the frame calls on to the logging base and keeps a record of them for tests to assert on.
 * Most go through remember() into one ordered list of name and value; tab switches also leave a
 * short text, while notices and channels are kept only in their own fields. Screens that are
 * pushed, or made by giveRoot() for a tab switch, are held in m_roots so that they live as long as
 * this object.
 */
#include "app/core/support/RecordingFrameServices.h"

#include "app/core/screens/PlaceholderScreen.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace apptest {

void RecordingFrameServices::netDataRequestFinish(const std::string& pathOrHook)
{
    BareFrameServices::netDataRequestFinish(pathOrHook);
    m_notices.push_back(pathOrHook);
}

void RecordingFrameServices::setLeftListData(const Json& channels)
{
    BareFrameServices::setLeftListData(channels);
    m_channels = channels;
}

void RecordingFrameServices::presenModelViewCtrl(std::shared_ptr<engine::Node> view)
{
    auto* runtime = engine::Runtime::instance();
    // Only a view that comes while a scene is running is recorded; the base gets the call either
    // way.
    if (view && runtime && runtime->getRunningScene())
        remember("presenModelViewCtrl", describe(*view));
    BareFrameServices::presenModelViewCtrl(std::move(view));
}

std::shared_ptr<engine::Node> RecordingFrameServices::getViewCtrlByIndex(int index)
{
    remember("getViewCtrlByIndex", index);
    return BareFrameServices::getViewCtrlByIndex(index);
}

// The base's own result is not used. With roots turned on, tab 2 leaves "setSelectedIndex 2" in
// the tab calls and returns a node named "tab 2"; with them off, the call is still recorded but
// the result is null.
std::shared_ptr<engine::Node> RecordingFrameServices::setSelectedIndex(int tab, const Json& args)
{
    BareFrameServices::setSelectedIndex(tab, args);
    m_tabCalls.push_back("setSelectedIndex " + std::to_string(tab));
    remember("setSelectedIndex", Json{{"tab", tab}, {"args", args}});
    return giveRoot("tab " + std::to_string(tab));
}

void RecordingFrameServices::popRootCtrl()
{
    // Only the call is recorded: m_roots keeps its screens, so a popped one stays alive.
    BareFrameServices::popRootCtrl();
    remember("popRootCtrl", Json());
}

void RecordingFrameServices::pushCtrl(std::shared_ptr<engine::Node> screen)
{
    // The base gets a copy of the pointer, since the screen is still needed for the record and for
    // m_roots. A null screen is recorded with a null value and not kept.
    BareFrameServices::pushCtrl(screen);
    remember("pushCtrl", screen ? describe(*screen) : Json());
    if (screen)
        m_roots.push_back(std::move(screen));
}

void RecordingFrameServices::goPayCtrl()
{
    BareFrameServices::goPayCtrl();
    remember("goPayCtrl", Json());
}

std::shared_ptr<engine::Node> RecordingFrameServices::selectTab(engine::Node& homeRoot, int feature, const Json& info)
{
    BareFrameServices::selectTab(homeRoot, feature, info);
    m_tabCalls.push_back("selectTab " + std::to_string(feature));
    // The home root is recorded by name, not by pointer, so the entry can be read after the node
    // is gone.
    remember("selectTab", Json{{"home", homeRoot.getName()}, {"feature", feature}, {"info", info}});
    return giveRoot("feature " + std::to_string(feature));
}

void RecordingFrameServices::scaleButtonClick(engine::Node& listScreen)
{
    BareFrameServices::scaleButtonClick(listScreen);
    remember("scaleButtonClick", listScreen.getName());
}

void RecordingFrameServices::saleitemCallback(engine::Node& bagRoot)
{
    BareFrameServices::saleitemCallback(bagRoot);
    remember("saleitemCallback", bagRoot.getName());
}

std::function<void()> RecordingFrameServices::requestPageData(engine::Node& view)
{
    remember("requestPageData", view.className());
    // Asking for the function is what gets recorded; running the returned function adds nothing to
    // the list here.
    return BareFrameServices::requestPageData(view);
}

void RecordingFrameServices::presentBuyPropTips(const Json& content, ViewRequest request)
{
    // The base gets an empty request, as the real one is kept below for the test to run through
    // lastViewRequest(). The next quick-buy or pick-one view replaces it.
    BareFrameServices::presentBuyPropTips(content, {});
    remember("presentBuyPropTips", content);
    m_viewRequest = std::move(request);
}

void RecordingFrameServices::presentCustomPopView(const Json& popup, bool readOnly, ViewRequest request)
{
    BareFrameServices::presentCustomPopView(popup, readOnly, {});
    remember("presentCustomPopView", Json{{"popup", popup}, {"readOnly", readOnly}});
    m_viewRequest = std::move(request);
}

void RecordingFrameServices::setHttpMsgWithText(const Json& message)
{
    BareFrameServices::setHttpMsgWithText(message);
    remember("setHttpMsgWithText", message);
}

std::shared_ptr<engine::Node> RecordingFrameServices::giveRoot(const std::string& name)
{
    // Each call with roots on makes a new node, even for a tab opened before, so two switches to
    // one tab give two roots.
    if (!m_giveRoots)
        return nullptr;
    auto root = engine::Node::create<engine::Node>();
    root->setName(name);
    m_roots.push_back(root);
    return root;
}

Json RecordingFrameServices::describe(const engine::Node& screen)
{
    // A placeholder stands for many screens under one class, so it is told apart by the screen
    // name and arguments it was opened with; any other screen is known by its class name.
    if (const auto* placeholder = dynamic_cast<const PlaceholderScreen*>(&screen))
        return {{"screen", placeholder->screenName()}, {"args", placeholder->args()}};
    return {{"screen", screen.className()}};
}

void RecordingFrameServices::remember(const char* name, const Json& value)
{
    m_frameCalls.push_back(Json{{"call", name}, {"value", value}});
}

}  // namespace apptest
