/*
 * Drives the login screen from the channel login to the game login. init builds the buttons with
 * taps off and starts the channel login, whose callback asks for the server list. The list reply
 * fills server_list, puts one entry into USER_DATA()["server"], opens the announcement if there is
 * one and turns taps on. The picker replaces that same entry, and startGame reads it, so it is the
 * link between choosing and logging in. A login reply then swaps the scene and lets go of the
 * back-key listener.
 */
#include "app/core/login/WelcomeCtrl.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/debug/DebugLayer.h"
#include "app/core/channel/DeviceBridge.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/core/channel/PushManager.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/AppContext.h"
#include "app/core/login/ServerCell.h"
#include "app/core/request/Signatures.h"
#include "app/core/socket/SocketMgr.h"
#include "app/core/startup/StartupChecks.h"
#include "app/core/login/LoginHandOver.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/ColorLayer.h"
#include "engine/events/KeyListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "platform/log/Log.h"
#include "platform/native/NativeFunctions.h"
#include "platform/store/KvStore.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

// Store key for the name of the server used at the latest start; updateServerList looks it up to
// preselect that server.
constexpr const char* kLastServer = "lastServer";
// Marks entry 0 of the list, the place to which cellItemButtonClick swaps a picked server.
constexpr engine::Color3B kFirstServerColor{255, 255, 0};

engine::Size visibleSize()
{
    if (auto* runtime = engine::Runtime::instance())
        return runtime->getVisibleSize();
    return {750, 1334};
}

// An empty result means there is no id: requestServerList then leaves puid out, while startGame
// sends it as it is.
std::string channelUserId()
{
    return readString(readObject(USER_DATA(), "sdkUserInfo"), "id");
}

}  // namespace

WelcomeCtrl::WelcomeCtrl(Json responseData) : m_responseData(std::move(responseData)) {}

WelcomeCtrl::~WelcomeCtrl()
{
    // The listener's callback holds a bare pointer to this screen, so it must be gone before the
    // object is. freeCustomData clears the pointer after removing the listener, which prevents a
    // second removal here.
    if (updateUserLister)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(updateUserLister);
}

void WelcomeCtrl::init()
{
    BaseCtrl::init();
    setContentSize(visibleSize());
    updateClientVersion();
    // shared_from_this needs an owning shared_ptr, so this belongs in init and cannot move to the
    // constructor. current() looks the screen up in the same place.
    AppContext::get().live().hold(std::static_pointer_cast<WelcomeCtrl>(shared_from_this()));
    onQuit();
    // Must come before the channel login: it ends by turning taps off, and after a list reply that
    // would lock the buttons again.
    showStartUi();
    PushManager::getInstance().init();
    SDKManager::getInstance()->login(
        this, engine::weakly(this, [](WelcomeCtrl& self, const Json&) { self.requestServerList(); }));
    AppContext::get().channel().submitUserInfo(1);
}

// Records the running client version at once, so that a later read of this key gives the version
// that last opened this screen.
void WelcomeCtrl::updateClientVersion()
{
    auto& store = AppContext::get().store();
    store.setString(StartupChecks::kOldClientVersion, gameSys().ClientVersion);
    store.flush();
}

void WelcomeCtrl::showStartUi()
{
    const auto size = getContentSize();
    UIButtonOptions pressed;
    pressed.selectdSprite = engine::Sprite::create("welcome/buttonStar1.png");
    startMenu = UIButton::newButton("welcome/buttonStar0.png", [this](UIButton&) { startGame(); }, pressed, {300, 100});
    startMenu->setButtonSouond(false);   // startGame plays the click itself
    startMenu->setName("startMenu");
    startMenu->setPosition({size.width / 2, 180});
    addChild(startMenu, 2);

    auto bar = engine::Sprite::create("welcome/serverbarbg.png");
    const auto barSize = bar->getContentSize();
    serverMenu = UIButton::newButtonWithNode(bar, [this](UIButton&) { showServerPicker(); });
    serverMenu->setName("serverMenu");
    serverMenu->setPosition({size.width / 2, 300});
    addChild(serverMenu, 2);

    serverLabel = engine::Label::create("", gameSys().fontName, 32);
    serverLabel->setName("serverLabel");
    const auto yellow = gameSys().yellowColor;
    serverLabel->setTextColor({yellow.r, yellow.g, yellow.b, 255});
    // Positions of the bar's children are in the bar's own coordinates, so half its size is its
    // centre.
    serverLabel->setPosition({barSize.width / 2, barSize.height / 2});
    bar->addChild(serverLabel);

    auto caption = engine::Label::create(langCN("langCN1001"), gameSys().fontName, 26);
    // An anchor of 1 pins the right edge, so the caption ends 30 before the bar's right end
    // however long its text is.
    caption->setAnchorPoint({1, 0.5f});
    caption->setPosition({barSize.width - 30, barSize.height / 2});
    bar->addChild(caption);

    // Taps stay off until updateServerList has worked through a reply.
    setControlsEnabled(false);
}

