// The settings screen against the demo world's fake server: the sections by
// level and review mode, the four switches against the store and the fake
// audio backend, the gift code's request and field, and the log viewer.
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/settings/ErrorLogView.h"
#include "app/frame/settings/setupCtrl.h"
#include "app/widgets/board/TextField.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/input/TextInput.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "engine/views/TableView.h"
#include "harness/AppHarness.h"
#include "app/frame/support/SignedClient.h"
#include "platform/log/ErrorLog.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/ToolkitAudio.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kBound = 10;
const engine::Size kSize{750, 1100};
constexpr const char* kWord = "qzlog";

// The word is a setting handed over when the harness is built, so it must be placed in the options
// before the fixture constructs m_app.
AppHarness::Options withWord(const std::string& word)
{
    AppHarness::Options options = AppHarness::demoWorld();
    options.settings["logViewerWord"] = word;
    return options;
}

class SetupCtrlTest : public ::testing::Test {
protected:
    // Derived fixtures pass in their own options, and the signing, level and audio setup below
    // then applies to them as well.
    explicit SetupCtrlTest(AppHarness::Options options = AppHarness::demoWorld()) : m_app(std::move(options))
    {
        frametest::signForServer3(m_app);
        USER_DATA()["v_level"] = 20;
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        // The pointer is taken before the move, since backend is empty afterwards. The installed
        // audio engine owns the object, so m_audio may be used only until the destructor installs
        // nullptr.
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend)));
    }
    // The screen leaves the scene before the audio engine is taken away. APPSTORE_CHECK is shared
    // state, so it is reset here to keep a review case from leaking into the next test.
    ~SetupCtrlTest() override
    {
        m_app.runtime().replaceScene(createScene(engine::Node::create<engine::Node>()));
        m_app.advance(0.1);
        ToolkitAudio::install(nullptr);
        APPSTORE_CHECK() = false;
    }

    std::shared_ptr<setupCtrl> open()
    {
        auto ctrl = BaseCtrl::create<setupCtrl>(kSize);
        m_app.runtime().replaceScene(createScene(ctrl));
        m_app.advance(0.2);
        return ctrl;
    }
    [[nodiscard]] std::vector<fakeserver::Json> requestsTo(const std::string& path) const
    {
        return apptest::requestsTo(m_app, path);
    }
    // The parameters are a list of key and value pairs, so a repeated key yields several values.
    // Comparing with a list of one therefore also proves that the key was sent once.
    [[nodiscard]] static std::vector<std::string> paramValues(const fakeserver::Json& request, const std::string& key)
    {
        std::vector<std::string> values;
        for (const auto& pair : request["params"])
            if (pair[0] == key)
                values.push_back(pair[1].get<std::string>());
        return values;
    }
    [[nodiscard]] engine::Node* named(const std::string& name) const { return m_app.findByName(name); }
    // The field is reached statically, so a screen must already be open. The helper returns once
    // the field refuses touches, which marks the press as taken. It does not wait for the request,
    // so callers do that themselves.
    void pressGift(const std::string& text)
    {
        setupCtrl::giftField()->setString(text);
        m_app.tap(*named("giftButton"));
        // the button clicks once it has shrunk back
        EXPECT_TRUE(m_app.runUntil([] { return !fieldTakesTouches(); }, 1)) << "refused from the press";
    }
    [[nodiscard]] static bool fieldTakesTouches()
    {
        return setupCtrl::giftField()->getTextNode()->isTouchEnabled();
    }
    // A missing switch also gives false, so an expected false alone does not prove that the switch
    // is there.
    [[nodiscard]] bool ticked(const std::string& name) const
    {
        engine::Node* box = named(name);
        return box && box->getChildByName("tick")->isVisible();
    }

    AppHarness m_app;
    engine::FakeAudioBackend* m_audio = nullptr;
};

TEST_F(SetupCtrlTest, TheRowAndItsSectionsFollowTheLevelAndReviewMode)
{
    struct Case {
        int level;
        bool review;
        float rowHeight;
        std::vector<std::string> present, absent;
        float logoutY;
    };
    // Going from level 20 to 21 removes bindBox and lowers the row from 1400 to 1200. Review mode
    // removes the gift, promoter, invite and bind parts but keeps 1400 at level 20, and the logout
    // button moves up from 110 to 550.
    const std::vector<Case> cases{
        {20, false, 1400, {"giftField", "musicSwitch", "bossPushSwitch", "promoterButton", "bindBox"}, {}, 110},
        {21, false, 1200, {"giftField", "musicSwitch", "bossPushSwitch", "promoterButton"}, {"bindBox"}, 110},
        {20, true, 1400, {"musicSwitch", "soundSwitch", "bossPushSwitch", "examPushSwitch"},
         {"giftField", "promoterButton", "inviteButton", "bindBox"}, 550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.review ? " review" : ""));
        // Level and mode are set before the screen opens, because each case checks what is built
        // at that moment.
        USER_DATA()["v_level"] = c.level;
        APPSTORE_CHECK() = c.review;
        auto ctrl = open();
        auto& table = *ctrl->getTable();
        EXPECT_EQ(ctrl->numberOfCellsInTableView(table), 1u);
        EXPECT_EQ(ctrl->cellSizeForTable(table, 0).height, c.rowHeight);
        for (const auto& name : c.present)
            EXPECT_NE(named(name), nullptr) << name;
        for (const auto& name : c.absent)
            EXPECT_EQ(named(name), nullptr) << name;
        ASSERT_NE(named("logoutButton"), nullptr);
        EXPECT_EQ(named("logoutButton")->getPosition().y, c.logoutY);
        if (c.review) {
            // sound first, then the reminders under it
            EXPECT_GT(named("musicSwitch")->getWorldBoundingBox().midY(),
                      named("bossPushSwitch")->getWorldBoundingBox().midY());
        }
    }
}

