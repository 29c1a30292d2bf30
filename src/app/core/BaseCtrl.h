#pragma once

#include "app/core/request/GameRequest.h"
#include "app/core/request/InFlightRequests.h"
#include "data/Json.h"
#include "engine/core/Layer.h"
#include "engine/core/WeakBinding.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class TouchListener;
}

// The base of every screen controller, a layer. It gives each screen its
// requests to the game server (sendRequest, taken by GameRequest: signed form
// POST, indicator, reply merge, popups, fight, status switch, tutorial notice)
// and the controller contract the screen stacks and the push socket rely on.
class BaseCtrl : public engine::Layer {
public:
    using SuccessCallback = GameRequest::SuccessCallback;
    using FailureCallback = GameRequest::FailureCallback;
    using DoneCallback = GameRequest::DoneCallback;
    using Field = GameRequest::Field;
    template <class T>
    using ReplyHandler = void (T::*)(const Json&);

    // Constructs T, runs the base construction step (unless T skips it), then init().
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto ctrl = std::make_shared<T>(std::forward<Args>(args)...);
        if (ctrl->usesBaseCtor())
            ctrl->ctor();
        ctrl->init();
        return ctrl;
    }

    BaseCtrl();
    ~BaseCtrl() override;
    [[nodiscard]] const char* className() const override { return "BaseCtrl"; }

    // The base construction: becomes the current controller and subscribes
    // to the socket. Controllers that return false are never current.
    void ctor();
    [[nodiscard]] virtual bool usesBaseCtor() const { return true; }

    // Hooks of the controller contract.
    virtual void freeCustomData();      // every override cleans up, then calls this one
    virtual void setDanmuData();
    void onEnter() override;
    void onExit() override {}
    virtual void addSocket() {}
    virtual void removeSocket() {}
    virtual void socketReceiveCallback(int /*packetType*/, const Json& /*body*/) {}
    virtual void requestFinishAlertCallback(const Json& reply, const std::string& path);
    virtual void payResultFinish(const Json& /*result*/) {}
    // What the frame asks of a screen it is handed; a screen without that control does nothing.
    virtual void saleButtonTapped() {}                                      // a list's sale button
    virtual void itemSaleTapped() {}                                        // the bag's item sale
    [[nodiscard]] virtual std::function<void()> pageRequest() { return {}; }   // asks its page again

    void setTouchOneByOne();            // claims and swallows every touch

    // A background sprite kept as backgroundView_: at `position` (else the screen centre),
    // scaled to the controller's width when asked, at `zOrder`.
    void setBackgroundImage(const std::string& file, bool scaleToWidth = false, int zOrder = -1,
                            std::optional<engine::Vec2> position = {});
    // The same with "uiHome/list_bg<kind>.png", kind 1 to 4 (1 otherwise).
    void setBackgroundView(std::optional<engine::Vec2> position = {}, int kind = 1, bool scaleToWidth = false,
                           int zOrder = -1);
    void startIndicator(bool swallow);
    void stopIndicator();

    // A request to the chosen game server: `path` is a serverApi name or a
    // literal path ("/..."). Without `params` the body is the common
    // parameters alone.
    // `onDone` runs once when the request ends (GameRequest::DoneCallback).
    void sendRequest(const std::string& path, SuccessCallback onSuccess, const std::optional<Json>& params = {},
                     FailureCallback onFailure = {}, DoneCallback onDone = {});
    // The same with the handlers bound weakly to this screen: `sendRequest(path, &MyCtrl::onReply, params)`.
    // A reply for a screen that is gone is still merged into the game state; only its handlers are dropped.
    template <class T>
    void sendRequest(const std::string& path, ReplyHandler<T> onReply, const std::optional<Json>& params = {},
                     ReplyHandler<T> onFailure = nullptr)
    {
        sendRequest(path, boundWeakly(onReply), params, boundWeakly(onFailure));
    }
    // The same sent by the live main scene (by this screen when none lives): its reply's
    // messages and rewards belong to the main scene and outlive this screen.
    void sendThroughMainScene(const std::string& path, SuccessCallback onSuccess, const Json& params,
                              FailureCallback onFailure);
    // A request to a full address with the caller's parameters alone.
    void sendCustomRequest(const std::string& address, SuccessCallback onSuccess,
                           const std::optional<Json>& params = {}, FailureCallback onFailure = {});
    template <class T>
    void sendCustomRequest(const std::string& address, ReplyHandler<T> onReply,
                           const std::optional<Json>& params = {}, ReplyHandler<T> onFailure = nullptr)
    {
        sendCustomRequest(address, boundWeakly(onReply), params, boundWeakly(onFailure));
    }

    // The reply's shows and the status switch; also run for the socket's multi-login notice.
    void okStateFilterProcess(const Json& reply, const SuccessCallback& onSuccess, const FailureCallback& onFailure);

    virtual void showAlert(const Json& popup);
    void showAwardData(const Json& award, bool replaceScene = false);   // true: the reveal in a scene of its own
    void showAwardDraftData(const Json& drawing);
    void showMessage0(const Json& record, std::function<void()> onButton);
    void showCustomPopReview(const Json& params);
    // Carries out a server action record offered by `dialog` (may be null); returns
    // the market screen for the codes that open it.
    std::shared_ptr<engine::Node> executeAction(const Json& action, std::shared_ptr<engine::Node> dialog = {});
    static void updateVersion();
    static void logout();           // the full logout and restart of start-up
    void userLogoutSocket();

    // The form fields of the caller's parameters.
    [[nodiscard]] static std::vector<Field> appendExtParamter(const Json& params);

    static void updateCommondData(const Json& reply);
    static void socketMultiLogin();
    [[nodiscard]] static std::shared_ptr<BaseCtrl> currentCtrl();

    // True from freeCustomData on: replies for it only merge.
    [[nodiscard]] bool isFreed() const { return m_freed; }
    // This screen's requests still waiting for their reply.
    [[nodiscard]] InFlightRequests& inFlightRequests() { return m_inFlight; }

    bool showIndicator = true;
    // Whether the main top bar and the bottom bar show while this screen tops a tab's stack.
    bool isHeadVisible = true;
    bool isTabBarVisible = true;
    std::function<void(BaseCtrl&)> closeCtrlCallback;
    std::shared_ptr<engine::Node> backgroundView_;
    std::weak_ptr<engine::Node> message3Node;
    bool gmjling = false;

private:
    // A member handler called through a weak reference to this screen; none for none, or
    // when this screen is not a T.
    template <class T>
    std::function<void(const Json&)> boundWeakly(ReplyHandler<T> handler)
    {
        static_assert(std::is_base_of_v<BaseCtrl, T>, "a reply handler is a member of a screen");
        auto* self = dynamic_cast<T*>(this);
        if (!handler || !self || weak_from_this().expired())
            return {};
        return engine::weakly(self, [handler](T& screen, const Json& value) { (screen.*handler)(value); });
    }
    [[nodiscard]] std::weak_ptr<BaseCtrl> weakSelf();

    bool m_freed = false;
    InFlightRequests m_inFlight;
    std::shared_ptr<engine::TouchListener> m_touchListener;
};
