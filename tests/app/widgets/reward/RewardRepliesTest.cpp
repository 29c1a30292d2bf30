/*
 * Opens the award views from server replies: a request goes to the fake server, and the popup in
 * its reply opens the view through the server popups and the recording frame. requestAndWaitFor
 * does that round trip and hands back the open view, which a test then works through by taps or
 * calls. The last test calls showAwardData directly instead, to compare a reveal in a scene of its
 * own with the modal one.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/widgets/alert/ServerPopupViews.h"
#include "app/core/support/TestCtrl.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/reward/CustomPopView.h"
#include "app/widgets/reward/RewardScreens.h"
#include "app/widgets/reward/support/RecordingFrame.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

constexpr double kBound = 10;   // game seconds

// The frame of the test, which opens the pick dialog as the main frame will.
class PickingFrame : public rewardtest::RecordingFrame {
public:
    // Builds the dialog through RewardScreens and hands the request over by move, so that
    // confirming a pick can send it.
    void presentCustomPopView(const Json& popup, bool readOnly, ViewRequest request) override
    {
        presenModelViewCtrl(RewardScreens::makeCustomPopView(popup, readOnly, std::move(request)));
    }
};

fakeserver::Json rewardCases()
{
    // The path starts at CLIENT_SOURCE_DIR, a macro that the build has to define.
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/demo/rewards.json");
    std::ostringstream text;
    text << in.rdbuf();
    return fakeserver::Json::parse(text.str());
}

// The booted client against the demo world's reward replies, with the real
// server popups and a recording frame for the modal stack.
class AwardShowFromReplies : public ::testing::Test {
protected:
    AwardShowFromReplies() : m_app(AppHarness::withCases("rewards.json", rewardCases()))
    {
        // Channel, frame, popups and server entry are all in place before the controller and its
        // scene are created. m_frame is usable here because members are initialised before the
        // constructor body runs.
        auto channel = std::make_shared<LoggedChannelService>();
        channel->setIds("vkdev", "chid9");
        m_app.context().setChannel(channel);
        m_app.context().setFrame(m_frame);
        m_app.context().setServerPopups(std::make_shared<ServerPopupViews>());
        USER_DATA()["server"] = {{"host", m_app.gameHost()}, {"id", 3}, {"pfid", "p9"}};
        gameSys().token = "TOK";
        m_ctrl = BaseCtrl::create<apptest::TestCtrl>();
        m_app.runtime().replaceScene(createScene(m_ctrl));
    }

    // Sends the request and waits until a view of that class is open.
    engine::Node* requestAndWaitFor(const std::string& path, const std::string& viewClass)
    {
        // The reply handler is empty, as the view is opened by the popup in the reply and not by
        // the caller.
        m_ctrl->sendRequest(path, [](const Json&) {});
        // EXPECT is used because ASSERT needs a function returning void. On a timeout the result
        // is null, so callers check it before use.
        EXPECT_TRUE(m_app.runUntil([&] { return m_app.findByClass(viewClass) != nullptr; }, kBound)) << path;
        m_app.advance(0.1);
        return m_app.findByClass(viewClass);
    }

    void tapAndSettle(engine::Vec2 point)
    {
        m_app.tap(point);
        m_app.advance(0.3);
    }

    AppHarness m_app;
    std::shared_ptr<PickingFrame> m_frame = std::make_shared<PickingFrame>();
    std::shared_ptr<apptest::TestCtrl> m_ctrl;
};

}  // namespace

TEST_F(AwardShowFromReplies, EachAwardKindOpensItsViewAndClosesAgain)
{
    auto* reveal = dynamic_cast<AwardShowCtrl*>(requestAndWaitFor("/demo/award_reveal", "AwardShowCtrl"));
    ASSERT_NE(reveal, nullptr);
    tapAndSettle({10, 10});
    EXPECT_EQ(reveal->bigCards().size(), 3u);
    // Six small items are just enough for the second strip row expected below.
    EXPECT_EQ(reveal->smallFaces().size(), 6u);
    EXPECT_EQ(reveal->number(), 2);
    tapAndSettle({10, 10});
    EXPECT_EQ(m_frame->modalCount(), 0u);

    ASSERT_NE(requestAndWaitFor("/demo/award_list", "AwardPopView"), nullptr);
    tapAndSettle(m_app.findByName("awardPopOk")->getWorldBoundingBox().origin + engine::Vec2{20, 20});
    EXPECT_EQ(m_frame->modalCount(), 0u);

    ASSERT_NE(requestAndWaitFor("/demo/award_draft", "DrawingView"), nullptr);
    tapAndSettle({10, 10});
    EXPECT_EQ(m_frame->modalCount(), 0u);
}

TEST_F(AwardShowFromReplies, APickIsSentWithItsIcoAndTheDialogClosesOnSuccess)
{
    auto* pick = dynamic_cast<CustomPopView*>(requestAndWaitFor("/demo/custom_pop", "CustomPopView"));
    ASSERT_NE(pick, nullptr);
    pick->pick(2);
    pick->confirm();
    // The reply to the pick brings an award list, so its arrival shows that the pick succeeded;
    // the pick dialog must be gone by then.
    ASSERT_TRUE(m_app.runUntil([&] { return m_app.findByClass("AwardPopView") != nullptr; }, kBound));
    EXPECT_EQ(m_app.findByClass("CustomPopView"), nullptr);
    const auto requests = m_app.requests();
    ASSERT_FALSE(requests.empty());
    // The pick is the last request the server recorded, and its params are a list of name and
    // value pairs, with the number as text.
    const auto& sent = requests.back();
    EXPECT_EQ(sent["path"], "/demo/custom_pick");
    bool hasItem = false;
    for (const auto& pair : sent["params"])
        hasItem = hasItem || (pair[0] == "item_id" && pair[1] == "1004");
    EXPECT_TRUE(hasItem) << sent["params"].dump();
}

TEST_F(AwardShowFromReplies, AskedForASceneOfItsOwnTheRevealReplacesTheRunningScene)
{
    // Kept for comparison: the reveal takes the place of the fight's scene, so closing it must end
    // here and not at the fight.
    engine::Scene* beneath = m_app.runtime().getRunningScene();
    auto fight = BaseCtrl::create<apptest::TestCtrl>();      // as a fight scene pushed above
    m_app.runtime().pushScene(createScene(fight));
    m_app.advance(0.1);
    const Json award{{"type", 1}, {"list", {{{"type", 1}, {"ico", 3}, {"name", "a"}, {"sort", 2}}}}};
    fight->showAwardData(award, true);
    m_app.advance(0.1);

    engine::Scene* own = m_app.runtime().getRunningScene();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, beneath);
    EXPECT_NE(dynamic_cast<UIScene*>(own), nullptr);
    ASSERT_EQ(own->getChildrenCount(), 2u) << "the activity indicator and the reveal";
    auto* reveal = dynamic_cast<AwardShowCtrl*>(m_app.findByClass("AwardShowCtrl"));
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->getParent(), own);
    EXPECT_TRUE(reveal->replaceScene());
    EXPECT_EQ(m_frame->modalCount(), 0u) << "not on the modal stack";

    // After the second tap the reveal's scene has been left, so own and reveal are not used again.
    tapAndSettle({10, 10});
    tapAndSettle({10, 10});
    EXPECT_EQ(m_app.runtime().getRunningScene(), beneath) << "closing pops back to the scene beneath the fight";

    // Without the option the reveal is a modal view, as before.
    m_ctrl->showAwardData(award);
    // The same award without the option adds one modal view and leaves the running scene as it is.
    m_app.advance(0.1);
    EXPECT_EQ(m_app.runtime().getRunningScene(), beneath);
    EXPECT_EQ(m_frame->modalCount(), 1u);
}
