/*
 * Gives screens their shared life cycle and forwards the rest: requests to GameRequest, popups to
 * the server popups, logout to the channel service, mostly reached through AppContext. ctor()
 * records a controller as the current one and freeCustomData() clears that record, which
 * currentCtrl() reads. Entering a screen also sends its chat channels to the frame. Socket notices
 * that belong to no particular screen go to the current controller or, failing that, the live main
 * scene.
 */
#include "app/core/BaseCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/FrameServices.h"
#include "app/core/request/ErrorCode.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/core/popups/ServerPopups.h"
#include "app/core/socket/PacketType.h"
#include "app/core/socket/SocketService.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchListener.h"
#include "engine/events/TouchCatcher.h"
#include "platform/log/Log.h"

namespace {

// The chat_type values put into the channel records by setDanmuData.
constexpr int kWorldChat = 1;
constexpr int kGuildChat = 7;

engine::Node* runningScene()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? runtime->getRunningScene() : nullptr;
}

}  // namespace

BaseCtrl::BaseCtrl() = default;

BaseCtrl::~BaseCtrl() = default;

// Empty while the object is being constructed or when no shared pointer owns it. The static cast
// is enough because the object is known to be a BaseCtrl.
std::weak_ptr<BaseCtrl> BaseCtrl::weakSelf()
{
    if (auto self = weak_from_this().lock())
        return std::static_pointer_cast<BaseCtrl>(self);
    return {};
}

std::shared_ptr<BaseCtrl> BaseCtrl::currentCtrl()
{
    return AppContext::get().live().get<BaseCtrl>();
}

// A separate step from the C++ constructor for two reasons: weakSelf() finds no owner until
// make_shared has returned, and a virtual addSocket() called from the base constructor would not
// reach the derived screen's override.
void BaseCtrl::ctor()
{
    // The latest constructed controller is the current one; one not owned by a shared
    // pointer leaves no controller current.
    if (auto self = weakSelf().lock())
        AppContext::get().live().hold(self);
    else
        AppContext::get().live().forget<BaseCtrl>();
    addSocket();
}

void BaseCtrl::freeCustomData()
{
    // Set before anything else, so that code run from here on, the close callback included,
    // already sees isFreed() as true.
    m_freed = true;
    removeSocket();
    showIndicator = true;
    message3Node.reset();
    backgroundView_.reset();
    if (closeCtrlCallback) {
        // Moved out and cleared before the call, so the callback runs at most once even if it
        // leads back into freeCustomData, and stays alive while running if it assigns a new
        // closeCtrlCallback.
        auto callback = std::move(closeCtrlCallback);
        closeCtrlCallback = nullptr;
        callback(*this);
    }
    stopIndicator();
    // The record is cleared by type, not by instance, so after this no controller is current until
    // another one runs ctor().
    AppContext::get().live().forget<BaseCtrl>();
    // Drop what no node uses any more; the home atlas stays loaded for the screens that follow.
    auto& resources = engine::ResourceContext::current();
    resources.removeUnused();
    // Has to follow removeUnused(), which could otherwise drop the atlas again while no node uses
    // it.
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
    // A given position wins over the centre. For a visible size of 640 by 960 the centre is 320,
    // 480.
    sprite->setPosition(position.value_or(centre));
    const float width = sprite->getContentSize().width;
    // The width test avoids a division by zero for an empty image. A 320 wide image on a 640 wide
    // controller gets a scale of 2.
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
    // Runs on every entry, so the channel list follows a guild joined or left since the screen was
    // last shown. The call is virtual: a screen can set other channels.
    setDanmuData();
}

// The world channel is listed in every case, the guild channel only for a positive guild id. A
// guild_id of 42 gives two records, the second with chat_type 7 and subtype 42; a guild_id of 0
// gives one.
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
    // One listener per controller: repeated calls keep the first instead of stacking catchers.
    if (!m_touchListener)
        m_touchListener = engine::TouchCatcher::attach(*this);
}

namespace {

// Prefers the scene the controller is on and falls back to the running one for a controller not
// yet attached. The cast gives null for a missing scene or one that is no IndicatorHost, and both
// callers then do nothing.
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
    // With showIndicator off a start turns into a stop, so a spinner already showing is hidden
    // too.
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
    return GameRequest::appendExtParamter(params);
}

void BaseCtrl::sendRequest(const std::string& path, SuccessCallback onSuccess, const std::optional<Json>& params,
                           FailureCallback onFailure, DoneCallback onDone)
{
    GameRequest::sendRequest(*this, path, std::move(onSuccess), params, std::move(onFailure), std::move(onDone));
}

void BaseCtrl::sendThroughMainScene(const std::string& path, SuccessCallback onSuccess, const Json& params,
                                    FailureCallback onFailure)
{
    std::shared_ptr<BaseCtrl> sender = AppContext::get().frame().liveMainScene();
    // No main scene lives before it is built or after a logout, so this screen sends instead. It
    // must then be owned by a shared pointer, or shared_from_this() throws.
    if (!sender)
        sender = std::static_pointer_cast<BaseCtrl>(shared_from_this());
    sender->sendRequest(path, std::move(onSuccess), params, std::move(onFailure));
}

void BaseCtrl::sendCustomRequest(const std::string& address, SuccessCallback onSuccess,
                                 const std::optional<Json>& params, FailureCallback onFailure)
{
    GameRequest::sendCustomRequest(*this, address, std::move(onSuccess), params, std::move(onFailure));
}

void BaseCtrl::okStateFilterProcess(const Json& reply, const SuccessCallback& onSuccess,
                                    const FailureCallback& onFailure)
{
    GameRequest::okStateFilterProcess(*this, reply, onSuccess, onFailure);
}

// Turns the push notice into a reply holding nothing but the login-elsewhere code, so it takes the
// same path as a server reply with that code. No handlers are passed, as no request is waiting.
void BaseCtrl::socketMultiLogin()
{
    auto ctrl = currentCtrl();
    // A controller can be freed yet still recorded while its freeCustomData is running, hence the
    // isFreed() test. If there is no live main scene either, the notice is dropped.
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

// Only sends the logout packet, with an empty body; unlike logout() it does not involve the
// channel service.
void BaseCtrl::userLogoutSocket()
{
    platform::cclog("BaseCtrl:userLogoutSocket()");
    AppContext::get().socket().exeSocketSendFrom(this, PacketType::PK_ClientLogout, Json::object());
}

void BaseCtrl::updateCommondData(const Json& reply)
{
    // Static because the reply goes into the shared game state and touches no screen.
    gameState().updateCommondData(reply);
}