// The null checks allow a call before showStartUi has made the buttons.
void WelcomeCtrl::setControlsEnabled(bool enabled)
{
    if (startMenu)
        startMenu->setTouchEnabled(enabled);
    if (serverMenu)
        serverMenu->setTouchEnabled(enabled);
}

// Runs after the channel login and again from startGame when no server has been chosen. The build
// version goes out under two names, base_client and package_ver.
void WelcomeCtrl::requestServerList()
{
    auto& context = AppContext::get();
    const std::string buildVersion = context.native().getPackageVersion();
    Json params = Json::object();
    params["udid"] = OpenUdid();
    params["base_client"] = buildVersion;
    params["pfid"] = context.channel().pfid();
    params["chid"] = context.channel().chid();
    params["isdev"] = ISDEV_VALUE;
    if (const auto puid = channelUserId(); !puid.empty())
        params["puid"] = puid;
    params["package_ver"] = buildVersion;
    sendCustomRequest(context.serverApi()["init"], &WelcomeCtrl::onServerListReply, params);   // failures: nothing
}

void WelcomeCtrl::onServerListReply(const Json& reply)
{
    // Stands before the ok test, so it also runs for a reply that is turned down.
    AppContext::get().channel().submitUserInfo(1);
    if (readInt(reply, "ok") != 1)
        return;
    // Has to be set before updateServerList, which reads it to decide whether the announcement
    // address is kept.
    APPSTORE_CHECK() = readBool(reply, "appstoreclose");
    updateServerList(reply);
}

void WelcomeCtrl::updateServerList(const Json& reply)
{
    gameSys().token = readString(readObject(USER_DATA(), "sdkUserInfo"), "token");
    server_list = Json::array();
    // Entries that are not objects are dropped here, so the later reads of name and status need no
    // type check, and row numbers count the kept entries alone.
    for (const auto& server : readArray(reply, "server_list"))
        if (server.is_object())
            server_list.push_back(server);
    affiche_url = APPSTORE_CHECK() ? "" : readString(reply, "affiche_url");

    // Erased first so that the contains test below tells whether the loop found a match, and so
    // that an empty list leaves no earlier server selected.
    USER_DATA().erase("server");
    // With "B" stored and a list of A, B, C, the loop chooses B. With nothing stored, or a name no
    // longer listed, the fallback below chooses A.
    const std::string last = AppContext::get().store().getString(kLastServer);
    if (!last.empty())
        for (const auto& server : server_list)
            if (readString(server, "name") == last) {
                chooseServer(server);
                break;
            }
    if (!USER_DATA().contains("server") && !server_list.empty())
        chooseServer(server_list.front());
    // The picker may be open when a new list arrives, and its row count and names come from
    // server_list.
    if (tableView)
        tableView->reloadData();

    // Both branches end with taps on, because showWebView enables the buttons itself.
    if (!affiche_url.empty())
        showWebView(affiche_url);
    else
        setControlsEnabled(true);
}

// Keeps the stored selection and the name on the bar in step; change the server through here
// rather than writing USER_DATA() directly.
void WelcomeCtrl::chooseServer(const Json& server)
{
    USER_DATA()["server"] = server;
    if (serverLabel)
        serverLabel->setString(display::nameText(field(server, "name")));
}

void WelcomeCtrl::showWebView(const std::string& address)
{
    // The announcement is created once. With anno set, a later call goes straight to enabling the
    // buttons and adds no second view.
    if (!anno) {
        ScreenRegistry::Request request;
        request.args = Json{{"url", address}};
        anno = AppContext::get().screens().create(screen::AnnouncementView, request);
        anno->setName("AnnouncementView");
        // Order 20 puts it above the picker at 10 and the buttons at 2.
        addChild(anno, 20);
    }
    setControlsEnabled(true);
}

