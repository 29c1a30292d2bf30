/*
 * Runs the main screen: it builds the head view, the tab controller and the chat layer, keeps a
 * stack of modal views over them, and owns the timers and app listeners that keep the user data
 * current. init registers the scene as live early on, because the static entry points find it
 * through getInstance. Modal views are pushed at the back of m_modelViewCtrls, and views that left
 * the scene by themselves are cleared out before the stack is next changed. freeCustomData takes
 * everything apart once; the destructor repeats only the timer and listener part.
 */
#include "app/frame/MainScene.h"

#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/frame/GuideView.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/BareFrameServices.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/core/popups/OverGuideView.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/channel/PushManager.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/PacketType.h"
#include "app/core/socket/SocketService.h"
#include "app/core/startup/VersionConfig.h"
#include "app/chat/BarrageLayer.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/head/HeadBarWidgets.h"
#include "app/frame/headView/HomeHeadView.h"
#include "app/widgets/head/UserInfoView.h"
#include "engine/core/WeakBinding.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/events/KeyListener.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "platform/native/NativeFunctions.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>


namespace {
constexpr int kRoleReport = 3;
constexpr float kPingInterval = 60;
// Used when the user data gives no team_support_limit.
constexpr int kTeamSupportLimit = 30;
constexpr int kFirstGuide = 0;
// The highest tab index, not the number of tabs: indexes run from 0 to 6, so there are seven.
constexpr int kTabCount = 6;
constexpr const char* kHomeAtlas = "uiHome/home_bg.plist";
constexpr const char* kBackgroundLayout = "uiHome/home_bg.layout";

// Null while there is no runtime; the callers then skip starting or stopping their timers.
engine::Scheduler* globalScheduler()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? &runtime->getScheduler() : nullptr;
}

// The screen-registry name and size class of each tab's root.
struct TabRoot {
    ScreenName name;
    int sizeClass;
};
constexpr ScreenName kTeamVipRoot = screen::Team1Ctrl;   // the team tab from the support limit's VIP level on
// Indexed directly by tab number, so the order matters and the table must hold kTabCount + 1
// entries: entry 1 is the home, entry 2 the team.
constexpr TabRoot kTabRoots[] = {{screen::MarketCtrl, 2}, {screen::HomeCtrl, 1}, {screen::TeamCtrl, 2}, {screen::FBCtrl, 2},
                                 {screen::ActivityHallCtrl, 4}, {screen::BagCtrl, 2}, {screen::MallCtrl, 2}};

std::vector<TabBar::Images> tabImages()
{
    std::vector<TabBar::Images> images;
    // Runs up to and including kTabCount. For n = 2 the pair is chImage/nav_button_2_0.png and
    // chImage/nav_button_2_1.png.
    for (int n = 0; n <= kTabCount; ++n) {
        const std::string stem = "chImage/nav_button_" + std::to_string(n);
        images.push_back({stem + "_0.png", stem + "_1.png"});
    }
    return images;
}
}  // namespace

MainScene::MainScene(bool newRole, std::shared_ptr<FrameServices> services)
    : m_newRole(newRole), m_services(std::move(services))
{
}

MainScene::~MainScene()
{
    // A scene dropped without its teardown still takes its timers and listeners along.
    stopTimersAndListeners();
}

