#include "app/frame/MainScene.h"

#include "app/core/AppContext.h"
#include "app/core/AppGlobals.h"
#include "app/core/FrameServicesPlaceholder.h"
#include "app/core/JsonRead.h"
#include "app/core/LangCN.h"
#include "app/core/PopupPresenter.h"
#include "app/core/ScreenRegistry.h"
#include "app/core/SocketService.h"
#include "app/frame/MainFrameServices.h"
#include "app/frame/TabBarController.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "platform/log/Log.h"
#include "platform/native/NativeFunctions.h"

#include <algorithm>

std::weak_ptr<MainScene> MainScene::s_live;

namespace {
constexpr int PK_ServerAcceptLogin = 2;
constexpr int PK_ClientPing = 5;
constexpr int PK_ServerPing = 6;
constexpr int PK_PushLogin = 100;
constexpr float kPingInterval = 60;
constexpr float kBarHeight = 160;                 // the bottom bar image's height
constexpr engine::Size kHeadSize{750, 142};      // the top bar until its view exists
constexpr int kTeamSupportLimit = 30;

engine::Scheduler* globalScheduler()
{
    auto* director = engine::Director::instance();
    return director ? &director->getScheduler() : nullptr;
}

// The screen-registry name and size class of each tab's root.
struct TabRoot {
    const char* name;
    int sizeClass;
};
constexpr TabRoot kTabRoots[] = {{"MarketCtrl", 2}, {"HomeCtrl", 1}, {"TeamCtrl", 2}, {"FBCtrl", 2},
                                 {"ActivityHallCtrl", 4}, {"BagCtrl", 2}, {"MallCtrl", 2}};

std::optional<engine::Size> sizeClass(int n)
{
    const GameSys& sys = gameSys();
    const std::optional<engine::Size>* classes[] = {&sys.contentSize1, &sys.contentSize2, &sys.contentSize3,
                                                    &sys.contentSize4, &sys.contentSize5, &sys.contentSize6};
    return *classes[n - 1];
}
}  // namespace

MainScene::MainScene(bool newRole) : m_newRole(newRole) {}

MainScene::~MainScene() = default;

void MainScene::init()
{
    BaseCtrl::init();
    auto* director = engine::Director::instance();
    const engine::Size visible = director ? director->getVisibleSize() : engine::Size{750, 1334};
    setContentSize(visible);
    m_modelViewCtrls.clear();
    MUST_GUIDE_STATE() = m_newRole;
    m_defaultIndex = m_newRole ? 3 : 1;

    m_headView = createHeadView();
    m_headView->setAnchorPoint({0.5f, 1});
    m_headView->setPosition(visible.width / 2, visible.height);
    addChild(m_headView, 0);
    gameSys().mainHeadHeight = m_headView->getContentSize().height;

    if (auto* scheduler = globalScheduler())
        m_curHand = scheduler->schedule([](float) { countdownTick(); }, 1);
    if (director) {
        auto keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode key) {
            if (key == engine::KeyCode::Back)
                onBackKey();
        };
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    }
}

std::shared_ptr<engine::Node> MainScene::createHeadView()
{
    auto& registry = ScreenRegistry::instance();
    if (registry.has("HomeHeadView"))
        if (auto head = registry.create("HomeHeadView"))
            return head;
    auto head = engine::Node::create<engine::Node>();
    head->setName("HomeHeadView");
    head->setContentSize(kHeadSize);
    return head;
}

void MainScene::registerMainScene()
{
    ScreenRegistry::instance().add("MainScene", [](const ScreenRegistry::Request& request) {
        auto scene = BaseCtrl::create<MainScene>(readBool(request.args, "tutorial"));
        s_live = scene;
        auto frame = std::make_shared<MainFrameServices>();
        AppContext::get().setFrame(frame);
        scene->initTabController();
        scene->useSocket();
        return std::static_pointer_cast<engine::Node>(scene);
    });
}

void MainScene::initTabController()
{
    const engine::Size size = getContentSize();
    const float head = gameSys().mainHeadHeight;
    m_needupdate = false;
    std::weak_ptr<MainScene> weak = std::static_pointer_cast<MainScene>(shared_from_this());
    m_tabBarController = engine::Node::create<TabBarController>(
        engine::Size{size.width, size.height - head}, kBarHeight,
        [weak](int tab, const Json& args) {
            auto self = weak.lock();
            return self ? self->buildRoot(tab, args) : nullptr;
        },
        [weak](bool visible) {
            if (auto self = weak.lock())
                self->setHeadViewVisible(visible);
        },
        [weak](int tab) {
            if (auto self = weak.lock())
                self->selectedTabBarIndex(tab);
        });
    addChild(m_tabBarController, 0);
    m_tabBarController->setTabBarIndex(m_defaultIndex, Json());
    m_needupdate = true;
}

std::shared_ptr<engine::Node> MainScene::buildRoot(int tab, const Json& args)
{
    if (tab < 0 || tab > 6)
        return nullptr;
    TabRoot root = kTabRoots[tab];
    if (tab == 2) {
        const int limit = readInt(USER_DATA(), "team_support_limit", kTeamSupportLimit);
        if (readInt(USER_DATA(), "v_level", 0) >= limit)
            root.name = "Team1Ctrl";
    }
    ScreenRegistry::Request request;
    if (tab != 0)
        request.size = sizeClass(root.sizeClass);
    request.args = args;
    return ScreenRegistry::instance().create(root.name, request);
}

