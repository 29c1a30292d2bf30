/*
 * Brings the application up in two stages. The constructor settles the folders first, then the
 * settings, the error log and the context, and registers the screens in that context. A failure is
 * noted in m_error and building goes on, so the caller has to ask ok(). start() ties the context
 * and the error trap to a runtime and opens the first scene; the destructor withdraws the callback
 * guard's handler and the installed context.
 */
#include "app/AppBoot.h"

#include "app/core/AppContext.h"
#include "app/core/debug/DebugLayer.h"
#include "app/core/MyApp.h"
#include "app/core/channel/SDKManager.h"
#include "app/AllScreens.h"
#include "app/core/socket/SocketMgr.h"
#include "app/core/socket/SocketMgrSeam.h"
#include "app/core/startup/StartupChecks.h"
#include "app/core/startup/VersionConfig.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/files/Files.h"
#include "platform/config/Settings.h"
#include "platform/log/CrashHandler.h"
#include "platform/log/ErrorLog.h"
#include "platform/log/ErrorTrap.h"
#include "quillkit/QuillKit.h"

AppBoot::AppBoot(const engine::LaunchOptions& options, const std::string& resDir, bool crashHandler)
{
    auto& files = engine::Files::instance();
    // The overrides come before writablePath() is read, since the log and the context are both
    // built on the path it returns.
    if (!options.dataDir.empty())
        files.setWritablePath(options.dataDir);
    if (!options.artDir.empty())
        files.setArtPath(options.artDir);
    const std::string writable = files.writablePath();   // created with its parents
    if (!files.isDirectoryExist(writable))
        m_error = "cannot create the writable folder " + writable;
    else if (!files.isWritableDirectory(writable))
        m_error = "cannot write to the writable folder " + writable;
    StartupChecks::applySearchPaths(files.hotUpdatePath(), resDir);

    platform::Settings settings;
    settings.load(resDir + "/config/client.json");   // when missing, logged; every key keeps its default
    // load() runs whenever --config was given, even after a folder error; the last test just keeps
    // the earlier message from being overwritten.
    if (!options.config.empty() && !settings.load(options.config) && m_error.empty())
        m_error = "cannot use the settings file " + options.config + " (unreadable or not a JSON object)";

    m_errorLog = std::make_unique<platform::ErrorLog>(writable);
    m_errorLog->startSession(std::string(ClientVersion) + "_" + ResVersion);
    // The trap refers to the log, so the log must exist first and be destroyed last, which the
    // order of the members in the class ensures.
    m_trap = std::make_unique<platform::ErrorTrap>(*m_errorLog);
    if (crashHandler)
        platform::CrashHandler::install(m_errorLog->path());

    m_context = std::make_shared<AppContext>(writable, std::move(settings));
    // Installed before the screens are registered, so that code run from there can already reach
    // AppContext::get().
    AppContext::install(m_context);
    registerAllScreens(m_context->screens(), m_context->state().modules());
    installAppServices(*m_context);
    m_context->setSocket(std::make_shared<SocketMgrSeam>());
    m_context->setChannel(SDKManager::getInstance());
}

AppBoot::~AppBoot()
{
    if (m_started)
        engine::CallbackGuard::setHandler(nullptr);   // the trap goes with this object
    // Another AppBoot may have installed its own context in the meantime; the comparison leaves
    // that one in place.
    if (&AppContext::get() == m_context.get())
        AppContext::install(nullptr);
}

void AppBoot::start(engine::Runtime& runtime)
{
    m_started = true;
    m_context->attach(runtime);
    QuillKit::init();   // the toolkit loads with the game on this engine: its geometry is this window's
    // The handler holds a bare this, so this object must outlive the errors the runtime sends to
    // it.
    runtime.setErrorHandler([this](const std::string& message) { reportError(message); });
    SocketMgr::setDebugHandler(&DebugLayer::setMsg);
    StartupChecks::run(*m_context);
    // A scene that is already running at this point, whoever put it up, keeps MyApp from starting
    // its own.
    if (!runtime.getRunningScene())
        MyApp(runtime).run();
}

void AppBoot::reportError(const std::string& message)
{
    m_trap->report(message);
}

const std::string& AppBoot::errorLogPath() const
{
    return m_errorLog->path();
}