void MainScene::init()
{
    BaseCtrl::init();
    // From here on getInstance finds this scene, so code that runs while the children are built
    // can already reach it. shared_from_this needs an owning shared_ptr, which is why this cannot
    // happen in the constructor.
    AppContext::get().live().hold(std::static_pointer_cast<MainScene>(shared_from_this()));
    m_modelViewCtrls.clear();
    m_exitDialog.reset();
    if (m_services)
        AppContext::get().setFrame(m_services);
    auto* runtime = engine::Runtime::instance();
    // Without a runtime the size falls back to 750 by 1334, so the positions below still have
    // numbers to work with.
    const engine::Size visible = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    setContentSize(visible);

    AppContext::get().channel().submitUserInfo(kRoleReport);
    // Set before the tabs are built; while it is true, onBackKey neither closes views nor pops
    // screens.
    MUST_GUIDE_STATE() = m_newRole;
    // A new role starts on tab 3 (FBCtrl), others on the home. initTabController copies the value
    // into its options, so it has to be set first.
    m_defaultIndex = m_newRole ? 3 : 1;

    auto background = engine::Sprite::create("uiHome/home_bg.png");
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(visible.width / 2, 0);
    addChild(background, 0);

    m_headView = engine::Node::create<HomeHeadView>("uiHome/home_top_bg.png");
    m_headView->setAnchorPoint({0.5f, 1});
    m_headView->setPosition(visible.width / 2, visible.height);
    addChild(m_headView, 0);
    // Must be stored before initTabController, which takes this height off the space given to the
    // tabs.
    gameSys().mainHeadHeight = m_headView->getContentSize().height;

    // Held false while the controller is created, so a selection of tab 1 reported during that
    // time sends no mainIndex request; selectedTabBarIndex checks it.
    m_needupdate = false;
    initTabController();
    m_needupdate = true;

    addListeners();
    // The handle is kept so that stopTimersAndListeners can cancel the tick.
    if (auto* scheduler = globalScheduler())
        m_curHand = scheduler->schedule(
            engine::weakly(this, [](MainScene&, float) { countdownTick(); }),
            1);
    // Installed before the first update, so that red dots found by that update already reach the
    // tab bar. freeCustomData replaces it with an empty function.
    HomeHeadView::setRedDotSink([](int tab, int count) { TabBarController::msgIndex(tab, count); });
    HomeHeadView::updateOtheData();

    if (runtime) {
        auto keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](engine::KeyCode key) {
            if (key == engine::KeyCode::Back)
                onBackKey();
        };
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    }
    headbar::addTapButton(*m_headView, [this] { crateUserInfoNode(); }, -1)->setName("headTapButton");

    if (m_newRole)
        showGuide(kFirstGuide);
    m_barrageCtrl = AppContext::get().screens().create(screen::BarrageCtrl);
    addChild(m_barrageCtrl, kBarrageDepth);
    useSocket();
    // Undoes the setPush made on leaving through the exit dialog; onForeground does the same.
    PushManager::getInstance().cancelPush();
}

void MainScene::initTabController()
{
    const engine::Size size = getContentSize();
    // The scene owns the controller, so a strong pointer in the controller's callbacks would form
    // a cycle and neither would be freed. Once the scene is gone, the roots callback gives null.
    std::weak_ptr<MainScene> weak = std::static_pointer_cast<MainScene>(shared_from_this());
    TabBarController::Options options;
    // The tabs get what the head view leaves: a 1334 high scene with a 100 high head gives 1234.
    options.size = {size.width, size.height - gameSys().mainHeadHeight};
    options.images = tabImages();
    options.background = "uiHome/home_down_bg.png";
    options.roots = [weak](int tab, const Json& args) {
        auto self = weak.lock();
        return self ? self->buildRoot(tab, args) : nullptr;
    };
    options.head = engine::weakly(this, [](MainScene& self, bool visible) { self.setHeadViewVisible(visible); });
    options.selectedCallback = engine::weakly(this, [](MainScene& self, int tab) { self.selectedTabBarIndex(tab); });
    options.showGuide = [](int guideId) { showGuide(guideId); };
    options.defaultIndex = m_defaultIndex;
    m_tabBarController = engine::Node::create<TabBarController>(std::move(options));
    m_tabBarController->setPosition(0, 0);
    addChild(m_tabBarController, 0);
}

std::shared_ptr<MainScene> MainScene::getInstance()
{
    return AppContext::get().live().get<MainScene>();
}

// Every screen buildRoot can create: the seven table entries, then kTeamVipRoot, which is not in
// the table because it replaces tab 2's root only at run time.
std::vector<ScreenName> MainScene::tabRootScreens()
{
    std::vector<ScreenName> names;
    for (const TabRoot& root : kTabRoots)
        names.emplace_back(root.name);
    names.emplace_back(kTeamVipRoot);
    return names;
}

