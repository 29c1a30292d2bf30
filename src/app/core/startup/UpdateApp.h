#pragma once

#include "data/Json.h"
#include "engine/core/Layer.h"
#include "platform/updater/UpdateError.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
class Label;
class Sprite;
}  // namespace engine

namespace platform {
class ResourceUpdater;
}

// The title screen: it plays the splash, asks the gateway for the version
// state, offers or forces a client update, downloads the resource packages one
// after another with a progress bar, stores the versions they bring, and then
// hands the gateway's reply to its callback once.
class UpdateApp : public engine::Layer {
public:
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_ERROR = -1;
    static constexpr float kSplashWait = 2.0f;
    static constexpr float kSplashImageFade = 0.2f;
    static constexpr float kSplashFade = 0.3f;
    static constexpr const char* kLayoutFile = "uiHome/Layer.layout";

    using DelegateCallback = std::function<void(const Json& reply)>;
    using Done = std::function<void(int status)>;
    using Failure = std::function<void(int code)>;

    explicit UpdateApp(DelegateCallback callback);
    ~UpdateApp() override;

    void init() override;
    void onEnter() override;
    [[nodiscard]] const char* className() const override { return "UpdateApp"; }

    void requestServerList();
    void checkVersion(const Json& reply, Done done);
    void checkClient(const Json& client, std::function<void()> next);
    void checkRes(const Json& res, Done done);
    void startDownload(const Json& list, std::size_t index, Done done);
    void downloadZip(const std::string& url, Done done);
    void updateLocalVersion();
    void sendCustomRequest(const std::string& url, std::function<void(const Json&)> onSuccess, const Json& params,
                           Failure onFailure);
    void startSend(const std::string& url, std::string body, std::function<void(const Json&)> onSuccess,
                   Failure onFailure);
    void updateVersionLabel();
    void setBackgroundImage(const std::string& file, bool scaleToWidth);
    void setBackgroundNode();
    void onError(platform::UpdateError code, const Done& done);
    void onProgress(int percent);
    void onSuccess() {}
    void closeProgress();
    void displayProgress(int percent);

    // The version check's parameters, in the order they are sent; `sc` only when there is one.
    [[nodiscard]] static Json versionCheckParams();
    // The form body: percent-encoded pairs in the table's order, as every request of the client writes them.
    [[nodiscard]] static std::string appendExtParamter(const Json& params);
    // The total download size: "%dK" (at least 1) below 1024 KB, else "%.1fM".
    [[nodiscard]] static std::string sizeText(const Json& newRes);
    // 0, "0" and absent ask the player first; anything else downloads at once.
    [[nodiscard]] static bool asksBeforeDownload(const Json& isForce);
    // "Ver " client "." resource, the stored versions over the packaged ones.
    [[nodiscard]] static std::string versionText();

    [[nodiscard]] bool isQidongFinished() const { return m_isQidongFinished; }
    [[nodiscard]] bool isUpdateFinished() const { return m_isUpdateFinished; }
    [[nodiscard]] const Json& responseData() const { return m_responseData; }

private:
    void finishSplash();
    void showRetry(const std::string& text);
    void showWriteFailure();
    void updateClient(const Json& client);
    void handOver();
    [[nodiscard]] std::weak_ptr<UpdateApp> weakSelf();

    DelegateCallback m_delegateCallback;
    bool m_isQidongFinished = false;
    bool m_isUpdateFinished = false;
    bool m_handedOver = false;
    bool m_splashStarted = false;
    Json m_responseData;
    std::optional<std::string> m_tempCurrentUpdateResourceVersion;
    std::optional<std::string> m_tempCurrentUpdateClientVersion;
    std::shared_ptr<engine::Node> m_splash;
    std::shared_ptr<engine::Sprite> m_progressIconBack;
    std::shared_ptr<engine::Sprite> m_progressIcon;
    std::shared_ptr<engine::Label> m_progressLabel;
    std::shared_ptr<engine::Label> m_versionLabel;
    std::unique_ptr<platform::ResourceUpdater> m_updater;
    engine::Runtime* m_busyRuntime = nullptr;
    std::optional<int> m_busyProbe;
};
