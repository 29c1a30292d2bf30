/*
 * Runs the tabbed frame: a bar at the bottom and, above it, a stack of screens whose first entry
 * is the current tab's root. A bar tap goes through onBarTap to setTabBarIndex, which drops the
 * old stack, has the options build a new root and pushes it. Push, pop and replace leave just the
 * top screen in the content view, while the covered ones wait in the stack. The static calls reach
 * the controller through the context's live registry and do nothing useful before init has entered
 * it there or after freeCustomData has taken it out.
 */
#include "app/frame/TabBarController.h"

#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "data/JsonRead.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/core/screens/ScreenRegistry.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/clip/ScissorClip.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "platform/log/Log.h"

#include <string>

namespace {
// Has to match kOverContent in TabBar.cpp: a bar 160 high leaves a band of 160 - 60 = 100, the
// same as the buttons' touch height min(140 - 20, 160 - 60).
constexpr float kBandCut = 60;     // the bar image's top part, under the screens' bottom edge
constexpr float kPopDelay = 0.1f;
constexpr int kHomeTab = 1;
constexpr int kTeamTab = 2;
constexpr int kStageTab = 3;
constexpr int kStarGuide = 3;
}  // namespace

TabBarController::TabBarController(Options options) : m_options(std::move(options)) {}

void TabBarController::init()
{
    Layer::init();
    // Registered before the first tab opens below, so a root that uses the static calls while it
    // is being built already finds this controller.
    AppContext::get().live().hold(std::static_pointer_cast<TabBarController>(shared_from_this()));
    setContentSize(m_options.size);
    m_contentView = engine::Node::create<engine::Node>();
    addChild(m_contentView, 1);

    m_tabbar = engine::Node::create<TabBar>(m_options.images, m_options.background,
                                            [this](int tab) { onBarTap(tab); });
    m_tabbar->setPosition(0, 0);
    m_tabBarHeight = m_tabbar->getContentSize().height - kBandCut;
    // The bar is drawn only in its band: the screens sit on its top 60, and what they
    // show there stays in sight; its buttons take touches only in the band as well.
    auto band = engine::ScissorClip::create({0, 0, m_options.size.width, m_tabBarHeight});
    band->setName("tabBand");
    band->addChild(m_tabbar);
    addChild(band, 2);
    computeSizes(m_options.size, m_tabBarHeight, gameSys().mainHeadHeight);

    // Opens the first tab by the same path as a tap. It needs the sizes computed above, since
    // placementFor matches screens against them; the stack is still empty, so onBarTap cannot take
    // this for a repeated tap.
    m_tabbar->setSelectedIndex(m_options.defaultIndex);

    if (auto* runtime = engine::Runtime::instance())
        m_guideListener = runtime->getEventDispatcher().addCustomEventListener(
            NEED_UPDATE_GUIDE_DATA,
            engine::weakly(this, [](TabBarController& self, const engine::NamedEvent&) { self.updateTabBarAniState(); }),
            1);
}

TabBarController::~TabBarController()
{
    removeGuideListener();   // a controller dropped without its teardown
}

// Runs from both freeCustomData and the destructor; the reset makes the second run a no-op.
void TabBarController::removeGuideListener()
{
    if (!m_guideListener)
        return;
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().removeEventListener(m_guideListener);
    m_guideListener.reset();
}

// Fills the shared size classes that screens are built with and later recognised by. With w = 750,
// h = 1334 and t = 100, class 1 is 750x1235, class 5 is 750x1334 and class 6 is 750x1244.
void TabBarController::computeSizes(engine::Size size, float tabBarHeight, float headHeight)
{
    const float w = size.width, h = size.height, t = tabBarHeight;
    GameSys& sys = gameSys();
    sys.contentSize1 = engine::Size{w, h - t + 1};
    sys.contentSize2 = engine::Size{w, h - t + headHeight};
    sys.contentSize3 = sys.contentSize2;
    sys.contentSize4 = engine::Size{w, h + 4 + headHeight};
    sys.contentSize5 = engine::Size{w, h};
    sys.contentSize6 = engine::Size{w, h - t + 10};
}

std::optional<engine::Size> TabBarController::sizeClass(int n)
{
    const GameSys& sys = gameSys();
    const std::optional<engine::Size>* classes[] = {&sys.contentSize1, &sys.contentSize2, &sys.contentSize3,
                                                    &sys.contentSize4, &sys.contentSize5, &sys.contentSize6};
    return n >= 1 && n <= 6 ? *classes[n - 1] : std::nullopt;
}