std::shared_ptr<engine::Node> MainScene::buildRoot(int tab, const Json& args)
{
    // This check guards the table lookup below.
    if (tab < 0 || tab > kTabCount)
        return nullptr;
    // A copy, so that changing the name for tab 2 leaves the shared table as it is.
    TabRoot root = kTabRoots[tab];
    if (tab == 2) {
        const Json& limit = field(USER_DATA(), "team_support_limit");
        // With no limit in the user data, level 30 gives kTeamVipRoot and level 29 keeps TeamCtrl.
        // The choice is made each time the root is built, so a level gained later shows only on
        // the next build.
        if (toNumber(field(USER_DATA(), "v_level")) >= toNumber(limit, kTeamSupportLimit))
            root.name = kTeamVipRoot;
    }
    if (tab == 1)
        HomeCtrl::resetModuleStates();   // every home starts from a clean module state
    ScreenRegistry::Request request;
    // Tab 0's screen is requested without a size; the others get the one the tab controller works
    // out from their size class.
    if (tab != 0)
        request.size = TabBarController::sizeClass(root.sizeClass);
    request.args = args;
    auto screen = AppContext::get().screens().create(root.name, request);
    // Applies to whichever of the two team roots was created.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get()); ctrl && tab == 2)
        ctrl->isHeadVisible = false;
    return screen;
}

void MainScene::addListeners()
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime)
        return;
    auto& events = runtime->getEventDispatcher();
    constexpr int kPriority = 1;
    m_enterForeground = events.addCustomEventListener(
        engine::Runtime::kForegroundEvent,
        engine::weakly(this, [](MainScene& self, const engine::NamedEvent&) { self.onForeground(); }),
        kPriority);
    m_enterBackground = events.addCustomEventListener(
        engine::Runtime::kBackgroundEvent,
        engine::weakly(this, [](MainScene& self, const engine::NamedEvent&) { self.onBackground(); }),
        kPriority);
    // This handler and the user data one below touch only shared or static state, so unlike the
    // foreground and background handlers they bind no scene.
    m_warningLister = events.addCustomEventListener(
        engine::Runtime::kLowMemoryEvent,
        [](const engine::NamedEvent&) {
            engine::ResourceContext::current().spriteFrames().addSpriteFramesWithFile(kHomeAtlas);
        },
        kPriority);
    m_updateUserLister = events.addCustomEventListener(
        NEED_UPDATE_USER_DATA, [](const engine::NamedEvent&) { HomeHeadView::updateOtheData(); }, kPriority);
}

void MainScene::removeListeners()
{
    auto* runtime = engine::Runtime::instance();
    // Goes through the members' addresses so that reset clears the members themselves. They are
    // cleared even when the runtime is gone, and a second call finds them null and removes
    // nothing.
    for (auto* listener : {&m_updateUserLister, &m_warningLister, &m_enterForeground, &m_enterBackground}) {
        if (*listener && runtime)
            runtime->getEventDispatcher().removeEventListener(*listener);
        listener->reset();
    }
}

void MainScene::onForeground()
{
    PushManager::getInstance().cancelPush();
    if (gameSys().Music_ON)
        ToolkitAudio::engine().resumeMusic();
    // The stored resource version wins; the one in gameSys is sent only while the store has none.
    const std::string installed = AppContext::get().store().getString(KEY_RESVERSION);
    Json params{{"client_ver", gameSys().ClientVersion},
                {"res_ver", installed.empty() ? gameSys().ResVersion : installed}};
    sendRequest("mainsync", [](const Json&) {}, params);
    SDKManager::getInstance()->enterForeground();
    AppContext::get().channel().submitUserInfo(kRoleReport);
}

void MainScene::onBackground()
{
    // Mirrors onForeground: music is paused here and resumed there only if the player has it
    // switched on.
    SDKManager::getInstance()->enterBackground();
    if (gameSys().Music_ON)
        ToolkitAudio::engine().pauseMusic();
}

void MainScene::presenModelViewCtrl(std::shared_ptr<engine::Node> view)
{
    if (!view)
        return;
    // Must come before the depth is worked out, or the new view could take its depth from one that
    // is no longer on the scene.
    dropDetachedModals();
    const int depth = modalDepthFor(*view);
    // Pushed only after the depth is known: modalDepthFor reads back() as the view below, and
    // pushing first would make it compare the new view with itself.
    m_modelViewCtrls.push_back(view);
    // A layer's anchor counts for its place here, so the view's middle sits on the scene's.
    view->setIgnoreAnchorPointForPosition(false);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // The stack tells the view of its enters: now, and on a return while it is the top.
    view->setEnterCalledByOwner(true);
    addChild(view, depth);
    view->onEnter();
}

