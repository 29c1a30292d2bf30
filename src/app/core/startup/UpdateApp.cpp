/*
 * Shows the title screen, brings the client and its resources up to date, and then gives the
 * server's reply to the delegate callback once. After the splash, requestServerList sends the
 * installed versions; the reply passes through checkVersion, checkClient and checkRes, and
 * startDownload then installs the listed packages one after another. A Done callback carries the
 * final status back to requestServerList, which hands over or offers a retry. Answers can arrive
 * after the screen has gone, so callbacks reach it through weak references. startDownload leaves
 * the package's versions in members for updateLocalVersion to store.
 */
#include "app/core/startup/UpdateApp.h"

#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/request/ErrorCode.h"
#include "app/core/request/GameRequest.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/startup/StartupChecks.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/ActOn.h"
#include "engine/core/Runtime.h"
#include "engine/core/ColorLayer.h"
#include "engine/files/Files.h"
#include "engine/label/Label.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/core/WeakBinding.h"
#include "platform/browser/Browser.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/log/Redact.h"
#include "platform/native/NativeFunctions.h"
#include "platform/store/KvStore.h"
#include "platform/updater/ResourceUpdater.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The depths put the version label above the splash, and the splash above the progress bar.
constexpr int kSplashDepth = 100;
constexpr int kProgressDepth = 90;
constexpr int kVersionLabelDepth = 1000;
constexpr float kLayoutScale = 1.35f;
constexpr float kLogoBelowTop = 75;
constexpr float kCollageAboveCentre = 30;
constexpr float kProgressAboveBottom = 150;
// The fill is 38 narrower than the back, 560 against 522, so an inset of 19 leaves the same margin
// on both sides.
constexpr float kProgressFillInset = 19;
constexpr engine::Size kProgressBackSize{560, 46};   // used only while the pictures are missing
constexpr engine::Size kProgressFillSize{522, 24};

// Without a running engine the design width and a height of 1334 stand in for the real screen.
engine::Size screenSize()
{
    if (auto* runtime = engine::Runtime::instance())
        return runtime->getVisibleSize();
    return {engine::Runtime::kDesignWidth, 1334};
}

// Keeps a missing field apart from an empty one: for a missing version, updateLocalVersion leaves
// the stored value as it is.
std::optional<std::string> optionalText(const Json& record, std::string_view key)
{
    const Json& value = field(record, key);
    if (isAbsent(value))
        return std::nullopt;
    return asText(value);
}

}  // namespace

UpdateApp::UpdateApp(DelegateCallback callback) : m_delegateCallback(std::move(callback)) {}

UpdateApp::~UpdateApp()
{
    // The probe captures this object, so it must not outlive it. The stored runtime is compared
    // before it is used, because it may have been replaced since the probe was added.
    if (m_busyProbe && engine::Runtime::instance() == m_busyRuntime)
        m_busyRuntime->removeBusyProbe(*m_busyProbe);
}

// The base class hands out a pointer to its own type, hence the cast. The object must already be
// owned by a shared pointer, so this cannot be used in the constructor.
std::weak_ptr<UpdateApp> UpdateApp::weakSelf()
{
    return std::static_pointer_cast<UpdateApp>(shared_from_this());
}