TEST_F(SetupCtrlTest, AFreshInstallAndAStoredZeroTickEverySwitch)
{
    auto& store = m_app.context().store();
    for (const bool storedZero : {false, true}) {
        SCOPED_TRACE(storedZero ? "stored 0" : "fresh");
        // A stored 0 has to mean the same as no entry, namely on. Switching off is stored as 2, as
        // the next test shows.
        if (storedZero) {
            store.setInteger("music_on", 0);
            store.setInteger("sound_on", 0);
        }
        // Loads the settings again after the store was changed and before the screen reads them
        // for its ticks.
        gameSys().load(store);
        open();
        for (const char* name : {"musicSwitch", "soundSwitch", "bossPushSwitch", "examPushSwitch"})
            EXPECT_TRUE(ticked(name)) << name;
    }
}

TEST_F(SetupCtrlTest, TheSwitchesStoreFlushAndDriveTheAudio)
{
    open();
    auto& store = m_app.context().store();

    // music off stores 2 and stops the track; on stores 1 and starts the home track again
    display::Music(display::MUSIC_PATH_ZHUYE);
    m_app.tap(*named("musicSwitch"));
    EXPECT_FALSE(gameSys().Music_ON);
    EXPECT_EQ(store.getInteger("music_on", 0), 2);
    EXPECT_FALSE(ticked("musicSwitch"));
    EXPECT_GE(m_audio->callCount("stopMusic"), 1);
    // Counted after the music went off, so switching it on must add exactly one start. The last
    // recorded call must then name the home track.
    const int plays = m_audio->callCount("playMusic");
    m_app.tap(*named("musicSwitch"));
    EXPECT_TRUE(gameSys().Music_ON);
    EXPECT_EQ(store.getInteger("music_on", 0), 1);
    EXPECT_EQ(m_audio->callCount("playMusic"), plays + 1);
    ASSERT_FALSE(m_audio->calls.empty());
    EXPECT_NE(m_audio->calls.back().find("zhuye"), std::string::npos) << m_audio->calls.back();

    // sound off stops an effect that is still looping
    ASSERT_TRUE(display::Sound(display::SOUND_PATH_CLICK, true).has_value());
    // The effect was started as a loop and would not end by itself, so switching sound off has to
    // stop the channels as well as store 2.
    m_app.tap(*named("soundSwitch"));
    EXPECT_FALSE(gameSys().Sound_ON);
    EXPECT_EQ(store.getInteger("sound_on", 0), 2);
    EXPECT_GE(m_audio->callCount("stopAllChannels"), 1);

    // These two are stored as true or false, not as 1 or 2. The default given to getBool is true,
    // so a false result can only come from a stored value.
    for (const char* key : {"wordBossPush_on", "examPush_on"}) {
        const std::string name = std::string(key) == "wordBossPush_on" ? "bossPushSwitch" : "examPushSwitch";
        m_app.tap(*named(name));
        EXPECT_FALSE(store.getBool(key, true)) << key;
    }
    EXPECT_FALSE(gameSys().wordBossPush_on);
    EXPECT_FALSE(gameSys().examPush_on);

    // every write reached the file
    platform::KvStore reread(m_app.dataDir());
    // A second store opened on the same directory sees only what was written out. Music was
    // switched twice and ends at 1, sound once and ends at 2. The defaults passed in differ from
    // these results, so a missing entry would fail.
    EXPECT_EQ(reread.getInteger("music_on", 0), 1);
    EXPECT_EQ(reread.getInteger("sound_on", 0), 2);
    EXPECT_FALSE(reread.getBool("examPush_on", true));
}

// A gift route that accepts once and then refuses.
class SetupCtrlGift : public SetupCtrlTest {
protected:
    SetupCtrlGift()
        : SetupCtrlTest(AppHarness::withCases("gift", fakeserver::Json::parse(R"({"routes": [{
              "path": "/main/get_gift",
              "replies": [{"body": {"ok": 1, "data": {}}},
                          {"body": {"ok": 0, "msg": {"type": 1, "content": "no such code"}}}]}]})")))
    {
    }
};

