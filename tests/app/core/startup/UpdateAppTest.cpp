/*
 * Drives the title screen from its splash to the login against a fake gateway. The demo tests run
 * a ready-made world; most others build a Gateway, which scripts the answers to the version check,
 * records popups and opened pages, and ends start-up at a placeholder login. A test steps game
 * time until a dialog or the login appears, presses a recorded button where one is asked for, and
 * reads the result from the server's requests, the store and the scene. A dialog stays open until
 * the test presses it, so the flow waits there.
 */
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/state/LangCN.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/support/PlaceholderScreens.h"
#include "app/core/startup/StartupChecks.h"
#include "app/core/startup/UpdateApp.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "app/widgets/face/BigFace.h"
#include "platform/browser/Browser.h"
#include "platform/device/Device.h"
#include "platform/store/KvStore.h"
#include "harness/AppHarness.h"
#include "app/core/startup/support/RecordingPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using startuptest::RecordingPopups;

constexpr double kBound = 20;   // game seconds
const std::string kDemoDir = CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo";

// A recorded request's form fields by name.
std::map<std::string, std::string> fields(const fakeserver::Json& request)
{
    std::map<std::string, std::string> named;
    // A name sent twice keeps its last value, and the map sorts the names, so a test can compare
    // them without knowing the order in which they were sent.
    for (const auto& pair : request["params"])
        named[pair[0]] = pair[1];
    return named;
}

// One entry of `new_res`. The address keeps the {{http}} mark because the server's port is not
// known while the case is being written, and the size counts in kilobytes.
fakeserver::Json patch(const std::string& version, const std::string& file, double size = 1)
{
    return {{"client_ver", "1.0.6"}, {"version", version}, {"update_url", "http://{{http}}/packages/" + file},
            {"file_size", size}};
}

// The booted client on a gateway that answers the version check with `replies`
// in turn (the last repeats), and with {} once `res_ver` is `doneAt`.
struct Gateway {
    explicit Gateway(const fakeserver::Json& replies, const std::string& doneAt = "")
        : app(options(replies, doneAt))
    {
        apptest::openAsPlaceholders(app.context().screens(), {screen::WelcomeCtrl});   // start-up ends at the login
        app.context().setPopups(popups);
        // The launcher notes the last argument, which is the address, and reports success, so no
        // real browser starts. It holds `this`, so a Gateway has to stay where it was built.
        app.context().setBrowser(std::make_unique<platform::Browser>([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        }));
    }

    // Static because it runs while the first member is being initialised, before `popups` and
    // `opened` exist.
    static AppHarness::Options options(const fakeserver::Json& replies, const std::string& doneAt)
    {
        fakeserver::Json routes = fakeserver::Json::array();
        // With `doneAt` "8", a check sent with res_ver 8 gets an empty body and start-up goes on
        // to the login. Without that route a retry would be offered the same packages again.
        routes.push_back({{"path", "/init/check_ver"}, {"replies", replies}});
        if (!doneAt.empty())
            routes.push_back({{"path", "/init/check_ver"}, {"params", {{"res_ver", doneAt}}}, {"reply", {{"body", fakeserver::Json::object()}}}});
        // Only res_8.zip is served here, so a patch that names another file is a download that
        // fails.
        fakeserver::Json cases = {{"routes", routes},
                                  {"files", {{{"url", "/packages/res_8.zip"}, {"file", "res_8.zip"}}}}};
        auto result = AppHarness::withCases("gateway.json", cases);
        result.casesDir = kDemoDir;   // where the package file is
        return result;
    }

    // Package downloads are requests too, so they are filtered out and the count tells how often
    // the version was asked for.
    [[nodiscard]] std::vector<fakeserver::Json> checks() const
    {
        std::vector<fakeserver::Json> found;
        for (const auto& request : app.requests())
            if (request["path"] == "/init/check_ver")
                found.push_back(request);
        return found;
    }
    // Null until the login is in the scene, since the cast passes on the null of a failed search.
    [[nodiscard]] PlaceholderScreen* login() const
    {
        return dynamic_cast<PlaceholderScreen*>(app.findByName("WelcomeCtrl"));
    }
    bool untilLogin() { return app.runUntil([this] { return login() != nullptr; }, kBound); }
    bool untilDialog() { return app.runUntil([this] { return !popups->open().empty(); }, kBound); }
    [[nodiscard]] std::string stored(const std::string& key) { return app.context().store().getString(key); }