void UpdateApp::init()
{
    Layer::init();
    const engine::Size size = getContentSize();
    setBackgroundImage("welcome/login_bg.png", true);
    setBackgroundNode();

    auto layout = engine::LayoutLoader::load(kLayoutFile, {size.width, size.height});
    layout.node->setName("titleLayout");
    // Anchored at its top centre, the layout keeps its top edge in place while the scale of 1.35
    // enlarges it downwards and to both sides.
    layout.node->setAnchorPoint({0.5f, 1});
    layout.node->setPosition(size.width / 2, size.height);
    layout.node->setScale(kLayoutScale);
    addChild(layout.node);
    if (layout.timeline)
        layout.timeline->play(0, true);

    auto logo = engine::Sprite::create("welcome/logo.png");
    logo->setName("logo");
    logo->setAnchorPoint({0.5f, 1});
    logo->setPosition(size.width / 2, size.height - kLogoBelowTop);
    addChild(logo);

    auto splash = engine::Node::create<engine::ColorLayer>(engine::Color4B{255, 255, 255, 255}, size);
    splash->setName("splash");
    // Lets the fade of the white layer in onEnter take the picture on it along.
    splash->setCascadeOpacityEnabled(true);
    auto splashImage = engine::Sprite::create("welcome/sorvel.png");
    splashImage->setName("splashImage");
    splashImage->setPosition(size.width / 2, size.height / 2);
    splash->addChild(splashImage);
    addChild(splash, kSplashDepth);
    // Kept as a member, since onEnter fades this node and finishSplash removes it.
    m_splash = splash;

    m_versionLabel = display::newLabel(Json(""), 26);
    m_versionLabel->setName("versionLabel");
    m_versionLabel->setLetterSpacing(-2);
    m_versionLabel->setAnchorPoint({0, 0});
    m_versionLabel->setPosition(10, 6);
    addChild(m_versionLabel, kVersionLabelDepth);
    // The label is created empty and gets its text here, through the same path that
    // updateLocalVersion uses after a package.
    updateVersionLabel();
}

void UpdateApp::setBackgroundImage(const std::string& file, bool scaleToWidth)
{
    const engine::Size size = getContentSize();
    auto background = engine::Sprite::create(file, size);
    background->setName("background");
    background->setPosition(size.width / 2, size.height / 2);
    const float width = background->getContentSize().width;
    // The scale follows the width alone and the height keeps the picture's proportions: 640 wide
    // on a layer of 768 gives 1.2. A width of zero is left unscaled, as it would be divided by.
    if (scaleToWidth && width > 0)
        background->setScale(size.width / width);
    addChild(background);
}

void UpdateApp::setBackgroundNode()
{
    const engine::Size size = getContentSize();
    const engine::Size screen = screenSize();
    // The collage is given the size of the visible screen, while its position comes from this
    // layer's own size.
    auto collage = AppContext::get().screens().create(
        screen::TitleCollage, {std::nullopt, Json{{"width", screen.width}, {"height", screen.height}}});
    collage->setName("titleCollage");
    collage->setPosition(size.width / 2, size.height / 2 + kCollageAboveCentre);
    addChild(collage);
}

void UpdateApp::onEnter()
{
    Layer::onEnter();
    // The screen may be entered more than once; the flag makes the splash, and the request that
    // follows it, start a single time.
    if (m_splashStarted || !m_splash)
        return;
    m_splashStarted = true;
    std::shared_ptr<engine::Node> image;
    if (auto* found = m_splash->getChildByName("splashImage"))
        image = found->shared_from_this();
    // The steps run one after another: wait, fade the picture, fade the white layer, finish. The
    // first request therefore goes out after the splash is over.
    runAction(engine::Sequence::create({
        engine::Delay::create(kSplashWait),
        image ? engine::ActOn::create(image, engine::FadeOut::create(kSplashImageFade)) : nullptr,
        engine::ActOn::create(m_splash, engine::FadeOut::create(kSplashFade)),
        engine::Call::create([this] { finishSplash(); }),
    }));
}

void UpdateApp::finishSplash()
{
    if (m_splash) {
        m_splash->removeFromParent();
        m_splash.reset();
    }
    // The hand-over needs both the splash and the update to be finished. Each side sets its own
    // flag and then tests the other, so the later one triggers it.
    m_isQidongFinished = true;
    if (m_isUpdateFinished)
        handOver();
    display::Music(display::MUSIC_PATH_WELCOME);
    requestServerList();
}

Json UpdateApp::versionCheckParams()
{
    auto& context = AppContext::get();
    // An installed package's version is reported in place of the built-in one. The server thus
    // sees how far an update got, even after a list of packages that stopped half way.
    const std::string installed = context.store().getString(KEY_RESVERSION);
    const std::string buildVersion = context.native().getPackageVersion();
    Json params = Json::object();
    params["udid"] = context.device().getOpenUDID();
    // `sc` is left out altogether when the setting is empty.
    if (const auto& sc = context.settings().rsValue(); !sc.empty())
        params["sc"] = sc;
    params["chid"] = context.channel().chid();
    params["pfid"] = context.channel().pfid();
    params["client_ver"] = gameSys().ClientVersion;
    params["res_ver"] = installed.empty() ? gameSys().ResVersion : installed;
    // Both fields carry the same package version.
    params["base_client"] = buildVersion;
    params["package_ver"] = buildVersion;
    return params;
}

