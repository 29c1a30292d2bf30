#include "app/core/BaseCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/channel/DeviceBridge.h"
#include "app/core/request/ErrorCode.h"
#include "app/core/FrameServices.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/popups/ServerPopups.h"
#include "app/core/request/Signatures.h"
#include "app/core/socket/SocketService.h"
#include "app/core/startup/VersionConfig.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchListener.h"
#include "platform/http/FormEncoder.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/log/Redact.h"
#include "platform/native/NativeFunctions.h"

namespace {

constexpr int kToastStyle = 1;
constexpr int kWorldChat = 1;
constexpr int kGuildChat = 7;
constexpr float kAlertPollInterval = 0.1f;

// The path of a full address: what follows the scheme and the host.
std::string pathOf(const std::string& address)
{
    const auto scheme = address.find("://");
    const auto hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const auto slash = address.find('/', hostStart);
    return slash == std::string::npos ? std::string() : address.substr(slash);
}

std::string paramText(const Json& value)
{
    if (auto text = asText(value))
        return *text;
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& chosenServer()
{
    return readObject(USER_DATA(), "server");
}

engine::Node* runningScene()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? runtime->getRunningScene() : nullptr;
}

}  // namespace

// One request on the road: kept whole so a retry re-sends it byte for byte.
struct BaseCtrl::Pending {
    std::string address;
    std::string path;   // the address without scheme and host: signed, and told to the tutorial
    std::string body;
    SuccessCallback onSuccess;
    FailureCallback onFailure;
};

std::weak_ptr<BaseCtrl> BaseCtrl::s_current;

BaseCtrl::BaseCtrl() = default;

BaseCtrl::~BaseCtrl() = default;

std::weak_ptr<BaseCtrl> BaseCtrl::weakSelf()
{
    if (auto self = weak_from_this().lock())
        return std::static_pointer_cast<BaseCtrl>(self);
    return {};
}

void BaseCtrl::ctor()
{
    s_current = weakSelf();
    addSocket();
}

void BaseCtrl::freeCustomData()
{
    m_freed = true;
    removeSocket();
    showIndicator = true;
    message3Node.reset();
    backgroundView_.reset();
    if (closeCtrlCallback) {
        auto callback = std::move(closeCtrlCallback);
        closeCtrlCallback = nullptr;
        callback(*this);
    }
    stopIndicator();
    s_current.reset();
    // Drop what no node uses any more; the home atlas stays loaded for the screens that follow.
    auto& resources = engine::ResourceContext::current();
    resources.removeUnused();
    resources.spriteFrames().addSpriteFramesWithFile("uiHome/home_bg.plist");
}

void BaseCtrl::setBackgroundImage(const std::string& file, bool scaleToWidth, int zOrder,
                                  std::optional<engine::Vec2> position)
{
    auto sprite = engine::Sprite::create(file);
    engine::Vec2 centre;
    if (auto* runtime = engine::Runtime::instance()) {
        const auto visible = runtime->getVisibleSize();
        centre = {visible.width / 2, visible.height / 2};
    }
    sprite->setPosition(position.value_or(centre));
    const float width = sprite->getContentSize().width;
    if (scaleToWidth && width > 0)
        sprite->setScale(getContentSize().width / width);
    addChild(sprite, zOrder);
    backgroundView_ = sprite;
}

void BaseCtrl::setBackgroundView(std::optional<engine::Vec2> position, int kind, bool scaleToWidth, int zOrder)
{
    if (kind < 1 || kind > 4)
        kind = 1;
    setBackgroundImage("uiHome/list_bg" + std::to_string(kind) + ".png", scaleToWidth, zOrder, position);
}

void BaseCtrl::onEnter()
{
    engine::Layer::onEnter();
    setDanmuData();
}

void BaseCtrl::setDanmuData()
{
    Json channels = Json::array({{{"chat_type", kWorldChat}, {"title", langCN("langCN10027")}}});
    const Json& guildId = field(USER_DATA(), "guild_id");
    if (toInt(guildId) > 0)
        channels.push_back({{"chat_type", kGuildChat}, {"title", langCN("langCN10028")}, {"subtype", guildId}});
    AppContext::get().frame().setLeftListData(channels);
}