    AppHarness app;
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::vector<std::string> opened;
};

// Marks a value as the JSON body of a normal answer. Replies written without it use keys such as
// `raw`, `status` or `close` to play a failure.
fakeserver::Json body(fakeserver::Json value)
{
    return {{"body", std::move(value)}};
}

TEST(UpdateAppDemo, SplashThenDownloadWithProgressThenHandOver)
{
    AppHarness app(AppHarness::demoWorld());
    apptest::openAsPlaceholders(app.context().screens(), {screen::WelcomeCtrl});
    auto* title = dynamic_cast<UpdateApp*>(app.findByClass("UpdateApp"));
    ASSERT_NE(title, nullptr);
    EXPECT_NE(app.findByName("splash"), nullptr);
    EXPECT_NE(app.findByName("titleCollage"), nullptr);
    EXPECT_NE(app.findByName("titleLayout"), nullptr);
    // Compares nodes and not strings, so the text has to sit on the version label itself. It joins
    // the client version 1.0.6 and the packaged resource version 7.
    EXPECT_EQ(app.findByText("Ver 1.0.6.7"), app.findByName("versionLabel"));

    app.advance(2.4);
    EXPECT_TRUE(app.requests().empty()) << "the gateway is asked only after the splash";
    EXPECT_NE(app.findByName("splash"), nullptr);

    ASSERT_TRUE(app.runUntil([&] { return app.findByName("WelcomeCtrl") != nullptr; }, kBound));
    EXPECT_EQ(app.findByName("splash"), nullptr);
    const auto requests = app.requests();
    ASSERT_GE(requests.size(), 2u);
    const auto& check = requests[0];
    EXPECT_EQ(check["path"], "/init/check_ver");
    EXPECT_TRUE(check["checks"].empty()) << check["checks"].dump();   // `sc` is the build's RSValue
    const auto sent = fields(check);   // the order of the fields is not fixed
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"base_client", "chid", "client_ver", "package_ver", "pfid", "res_ver",
                                              "sc", "udid"}));
    EXPECT_EQ(sent.at("chid"), "");        // no channel id on desktop
    EXPECT_EQ(sent.at("res_ver"), "7");    // the packaged resource version
    EXPECT_EQ(requests[1]["path"], "/packages/res_8_art.zip");

    EXPECT_TRUE(fs::exists(app.dataDir() + "/hotupdate/welcome/logo.png")) << "unpacked into the download folder";
    EXPECT_NE(engine::Files::instance().fullPathForFilename("welcome/logo.png").find("/hotupdate/"),
              std::string::npos) << "and found there first";
    EXPECT_EQ(app.context().store().getString(KEY_RESVERSION), "8");
    // The bar is hidden and not removed, so its node still tells that there was a download. A
    // start without one never creates the node, which the restart test relies on.
    auto* progress = app.findByName("progressIconBack");
    ASSERT_NE(progress, nullptr) << "a progress bar was shown";
    EXPECT_FALSE(progress->isVisible()) << "and hidden at the hand-over";
    EXPECT_NE(app.findByText(langCN("langCN1001296") + "100%"), nullptr);
    EXPECT_NE(app.findByText("Ver 1.0.6.8"), nullptr);

    auto* login = dynamic_cast<PlaceholderScreen*>(app.findByName("WelcomeCtrl"));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->args().contains("system")) << "the reply is handed over";
    EXPECT_EQ(login->getParent(), title->getParent()) << "above the title screen, in the same scene";
    EXPECT_TRUE(app.errors().empty());
}