// A screen's exact size decides where it sits and which bars it gets. The first match wins, and a
// class not yet set matches nothing. An empty optional leaves that bar to the screen's own flag. A
// size outside the classes goes to y = 0 with both bars hidden and the content view's size
// unchanged.
TabBarController::Placement TabBarController::placementFor(engine::Size screenSize) const
{
    const float t = m_tabBarHeight;
    const Placement byClass[] = {{t, {}, {}, true},    {t, false, {}, true}, {t, false, {}, true},
                                 {t - 4, {}, {}, true}, {0, {}, {}, true},    {t, {}, {}, true}};
    for (int n = 1; n <= 6; ++n)
        if (sizeClass(n) == screenSize)
            return byClass[n - 1];
    return {0, false, false, false};
}

// ---- the statics, on the live controller ----

std::shared_ptr<TabBarController> TabBarController::live()
{
    return AppContext::get().live().get<TabBarController>();
}

void TabBarController::pushCtrl(std::shared_ptr<engine::Node> screen)
{
    if (auto tabs = live())
        tabs->pushController(std::move(screen));
}

void TabBarController::popCtrl()
{
    auto tabs = live();
    if (!tabs)
        return;
    // The pop waits 0.1 s as an action on the controller, so the calling screen is not freed
    // inside its own call. The weak binding and the stopAllActions in freeCustomData keep a late
    // pop from reaching a controller that is gone.
    tabs->runAction(engine::Sequence::create(
        {engine::Delay::create(kPopDelay),
         engine::Call::create(engine::weakly(tabs.get(), [](TabBarController& self) { self.popController(); }))}));
}

void TabBarController::popRootCtrl()
{
    if (auto tabs = live())
        tabs->popRootController();
}

void TabBarController::replaceCtrl(std::shared_ptr<engine::Node> screen)
{
    if (auto tabs = live())
        tabs->replaceController(std::move(screen));
}

std::shared_ptr<engine::Node> TabBarController::getTopCtrl()
{
    auto tabs = live();
    return tabs ? tabs->topCtrl() : nullptr;
}

int TabBarController::popCount()
{
    auto tabs = live();
    return tabs ? tabs->depth() : 0;
}

// Goes past onBarTap and its repeated-tap check, so asking for the current tab rebuilds its root.
// Null comes back for tab 0 and when the switch is refused.
std::shared_ptr<engine::Node> TabBarController::setSelectedIndex(int tab, const Json& args)
{
    auto tabs = live();
    return tabs ? tabs->setTabBarIndex(tab, args) : nullptr;
}

void TabBarController::msgIndex(int tab, int count)
{
    if (auto tabs = live())
        tabs->m_tabbar->setNewMsg(tab, count);
}

void TabBarController::goPayCtrl()
{
    const std::optional<engine::Size> size = gameSys().contentSize2;
    AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(screen::PayCtrl, {size, Json(true)}));
}

void TabBarController::selectedTeamCenterBt(int button)
{
    const auto tabs = live();
    if (tabs && tabs->m_teamCentreHandler)
        tabs->m_teamCentreHandler(button);
    else
        platform::cclog("tab bar: team centre button %d has no team screen to go to", button);
}

void TabBarController::setTeamCentreButtonHandler(std::function<void(int button)> handler)
{
    if (auto tabs = live())
        tabs->m_teamCentreHandler = std::move(handler);
    else
        platform::cclog("tab bar: no tab controller to take the team centre buttons");
}

// ---- the instance ----

void TabBarController::onBarTap(int tab)
{
    // A tap on the open tab does nothing at its root; with screens above the root it rebuilds the
    // tab.
    if (tab == m_currentIndex && m_stack.size() == 1)
        return;
    setTabBarIndex(tab, tab == kTeamTab ? Json(0) : Json());
    // The bar stopped the tapped tab's blink before calling here. If the switch was refused, this
    // can start it again.
    updateTabBarAniState();
}

std::shared_ptr<engine::Node> TabBarController::setTabBarIndex(int tab, const Json& args)
{
    if (ALERT_SHOW() || !m_options.roots)
        return nullptr;
    // Tab 0 is presented as a modal view, so the current tab and its stack stay as they are.
    if (tab == 0) {
        if (auto market = m_options.roots(0, args))
            AppContext::get().frame().presenModelViewCtrl(market);
        return nullptr;
    }
    dropStack();
    AppContext::get().frame().netDataRequestFinish("goButtomTab" + std::to_string(tab));
    m_currentIndex = tab;
    auto root = m_options.roots(tab, args);
    pushController(root);
    if (m_options.selectedCallback)
        m_options.selectedCallback(tab);
    return root;
}