void MainScene::presenModelViewCtrl(std::shared_ptr<engine::Node> view)
{
    if (!view)
        return;
    m_modelViewCtrls.push_back(view);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(view, 0);
}

void MainScene::dismissModelViewCtrl()
{
    if (m_modelViewCtrls.empty())
        return;
    const auto view = m_modelViewCtrls.back();
    m_modelViewCtrls.pop_back();
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(view.get()))
        ctrl->freeCustomData();
    view->removeFromParent(true);
}

void MainScene::dismissAllModelViewCtrl()
{
    while (!m_modelViewCtrls.empty())
        dismissModelViewCtrl();
}

std::shared_ptr<engine::Node> MainScene::getViewCtrlByIndex(int index) const
{
    if (index < 1 || index > static_cast<int>(m_modelViewCtrls.size()))
        return nullptr;
    return m_modelViewCtrls[static_cast<size_t>(index - 1)];
}

void MainScene::dropDetachedModals()
{
    while (!m_modelViewCtrls.empty() && !m_modelViewCtrls.back()->getParent()) {
        const auto view = m_modelViewCtrls.back();
        m_modelViewCtrls.pop_back();
        if (auto* ctrl = dynamic_cast<BaseCtrl*>(view.get()))
            ctrl->freeCustomData();
    }
}

void MainScene::setHeadViewVisible(bool visible)
{
    if (m_headView)
        m_headView->setVisible(visible);
}

void MainScene::countdownTick()
{
    Json& user = USER_DATA();
    if (!user.is_object())
        return;
    if (auto it = user.find("ap1"); it != user.end() && it->is_object()) {
        Json& ap = *it;
        const double value = readNumber(ap, "value");
        const double max = readNumber(ap, "max");
        if (has(ap, "retime") && has(ap, "value") && has(ap, "max") && value < max) {
            const double next = readNumber(ap, "remain") + 1;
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
        const double left = readNumber(*it, "lock_time") - 1;
        (*it)["lock_time"] = left > 0 ? left : 0;
    }
}

void MainScene::heartFuncCallback()
{
    AppContext::get().socket().exeSocketSend(PK_ClientPing, Json());
}

void MainScene::useSocket()
{
    auto* scheduler = globalScheduler();
    if (m_heartScheduler || !scheduler)
        return;
    std::weak_ptr<MainScene> weak = std::static_pointer_cast<MainScene>(shared_from_this());
    m_heartScheduler = scheduler->schedule(
        [weak](float) {
            if (auto self = weak.lock())
                self->heartFuncCallback();
        },
        kPingInterval);
}

void MainScene::socketReceiveCallback(int packetType, const Json& /*body*/)
{
    if (packetType == PK_ServerAcceptLogin)
        heartFuncCallback();
    else if (packetType == PK_ServerPing || packetType == PK_PushLogin)
        platform::cclog("main scene: socket push %d", packetType);
}

void MainScene::addSocket()
{
    AppContext::get().socket().addSocketController(this);
}

void MainScene::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void MainScene::selectedTabBarIndex(int tab)
{
    if (tab == 1 && m_needupdate) {
        showIndicator = false;
        sendRequest("/main/index", [](const Json&) {});
        showIndicator = true;
    }
}

void MainScene::onBackKey()
{
    dropDetachedModals();
    if (m_modelViewCtrls.empty() && (!m_tabBarController || m_tabBarController->popCount() <= 1)) {
        if (exitDialogShown())
            return;
        auto* director = engine::Director::instance();
        engine::Scene* scene = director ? director->getRunningScene() : nullptr;
        if (!scene)
            return;
        std::weak_ptr<MainScene> weak = std::static_pointer_cast<MainScene>(shared_from_this());
        m_exitDialog = AppContext::get().popups().dialog(
            *scene, langCN("langCN1001194"), {langCN("langCN1001014"), langCN("langCN1001033")},
            [weak](int index, engine::Node& dialog) {
                if (auto self = weak.lock())
                    self->m_exitDialog.reset();
                dialog.removeFromParent();
                if (index == 0)
                    AppContext::get().native().endToGame();
            });
        return;
    }
    if (MUST_GUIDE_STATE())
        return;
    if (!m_modelViewCtrls.empty())
        dismissModelViewCtrl();
    else
        m_tabBarController->popCtrl();
}

void MainScene::onEnter()
{
    // The engine hands onEnter to the live modal views and the tab's top screen
    // as they enter again; stale modal entries go first.
    BaseCtrl::onEnter();
    dropDetachedModals();
}

void MainScene::removeMainSceneData()
{
    if (auto live = getInstance())
        live->freeCustomData();
}

void MainScene::freeCustomData()
{
    if (m_freedScene)
        return;
    m_freedScene = true;
    if (auto* scheduler = globalScheduler()) {
        if (m_heartScheduler)
            scheduler->unschedule(m_heartScheduler);
        if (m_curHand)
            scheduler->unschedule(m_curHand);
    }
    m_heartScheduler = m_curHand = 0;
    if (m_tabBarController) {
        m_tabBarController->freeCustomData();
        m_tabBarController.reset();
    }
    dismissAllModelViewCtrl();
    if (s_live.lock().get() == this)
        s_live.reset();
    if (dynamic_cast<MainFrameServices*>(&AppContext::get().frame()))
        AppContext::get().setFrame(std::make_shared<FrameServicesPlaceholder>());
    BaseCtrl::freeCustomData();
}