// A popup the player must close stands above a running tutorial's overlay; a
// view presented over one stays above it, so the stack's order is the drawing order.
int MainScene::modalDepthFor(const engine::Node& view) const
{
    int depth = dynamic_cast<const OverGuideView*>(&view) && getChildByTag(kGuideTag) ? kOverGuideDepth : 0;
    // Takes over the depth of the current top if that is higher. A plain view opened over an
    // OverGuideView during a guide therefore also gets kOverGuideDepth instead of 0.
    if (!m_modelViewCtrls.empty())
        depth = std::max(depth, m_modelViewCtrls.back()->getLocalZOrder());
    return depth;
}

// Fits a stack that is already open to a guide's overlay: the lowest OverGuideView and everything
// stacked above it are raised to at least kOverGuideDepth. Views below it keep their depth, and
// none is ever lowered.
void MainScene::liftModalsOverGuide()
{
    int depth = 0;
    for (const auto& view : m_modelViewCtrls) {   // bottom first, so each keeps its place above the last
        if (dynamic_cast<const OverGuideView*>(view.get()))
            depth = kOverGuideDepth;
        if (view->getLocalZOrder() < depth)
            view->setLocalZOrder(depth);
    }
}

void MainScene::dismissModelViewCtrl()
{
    dropDetachedModals();
    if (m_modelViewCtrls.empty())
        return;
    // The entry leaves the stack before the view is closed, so a dismiss made from the view's own
    // freeCustomData acts on the next view and not on this one again. The local pointer keeps the
    // view alive until closeModelView is done.
    const auto view = m_modelViewCtrls.back();
    m_modelViewCtrls.pop_back();
    closeModelView(*view);
}

// Closes the given view wherever it lies in the stack; views above it stay open. Null, a view that
// was never presented, or one just dropped as detached does nothing more.
void MainScene::dismissModelViewCtrl(const std::shared_ptr<engine::Node>& view)
{
    dropDetachedModals();
    const auto found = std::find(m_modelViewCtrls.begin(), m_modelViewCtrls.end(), view);
    if (!view || found == m_modelViewCtrls.end())
        return;
    m_modelViewCtrls.erase(found);
    closeModelView(*view);
}

void MainScene::dismissAllModelViewCtrl()
{
    // Closes from the top down. The stack is read again on each pass, so a view presented while
    // another is closing is closed as well.
    while (!m_modelViewCtrls.empty())
        dismissModelViewCtrl();
}

std::shared_ptr<engine::Node> MainScene::getViewCtrlByIndex(int index) const
{
    // Counts from 1 at the bottom: with three views open, 1 is the oldest and 3 the top, while 0
    // and 4 give null. Detached views are not dropped first, so they can still count.
    if (index < 1 || index > static_cast<int>(m_modelViewCtrls.size()))
        return nullptr;
    return m_modelViewCtrls[static_cast<size_t>(index - 1)];
}

// Entries whose view took itself off the scene: each is freed (unless it freed
// itself already) and leaves the stack, wherever it lies.
void MainScene::dropDetachedModals()
{
    // Collected first and closed only after erase_if has finished: closing runs the views' own
    // code, which may change the stack, and that must not happen while the vector is being
    // compacted. The pointers here also keep the views alive until then.
    std::vector<std::shared_ptr<engine::Node>> detached;
    std::erase_if(m_modelViewCtrls, [&detached](const std::shared_ptr<engine::Node>& view) {
        if (view->getParent())
            return false;
        detached.push_back(view);
        return true;
    });
    // Topmost first, the same order in which dismissAllModelViewCtrl closes.
    for (auto it = detached.rbegin(); it != detached.rend(); ++it)
        closeModelView(**it);
}

// freeCustomData once per view, then off the scene with cleanup.
void MainScene::closeModelView(engine::Node& view)
{
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(&view); ctrl && !ctrl->isFreed())
        ctrl->freeCustomData();
    view.removeFromParent(true);
}

void MainScene::setHeadViewVisible(bool visible)
{
    if (m_headView)
        m_headView->setVisible(visible);
}

void MainScene::crateUserInfoNode()
{
    // Taps on the head open the user's details only while the head is visible.
    if (m_headView && m_headView->isVisible())
        addChild(engine::Node::create<UserInfoView>(), 0);
}

