#pragma once

#include "app/core/AppClock.h"
#include "app/core/channel/ChannelService.h"
#include "app/core/state/GameState.h"
#include "app/core/request/RequestSigner.h"
#include "app/core/request/ServerApi.h"
#include "app/core/screens/LiveInstances.h"
#include "app/core/screens/ScreenRegistry.h"
#include "platform/config/Settings.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {
class Runtime;
}

namespace platform {
class AnalyticsService;
class Browser;
class Device;
class HttpClient;
class KvStore;
class NativeFunctions;
class NotificationService;
}  // namespace platform

class FrameServices;
class PopupPresenter;
class ServerPopups;
class SocketService;

// The services and tables the game code shares, built once by start-up and
// installed; tests install a fresh one over a temporary folder. Each seam to
// a later subsystem (channel service, popups, main frame, socket) starts as a
// placeholder that logs what it is asked, and notifications and analytics
// are only logged.
class AppContext {
public:
    // The store is the writable folder's; the device facts live there too.
    AppContext(const std::string& writablePath, platform::Settings settings);
    ~AppContext();

    // The installed context; when none was installed, one over the writable
    // folder's store and the packaged settings file.
    static AppContext& get();
    static void install(std::shared_ptr<AppContext> context);

    [[nodiscard]] platform::KvStore& store() { return *m_store; }
    [[nodiscard]] const platform::Settings& settings() const { return m_settings; }
    [[nodiscard]] ServerApi& serverApi() { return m_serverApi; }
    [[nodiscard]] GameState& state() { return *m_state; }
    [[nodiscard]] const RequestSigner& signer() const { return m_signer; }
    [[nodiscard]] AppClock& clock() { return m_clock; }
    // The screens by name; start-up fills it, a test overrides entries on its own context.
    [[nodiscard]] ScreenRegistry& screens() { return m_screens; }
    // The module resets by name; the subsystems fill it as they register their screens.
    // The screens other code reaches while they are shown.
    [[nodiscard]] LiveInstances& live() { return m_live; }
    [[nodiscard]] platform::Device& device() { return *m_device; }
    [[nodiscard]] platform::Browser& browser() { return *m_browser; }
    void setBrowser(std::unique_ptr<platform::Browser> browser);
    [[nodiscard]] platform::NativeFunctions& native() { return *m_native; }
    [[nodiscard]] platform::HttpClient& http();

    // Polls the HTTP client every frame, holds the virtual clock while requests
    // are in flight, and makes endToGame end the loop.
    void attach(engine::Runtime& runtime);
    // How many in-flight requests a test server keeps waiting on purpose: they do not
    // hold the virtual clock, so a test can play frames (and tap) while a reply is pending.
    void setHeldRequestCount(std::function<std::size_t()> count) { m_heldRequests = std::move(count); }

    [[nodiscard]] ChannelService& channel() { return *m_channel; }
    void setChannel(std::shared_ptr<ChannelService> channel);
    [[nodiscard]] platform::NotificationService& notifications() { return *m_notifications; }
    void setNotifications(std::shared_ptr<platform::NotificationService> service);
    [[nodiscard]] platform::AnalyticsService& analytics() { return *m_analytics; }
    void setAnalytics(std::shared_ptr<platform::AnalyticsService> service);
    [[nodiscard]] PopupPresenter& popups() { return *m_popups; }
    void setPopups(std::shared_ptr<PopupPresenter> popups);
    [[nodiscard]] ServerPopups& serverPopups() { return *m_serverPopups; }
    void setServerPopups(std::shared_ptr<ServerPopups> popups);
    [[nodiscard]] FrameServices& frame() { return *m_frame; }
    void setFrame(std::shared_ptr<FrameServices> frame);
    [[nodiscard]] SocketService& socket() { return *m_socket; }
    void setSocket(std::shared_ptr<SocketService> socket);

private:
    std::shared_ptr<platform::KvStore> m_store;
    platform::Settings m_settings;
    ServerApi m_serverApi;
    RequestSigner m_signer;
    AppClock m_clock;
    ScreenRegistry m_screens;
    LiveInstances m_live;
    std::unique_ptr<platform::Device> m_device;
    std::unique_ptr<platform::Browser> m_browser;
    std::unique_ptr<platform::NativeFunctions> m_native;
    std::unique_ptr<platform::HttpClient> m_http;
    std::shared_ptr<PopupPresenter> m_popups;
    std::shared_ptr<ServerPopups> m_serverPopups;
    std::shared_ptr<FrameServices> m_frame;
    std::shared_ptr<SocketService> m_socket;
    engine::Runtime* m_runtime = nullptr;
    int m_busyProbe = 0;
    std::function<std::size_t()> m_heldRequests;
    std::shared_ptr<ChannelService> m_channel;
    std::shared_ptr<platform::NotificationService> m_notifications;
    std::shared_ptr<platform::AnalyticsService> m_analytics;
    std::shared_ptr<GameState> m_state;
};
