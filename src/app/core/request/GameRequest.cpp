/*
 * Carries a controller's request from parameters to reply. The static senders build the body and
 * an in-flight key, then a shared GameRequest registers the key, posts, and keeps itself alive
 * through the callbacks it hands out. A reply is merged into the global state first; only then
 * come the shows, the status switch and the caller's callbacks, which may therefore read the new
 * state. The sender is held weakly and checked again after steps that can free it.
 */
#include "app/core/request/GameRequest.h"

#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "app/core/channel/DeviceBridge.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/request/ErrorCode.h"
#include "app/core/request/Signatures.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/startup/VersionConfig.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/log/Redact.h"
#include "platform/native/NativeFunctions.h"

namespace {

constexpr int kToastStyle = 1;
constexpr float kAlertPollInterval = 0.1f;
// The scheduler key of the logged-in-elsewhere notice that waits for an open server dialog.
constexpr const char* kLoginOthersWait = "loginOthersWait";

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
    // The `replace` handler substitutes invalid UTF-8; the default handler would throw while the
    // body is being built.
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

std::shared_ptr<BaseCtrl> sharedOf(BaseCtrl& ctrl)
{
    // Locking the weak pointer gives null for a controller that no shared_ptr owns, where
    // shared_from_this would throw.
    return std::static_pointer_cast<BaseCtrl>(ctrl.weak_from_this().lock());
}

// Wraps a failure callback so that the sender's indicator stops before it runs.
GameRequest::FailureCallback stoppingIndicator(const std::weak_ptr<BaseCtrl>& sender,
                                               GameRequest::FailureCallback onFailure)
{
    return [sender, onFailure = std::move(onFailure)](const Json& reply) {
        // The indicator belongs to a screen that may be gone by now; the caller's callback runs
        // either way.
        if (auto ctrl = sender.lock())
            ctrl->stopIndicator();
        if (onFailure)
            onFailure(reply);
    };
}

}  // namespace

// `m_sender` is declared before `m_onFailure` and so is already set when the wrapper copies it.
// Reordering the members would hand the wrapper an empty pointer.
GameRequest::GameRequest(BaseCtrl& sender, std::string address, std::string path, std::string body,
                         SuccessCallback onSuccess, FailureCallback onFailure, DoneCallback onDone)
    : m_sender(sharedOf(sender)),
      m_address(std::move(address)),
      m_path(std::move(path)),
      m_body(std::move(body)),
      m_onSuccess(std::move(onSuccess)),
      m_onFailure(stoppingIndicator(m_sender, std::move(onFailure))),
      m_onDone(std::move(onDone))
{
}

void GameRequest::finish()
{
    // The callback is moved out before it is called, so a second finish, even one made from inside
    // the callback, finds nothing to run.
    if (auto done = std::move(m_onDone)) {
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        m_onDone = nullptr;
        done();
    }
}

std::vector<GameRequest::Field> GameRequest::appendExtParamter(const Json& params)
{
    std::vector<Field> fields;
    if (!params.is_object())
        return fields;
    for (const auto& [key, value] : params.items())
        if (!isAbsent(value))   // a parameter without a value is not sent
            fields.emplace_back(key, paramText(value));
    return fields;
}

std::string GameRequest::encode(const Json& params)
{
    return platform::FormEncoder::encode(appendExtParamter(params));
}

// `_ak` depends on both the path and the token, so `path` must be the one that is posted and the
// token must be the one sent beside it.
std::vector<GameRequest::Field> GameRequest::commonRequestParams(const std::string& path)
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

std::string GameRequest::requestBody(const std::string& path, const std::optional<Json>& params)
{
    const std::string common = platform::FormEncoder::encode(commonRequestParams(path));
    if (!params)
        return common;
    // A table of {"id": 7} gives "id=7&token=..." with the remaining common fields behind it.
    return encode(*params) + "&" + common;
}

