// The copy's one-time box on the placeholder modal stack: its button by the box
// state and the info reply with the toasts, a claim sent through the main scene's
// stand-in (once, its reward left open above the closed box) and a refused claim.
#include "StageTabWorld.h"

#include "app/core/FrameServices.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/stages/CopyAwardCtrl.h"
#include "engine/label/Label.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace stagetest {
namespace {

// Several boxes share this path, so the id in the params is what tells their replies apart. It is
// written as a string, the form in which the sent param is read back below.
Json boxInfo(int id, Json data)
{
    Json route = listRoute("/game/copy_award_once_info", std::move(data));
    route["params"] = {{"id", std::to_string(id)}};
    return route;
}

// Takes the whole body, unlike boxInfo, so that a refusal with ok 0 and a msg can be written as
// easily as a success.
Json claim(int id, Json body)
{
    return {{"path", "/award/get_copy_award"}, {"params", {{"id", std::to_string(id)}}}, {"reply", {{"body", std::move(body)}}}};
}

const Json kList = Json::array({{{"type", 6}, {"ico", 1}, {"name", "Gold"}}});

// Boxes 1 to 5 cover the replies the tests need. Only 1 and 5 have a claim route: 1 succeeds and 5
// is refused.
class CopyAwardCtrlTest : public StageTabTest {
protected:
    CopyAwardCtrlTest()
        : StageTabTest(Json::array({
              boxInfo(1, {{"title", "Clear it once"}, {"button_status", 1}, {"award_list", kList}}),
              boxInfo(2, {{"title", "Not yet"}, {"button_status", 2}}),
              boxInfo(3, {{"title", "Done"}, {"button_status", 3}}),
              boxInfo(4, {{"button_status", 0}}),
              boxInfo(5, {{"title", "Refused"}, {"button_status", 1}}),
              claim(1, {{"ok", 1}, {"award", {{"type", 2}, {"list", kList}}}, {"data", {{"id", 1}, {"award_once", 3}}}}),
              claim(5, {{"ok", 0}, {"msg", {{"type", 1}, {"content", "no"}}}}),
          }))
    {
        // The recording frame goes in before a box is opened, so modals and the main scene are
        // looked up on the object the tests inspect.
        app.context().setFrame(frame);
        app.runtime().replaceScene(createScene(engine::Node::create<engine::Node>()));
        mainStandIn = BaseCtrl::create<PlaceholderScreen>("MainScene", Json(), std::nullopt);
        app.runtime().getRunningScene()->addChild(mainStandIn);
        frame->setMainScene(mainStandIn);
        app.advance(0.1);
    }
    // The callback appends its payload, so the size of claimed tells how many times a claim was
    // reported back.
    std::shared_ptr<CopyAwardCtrl> open(int id, int boxState)
    {
        auto box = CopyAwardCtrl::create(Json{{"id", id}}, [this](const Json& payload) { claimed.push_back(payload); },
                                         boxState);
        frame->presenModelViewCtrl(box);
        return box;
    }
    [[nodiscard]] size_t claims() const { return requestsTo("/award/get_copy_award").size(); }

    std::shared_ptr<apptest::RecordingFrameServices> frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<BaseCtrl> mainStandIn;
    std::vector<Json> claimed;
};

TEST_F(CopyAwardCtrlTest, TheButtonAndATapFollowTheBoxStateAndTheInfoReply)
{
    // The AtOnce field is what the passed box state gives before the reply. The After field is
    // what the reply's button_status makes of it.
    struct Case {
        const char* name;
        int id;
        int boxState;
        bool greyAtOnce;
        bool picture;
        bool greyAfter;
        std::string headline;
        std::string toast;                        // "" none
        bool claims;
    };
    // In the "no title" row, reply 4 carries button_status 0 and no title: the button starts
    // coloured, turns grey with the reply, the headline reads "0", and a tap neither sends nor
    // shows a toast.
    const Case cases[] = {
        {"box 1, claimable", 5, 1, true, false, true, "Refused", "", true},
        {"box 0, not yet", 2, 0, false, false, false, "Not yet", "Not yet", false},
        {"claimed picture", 3, 3, false, true, true, "Done", langCN("langCN1001050"), false},
        {"no title", 4, 0, false, false, true, "0", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = open(c.id, c.boxState);
        EXPECT_EQ(box->claimButton()->isGrey(), c.greyAtOnce);
        EXPECT_EQ(box->claimButton()->getName() == "claimedPicture", c.picture);
        EXPECT_EQ(box->currentbuttonSatate(), 0) << "before the reply";
        // The headline is filled from the reply, so its text marks the moment from which the
        // button follows button_status.
        ASSERT_TRUE(app.runUntil([&] { return box->headline()->getString() == c.headline; }, kBound));
        EXPECT_EQ(box->claimButton()->isGrey(), c.greyAfter);
        // Requests pile up over the rows, so a claim is judged by the growth of the count and not
        // by its value.
        const size_t before = claims();
        app.tap(*box->claimButton());
        app.advance(0.3);
        if (!c.toast.empty())
            EXPECT_NE(app.findByText(c.toast), nullptr) << c.toast;
        if (c.claims)
            ASSERT_TRUE(app.runUntil([&] { return claims() == before + 1; }, kBound));
        else
            EXPECT_EQ(claims(), before);
        app.advance(0.5);
        if (c.claims) {   // refused: the button takes touches again, the box stays
            EXPECT_TRUE(box->claimButton()->isTouchEnabled());
            EXPECT_NE(box->getParent(), nullptr);
        }
        frame->dismissAllModelViewCtrl();
        app.advance(2.5);                         // the toast goes
    }
    // The one row that sends a claim is refused, and a refusal must not reach the callback.
    EXPECT_TRUE(claimed.empty());
}

TEST_F(CopyAwardCtrlTest, AClaimGoesOnceThroughTheMainSceneAndLeavesItsRewardOpen)
{
    auto box = open(1, 1);
    // The state is 0 until the reply sets it to 1, so the taps below meet a box that may be
    // claimed.
    ASSERT_TRUE(app.runUntil([&] { return box->currentbuttonSatate() == 1; }, kBound));
    EXPECT_EQ(box->rewardList()->numberOfCells(), 1u);
    app.tap(*box->claimButton());
    app.tap(*box->claimButton());
    // Waits for the callback and not just the request, since the payload and the closing are what
    // is checked next.
    ASSERT_TRUE(app.runUntil([&] { return !claimed.empty(); }, kBound));
    app.advance(0.3);
    EXPECT_EQ(claims(), 1u) << "a tap while claiming sends nothing";
    ASSERT_EQ(claimed.size(), 1u);
    // The 3 comes from the data object of the claim's reply, so the callback is given that
    // object's fields.
    EXPECT_EQ(readInt(claimed[0], "award_once"), 3);
    EXPECT_EQ(apptest::param(requestsTo("/award/get_copy_award")[0], "id"), "1");
    EXPECT_TRUE(box->isFreed());
    EXPECT_EQ(box->getParent(), nullptr) << "the box closes itself";
    // The box was one modal and the reward makes two. With the box closed one is left, so closing
    // must remove the box itself and not whatever is on top.
    EXPECT_EQ(frame->modalCount(), 1u) << "the claim's reward stays open above where the box was";
}

}  // namespace
}  // namespace stagetest