void BaseCtrl::requestFinishAlertCallback(const Json& /*reply*/, const std::string& /*path*/)
{
    platform::cclog("BaseCtrl::requestFinishAlertCallback");
}

void BaseCtrl::setTouchOneByOne()
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime || m_touchListener)
        return;
    m_touchListener = engine::TouchListener::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [](const engine::Touch&) { return true; };
    runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

namespace {

IndicatorHost* indicatorOf(engine::Node& ctrl)
{
    engine::Node* scene = ctrl.getScene();
    if (!scene)
        scene = runningScene();
    return dynamic_cast<IndicatorHost*>(scene);
}

}  // namespace

void BaseCtrl::startIndicator(bool swallow)
{
    if (!showIndicator) {
        stopIndicator();
        return;
    }
    if (auto* host = indicatorOf(*this))
        host->startIndicator(swallow);
}

void BaseCtrl::stopIndicator()
{
    if (auto* host = indicatorOf(*this))
        host->stopIndicator();
}

std::vector<BaseCtrl::Field> BaseCtrl::appendExtParamter(const Json& params)
{
    std::vector<Field> fields;
    if (!params.is_object())
        return fields;
    for (const auto& [key, value] : params.items())
        if (!isAbsent(value))   // a parameter without a value is not sent
            fields.emplace_back(key, paramText(value));
    return fields;
}

std::vector<BaseCtrl::Field> BaseCtrl::commonRequestParams(const std::string& path)
{
    const std::string& token = gameSys().token;
    auto& context = AppContext::get();
    return {
        {"token", token},
        {"_pfid", readString(chosenServer(), "pfid")},
        {"_sid", readString(chosenServer(), "id")},
        {"_verb", context.settings().buildVersion()},
        {"_verr", ResVersion},
        {"_ak", getAKWithPuid(path, token)},
        {"_chid", context.channel().chid()},
    };
}

std::string BaseCtrl::requestBody(const std::string& path, const std::optional<Json>& params)
{
    const std::string common = platform::FormEncoder::encode(commonRequestParams(path));
    if (!params)
        return common;
    return platform::FormEncoder::encode(appendExtParamter(*params)) + "&" + common;
}

void BaseCtrl::sendRequest(const std::string& path, SuccessCallback onSuccess, const std::optional<Json>& params,
                           FailureCallback onFailure)
{
    const auto resolved = serverApi().resolve(path);
    if (!resolved) {   // a configuration error, logged once by the table
        if (onFailure)
            onFailure(Json());
        return;
    }
    const std::string host = readString(chosenServer(), "host");
    auto request = std::make_shared<Pending>();
    request->address = AppContext::get().settings().httpScheme() + "://" + host + *resolved;
    request->path = *resolved;
    request->body = requestBody(*resolved, params);   // signed once: a retry re-sends this body
    request->onSuccess = std::move(onSuccess);
    request->onFailure = stoppingIndicator(std::move(onFailure));
    startSend(request);
}

void BaseCtrl::sendCustomRequest(const std::string& address, SuccessCallback onSuccess,
                                 const std::optional<Json>& params, FailureCallback onFailure)
{
    auto request = std::make_shared<Pending>();
    request->address = address;
    request->path = pathOf(address);
    request->body = params ? platform::FormEncoder::encode(appendExtParamter(*params)) : std::string();
    request->onSuccess = std::move(onSuccess);
    request->onFailure = stoppingIndicator(std::move(onFailure));
    startSend(request);
}

BaseCtrl::FailureCallback BaseCtrl::stoppingIndicator(FailureCallback onFailure)
{
    return [weak = weakSelf(), onFailure = std::move(onFailure)](const Json& reply) {
        if (auto self = weak.lock())
            self->stopIndicator();
        if (onFailure)
            onFailure(reply);
    };
}