void UpdateApp::requestServerList()
{
    const std::string address = serverApi()["init_check_ver"];
    // The parameters are built before the flush state is read, so that a failed write while
    // collecting them is noticed as well.
    const Json params = versionCheckParams();
    if (AppContext::get().store().lastFlushFailed()) {   // the device id and versions would not last
        showWriteFailure();
        return;
    }
    // Any end other than STATUS_OK leads to the retry dialog, whose button runs this whole method
    // again. An unreadable reply gets a text of its own; other request failures share the text of
    // a failed update.
    sendCustomRequest(
        address,
        engine::weakly(this,
               [](UpdateApp& self, const Json& reply) {
                   self.checkVersion(reply, engine::weakly(&self, [reply](UpdateApp& owner, int status) {
                                         if (status == STATUS_OK) {
                                             owner.closeProgress();
                                             // The reply is stored before handOver can run,
                                             // because handOver passes on m_responseData.
                                             owner.m_responseData = reply;
                                             owner.m_isUpdateFinished = true;
                                             if (owner.m_isQidongFinished)
                                                 owner.handOver();
                                         } else {
                                             owner.showRetry(langCN("langCN1001294"));
                                         }
                                     }));
               }),
        params,
        engine::weakly(this, [](UpdateApp& self, int code) {
            self.showRetry(langCN(code == errorCode::KJsonError ? "langCN1001031" : "langCN1001294"));
        }));
}

void UpdateApp::handOver()
{
    if (m_handedOver)
        return;
    // Set before the callback runs, so a call that comes back here from inside it does not hand
    // over twice.
    m_handedOver = true;
    if (m_delegateCallback)
        m_delegateCallback(m_responseData);
}

void UpdateApp::showRetry(const std::string& text)
{
    // Bound weakly, because the dialog's callback may be kept longer than this screen; without the
    // screen, the button just closes the dialog.
    auto retry = engine::weakly(this, [](UpdateApp& self) { self.requestServerList(); });
    AppContext::get().popups().dialog(*this, text, {langCN("langCN1001014")},
                                      [retry](int, engine::Node& dialog) {
                                          dialog.removeFromParent();
                                          retry();
                                      });
}

// The data folder cannot be written (full disk, no permission): nothing the
// start-up stores would last, so the player is told so and the client closes.
void UpdateApp::showWriteFailure()
{
    // The caller's Done is not called on this path, so no further package starts and no hand-over
    // follows while the dialog is open.
    const std::string folder = AppContext::get().store().folder();
    platform::cclog("start-up: cannot write the data folder %s; closing", folder.c_str());
    AppContext::get().popups().dialog(*this, langCN("langCN1001380") + folder, {langCN("langCN1001014")},
                                      [](int, engine::Node& dialog) {
                                          dialog.removeFromParent();
                                          AppContext::get().native().endToGame();
                                      });
}

void UpdateApp::checkVersion(const Json& reply, Done done)
{
    const Json& system = field(reply, "system");
    // A reply without `system` asks for no update and counts as success.
    if (isAbsent(system)) {
        done(STATUS_OK);
        return;
    }
    if (!system.is_object())
        platform::cclog("version check: `system` is not an object; nothing to update");
    // A copy, since the client dialog may be answered long after the reply itself is gone. The
    // resource check runs as the step after the client check, not beside it.
    const Json res = field(system, "res");
    checkClient(field(system, "client"), engine::weakly(this, [res, done](UpdateApp& self) { self.checkRes(res, done); }));
}