void MainScene::showBarrageMsgWithText(const Json& message, int kind)
{
    auto live = getInstance();
    // A null here covers both no live scene and a chat screen that is not a BarrageLayer.
    auto* barrage = live ? dynamic_cast<BarrageLayer*>(live->m_barrageCtrl.get()) : nullptr;
    if (!barrage)
        return;
    // The player's own lines are left out, as are kinds the layer reports as closed. Uids are
    // compared as text, so a number on one side and a string on the other can still match.
    if (toText(field(message, "uid")) == toText(field(USER_DATA(), "uid")) || barrage->danmuIsclose(kind))
        return;
    barrage->showMsgWithText(message);
}

void MainScene::showGuide(int guideId)
{
    GuideView::showGuide(guideId);
}

// Moves the timed values in the shared user data forward by one step per tick, so they change
// between server replies. It writes into USER_DATA() directly, so other readers see the counted
// values.
void MainScene::countdownTick()
{
    Json& user = USER_DATA();
    if (!user.is_object())
        return;
    if (auto it = user.find("ap1"); it != user.end() && it->is_object()) {
        Json& ap = *it;
        const double value = readNumber(ap, "value");
        const double max = readNumber(ap, "max");
        // Recovery needs all three fields and stops at max; at or above it, value and remain are
        // left alone.
        if (has(ap, "retime") && has(ap, "value") && has(ap, "max") && value < max) {
            const double next = readNumber(ap, "remain") + 1;
            // remain counts up. With retime 3 it goes 1, 2, 3, and the next tick reaches 4, which
            // is above 3, so value grows by one and remain starts again at 0.
            if (next > readNumber(ap, "retime")) {
                ap["value"] = value + 1;
                ap["remain"] = 0;
            } else {
                ap["remain"] = next;
            }
        }
    }
    for (const char* key : {"arena", "war_arena"}) {
        auto it = user.find(key);
        if (it == user.end() || !it->is_object())
            continue;
        // Counts down and stops at zero: 2 becomes 1, 1 becomes 0, and 0 stays 0 rather than going
        // to -1.
        const double left = readNumber(*it, "lock_time") - 1;
        (*it)["lock_time"] = left > 0 ? left : 0;
    }
    HomeHeadView::updateAp();
}

void MainScene::heartFuncCallback()
{
    AppContext::get().socket().exeSocketSendFrom(this, PacketType::PK_ClientPing, Json());
}

void MainScene::useSocket()
{
    auto* scheduler = globalScheduler();
    // A running ping timer is kept, so calling this again does not start a second one.
    if (m_heartScheduler || !scheduler)
        return;
    m_heartScheduler =
        scheduler->schedule(engine::weakly(this, [](MainScene& self, float) { self.heartFuncCallback(); }), kPingInterval);
}

void MainScene::socketReceiveCallback(int packetType, const Json& /*body*/)
{
    // An accepted login is answered with a ping at once instead of waiting for the timer; the
    // other two packets are only logged.
    if (packetType == PacketType::PK_ServerAcceptLogin)
        heartFuncCallback();
    else if (packetType == PacketType::PK_ServerPing)
        platform::cclog("main scene: server ping");
    else if (packetType == PacketType::PK_PushLogin)
        platform::cclog("main scene: login pushed");
}

void MainScene::addSocket()
{
    // The service is given a plain pointer, which does not keep the scene alive, so removeSocket
    // has to be called before the scene goes away.
    AppContext::get().socket().addSocketController(this);
}

void MainScene::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void MainScene::selectedTabBarIndex(int tab)
{
    if (tab == 1 && m_needupdate) {
        // Switched off for this one request and straight back on, so the home's refresh is sent
        // without the indicator and later requests are not affected.
        showIndicator = false;
        sendRequest("mainIndex", [](const Json&) {});
        showIndicator = true;
    }
}

void MainScene::onBackKey()
{
    dropDetachedModals();
    // Checked before the forced guide below, so the exit dialog can still be opened during a guide
    // when no view is open and the tab shows its root.
    if (m_modelViewCtrls.empty() && TabBarController::popCount() <= 1) {
        showExitDialog();
        return;
    }
    if (MUST_GUIDE_STATE())
        return;
    // Open modal views lie over the tabs, so they are closed one by one before the tab's own
    // screens are popped.
    if (!m_modelViewCtrls.empty())
        dismissModelViewCtrl();
    else
        TabBarController::popCtrl();
}