void WelcomeCtrl::showServerPicker()
{
    // Takes away an earlier band, so two pickers never lie on top of each other.
    if (alphaLayer)
        alphaLayer->removeFromParent();
    // The bar stays hidden and Start stays off while the picker is open; cellItemButtonClick
    // restores both.
    serverMenu->setVisible(false);
    startMenu->setTouchEnabled(false);

    const auto size = getContentSize();
    auto band = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 127}, engine::Size{size.width, kPickerHeight});
    band->setName("serverPicker");
    // Centres the band vertically: at a height of 1334 its lower edge is at (1334 - 420) / 2 =
    // 457.
    band->setPosition({0, (size.height - kPickerHeight) / 2});
    // One gold line on the band's lower edge and one on its upper edge.
    for (const float y : {0.0f, kPickerHeight}) {
        auto line = engine::Sprite::create("uiHome/line_gold.png");
        line->setPosition({size.width / 2, y});
        band->addChild(line, 1);
    }
    tableView = engine::TableView::create(std::static_pointer_cast<WelcomeCtrl>(shared_from_this()),
                                          {ServerCell::kWidth, kPickerHeight});
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    // Puts row 0, which holds the first two servers, at the top.
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView->setPosition({(size.width - ServerCell::kWidth) / 2, 0});
    band->addChild(tableView);
    tableView->reloadData();
    alphaLayer = band;
    addChild(band, 10);
}

size_t WelcomeCtrl::numberOfCellsInTableView(engine::TableView&)
{
    if (!current())
        return 0;
    // Two servers share a row and the division rounds up: 5 servers give (5 + 1) / 2 = 3 rows, 4
    // give 2, none gives 0.
    return (server_list.size() + 1) / 2;
}

engine::Size WelcomeCtrl::cellSizeForTable(engine::TableView&, size_t)
{
    return {ServerCell::kWidth, ServerCell::kHeight};
}

std::shared_ptr<engine::TableViewCell> WelcomeCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A reused cell still carries the names of its former row, so the loop below writes both
    // halves every time, passing null for a half without a server.
    std::shared_ptr<ServerCell> cell = std::dynamic_pointer_cast<ServerCell>(table.dequeueCell());
    if (!cell)
        cell = ServerCell::create();
    auto onTap =
        engine::weakly(this, [](WelcomeCtrl& self, size_t row, int tag) { self.cellItemButtonClick(row, tag); });
    const auto& white = gameSys().WhiteColor;
    for (const bool left : {true, false}) {
        // With 5 servers, row 2 has entry 4 on the left, tagged 5, and entry 5 on the right, which
        // does not exist.
        const size_t entry = 2 * idx + (left ? 0 : 1);   // from 0; the tag counts from 1
        const bool exists = entry < server_list.size();
        ServerCell::Item item;
        if (exists) {
            const Json& server = server_list[entry];
            item = {display::nameText(field(server, "name")), entry == 0 ? kFirstServerColor : white, static_cast<int>(entry + 1)};
        }
        if (left)
            cell->setLeftItemName(exists ? &item : nullptr, onTap);
        else
            cell->setRightItemName(exists ? &item : nullptr, onTap);
        cell->setServerState(exists ? readInt(server_list[entry], "status") : 0, left);
    }
    return cell;
}

// Closes the picker before looking at the tag, so a tag outside the list still brings the buttons
// back and keeps the current server.
void WelcomeCtrl::cellItemButtonClick(size_t /*row*/, int tag)
{
    if (alphaLayer) {
        alphaLayer->removeFromParent();
        alphaLayer.reset();
    }
    // Without this reset, updateServerList would go on reloading a table that is no longer shown.
    tableView.reset();
    serverMenu->setVisible(true);
    startMenu->setTouchEnabled(true);
    // Tags count from 1. A tag of 0 would wrap to a huge index here, which is why the next test
    // checks the tag itself too.
    const size_t entry = static_cast<size_t>(tag - 1);
    if (tag < 1 || entry >= server_list.size())
        return;
    // Moves the pick to the front, where the picker colours it: choosing tag 3 in A, B, C gives C,
    // B, A.
    std::swap(server_list[0], server_list[entry]);
    chooseServer(server_list[0]);
}