TEST_F(SetupCtrlGift, AGiftCodeIsSentEncodedAndTheFieldWaitsForTheReply)
{
    open();
    // The text holds both separators of a form body. Sent raw it would split into cardno=a and
    // b=c, so & must travel as %26 and = as %3D and come back as one value.
    pressGift("a&b=c");
    ASSERT_TRUE(m_app.runUntil([&] { return !requestsTo("/main/get_gift").empty(); }, kBound));
    // The request is recorded before its reply has been handled, and only the reply gives the
    // field back.
    m_app.advance(0.1);
    const auto request = requestsTo("/main/get_gift").back();
    EXPECT_EQ(paramValues(request, "cardno"), std::vector<std::string>{"a&b=c"});
    EXPECT_NE(request["body"].get<std::string>().find("cardno=a%26b%3Dc"), std::string::npos);
    EXPECT_TRUE(fieldTakesTouches()) << "back after the success";

    // a failed reply gives the field back as well
    pressGift("bad");
    // The total is 2 because the accepted code was the first request, and this second one gets the
    // refusal.
    ASSERT_TRUE(m_app.runUntil([&] { return requestsTo("/main/get_gift").size() == 2; }, kBound));
    m_app.advance(0.1);
    EXPECT_TRUE(fieldTakesTouches()) << "back after the failure";
}

// A gift route that always accepts, with nothing to show.
class SetupCtrlPlainGift : public SetupCtrlTest {
protected:
    SetupCtrlPlainGift()
        : SetupCtrlTest(AppHarness::withCases(
              "gift", fakeserver::Json::parse(R"({"routes": [{"path": "/main/get_gift", "reply": {"body": {"ok": 1, "data": {}}}}]})")))
    {
    }
};

TEST_F(SetupCtrlPlainGift, WithoutAWordEveryTextIsAGiftCode)
{
    open();
    for (const std::string& text : {std::string(kWord), std::string()}) {
        // Taken anew in each round, so the wait is for exactly one more request. Here no viewer
        // word is set, so the word used by the viewer test must go out like any other code.
        const size_t before = requestsTo("/main/get_gift").size();
        pressGift(text);
        ASSERT_TRUE(m_app.runUntil([&] { return requestsTo("/main/get_gift").size() == before + 1; }, kBound));
        EXPECT_EQ(paramValues(requestsTo("/main/get_gift").back(), "cardno"), std::vector<std::string>{text});
        EXPECT_EQ(named("errorLogView"), nullptr);
    }
}

class SetupCtrlLogViewer : public SetupCtrlTest {
protected:
    SetupCtrlLogViewer() : SetupCtrlTest(withWord(kWord)) {}
};

TEST_F(SetupCtrlLogViewer, TheWordOpensTheViewerAndNothingIsSent)
{
    // Whether the viewer exists depends on the build. Without it the word would be sent as a code
    // and the checks below could not hold.
    if (!setupCtrl::hasLogViewer())
        GTEST_SKIP() << "a build without the viewer sends every text";
    const std::string path = m_app.dataDir() + "/" + platform::ErrorLog::kFileName;
    for (const bool withLog : {true, false}) {
        SCOPED_TRACE(withLog ? "with a log" : "without a log");
        // The file is removed in both rounds, so the second cannot find the first one's log. In
        // the first round the stream is a temporary that closes at the end of its statement, so
        // the text is on disk before the viewer opens.
        std::filesystem::remove(path);
        if (withLog)
            std::ofstream(path) << "time:  2026-01-01 10:00:00\nlog:  boom\n\n";
        auto ctrl = open();
        pressGift(kWord);
        m_app.advance(0.5);
        // The viewer takes the place of the request, so the list must still be empty after half a
        // second, in the second round too.
        EXPECT_TRUE(requestsTo("/main/get_gift").empty());
        auto* view = dynamic_cast<ErrorLogView*>(named("errorLogView"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getContentSize(), kSize);
        // above everything, the head included
        for (const auto& child : ctrl->getChildren()) {
            if (child.get() != view) {
                EXPECT_LT(child->getLocalZOrder(), view->getLocalZOrder());
            }
        }
        auto* text = dynamic_cast<engine::Label*>(engine::NodeQuery::findByName(*view, "errorLogText"));
        ASSERT_NE(text, nullptr);
        if (withLog)
            EXPECT_NE(text->getString().find("boom"), std::string::npos);
        else
            EXPECT_EQ(text->getString(), langCN("langCN1001158"));
        // While the viewer is open the field stays locked. No reply will come to release it, so
        // closing the viewer has to give it back.
        EXPECT_FALSE(fieldTakesTouches());
        m_app.tap(*engine::NodeQuery::findByName(*view, "errorLogClose"));
        m_app.advance(0.2);
        EXPECT_EQ(named("errorLogView"), nullptr);
        EXPECT_TRUE(fieldTakesTouches());
    }
}

}  // namespace