void TabBarController::pushController(std::shared_ptr<engine::Node> screen)
{
    if (!screen)
        return;
    // The covered screen leaves the tree but lives on in its stack entry, ready for reveal.
    m_contentView->removeAllChildren(false);
    const Placement place = placementFor(screen->getContentSize());
    if (place.sized)
        m_contentView->setContentSize(screen->getContentSize());
    Entry entry{screen, place.y, place.head.value_or(true), place.tabBar.value_or(true)};
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get())) {
        if (place.head)
            ctrl->isHeadVisible = *place.head;
        if (place.tabBar)
            ctrl->isTabBarVisible = *place.tabBar;
    }
    showBars(entry);
    screen->setPosition(0, 0);
    m_contentView->setPosition(0, entry.y);
    screen->setEnterCalledByOwner(true);
    m_contentView->addChild(screen);
    screen->onEnter();
    // Joins the stack after onEnter, so during that call topCtrl does not yet return this screen.
    m_stack.push_back(std::move(entry));
}

// The root is never popped: with one entry or none, nothing changes and the result is false.
bool TabBarController::popController()
{
    if (m_stack.size() <= 1)
        return false;
    m_contentView->removeAllChildren(true);
    freeScreen(*m_stack.back().ctrl);
    m_stack.pop_back();
    reveal(m_stack.back());
    return true;
}

void TabBarController::popRootController()
{
    if (m_stack.size() <= 1)
        return;
    m_contentView->removeAllChildren(true);
    // With four entries, 1, 2 and 3 are freed in that order, and the root is then revealed once.
    for (size_t i = 1; i < m_stack.size(); ++i)
        freeScreen(*m_stack[i].ctrl);
    m_stack.resize(1);
    reveal(m_stack.front());
}

void TabBarController::replaceController(std::shared_ptr<engine::Node> screen)
{
    if (!screen)
        return;
    // The old top goes without a reveal, so the screen below gets no onEnter. On an empty stack
    // this is a plain push.
    if (!m_stack.empty()) {
        freeScreen(*m_stack.back().ctrl);
        m_stack.pop_back();
    }
    pushController(std::move(screen));
}

void TabBarController::updateTabBarAniState()
{
    Json& guide = GUIDE_DATA();
    if (readInt(guide, "my_star") > 0) {
        if (m_currentIndex == kHomeTab) {
            // Cleared before the guide starts, so a further update does not start it again. On
            // other tabs the value waits for the home tab, and the blink is left as it is
            // meanwhile.
            guide["my_star"] = 0;
            if (m_options.showGuide)
                m_options.showGuide(kStarGuide);
        }
        return;
    }
    if (MUST_GUIDE_STATE())
        return;
    m_tabbar->setTabBarAni(kStageTab, readInt(guide, "warn_stage") == 1 && m_currentIndex != kStageTab);
}

void TabBarController::freeCustomData()
{
    removeGuideListener();
    stopAllActions();
    // Comes before forget, so screens can still reach the controller through the static calls
    // while they are freed.
    dropStack();
    AppContext::get().live().forget(this);
}

std::shared_ptr<engine::Node> TabBarController::topCtrl() const
{
    return m_stack.empty() ? nullptr : m_stack.back().ctrl;
}

void TabBarController::showBars(const Entry& entry)
{
    bool head = entry.head, tabBar = entry.tabBar;
    // A BaseCtrl's current flags win over the entry's, so changes it made since the push count
    // when it is revealed; the entry's values serve other nodes.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(entry.ctrl.get())) {
        head = ctrl->isHeadVisible;
        tabBar = ctrl->isTabBarVisible;
    }
    m_tabbar->setVisible(tabBar);
    if (m_options.head)
        m_options.head(head);
}

void TabBarController::reveal(const Entry& entry)
{
    m_contentView->setPosition(0, entry.y);
    showBars(entry);
    // Unlike in pushController, onEnter runs here before the screen is back in the content view.
    entry.ctrl->onEnter();
    m_contentView->addChild(entry.ctrl);
}

void TabBarController::dropStack()
{
    // Moved out first, so a screen that asks for a pop while being freed meets an empty stack. The
    // local copy keeps the screens alive until they have left the content view.
    const auto stack = std::move(m_stack);
    m_stack.clear();
    for (const auto& entry : stack)
        freeScreen(*entry.ctrl);
    m_contentView->removeAllChildren(true);
}

void TabBarController::freeScreen(engine::Node& screen)
{
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(&screen))
        ctrl->freeCustomData();
}