void UpdateApp::checkClient(const Json& client, std::function<void()> next)
{
    const Json& status = field(client, "status");
    const auto value = asInt64(status);
    // Two status values ask for a new client; anything else, including a missing or unreadable
    // status, goes straight on to the resources.
    if (!client.is_object() || !value || (*value != errorCode::KForceUpdate && *value != errorCode::KAbleUpdate)) {
        next();
        return;
    }
    auto weak = weakSelf();
    const bool forced = *value == errorCode::KForceUpdate;
    const std::string message =
        readString(client, "update_msg", langCN(forced ? "langCN1001292" : "langCN1001293"));
    // A forced update offers one button, so index 0 is the sole choice. An optional one adds a
    // second button, and index 1 carries on with the present client.
    std::vector<std::string> buttons{langCN("langCN1001014")};
    if (!forced)
        buttons.push_back(langCN("langCN1001033"));
    // The server's message is shown if there is one, else the default text for the forced or
    // optional case. The client record is copied into the callback, which reads the address from
    // it later.
    AppContext::get().popups().dialog(*this, message, buttons,
                                      [weak, client, next = std::move(next)](int index, engine::Node& dialog) {
                                          auto self = weak.lock();
                                          if (index == 0) {
                                              dialog.removeFromParent();
                                              if (self)
                                                  self->updateClient(client);
                                          } else {
                                              dialog.removeFromParent();
                                              if (self)
                                                  next();
                                          }
                                      });
}

void UpdateApp::updateClient(const Json& client)
{
    const std::string url = readString(client, "update_url");
    if (url.empty())
        return;
    // The desktop opens the new client's page and quits; a phone build would install a package here.
    auto& context = AppContext::get();
    context.browser().openURL(url);
    context.native().endToGame();
}

std::string UpdateApp::sizeText(const Json& newRes)
{
    // Sizes are summed in K: 300 and 500 give "800K", and 1536 gives "1.5M". A total below 1, or a
    // list without sizes, shows as "1K" and not as "0K".
    double total = 0;
    if (newRes.is_array())
        for (const auto& patch : newRes)
            total += readNumber(patch, "file_size");
    char text[64];
    if (total < 1024)
        std::snprintf(text, sizeof text, "%dK", std::max(1, static_cast<int>(total)));
    else
        std::snprintf(text, sizeof text, "%.1fM", total / 1024);
    return text;
}

// The player is asked when the flag is missing, the number 0 or the text "0". Values such as 1 or
// "1" start the download without a question.
bool UpdateApp::asksBeforeDownload(const Json& isForce)
{
    if (isAbsent(isForce))
        return true;
    if (isForce.is_number())
        return isForce.get<double>() == 0;
    return isForce.is_string() && isForce.get<std::string>() == "0";
}

void UpdateApp::checkRes(const Json& res, Done done)
{
    const Json& newRes = field(res, "new_res");
    // A missing, malformed or empty list means there is nothing to install, which is a success.
    if (!newRes.is_array() || newRes.empty()) {
        done(STATUS_OK);
        return;
    }
    if (!asksBeforeDownload(field(res, "is_force"))) {
        startDownload(newRes, 0, std::move(done));
        return;
    }
    auto weak = weakSelf();
    const std::string question = langCN("langCN1001291") + "(" + sizeText(newRes) + ")";
    // The first button starts the download and the second closes the client, so the game is not
    // entered with the offered packages refused. The list is copied into the callback because the
    // answer comes later.
    AppContext::get().popups().dialog(
        *this, question, {langCN("langCN1001014"), langCN("langCN1001033")},
        [weak, newRes, done = std::move(done)](int index, engine::Node& dialog) {
            dialog.removeFromParent();
            auto self = weak.lock();
            if (!self)
                return;
            if (index == 0)
                self->startDownload(newRes, 0, done);
            else
                AppContext::get().native().endToGame();
        });
}

// Installs one package and calls itself with the next index once that one is done. With two
// packages the indexes are 0, 1 and 2, and the last finds no entry and reports STATUS_OK. A failed
// package ends the chain with its status, and the ones after it are not tried.
void UpdateApp::startDownload(const Json& list, std::size_t index, Done done)
{
    const Json& patch = element(list, index);
    if (isAbsent(patch)) {
        done(STATUS_OK);
        return;
    }
    // Held in members until the package is in place; updateLocalVersion writes them to the store.
    // Storing them now would report a package as installed that might still fail.
    m_tempCurrentUpdateResourceVersion = optionalText(patch, "version");
    m_tempCurrentUpdateClientVersion = optionalText(patch, "client_ver");
    const std::string url = readString(patch, "update_url");
    platform::cclog("version: %s", m_tempCurrentUpdateResourceVersion.value_or("").c_str());
    platform::cclog("update_url: %s", url.c_str());
    downloadZip(url, engine::weakly(this, [list, index, done](UpdateApp& self, int status) {
                    if (status == STATUS_OK)
                        self.startDownload(list, index + 1, done);
                    else
                        done(status);
                }));
}