void BaseCtrl::startSend(const std::shared_ptr<Pending>& request)
{
    startIndicator(false);
    platform::cclog("request:%s parmter:%s", request->address.c_str(), platform::Redact::form(request->body).c_str());
    AppContext::get().http().post(request->address, request->body, {{"Accept-Encoding", "gzip,deflate"}},
                                  [weak = weakSelf(), request](int status, const std::string& body) {
                                      jsonDataCheck(weak, request, status, body);
                                  });
}

void BaseCtrl::jsonDataCheck(const std::weak_ptr<BaseCtrl>& weakCtrl, const std::shared_ptr<Pending>& request,
                             int status, const std::string& body)
{
    const auto ctrl = weakCtrl.lock();   // held for the whole reply: its callbacks may free it
    if (!ctrl || ctrl->isFreed()) {
        if (status == errorCode::KNetSuccess)
            if (const auto reply = decodeJson(body))
                updateCommondData(*reply);
        return;
    }
    ctrl->stopIndicator();
    ctrl->requestFinishProcess(request, status, body);
}

void BaseCtrl::requestFinishProcess(const std::shared_ptr<Pending>& request, int status, const std::string& body)
{
    platform::cclog("\n response \n%s", platform::Redact::json(body).c_str());
    if (status != errorCode::KNetSuccess && body.empty()) {
        showRetryDialog(request);
        return;
    }
    const auto decoded = decodeJson(body);
    if (!decoded || !decoded->is_object()) {
        AppContext::get().popups().toast(*this, langCN("langCN1001030"), kToastStyle);
        request->onFailure(decoded ? *decoded : Json());
        return;
    }
    const Json& reply = *decoded;
    updateCommondData(reply);
    if (!m_freed) {
        okStateFilterProcess(reply, request->onSuccess, request->onFailure);
    } else if (auto mainScene = AppContext::get().frame().liveMainScene(); mainScene && has(reply, "msg")) {
        mainScene->showAlert(field(reply, "msg"));   // a merge listener freed this controller
    }
    if (has(USER_DATA(), "server"))
        AppContext::get().frame().netDataRequestFinish(request->path);
}

void BaseCtrl::showRetryDialog(const std::shared_ptr<Pending>& request)
{
    engine::Node* parent = getScene() ? static_cast<engine::Node*>(getScene()) : runningScene();
    if (!parent)
        parent = this;
    AppContext::get().popups().dialog(
        *parent, langCN("langCN1001032"), {langCN("langCN1001014"), langCN("langCN1001033")},
        [weak = weakSelf(), request](int index, engine::Node& dialog) {
            dialog.removeFromParent();
            if (index != 0) {
                request->onFailure(Json());
            } else if (auto self = weak.lock()) {
                self->startSend(request);
            }
        });
}

void BaseCtrl::okStateFilterProcess(const Json& reply, const SuccessCallback& onSuccess,
                                    const FailureCallback& onFailure)
{
    const auto keepAlive = weak_from_this().lock();
    if (has(reply, "award"))
        showAwardData(field(reply, "award"));
    if (has(reply, "award_draft"))
        showAwardDraftData(field(reply, "award_draft"));
    if (has(reply, "msg_fight_end"))
        MSG_NEW_POSITION() = field(reply, "msg_fight_end");

    if (field(reply, "fight").is_object()) {
        auto node = ScreenRegistry::instance().create("FightCtrl", {std::nullopt, reply});
        auto scene = std::dynamic_pointer_cast<engine::Scene>(node);
        if (!scene)
            scene = createScene(node);
        if (auto* runtime = engine::Runtime::instance())
            runtime->pushScene(scene);
    } else {
        if (has(reply, "msg_pop"))
            showAlert(field(reply, "msg_pop"));
        if (has(reply, "msg"))
            showAlert(field(reply, "msg"));
    }

    switch (readInt(reply, "ok", errorCode::KConnectAgain)) {
    case errorCode::KSuccess:
        if (onSuccess)
            onSuccess(has(reply, "data") ? field(reply, "data") : reply);
        break;
    case errorCode::KQuickGame:
        AppContext::get().native().endToGame();
        break;
    case errorCode::KForceUpdate:
    case errorCode::KAbleUpdate:
    case errorCode::KResUpdate:
        updateVersion();
        break;
    case errorCode::KLoginOthers:
        handleLoginOthers(reply);
        break;
    case errorCode::KLoginOthers1:
        logout();
        break;
    case errorCode::KOpenUrl:
        if (has(reply, "data"))
            device::openURL(readString(field(reply, "data"), "url"));
        break;
    default:
        if (onFailure)
            onFailure(reply);
        break;
    }
}