TEST(UpdateAppDemo, TheCollageHoldsTwelveBigRoleCardFacesWithTheirPictures)
{
    AppHarness app(AppHarness::demoWorld());
    engine::Node* collage = app.findByName("titleCollage");
    ASSERT_NE(collage, nullptr);
    std::vector<std::string> expected;
    for (const int id : {312, 401, 305, 307, 329, 402, 330, 308, 327, 325, 326, 328})
        expected.push_back("cardRole/card_1_" + std::to_string(id) + ".png");
    auto& textures = engine::ResourceContext::current().textures();
    std::vector<std::string> pictures;
    // Every child has to be a face with a figure and a texture, so a stray node in the collage
    // fails the test as well.
    for (const auto& child : collage->getChildren()) {
        auto* face = dynamic_cast<BigFace*>(child.get());
        ASSERT_NE(face, nullptr) << child->className();
        auto* figure = dynamic_cast<engine::Sprite*>(face->figure.get());
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->getTexture(), nullptr) << "the stand-in art has every role card";
        // The picture is recognised by its texture object: the figure must hold the very one the
        // cache returns for that file name.
        for (const std::string& file : expected)
            if (figure->getTexture() == textures.get(file))
                pictures.push_back(file);
    }
    // Both lists are sorted, so the places in the collage do not matter, but a missing, repeated
    // or unknown picture makes them differ.
    std::sort(pictures.begin(), pictures.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pictures, expected);
}

// Puts the packaged text table back when it goes, whatever a test loaded meanwhile.
struct PackagedTexts {
    // The text table is one instance for the whole process, so a changed text would otherwise leak
    // into the tests that run later.
    ~PackagedTexts()
    {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);
        std::stringstream text;
        text << in.rdbuf();
        LangCN::instance().loadText(text.str());
    }
};

TEST(UpdateAppDemo, ATextTableInTheDownloadFolderTakesEffectWhenTheLoginScreenLoads)
{
    // Declared before the app and so destroyed after it, when the client can no longer load the
    // downloaded table over the restored one.
    const PackagedTexts restore;
    AppHarness app(AppHarness::demoWorld());
    const std::string packaged = langCN("langCN1001014");   // read before anything new arrives
    ASSERT_FALSE(packaged.empty());

    // What a package unpacks: the whole table with one text changed.
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);
    Json table = Json::parse(in);
    table["langCN1001014"] = "新的确定";
    fs::create_directories(app.dataDir() + "/hotupdate/lang");
    std::ofstream(app.dataDir() + "/hotupdate/" + LangCN::kFile) << table.dump();
    EXPECT_EQ(langCN("langCN1001014"), packaged) << "the table in use stays until the login screen loads";

    // No placeholder is registered for the login here, so the real screen is loaded, and by then
    // the new table must be in use.
    ASSERT_TRUE(app.runUntil([&] { return app.findByName("WelcomeCtrl") != nullptr; }, kBound));
    EXPECT_EQ(langCN("langCN1001014"), "新的确定");
}

TEST(UpdateAppDemo, TheRestartFromTheRegistryHandsOverAgainWithNothingToDownload)
{
    AppHarness app(AppHarness::demoWorld());
    apptest::openAsPlaceholders(app.context().screens(), {screen::WelcomeCtrl});
    ASSERT_TRUE(app.runUntil([&] { return app.findByName("WelcomeCtrl") != nullptr; }, kBound));
    auto title = app.context().screens().create(screen::UpdateApp);   // as the logout builds it
    ASSERT_NE(dynamic_cast<UpdateApp*>(title.get()), nullptr);
    app.runtime().replaceScene(createScene(title));
    // The first login left with the old scene, so the wait below can only be ended by a second
    // one.
    EXPECT_EQ(app.findByName("WelcomeCtrl"), nullptr);
    ASSERT_TRUE(app.runUntil([&] { return app.findByName("WelcomeCtrl") != nullptr; }, kBound));
    const auto requests = app.requests();
    // In order these are the first check, its package and the check after the restart, which
    // already sends the stored version 8.
    ASSERT_EQ(requests.size(), 3u) << "two checks and one package";
    EXPECT_EQ(requests[2]["params"][5][1], "8");
    EXPECT_EQ(app.findByName("WelcomeCtrl")->getParent(), title->getParent());
    EXPECT_EQ(app.findByName("progressIconBack"), nullptr) << "no bar without a download";
}