void UpdateApp::downloadZip(const std::string& url, Done done)
{
    const std::string folder = AppContext::get().native().createDownloadDir();
    // One updater serves the whole list. The busy probe is added along with it, so later packages
    // do not add a second probe.
    if (!m_updater) {
        m_updater = std::make_unique<platform::ResourceUpdater>([](std::function<void()> task) {
            // Tasks are handed to the engine loop through post(); without a runtime they are
            // dropped.
            if (auto* runtime = engine::Runtime::instance())
                runtime->post(std::move(task));
        });
        // A package on its way holds the virtual clock, as a request does.
        if (auto* runtime = engine::Runtime::instance()) {
            m_busyRuntime = runtime;
            m_busyProbe = runtime->addBusyProbe([this] { return m_updater && m_updater->busy(); });
        }
    }
    auto weak = weakSelf();
    platform::ResourceUpdater::Listener listener;
    listener.onProgress = engine::weakly(this, [](UpdateApp& self, int percent) { self.onProgress(percent); });
    // A package that reports, done or failed part way, may have put files in place.
    listener.onSuccess = [weak, done] {
        // The resolved paths are forgotten even if the screen has gone, because the files on disk
        // may have changed all the same.
        engine::Files::instance().forgetResolvedPaths();
        if (auto self = weak.lock()) {
            // The versions are stored before the flush state is tested and before done() starts
            // the next package. If the write failed, done() is not called, so the chain stops at
            // the failure dialog.
            self->updateLocalVersion();
            if (AppContext::get().store().lastFlushFailed()) {
                self->showWriteFailure();
                return;
            }
            self->onSuccess();
            done(STATUS_OK);
        }
    };
    listener.onError = [weak, done](platform::UpdateError code) {
        engine::Files::instance().forgetResolvedPaths();
        if (auto self = weak.lock())
            self->onError(code, done);
    };
    // A refused start calls none of the listeners, so the failure is reported here and leads to
    // the retry dialog.
    if (!m_updater->start(url, folder, std::move(listener))) {
        platform::cclog("update: a package is still being installed");
        done(STATUS_ERROR);
    }
}

void UpdateApp::onError(platform::UpdateError code, const Done& done)
{
    platform::cclog("update: package error %d", static_cast<int>(code));
    // A file that cannot be created is treated as an unwritable data folder: the client closes
    // instead of offering a retry.
    if (code == platform::UpdateError::CreateFile) {
        showWriteFailure();
        return;
    }
    // NoNewVersion counts as success, so the chain moves on to the next package, but
    // updateLocalVersion is not run for this one. Other codes end the chain and bring up the retry
    // dialog.
    done(code == platform::UpdateError::NoNewVersion ? STATUS_OK : STATUS_ERROR);
}

// A version the package did not name stays as stored. Each one written is flushed at once, and
// downloadZip then looks at the outcome of the last flush.
void UpdateApp::updateLocalVersion()
{
    auto& store = AppContext::get().store();
    if (m_tempCurrentUpdateClientVersion) {
        store.setString(StartupChecks::kOldClientVersion, *m_tempCurrentUpdateClientVersion);
        store.flush();
    }
    if (m_tempCurrentUpdateResourceVersion) {
        store.setString(KEY_RESVERSION, *m_tempCurrentUpdateResourceVersion);
        store.flush();
    }
    StartupChecks::refreshSearchPaths();   // subfolders the package brought
    updateVersionLabel();
}