void GameRequest::sendRequest(BaseCtrl& sender, const std::string& path, SuccessCallback onSuccess,
                              const std::optional<Json>& params, FailureCallback onFailure, DoneCallback onDone)
{
    const auto resolved = serverApi().resolve(path);
    // Nothing was registered or started yet, so there is no in-flight entry or indicator to undo.
    // The caller still gets both callbacks, in the usual order.
    if (!resolved) {   // a configuration error, logged once by the table
        if (onFailure)
            onFailure(Json());
        if (onDone)
            onDone();
        return;
    }
    const std::string host = readString(chosenServer(), "host");
    const std::string address = AppContext::get().settings().httpScheme() + "://" + host + *resolved;
    // The request must be owned by a shared_ptr before sendOnce, since startSend calls
    // shared_from_this. The key takes the resolved path and the caller's parameters alone, so a
    // repeat is recognised whatever the common fields hold.
    std::make_shared<GameRequest>(sender, address, *resolved, requestBody(*resolved, params), std::move(onSuccess),
                                  std::move(onFailure), std::move(onDone))
        ->sendOnce(sender, InFlightRequests::keyOf(*resolved, params ? encode(*params) : std::string()));
}

void GameRequest::sendCustomRequest(BaseCtrl& sender, const std::string& address, SuccessCallback onSuccess,
                                    const std::optional<Json>& params, FailureCallback onFailure)
{
    // No token or signature is added here, so the body doubles as the parameter part of the key.
    const std::string body = params ? encode(*params) : std::string();
    std::make_shared<GameRequest>(sender, address, pathOf(address), body, std::move(onSuccess), std::move(onFailure))
        ->sendOnce(sender, InFlightRequests::keyOf(address, body));
}

void GameRequest::sendOnce(BaseCtrl& sender, std::string key)
{
    if (!sender.inFlightRequests().begin(key))
        return;   // a repeat (a second tap) while the first waits: its callbacks never run
    // Kept for endInFlight, which has to pass the same key that begin accepted.
    m_inFlightKey = std::move(key);
    startSend(sender);
}

void GameRequest::endInFlight()
{
    if (auto sender = m_sender.lock())
        sender->inFlightRequests().end(m_inFlightKey);
}

// A retry enters here and not through sendOnce: its key is still registered, so begin would refuse
// it as a repeat.
void GameRequest::startSend(BaseCtrl& sender)
{
    sender.startIndicator(false);
    platform::cclog("request:%s parmter:%s", m_address.c_str(), platform::Redact::form(m_body).c_str());
    // The captured pointer is what keeps the request alive until the reply, as the senders keep
    // none.
    AppContext::get().http().post(m_address, m_body, {{"Accept-Encoding", "gzip,deflate"}},
                                  [self = shared_from_this()](int status, const std::string& body) {
                                      self->jsonDataCheck(status, body);
                                  });
}

void GameRequest::jsonDataCheck(int status, const std::string& body)
{
    const auto ctrl = m_sender.lock();   // held for the whole reply: its callbacks may free it
    // Ended before the callbacks, which may send it again; a retry offer keeps it waiting.
    const bool retryOffered = ctrl && !ctrl->isFreed() && status != errorCode::KNetSuccess && body.empty();
    if (!retryOffered)
        endInFlight();
    if (!ctrl || ctrl->isFreed()) {      // the merge and the tutorial's notice are the game's, not the screen's
        if (status == errorCode::KNetSuccess)
            if (const auto reply = decodeJson(body)) {
                BaseCtrl::updateCommondData(*reply);
                if (reply->is_object() && has(USER_DATA(), "server"))
                    AppContext::get().frame().netDataRequestFinish(m_path);   // else its guide waits forever
            }
        // The success and failure callbacks are skipped as well, since they were meant for a
        // screen that is gone.
        return;
    }
    ctrl->stopIndicator();
    requestFinishProcess(*ctrl, status, body);
}

