/*
 * Owns the services the app shares and hands them out through one installed instance, which is
 * built from the client settings on first use. The constructor fills the service slots with
 * defaults, and the setters swap them later. attach() ties the context to a running engine, adding
 * the HTTP poll, a busy probe and handlers for quitting and events; the destructor takes the poll
 * and the probe off again.
 */
#include "app/core/AppContext.h"

#include "app/core/BareFrameServices.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/popups/AlertPopupPresenter.h"
#include "app/core/popups/BareServerPopups.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/state/GameTheme.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "platform/browser/Browser.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/native/LogAnalyticsService.h"
#include "platform/native/LogNotificationService.h"
#include "platform/native/NativeFunctions.h"
#include "platform/store/KvStore.h"
#include "quillkit/Theme.h"

namespace {

// Returned by reference, so get() and install() read and write the same slot.
std::shared_ptr<AppContext>& installed()
{
    static std::shared_ptr<AppContext> context;
    return context;
}

constexpr std::size_t kSaltLength = 16;

// A seam keeps what it has when it is given nothing.
template <class Pointer>
void replaceIfGiven(Pointer& member, Pointer given)
{
    if (given)
        member = std::move(given);
}

}  // namespace

// The later members read `m_settings` and `*m_store`, the members, as the `settings` parameter has
// been moved from. Members are initialised in the order the class declares them, not the order of
// this list, so those two must be declared ahead of their users.
AppContext::AppContext(const std::string& writablePath, platform::Settings settings)
    : m_store(std::make_shared<platform::KvStore>(writablePath)),
      m_settings(std::move(settings)),
      m_signer(m_settings.loginSalt(), m_settings.requestSalt()),
      m_device(std::make_unique<platform::Device>(writablePath, *m_store)),
      m_browser(std::make_unique<platform::Browser>()),
      m_native(std::make_unique<platform::NativeFunctions>(writablePath, *m_store, m_settings.buildVersion())),
      m_popups(std::make_shared<AlertPopupPresenter>()),
      m_serverPopups(std::make_shared<BareServerPopups>()),
      m_frame(std::make_shared<BareFrameServices>()),
      m_socket(std::make_shared<LoggedSocketService>()),
      m_channel(std::make_shared<LoggedChannelService>()),
      m_notifications(std::make_shared<platform::LogNotificationService>()),
      m_analytics(std::make_shared<platform::LogAnalyticsService>()),
      m_state(std::make_shared<GameState>(m_store))
{
    m_serverApi.configure(m_settings);
    // A wrong salt length is only logged; the context is still built.
    if (m_settings.loginSalt().size() != kSaltLength || m_settings.requestSalt().size() != kSaltLength)
        platform::cclog("settings: the signature salts are not 16 characters; the server will refuse requests");
    // Looks up `m_channel` at each report, so a channel set later receives the reports that
    // follow.
    m_state->setChannelReport([this](int dataType) { m_channel->submitUserInfo(dataType); });
    m_state->OpenUdid() = m_device->getOpenUDID();
}

AppContext::~AppContext()
{
    // `m_runtime` is a bare pointer that may outlive its engine, so it is used only while it is
    // still the running instance. The poll and the probe both capture `this` and must not stay
    // behind.
    if (m_runtime && engine::Runtime::instance() == m_runtime) {
        m_runtime->getScheduler().unschedule("httpPoll", nullptr);
        m_runtime->removeBusyProbe(m_busyProbe);
    }
    if (m_http)
        m_http->shutdown();
}

platform::HttpClient& AppContext::http()
{
    // Created on first use. Once attached, the scheduled poll is such a use, so the client exists
    // from the first poll at the latest.
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    return *m_http;
}

void AppContext::attach(engine::Runtime& runtime)
{
    m_runtime = &runtime;
    runtime.getScheduler().scheduleUpdate([this](float) { http().poll(); }, -100, nullptr, "httpPoll");
    m_busyProbe = runtime.addBusyProbe([this] {
        // Reads `m_http` directly, so asking does not create a client. Held requests do not count
        // as work: with 3 in flight and 2 held the app is busy, with 2 and 2 it is not.
        return m_http && m_http->inFlightCount() > (m_heldRequests ? m_heldRequests() : 0);
    });
    // This handler and the event sink below capture nothing and look up the running engine when
    // called, so they do nothing once it is gone.
    m_native->setQuitHandler([] {
        if (auto* running = engine::Runtime::instance())
            running->end();
    });
    m_state->setEventSink([](const std::string& name) {
        if (auto* running = engine::Runtime::instance())
            running->getEventDispatcher().dispatchCustomEvent(name);
    });
}

AppContext& AppContext::get()
{
    auto& context = installed();
    // Builds a default context when none is installed. If the settings file cannot be read, the
    // settings keep their initial values.
    if (!context) {
        auto& files = engine::Files::instance();
        platform::Settings settings;
        if (const auto text = files.readText("config/client.json"))
            settings.loadText(*text, "config/client.json");
        install(std::make_shared<AppContext>(files.writablePath(), std::move(settings)));
    }
    return *context;
}

// Installing null empties the slot, and the next get() then builds a new context. The previous one
// is destroyed here unless something else still shares it.
void AppContext::install(std::shared_ptr<AppContext> context)
{
    installed() = std::move(context);
    if (installed())
        installGameTheme();
    else
        Theme::install({});   // the toolkit falls back to its defaults
}

// As null is ignored here and in the setters below, a service can be exchanged but not removed,
// and the defaults from the constructor stay until a real replacement comes.
void AppContext::setChannel(std::shared_ptr<ChannelService> channel)
{
    replaceIfGiven(m_channel, std::move(channel));
}

void AppContext::setNotifications(std::shared_ptr<platform::NotificationService> service)
{
    replaceIfGiven(m_notifications, std::move(service));
}

void AppContext::setAnalytics(std::shared_ptr<platform::AnalyticsService> service)
{
    replaceIfGiven(m_analytics, std::move(service));
}

void AppContext::setPopups(std::shared_ptr<PopupPresenter> popups)
{
    replaceIfGiven(m_popups, std::move(popups));
}

void AppContext::setServerPopups(std::shared_ptr<ServerPopups> popups)
{
    replaceIfGiven(m_serverPopups, std::move(popups));
}

void AppContext::setFrame(std::shared_ptr<FrameServices> frame)
{
    replaceIfGiven(m_frame, std::move(frame));
}

void AppContext::setSocket(std::shared_ptr<SocketService> socket)
{
    replaceIfGiven(m_socket, std::move(socket));
}

// The context is the browser's only owner, so the old one is destroyed as soon as it is replaced;
// the shared services live on while others hold them.
void AppContext::setBrowser(std::unique_ptr<platform::Browser> browser)
{
    replaceIfGiven(m_browser, std::move(browser));
}