TEST(UpdateAppQuestion, IsForceDecidesWhetherThePlayerIsAsked)
{
    // The null case stands for a reply without `is_force`, and it asks just like 0. Numbers and
    // their text forms have to act alike.
    const std::vector<std::pair<fakeserver::Json, bool>> cases{
        {nullptr, true}, {0, true}, {"0", true}, {1, false}, {"1", false}};
    for (const auto& [isForce, asks] : cases) {
        // The two sizes add up to 0.7 kilobytes, which the question shows as 1K.
        fakeserver::Json res = {{"new_res", {patch("8", "res_8.zip", 0.3), patch("8", "res_8.zip", 0.4)}}};
        if (!isForce.is_null())
            res["is_force"] = isForce;
        Gateway gateway(fakeserver::Json::array({body({{"system", {{"res", res}}}})}), "8");
        if (asks) {
            ASSERT_TRUE(gateway.untilDialog()) << isForce.dump();
            const auto* question = gateway.popups->open().front();
            EXPECT_EQ(question->text, langCN("langCN1001291") + "(1K)");
            EXPECT_EQ(question->buttons.size(), 2u);
            EXPECT_EQ(gateway.stored(KEY_RESVERSION), "") << "nothing downloads before the answer";
            gateway.popups->press(*gateway.popups->open().front(), 0);
        }
        ASSERT_TRUE(gateway.untilLogin()) << isForce.dump();
        // `dialogs` keeps the answered ones too, so this also rules out a second question after
        // the press.
        EXPECT_EQ(gateway.popups->dialogs.size(), asks ? 1u : 0u) << isForce.dump();
        EXPECT_EQ(gateway.stored(KEY_RESVERSION), "8") << isForce.dump();
    }
}

TEST(UpdateAppQuestion, SizeTextInKilobytesOrMegabytes)
{
    // The sizes are summed before they are formatted. 1024 + 1024 = 2048 reads 2.0M and 1536 reads
    // 1.5M, while "512" + 511.9 = 1023.9 stays below a megabyte and is cut to 1023K, not rounded
    // up. A sum under one reads 1K, and so does a list whose sizes are unreadable or absent.
    const std::vector<std::pair<Json, std::string>> cases{
        {Json::array({{{"file_size", 0.3}}, {{"file_size", 0.4}}}), "1K"},
        {Json::array({{{"file_size", 1024}}, {{"file_size", 1024}}}), "2.0M"},
        {Json::array({{{"file_size", "512"}}, {{"file_size", 511.9}}}), "1023K"},
        {Json::array({{{"file_size", 1536}}}), "1.5M"},
        {Json::array({{{"file_size", "x"}}, Json::object()}), "1K"},
    };
    for (const auto& [list, text] : cases)
        EXPECT_EQ(UpdateApp::sizeText(list), text) << list.dump();
}

TEST(UpdateAppDownload, AFailedPackageKeepsTheOnesBeforeItAndTheRetryAsksFromThere)
{
    // The packages are taken in list order: 8 installs, 9 is not served and fails, and 10 must not
    // be tried. The stored version is therefore 8 while the dialog is open; going on past the
    // failure would have left 10.
    Gateway gateway(fakeserver::Json::array({body(
                        {{"system",
                          {{"res",
                            {{"is_force", 1},
                             {"new_res", {patch("8", "res_8.zip"), patch("9", "missing.zip"), patch("10", "res_8.zip")}}}}}}})}),
                    "8");
    ASSERT_TRUE(gateway.untilDialog());
    EXPECT_EQ(gateway.popups->open().front()->text, langCN("langCN1001294"));
    EXPECT_EQ(gateway.stored(KEY_RESVERSION), "8");
    EXPECT_EQ(gateway.login(), nullptr);

    // The tap starts a new version check instead of fetching the failed package again. That check
    // sends res_ver 8, for which this gateway has an empty answer, so the login follows.
    gateway.popups->press(*gateway.popups->open().front(), 0);
    ASSERT_TRUE(gateway.untilLogin());
    const auto checks = gateway.checks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(fields(checks[1]).at("res_ver"), "8") << "the first package's version is the next res_ver";
    EXPECT_EQ(gateway.stored(KEY_RESVERSION), "8");
}

