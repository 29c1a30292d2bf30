#pragma once

#include "data/Json.h"
#include "platform/http/FormEncoder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseCtrl;

// One request of a screen controller and the road its reply takes: the form
// body (signed once, so a retry re-sends it byte for byte), the indicator, the
// POST, then decoding, the merge into the game state, the reply's shows, the
// status switch, the retry offer and the tutorial notice. The form encoding is
// also the title screen's, which posts to the gateway without the rest.
class GameRequest : public std::enable_shared_from_this<GameRequest> {
public:
    using SuccessCallback = std::function<void(const Json& payload)>;   // `data`, or the whole reply
    using FailureCallback = std::function<void(const Json& reply)>;     // null: nothing to hand over
    // Runs once, last, when the request ends: after the success or failure callback, in
    // their place when the road handles the status itself, after a declined retry. Not
    // while a retry is offered, nor for a sender freed before its reply.
    using DoneCallback = std::function<void()>;
    using Field = platform::FormEncoder::Field;

    // The form fields of a parameter table, in the table's order: text as it
    // is, numbers printed, any other value as its JSON text; a missing value is
    // left out.
    [[nodiscard]] static std::vector<Field> appendExtParamter(const Json& params);
    // The same, percent-encoded into "key=value&...".
    [[nodiscard]] static std::string encode(const Json& params);
    // The seven parameters every game request ends with, `_ak` signed for `path`.
    [[nodiscard]] static std::vector<Field> commonRequestParams(const std::string& path);
    // The caller's parameters, "&", the common ones; without a table the common ones alone.
    [[nodiscard]] static std::string requestBody(const std::string& path, const std::optional<Json>& params);

    // A request to the chosen game server: `path` is a serverApi name or a literal path.
    static void sendRequest(BaseCtrl& sender, const std::string& path, SuccessCallback onSuccess,
                            const std::optional<Json>& params, FailureCallback onFailure, DoneCallback onDone = {});
    // A request to a full address with the caller's parameters alone.
    static void sendCustomRequest(BaseCtrl& sender, const std::string& address, SuccessCallback onSuccess,
                                  const std::optional<Json>& params, FailureCallback onFailure);

    // The reply's shows on `ctrl`, then the status switch.
    static void okStateFilterProcess(BaseCtrl& ctrl, const Json& reply, const SuccessCallback& onSuccess,
                                     const FailureCallback& onFailure);

    GameRequest(BaseCtrl& sender, std::string address, std::string path, std::string body,
                SuccessCallback onSuccess, FailureCallback onFailure, DoneCallback onDone = {});

private:
    // Sends unless the sender has an equal request (`key`) still waiting.
    void sendOnce(BaseCtrl& sender, std::string key);
    void endInFlight();
    void finish();
    void startSend(BaseCtrl& sender);
    void jsonDataCheck(int status, const std::string& body);
    void requestFinishProcess(BaseCtrl& ctrl, int status, const std::string& body);
    void showRetryDialog(BaseCtrl& ctrl);
    static void handleLoginOthers(BaseCtrl& ctrl, const Json& reply);
    static void presentLoginOthers(const std::weak_ptr<BaseCtrl>& target, const Json& record);

    std::weak_ptr<BaseCtrl> m_sender;
    std::string m_address;
    std::string m_path;   // the address without scheme and host: signed, and told to the tutorial
    std::string m_body;
    SuccessCallback m_onSuccess;
    FailureCallback m_onFailure;   // stops the sender's indicator first
    DoneCallback m_onDone;
    std::string m_inFlightKey;   // the sender's entry while the request waits
};