void MainScene::showExitDialog()
{
    if (exitDialogShown())
        return;
    const auto& sdk = SDKManager::getInstance();
    // A channel SDK with its own exit dialog takes over completely; only the setPush step is
    // handed to it, to be run from its callback.
    if (sdk->customExitAlert()) {
        sdk->showCustomExitGameUI([] { PushManager::getInstance().setPush(); });
        return;
    }
    auto* runtime = engine::Runtime::instance();
    engine::Scene* scene = runtime ? runtime->getRunningScene() : nullptr;
    if (!scene)
        return;
    m_exitDialog = AppContext::get().popups().dialog(
        *scene, langCN("langCN1001194"), {langCN("langCN1001014"), langCN("langCN1001033")},
        [forget = engine::weakly(this, [](MainScene& self) { self.m_exitDialog.reset(); })](int index,
                                                                                          engine::Node& dialog) {
            // Clears m_exitDialog first, so that the back key can open a new dialog later. The
            // call is bound weakly because the dialog hangs on the running scene and its callback
            // must not rely on this object still existing.
            forget();
            dialog.removeFromParent();
            // Index 0 is the first label, langCN1001014, and leaves the game; the other button
            // just closes the dialog. setPush comes first because the game may end inside
            // endToGame.
            if (index == 0) {
                PushManager::getInstance().setPush();
                AppContext::get().native().endToGame();
            }
        });
}

void MainScene::onEnter()
{
    // Only the top view of the modal stack, or without one the tab's top screen,
    // hears the enter: the stacks call their screens' onEnter themselves.
    Layer::onEnter();
    // Done before the top is picked, so that the enter does not go to a view that has already left
    // the scene.
    dropDetachedModals();
    if (!m_modelViewCtrls.empty())
        m_modelViewCtrls.back()->onEnter();
    else if (auto top = TabBarController::getTopCtrl())
        top->onEnter();
    rebuildBackground();
}

void MainScene::rebuildBackground()
{
    // Runs on every enter, so the previous background is found by name and removed; otherwise they
    // would pile up.
    if (auto* old = getChildByName(kBackgroundName))
        old->removeFromParent(true);
    auto layout = engine::LayoutLoader::load(kBackgroundLayout, getContentSize());
    layout.node->setName(kBackgroundName);
    layout.node->setAnchorPoint({0.5f, 0.5f});
    layout.node->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // Depth -1 puts it behind the head view and the tabs, which are at 0.
    addChild(layout.node, -1);
    if (layout.timeline)
        layout.timeline->play(0, true);
}

void MainScene::removeMainSceneData()
{
    // Does nothing once the scene is no longer live, so a repeated logout step is harmless.
    if (auto live = getInstance())
        live->freeCustomData();
}

// The ping, the four listeners, then the countdown, as the teardown orders them.
void MainScene::stopTimersAndListeners()
{
    auto* scheduler = globalScheduler();
    if (scheduler && m_heartScheduler)
        scheduler->unschedule(m_heartScheduler);
    removeListeners();
    if (scheduler && m_curHand)
        scheduler->unschedule(m_curHand);
    // Zero marks both timers as stopped: the destructor's later call then skips them.
    m_heartScheduler = m_curHand = 0;
}

void MainScene::freeCustomData()
{
    // Lets the teardown run only once, even if both the logout and the scene's owner ask for it.
    if (m_freedScene)
        return;
    m_freedScene = true;
    // Stopped first, so that no tick or app event reaches a scene that is half taken apart.
    stopTimersAndListeners();
    if (m_tabBarController) {
        m_tabBarController->freeCustomData();
        m_tabBarController.reset();
    }
    dismissAllModelViewCtrl();
    // Only after the tabs and modal views are closed, so that their own teardown can still find
    // the scene through getInstance.
    AppContext::get().live().forget(this);
    AppContext::get().live().forget<HomeHeadView>();
    HomeHeadView::setRedDotSink({});
    // The frame is replaced only if it is still this scene's own; if a newer scene has already
    // installed its services, they stay in place.
    if (m_services && &AppContext::get().frame() == m_services.get())
        AppContext::get().setFrame(std::make_shared<BareFrameServices>());
    BaseCtrl::freeCustomData();
}