void BaseCtrl::handleLoginOthers(const Json& reply)
{
    Json record = readObject(field(reply, "data"), "msg");
    if (!has(record, "type"))
        record["type"] = 0;
    if (!has(record, "name"))
        record["name"] = langCN("langCN1001014");
    if (!has(record, "content"))
        record["content"] = langCN("langCN1001034");
    presentLoginOthers(weakSelf(), record);
}

// The logged-in-elsewhere dialog waits while another server dialog is open,
// and falls back to the main scene when its controller is gone.
void BaseCtrl::presentLoginOthers(const std::weak_ptr<BaseCtrl>& target, const Json& record)
{
    static engine::Scheduler::Handle waitTimer = 0;
    static engine::Runtime* waitRuntime = nullptr;
    if (ALERT_SHOW()) {
        auto* runtime = engine::Runtime::instance();
        if (!runtime || (runtime == waitRuntime && runtime->getScheduler().isScheduled(waitTimer)))
            return;   // no loop to wait on, or a notice is already waiting
        waitRuntime = runtime;
        waitTimer = runtime->getScheduler().schedule(
            [target, record](float) {
                if (ALERT_SHOW())
                    return;
                if (auto* running = engine::Runtime::instance())
                    running->getScheduler().unschedule(waitTimer);
                presentLoginOthers(target, record);
            },
            kAlertPollInterval);
        return;
    }
    auto ctrl = target.lock();
    if (!ctrl || ctrl->isFreed())
        ctrl = AppContext::get().frame().liveMainScene();
    if (!ctrl) {
        platform::cclog("BaseCtrl: logged in elsewhere, but no screen is left to tell");
        return;
    }
    ctrl->showMessage0(record, [] {
        ALERT_SHOW() = false;
        logout();
    });
}

void BaseCtrl::socketMultiLogin()
{
    auto ctrl = currentCtrl();
    if (!ctrl || ctrl->isFreed())
        ctrl = AppContext::get().frame().liveMainScene();
    if (ctrl)
        ctrl->okStateFilterProcess(Json{{"ok", errorCode::KLoginOthers}}, {}, {});
}

void BaseCtrl::showAlert(const Json& popup)
{
    AppContext::get().serverPopups().showAlert(*this, popup);
}

void BaseCtrl::showAwardData(const Json& award, bool replaceScene)
{
    AppContext::get().serverPopups().showAwardData(*this, award, replaceScene);
}

void BaseCtrl::showAwardDraftData(const Json& drawing)
{
    AppContext::get().serverPopups().showAwardDraftData(*this, drawing);
}

void BaseCtrl::showCustomPopReview(const Json& params)
{
    AppContext::get().serverPopups().showCustomPopReview(*this, params);
}

std::shared_ptr<engine::Node> BaseCtrl::executeAction(const Json& action, std::shared_ptr<engine::Node> dialog)
{
    return AppContext::get().serverPopups().executeAction(*this, action, std::move(dialog));
}

void BaseCtrl::showMessage0(const Json& record, std::function<void()> onButton)
{
    AppContext::get().serverPopups().showMessage0(*this, record, std::move(onButton));
}

void BaseCtrl::updateVersion()
{
    logout();
}

void BaseCtrl::logout()
{
    AppContext::get().channel().SDKManagerSdklogout();
}

void BaseCtrl::userLogoutSocket()
{
    platform::cclog("BaseCtrl:userLogoutSocket()");
    AppContext::get().socket().exeSocketSend(SocketService::PK_ClientLogout, Json::object());
}

void BaseCtrl::updateCommondData(const Json& reply)
{
    gameState().updateCommondData(reply);
}