TEST(UpdateAppGateway, FailuresShowTheirTextAndTheTapAsksAgain)
{
    // Only an unreadable body with a good status gets the first text. The status counts before the
    // body: 500 with valid JSON and 404 with "oops" both show the same text as a closed
    // connection.
    const std::vector<std::pair<fakeserver::Json, std::string>> cases{
        {{{"raw", "oops"}}, "langCN1001031"},
        {{{"status", 500}, {"body", {{"ok", 1}}}}, "langCN1001294"},
        {{{"status", 404}, {"raw", "oops"}}, "langCN1001294"},
        {{{"close", true}}, "langCN1001294"},
    };
    for (const auto& [failure, textId] : cases) {
        // The failure is answered once and the empty body after it, so one tap is enough to reach
        // the login.
        Gateway gateway(fakeserver::Json::array({failure, body(fakeserver::Json::object())}));
        ASSERT_TRUE(gateway.untilDialog()) << failure.dump();
        auto* dialog = gateway.popups->open().front();
        EXPECT_EQ(dialog->text, langCN(textId)) << failure.dump();
        EXPECT_EQ(dialog->buttons, std::vector<std::string>{langCN("langCN1001014")});
        // Five game seconds give a timed retry the chance to show itself as a second check.
        gateway.app.advance(5);
        EXPECT_EQ(gateway.checks().size(), 1u) << "no automatic retry";
        gateway.popups->press(*dialog, 0);
        ASSERT_TRUE(gateway.untilLogin()) << failure.dump();
        EXPECT_EQ(gateway.checks().size(), 2u);
        EXPECT_TRUE(gateway.app.errors().empty());
    }
}

TEST(UpdateAppGateway, MalformedRepliesGoOnToTheLoginWithoutCrashing)
{
    // The wrong type moves through the levels of the reply, from `system` down to `status` and
    // `new_res`, and ends with an array in place of the whole object. All of these parse as JSON,
    // so they count as nothing to update and show no dialog, unlike the raw text in the failure
    // test.
    const std::vector<fakeserver::Json> replies{
        fakeserver::Json::object(),
        {{"system", "x"}},
        {{"system", fakeserver::Json::array({1, 2})}},
        {{"system", {{"client", "bad"}, {"res", 7}}}},
        {{"system", {{"client", {{"status", "x"}}}, {"res", {{"new_res", "x"}}}}}},
        {{"system", {{"client", {{"status", 0}}}, {"res", {{"new_res", fakeserver::Json::array()}}}}}},
        fakeserver::Json::array(),
    };
    for (const auto& reply : replies) {
        Gateway gateway(fakeserver::Json::array({body(reply)}));
        ASSERT_TRUE(gateway.untilLogin()) << reply.dump();
        EXPECT_TRUE(gateway.popups->dialogs.empty()) << reply.dump();
        EXPECT_TRUE(gateway.app.errors().empty()) << reply.dump();
    }
}

TEST(UpdateAppClient, ForcedUpdateOpensThePageAndOptionalOneCanBeSkipped)
{
    {
        Gateway gateway(fakeserver::Json::array(
            {body({{"system", {{"client", {{"status", -1}, {"update_url", "https://example.com/new"}}}}}})}));
        ASSERT_TRUE(gateway.untilDialog());
        auto* dialog = gateway.popups->open().front();
        EXPECT_EQ(dialog->text, langCN("langCN1001292"));
        // A single button leaves the player no way past a forced update.
        EXPECT_EQ(dialog->buttons.size(), 1u);
        gateway.popups->press(*dialog, 0);
        EXPECT_EQ(gateway.opened, std::vector<std::string>{"https://example.com/new"});
        EXPECT_TRUE(gateway.app.runtime().isEnding()) << "the client quits after opening the page";
        EXPECT_EQ(gateway.login(), nullptr);
    }
    {
        // The status comes as the text "-2" here and must work like the number. The reply's own
        // message takes the place of the built-in text, and the second button is the one that
        // skips.
        Gateway gateway(fakeserver::Json::array({body(
            {{"system",
              {{"client", {{"status", "-2"}, {"update_msg", "A new client is out"}, {"update_url", "https://x.test/"}}},
               {"res", {{"is_force", 1}, {"new_res", {patch("8", "res_8.zip")}}}}}}})}));
        ASSERT_TRUE(gateway.untilDialog());
        auto* dialog = gateway.popups->open().front();
        EXPECT_EQ(dialog->text, "A new client is out");
        ASSERT_EQ(dialog->buttons.size(), 2u);
        gateway.popups->press(*dialog, 1);
        // The gateway repeats this reply for every check, so asking again would bring the dialog
        // back. Reaching the login shows that the packages are taken from the reply already at
        // hand.
        ASSERT_TRUE(gateway.untilLogin());
        EXPECT_TRUE(gateway.opened.empty());
        EXPECT_EQ(gateway.stored(KEY_RESVERSION), "8") << "the resource check follows";
    }
}