// Stored versions win over the built-in ones, each by itself: a client "1.2" and resources "34"
// give "Ver 1.2.34".
std::string UpdateApp::versionText()
{
    auto& store = AppContext::get().store();
    std::string client = store.getString(StartupChecks::kOldClientVersion);
    std::string res = store.getString(KEY_RESVERSION);
    if (client.empty())
        client = gameSys().ClientVersion;
    if (res.empty())
        res = gameSys().ResVersion;
    return "Ver " + client + "." + res;
}

void UpdateApp::updateVersionLabel()
{
    // The label does not exist until the end of init(), hence the test.
    if (m_versionLabel)
        m_versionLabel->setString(versionText());
}

std::string UpdateApp::appendExtParamter(const Json& params)
{
    return GameRequest::encode(params);   // the encoding of every request of the client
}

void UpdateApp::sendCustomRequest(const std::string& url, std::function<void(const Json&)> onSuccess,
                                  const Json& params, Failure onFailure)
{
    startSend(url, appendExtParamter(params), std::move(onSuccess), std::move(onFailure));
}

void UpdateApp::startSend(const std::string& url, std::string body, std::function<void(const Json&)> onSuccess,
                          Failure onFailure)
{
    // The log gets the redacted form of the body. It has to be written before the next call, which
    // moves the body away.
    platform::cclog("request:%s parmter:%s", url.c_str(), platform::Redact::form(body).c_str());
    AppContext::get().http().post(url, std::move(body), {},
                                  [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                                      int status, const std::string& text) {
                                      // An answer ends in exactly one of the two callbacks. A
                                      // status other than success is reported as KNetError without
                                      // reading the text; a successful answer that does not decode
                                      // is reported as KJsonError.
                                      if (status != errorCode::KNetSuccess) {
                                          onFailure(errorCode::KNetError);
                                          return;
                                      }
                                      if (auto reply = decodeJson(text))
                                          onSuccess(*reply);
                                      else
                                          onFailure(errorCode::KJsonError);
                                  });
}

void UpdateApp::onProgress(int percent)
{
    displayProgress(percent);
}

void UpdateApp::displayProgress(int percent)
{
    // Values outside the range are pulled in, so 120 shows as a full bar and -5 as an empty one.
    percent = std::clamp(percent, 0, 100);
    // The back and the label are built on the first report and reused for later packages. The
    // label sits at depth 10 so that it stays above the fill, which is added anew on each report.
    if (!m_progressIconBack) {
        m_progressIconBack = engine::Sprite::create("welcome/load_0.png", kProgressBackSize);
        m_progressIconBack->setName("progressIconBack");
        m_progressIconBack->setPosition(getContentSize().width / 2, kProgressAboveBottom);
        addChild(m_progressIconBack, kProgressDepth);
        const engine::Size back = m_progressIconBack->getContentSize();
        m_progressLabel = display::newLabel(Json("0%"), 23);
        m_progressLabel->setName("progressLabel");
        m_progressLabel->setTextColor({255, 255, 255, 255});
        m_progressLabel->enableOutline(2, engine::Label::kBlack);
        m_progressLabel->setPosition(back.width / 2, back.height / 2);
        m_progressIconBack->addChild(m_progressLabel, 10);
    }
    m_progressIconBack->setVisible(true);
    // The old fill is taken out before a new one is made, or the bars would pile up on the back.
    if (m_progressIcon)
        m_progressIcon->removeFromParent();
    const engine::Size back = m_progressIconBack->getContentSize();
    m_progressIcon = engine::Sprite::create("welcome/load_1.png", kProgressFillSize);
    m_progressIcon->setName("progressIcon");
    // At 40 percent the crop is 0.4 of the width, measured from the left. With the anchor on the
    // left edge the bar grows to the right from a fixed start.
    m_progressIcon->setCropFraction({0, 0, percent / 100.0f, 1});
    m_progressIcon->setAnchorPoint({0, 0.5f});
    m_progressIcon->setPosition(kProgressFillInset, back.height / 2);
    m_progressIconBack->addChild(m_progressIcon);
    m_progressLabel->setString(langCN("langCN1001296") + std::to_string(percent) + "%");
}

// The bar is hidden and not removed, so displayProgress can show it again after a retry. It does
// not exist if no package has reported progress.
void UpdateApp::closeProgress()
{
    if (m_progressIconBack)
        m_progressIconBack->setVisible(false);
}
