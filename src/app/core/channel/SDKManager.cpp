/*
 * Routes login and payment to one of three places: a native channel layer, the own platform, whose
 * screens are only logged as missing, or no layer at all, where the answer is given locally. init
 * picks up the native layer once, when getInstance builds the instance. A login reply is merged
 * into the held user info and copied to the player record, which isLoginSuccess reads. A payment
 * runs from the main scene's order request to payOnPlatform, with m_paying and the attempt number
 * keeping it single. Logout ends in the free SDKManagerSdklogout, which clears that payment state
 * and builds start-up again.
 */
#include "app/core/channel/SDKManager.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/channel/ChannelNative.h"
#include "app/core/channel/ChannelPayOrder.h"
#include "app/core/FrameServices.h"
#include "data/JsonRead.h"
#include "app/core/channel/BareLogoutSteps.h"
#include "app/core/channel/RoleReport.h"
#include "app/core/socket/SocketService.h"
#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/native/NativeFunctions.h"

namespace {

constexpr const char* kCreateOrderPath = "/pay/createorderid";

std::shared_ptr<SDKManager>& instanceSlot()
{
    static std::shared_ptr<SDKManager> instance;
    return instance;
}

std::shared_ptr<ChannelNative>& nativeSlot()
{
    static std::shared_ptr<ChannelNative> native;
    return native;
}

// Broken UTF-8 in names or server texts is replaced, where the default dump would throw.
std::string jsonText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ownPlatformMissing(const char* operation)
{
    platform::cclog("SDKManager: %s needs the own platform's screens, which this build does not carry", operation);
}

}  // namespace

// The returned reference is the static slot itself, so dealloc turns it null; a caller that must
// outlast that copies the pointer.
const std::shared_ptr<SDKManager>& SDKManager::getInstance(BaseCtrl* host)
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = std::make_shared<SDKManager>();
        instance->init(host);
    } else if (host && instance->isOwnPlatform()) {
        instance->m_dialogHost = std::static_pointer_cast<BaseCtrl>(host->weak_from_this().lock());
    }
    return instance;
}

void SDKManager::dealloc()
{
    instanceSlot().reset();
}

void SDKManager::setNativeBridge(std::shared_ptr<ChannelNative> native)
{
    // Read only by init: a layer given after the instance exists takes effect once dealloc and
    // getInstance have built a new one.
    nativeSlot() = std::move(native);
}

// Starting with BareLogoutSteps, while setLogoutSteps ignores null, means logoutSteps has a
// pointer it can dereference.
SDKManager::SDKManager() : m_logoutSteps(std::make_shared<BareLogoutSteps>()) {}

void SDKManager::init(BaseCtrl* host)
{
    m_native = nativeSlot();
    if (!m_native) {
        m_pfid = kDevPfid;   // no channel: the development id, no login needed
        m_chid.clear();
        return;
    }
    // isOwnPlatform looks at m_pfid, so the id must be read before the choice below.
    m_pfid = m_native->getChannelPfid();
    m_chid = m_native->getChannelChid();
    if (isOwnPlatform()) {
        if (host)
            m_dialogHost = std::static_pointer_cast<BaseCtrl>(host->weak_from_this().lock());
        ownPlatformMissing("the channel");
    } else {
        m_native->initSdk();
    }
}

void SDKManager::setLogoutSteps(std::shared_ptr<LogoutSteps> steps)
{
    if (steps)
        m_logoutSteps = std::move(steps);
}

bool SDKManager::isLoginSuccess() const
{
    if (m_pfid == kDevPfid)
        return true;
    const Json& info = readObject(USER_DATA(), "sdkUserInfo");
    return !readString(info, "id").empty() && !readString(info, "token").empty();
}

void SDKManager::login(BaseCtrl* /*host*/, LoginCallback done)
{
    if (isOwnPlatform()) {
        ownPlatformMissing("login");
        if (done)
            done(Json());
    } else if (m_native) {
        // The weak pointer drops a reply that arrives once the manager is gone; done is then not
        // called.
        m_native->startLogin([weak = weak_from_this(), done = std::move(done)](const std::string& text) {
            if (auto self = weak.lock())
                self->onNativeLogin(text, done);
        });
    } else if (done) {
        done(Json());   // the development channel: logged in, with no user info
    }
}

void SDKManager::onNativeLogin(const std::string& text, const LoginCallback& done)
{
    const auto decoded = decodeJson(text);
    // Keys missing from the reply keep their held values: a held id "7" and a reply with only a
    // token give both. Text that is not a JSON object merges nothing.
    if (decoded && decoded->is_object())
        for (const auto& [key, value] : decoded->items())
            m_sdkUserinfo[key] = value;
    USER_DATA()["sdkUserInfo"] = m_sdkUserinfo;
    gameSys().token = readString(m_sdkUserinfo, "token");
    // The player record and the token are written first, so done already sees the new state
    // through isLoginSuccess.
    if (done)
        done(decoded ? *decoded : Json());
}

void SDKManager::logout(TextCallback done)
{
    if (m_native && !isOwnPlatform()) {
        // The teardown waits for the channel's callback and runs whatever text that brings.
        m_native->startLogout([](const std::string&) { ::SDKManagerSdklogout(); });
        return;
    }
    if (done)
        done("");
    ::SDKManagerSdklogout();
}

bool SDKManager::customExitAlert() const
{
    return m_native && !isOwnPlatform() && m_native->hasExitPage();
}