// While it lives, no file of this process can grow past its first byte, as on
// a full disk (tests run as root, so permissions would not stop a write).
class FullDisk {
public:
    // The limit counts for the whole process, so while it lasts writes to other files fail as
    // well, not just those of the store. Keep its life short.
    FullDisk()
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);   // a refused write fails instead of killing the process
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft limit again even without special rights.
        rlimit tiny = m_old;
        tiny.rlim_cur = 1;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // Put back after the limit, because a refused write in between would meet the default
        // handler and kill the process.
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would lift the limit when it goes, while the first object still counts on it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// Reads the bytes unchanged, so two results compare the files exactly. A file that cannot be
// opened gives an empty string.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(UpdateAppWriteFailure, AFolderThatCannotBeWrittenIsToldWithItsPathAndClosesTheClient)
{
    struct Case {
        const char* name;
        fakeserver::Json reply;
        bool fullBeforeTheCheck;
    };
    // The two cases fail at different writes: the first before the gateway has been asked at all,
    // the second after its answer, when the package is to be saved.
    const Case cases[] = {
        {"the device id cannot be stored", fakeserver::Json::object(), true},
        {"the package cannot be written", {{"system", {{"res", {{"is_force", 1}, {"new_res", {patch("8", "res_8.zip")}}}}}}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakeserver::Json answer = body(c.reply);
        answer["delay"] = 0.5;   // the disk fills while the check is answered
        Gateway gateway(fakeserver::Json::array({answer}));
        const std::string storePath = gateway.app.context().store().path();
        // A value that has to survive the failed write, as the comparison with `before` shows
        // later.
        gateway.app.context().store().setString("lastServer", "s4");
        // An empty id makes the client create one and store it, which is the first write that can
        // fail.
        gateway.app.context().store().setString(platform::Device::kDeviceIdKey, "");   // a first start
        ASSERT_TRUE(gateway.app.context().store().flush());
        // Optional, so that the disk can fill at either of two moments and be freed by reset()
        // before the scope ends.
        std::optional<FullDisk> full;
        if (c.fullBeforeTheCheck)
            full.emplace();
        else
            ASSERT_TRUE(gateway.app.runUntil(   // the check is on its way once the device id is made
                [&] { return !gateway.stored(platform::Device::kDeviceIdKey).empty(); }, kBound));
        // Reached empty only in the second case, once the device id is stored. The delayed answer
        // leaves half a second in which no package has been started.
        if (!full)
            full.emplace();
        const std::string before = fileText(storePath);
        ASSERT_TRUE(gateway.untilDialog());
        // Freed before the expectations, so that the rest of the test can write files again.
        full.reset();
        auto* dialog = gateway.popups->open().front();
        EXPECT_EQ(dialog->text, langCN("langCN1001380") + gateway.app.context().store().folder());
        EXPECT_NE(dialog->text.find(gateway.app.dataDir()), std::string::npos) << dialog->text;
        EXPECT_EQ(dialog->buttons, std::vector<std::string>{langCN("langCN1001014")});
        // Without a stored device id the client stops before it sends the check, hence none in the
        // first case.
        EXPECT_EQ(gateway.checks().size(), c.fullBeforeTheCheck ? 0u : 1u);
        EXPECT_EQ(fileText(storePath), before) << "the old store is intact";
        gateway.popups->press(*dialog, 0);
        EXPECT_TRUE(gateway.app.runtime().isEnding());
        EXPECT_EQ(gateway.login(), nullptr);
    }
}

TEST(UpdateAppVersion, TheLabelReadsTheInstalledVersions)
{
    Gateway gateway(fakeserver::Json::array({body(fakeserver::Json::object())}));
    // Nothing has been downloaded, so the label falls back on the packaged resource version 7.
    // Once the store holds 1.0.7 and 8, those two are joined to 1.0.7.8.
    EXPECT_EQ(UpdateApp::versionText(), "Ver 1.0.6.7");
    auto& store = gateway.app.context().store();
    store.setString(StartupChecks::kOldClientVersion, "1.0.7");
    store.setString(KEY_RESVERSION, "8");
    EXPECT_EQ(UpdateApp::versionText(), "Ver 1.0.7.8");
}

}  // namespace