void GameRequest::requestFinishProcess(BaseCtrl& ctrl, int status, const std::string& body)
{
    platform::cclog("\n response \n%s", platform::Redact::json(body).c_str());
    // The same test as `retryOffered` in jsonDataCheck, and the two must change together:
    // otherwise the key could be released while the dialog waits, or stay registered after the
    // request has ended. A failed status that came with a body is decoded like any other reply.
    if (status != errorCode::KNetSuccess && body.empty()) {
        showRetryDialog(ctrl);
        return;
    }
    const auto decoded = decodeJson(body);
    // Valid JSON is not enough, because the steps below look up keys: a body of [1] fails here
    // too, but reaches the failure callback as decoded, while unreadable text becomes a null Json.
    if (!decoded || !decoded->is_object()) {
        AppContext::get().popups().toast(ctrl, langCN("langCN1001030"), kToastStyle);
        m_onFailure(decoded ? *decoded : Json());
        finish();
        return;
    }
    const Json& reply = *decoded;
    BaseCtrl::updateCommondData(reply);
    // The merge can free the controller, so it is checked again before anything is shown on it.
    if (!ctrl.isFreed()) {
        okStateFilterProcess(ctrl, reply, m_onSuccess, m_onFailure);
        finish();
    } else if (auto mainScene = AppContext::get().frame().liveMainScene(); mainScene && has(reply, "msg")) {
        mainScene->showAlert(field(reply, "msg"));   // a merge listener freed this controller
    }
    // Told last, after the shows and callbacks, and also when the merge freed the controller;
    // skipped while no server is chosen.
    if (has(USER_DATA(), "server"))
        AppContext::get().frame().netDataRequestFinish(m_path);
}

void GameRequest::showRetryDialog(BaseCtrl& ctrl)
{
    // The controller may have left its scene while the request ran, so the running scene is the
    // next choice and the controller itself the last.
    engine::Node* parent = ctrl.getScene() ? static_cast<engine::Node*>(ctrl.getScene()) : runningScene();
    if (!parent)
        parent = &ctrl;
    AppContext::get().popups().dialog(*parent, langCN("langCN1001032"),
                                      {langCN("langCN1001014"), langCN("langCN1001033")},
                                      [self = shared_from_this()](int index, engine::Node& dialog) {
                                          // The presenter's dialogs do not close themselves, so
                                          // both choices start by removing it.
                                          dialog.removeFromParent();
                                          if (index != 0) {
                                              // The key is released before the failure callback,
                                              // which may then send the same request again without
                                              // being taken for a repeat.
                                              self->endInFlight();
                                              self->m_onFailure(Json());
                                              self->finish();
                                          } else if (auto sender = self->m_sender.lock())
                                              self->startSend(*sender);   // the same body, once more
                                      });
}