// Goes forward one missing step per tap: without a server it asks for the list, without a channel
// login it starts one, and both return. That login gets an empty callback, so the player has to
// tap Start again.
void WelcomeCtrl::startGame()
{
    display::Sound(display::SOUND_PATH_CLICK);
    const Json& server = readObject(USER_DATA(), "server");
    if (server.empty()) {
        requestServerList();
        return;
    }
    auto sdk = SDKManager::getInstance();
    if (!sdk->isLoginSuccess()) {
        sdk->login(this, {});
        return;
    }
    auto& store = AppContext::get().store();
    // Saved before the request goes out, so the choice is remembered whatever the login reply
    // says.
    store.setString(kLastServer, readString(server, "name"));
    store.flush();

    const std::string& udid = OpenUdid();
    const std::string buildVersion = AppContext::get().native().getPackageVersion();
    const std::string chid = sdk->chid();
    DebugLayer::setMsg((udid.empty() ? std::string("OpenUdid == null") : "uid:" + udid) + "\nbase_client:" +
                           buildVersion + "\npfid:" + sdk->pfid() +
                           (chid.empty() ? std::string("\nchid == null") : "\nchid:" + chid),
                       1);

    const std::string puid = channelUserId();
    Json params = Json::object();
    params["ver"] = gameSys().ClientVersion;
    params["puid"] = puid;
    params["udid"] = udid;
    // Computed from the very puid sent above; the two have to change together.
    params["sc"] = getScWithPuid(puid);
    sendRequest("login", &WelcomeCtrl::onLoginReply, params);
}

void WelcomeCtrl::onLoginReply(const Json& payload)
{
    // Comes before both branches, so the purge is over when the next screen is built.
    LoginHandOver::purgeCaches();
    auto* runtime = engine::Runtime::instance();
    // A reg of 1 leads to role creation and returns early, so the socket below is not connected on
    // that path.
    if (readInt(payload, "reg") == 1) {
        if (runtime) {
            // Role creation draws faces, so it comes from the registry on a scene of its own.
            auto scene = engine::Node::create<engine::Scene>();
            auto role = AppContext::get().screens().create(screen::RegisterRoleCtrl);
            role->setName("RegisterRoleCtrl");
            scene->addChild(role);
            runtime->replaceScene(scene);
        }
        freeCustomData();
        display::Music(display::MUSIC_PATH_ZHUCE);
        return;
    }
    LoginHandOver::connectSocket();
    if (runtime)
        runtime->replaceScene(LoginHandOver::mainScene(false));
    freeCustomData();
    display::Music(display::MUSIC_PATH_ZHUYE);
}

// Registers the back-key listener; nothing quits here. The updateUserLister test keeps a repeated
// call from adding a second one.
void WelcomeCtrl::onQuit()
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime || updateUserLister)
        return;
    updateUserLister = engine::KeyListener::create();
    updateUserLister->onKeyReleased = [this](engine::KeyCode key) {
        // Ignores the key while this screen is not on the running scene.
        if (key == engine::KeyCode::Back && isRunning())
            askToQuit();
    };
    runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(updateUserLister, this);
}

std::shared_ptr<WelcomeCtrl> WelcomeCtrl::current()
{
    return AppContext::get().live().get<WelcomeCtrl>();
}

void WelcomeCtrl::askToQuit()
{
    // The weak pointer expires once the closed dialog is destroyed, so no close handler has to
    // clear it. Until then a further back key does nothing.
    if (!m_exitDialog.expired())
        return;
    auto sdk = SDKManager::getInstance();
    // A channel with its own exit dialog replaces the one built below.
    if (sdk->customExitAlert()) {
        sdk->showCustomExitGameUI([] {});
        return;
    }
    auto* scene = engine::Runtime::instance() ? engine::Runtime::instance()->getRunningScene() : nullptr;
    if (!scene)
        return;
    const Json params{{"message", langCN("langCN1001194")},
                      {"itemsTitle",
                       Json::array({Json{{"name", langCN("langCN1001014")}, {"tag", 1}},
                                    Json{{"name", langCN("langCN1001033")}, {"tag", 2}}})}};
    auto dialog = AlertView::create(params, [](AlertView& view, int tag) {
        view.removeFromParent();
        // Both buttons close the dialog; tag 1 also ends the app, with setPush called first
        // because nothing can be counted on to run after endToGame.
        if (tag == 1) {
            PushManager::getInstance().setPush();
            AppContext::get().native().endToGame();
        }
    });
    dialog->show(scene);
    m_exitDialog = dialog;
}

void WelcomeCtrl::freeCustomData()
{
    m_exitDialog.reset();
    if (updateUserLister) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(updateUserLister);
        // Cleared so that the destructor skips its removal and onQuit could register a new
        // listener.
        updateUserLister.reset();
    }
}