void SDKManager::showCustomExitGameUI(std::function<void()> done)
{
    if (isOwnPlatform())
        return;
    if (!customExitAlert()) {
        if (done)
            done();
        return;
    }
    m_native->showSdkExitUI([done = std::move(done)](const std::string& answer) {
        // Any answer but "1" keeps the game running; on "1" done runs before the game is ended.
        if (answer != "1")
            return;
        if (done)
            done();
        AppContext::get().native().endToGame();
    });
}

void SDKManager::openForum(TextCallback done)
{
    if (m_native && !isOwnPlatform()) {
        m_native->openForum();
        return;
    }
    if (done)
        done("");
}

void SDKManager::enterForeground()
{
    if (m_native && !isOwnPlatform())
        m_native->enterForeground();
}

namespace {

// Held by both handlers of one order request. When the request ends without
// handing the order to the platform (a refusal, a declined retry, an
// undecodable reply, a status the road handles itself, a freed main scene),
// the last handler goes with it and the next payment may start.
struct OrderGuard {
    std::function<void()> release;
    bool handedOn = false;
    void end()
    {
        // Clearing release below makes a second end do nothing, such as the destructor's after a
        // failed request.
        if (!handedOn && release)
            release();
        release = nullptr;
    }
    ~OrderGuard() { end(); }
};

}  // namespace

void SDKManager::payProduct(const Json& product, TextCallback onResult, std::function<void()> onOrder)
{
    if (m_paying) {
        platform::cclog("SDKManager: a payment is already under way");
        return;
    }
    // Checked before m_paying is set, so that a missing scene cannot block later payments.
    const auto mainScene = AppContext::get().frame().liveMainScene();
    if (!mainScene) {
        platform::cclog("SDKManager: no main scene to make the order from");
        return;
    }
    m_paying = true;
    // If attempt 3 is waiting, a logout moves the number to 4 and the next payment takes 5; a late
    // finish of 3 then leaves the m_paying of 5 alone.
    const int attempt = ++m_payAttempt;
    const auto weak = weak_from_this();
    const auto finish = [weak, attempt] {   // an attempt that a logout already cleared touches nothing
        if (const auto self = weak.lock(); self && self->m_payAttempt == attempt)
            self->m_paying = false;
    };
    auto guard = std::make_shared<OrderGuard>();
    guard->release = finish;
    // Shared, because the reply handler is a const lambda and could not add the order id to a Json
    // captured by value.
    auto order = std::make_shared<Json>(ChannelPayOrder::build(product, m_pfid));
    const Json params = {{"goods_id", field(product, "outorderid")},
                         {"pid", field(product, "pid")},
                         {"price", field(product, "price")}};
    mainScene->sendRequest(
        kCreateOrderPath,
        [weak, guard, finish, order, onResult = std::move(onResult), onOrder = std::move(onOrder)](const Json& payload) {
            const auto self = weak.lock();
            if (!self)
                return;
            guard->handedOn = true;   // from here the platform's result ends the payment
            self->m_targetOrderID = readString(payload, "orderid");
            (*order)["orderID"] = self->m_targetOrderID;
            // Runs after the id is stored, so onOrder can read targetOrderID.
            if (onOrder)
                onOrder();
            self->payOnPlatform(*order, [finish, onResult](const std::string& result) {
                // The payment is released before onResult, so that the callback may start the next
                // one at once.
                finish();
                if (onResult)
                    onResult(result);
            });
        },
        params,
        [guard](const Json&) { guard->end(); });   // the road has shown the server's message
}

// Without a native payment the result, "0" or "", is reported before this returns. onResult is
// called unchecked, so it must not be empty.
void SDKManager::payOnPlatform(const Json& order, const TextCallback& onResult)
{
    if (isOwnPlatform()) {
        ownPlatformMissing("payment");
        onResult("0");
    } else if (m_native) {
        m_native->startGamePay(jsonText(order), onResult);
    } else {
        onResult("");   // no payment platform
    }
}

void SDKManager::submitUserInfo(int dataType)
{
    if (m_native)
        m_native->submitUserInfo(dataType, jsonText(RoleReport::build(dataType)));
}

// The leading :: reaches the free function; without it the method would call itself without end.
void SDKManager::SDKManagerSdklogout()
{
    ::SDKManagerSdklogout();
}

void SDKManagerSdklogout()
{
    auto& context = AppContext::get();
    const auto manager = SDKManager::getInstance();
    LogoutSteps& steps = manager->logoutSteps();
    // Handed over first, while the socket is still up and the player's data is not yet reset.
    context.socket().exeSocketSend(SocketService::PK_ClientLogout, Json::object());
    resetUserData();
    manager->clearPaying();   // an order whose answer never came must not block the next session
    steps.removeMainSceneData();
    context.socket().dealloc();
    steps.stopMusic();
    auto scene = createScene(steps.newUpdateApp());
    auto* runtime = engine::Runtime::instance();
    // Without an engine the session has already been torn down by now; only showing the new scene
    // is left out.
    if (!runtime) {
        platform::cclog("SDKManagerSdklogout: no engine loop to show start-up on");
        return;
    }
    // From a pushed scene (a fight) the torn-down main scene is under it: start-up takes both places.
    if (runtime->getRunningScene())
        runtime->replaceSceneStack(scene);
    else
        runtime->runWithScene(scene);
}