void GameRequest::okStateFilterProcess(BaseCtrl& ctrl, const Json& reply, const SuccessCallback& onSuccess,
                                       const FailureCallback& onFailure)
{
    // The shows and callbacks below may drop the last other reference to the controller; this one
    // keeps `ctrl` valid to the end of the function.
    const auto keepAlive = ctrl.weak_from_this().lock();
    if (has(reply, "award"))
        ctrl.showAwardData(field(reply, "award"));
    if (has(reply, "award_draft"))
        ctrl.showAwardDraftData(field(reply, "award_draft"));
    if (has(reply, "msg_fight_end"))
        MSG_NEW_POSITION() = field(reply, "msg_fight_end");

    // A fight takes the place of the reply's messages: `msg_pop` and `msg` are read only when
    // there is none. Awards are shown in both cases.
    if (field(reply, "fight").is_object()) {
        auto node = AppContext::get().screens().create(screen::FightCtrl, {std::nullopt, reply});
        // The registry returns a node that may already be a scene; a plain node is wrapped in one,
        // because pushScene needs a scene.
        auto scene = std::dynamic_pointer_cast<engine::Scene>(node);
        if (!scene)
            scene = createScene(node);
        if (auto* runtime = engine::Runtime::instance())
            runtime->pushScene(scene);
    } else {
        if (has(reply, "msg_pop"))
            ctrl.showAlert(field(reply, "msg_pop"));
        if (has(reply, "msg"))
            ctrl.showAlert(field(reply, "msg"));
    }

    // A reply without `ok` reads as 99, which has no case of its own and so ends in the failure
    // callback.
    switch (readInt(reply, "ok", errorCode::KConnectAgain)) {
    case errorCode::KSuccess:
        // {"ok": 1, "data": {"id": 7}} hands over {"id": 7}; without `data` the callback gets the
        // whole reply, `ok` included.
        if (onSuccess)
            onSuccess(has(reply, "data") ? field(reply, "data") : reply);
        break;
    case errorCode::KQuickGame:
        AppContext::get().native().endToGame();
        break;
    case errorCode::KForceUpdate:
    case errorCode::KAbleUpdate:
    case errorCode::KResUpdate:
        BaseCtrl::updateVersion();
        break;
    case errorCode::KLoginOthers:
        handleLoginOthers(ctrl, reply);
        break;
    case errorCode::KLoginOthers1:
        BaseCtrl::logout();
        break;
    case errorCode::KOpenUrl:
        if (has(reply, "data"))
            device::openURL(readString(field(reply, "data"), "url"));
        break;
    // The recharge and `kNeedAp` codes (100 to 102) land here too, so the caller's failure
    // callback has to tell them apart by the `ok` of the reply it receives.
    default:
        if (onFailure)
            onFailure(reply);
        break;
    }
}

void GameRequest::handleLoginOthers(BaseCtrl& ctrl, const Json& reply)
{
    // A copy, because the defaults below are written into it while the reply stays const.
    Json record = readObject(field(reply, "data"), "msg");
    if (!has(record, "type"))
        record["type"] = 0;
    // A caption or text that is not a word (a number, a table) is replaced like a missing one:
    // the dialog must open, since its button is the way to the logout.
    if (!field(record, "name").is_string())
        record["name"] = langCN("langCN1001014");
    // Numbers are accepted here but not for the caption: {"name": 5, "content": 12} gets the
    // default caption and keeps 12 as its text.
    if (const Json& content = field(record, "content"); !(content.is_string() || content.is_number()))
        record["content"] = langCN("langCN1001034");
    presentLoginOthers(sharedOf(ctrl), record);
}

// The logged-in-elsewhere dialog waits while another server dialog is open
// (one waiting notice at a time, kept by the engine's scheduler), and falls
// back to the main scene when its controller is gone.
void GameRequest::presentLoginOthers(const std::weak_ptr<BaseCtrl>& target, const Json& record)
{
    if (ALERT_SHOW()) {
        auto* runtime = engine::Runtime::instance();
        if (!runtime || runtime->getScheduler().isScheduled(kLoginOthersWait, nullptr))
            return;   // no loop to wait on, or a notice is already waiting
        // Looks every 0.1 s until the flag is down. The controller is captured weakly, so waiting
        // does not hold a closed screen.
        runtime->getScheduler().schedule(
            [target, record](float) {
                if (ALERT_SHOW())
                    return;
                // Stops the repeating poll before the notice is shown; left running, it would
                // present the notice again on later ticks.
                if (auto* running = engine::Runtime::instance())
                    running->getScheduler().unschedule(kLoginOthersWait, nullptr);
                presentLoginOthers(target, record);
            },
            kAlertPollInterval, engine::Scheduler::kForever, 0, nullptr, kLoginOthersWait);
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
        // Lowered before the logout, so that nothing the logout runs finds a dialog still marked
        // open.
        ALERT_SHOW() = false;
        BaseCtrl::logout();
    });
}
