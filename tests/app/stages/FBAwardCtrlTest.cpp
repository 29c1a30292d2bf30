// The star-box dialog over a chapter map: its button by the box's state and the
// info reply, the taps, and a claim that answers after the dialog or the map has gone.
#include "StageTabWorld.h"

#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/stages/FBAwardCtrl.h"
#include "app/stages/StageCtrl.h"
#include "engine/label/Label.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace stagetest {
namespace {

// The delay holds the reply back so that a test can act in between. Box 5 uses a full second for
// the tap that comes too early.
Json info(int aid, Json data, double delay = 0)
{
    Json route = listRoute("/award/star_award_info", std::move(data), delay);
    route["params"] = {{"aid", std::to_string(aid)}};
    return route;
}

// The row after a claim, with both boxes at status 3. The same value is served by the claim route
// and compared with what the callback or the map received.
const Json kOpened = Json::array({{{"aid", 1}, {"status", 3}, {"t_star", 10}}, {{"aid", 2}, {"status", 3}, {"t_star", 20}}});

// The info replies cover a claimable box, one without star or button_status, a claimed one, one
// short of stars, and a slow one. The claim itself takes half a second, which leaves room to close
// the dialog or drop the map first.
class FBAwardCtrlTest : public StageTabTest {
protected:
    FBAwardCtrlTest()
        : StageTabTest(Json::array({
              info(1, {{"star", 24}, {"button_status", 1}, {"award_list", Json::array({{{"type", 6}, {"ico", 1}}})}}),
              info(2, {{"award_list", Json::array()}}),
              info(3, {{"star", 24}, {"button_status", 2}}),
              info(4, {{"star", 12}, {"button_status", 0}}),
              info(5, {{"star", 24}, {"button_status", 1}}, 1.0),
              listRoute("/award/get_star_award", {{"star_award", kOpened}}, 0.5),
          }))
    {
        app.context().setFrame(frame);
        mainStandIn = BaseCtrl::create<PlaceholderScreen>("MainScene", Json(), std::nullopt);
        // Registered here but not yet in a scene; openMap adds it to the scene it builds.
        frame->setMainScene(mainStandIn);
    }

    // A map of three stages and two boxes on its own scene, with the main scene's stand-in.
    void openMap(int firstStatus)
    {
        // Only the first box's status varies. The second is always 2, so a claim that rebuilds the
        // row changes that box too.
        const Json reply{{"stage", {{"id", 7}, {"name", "C"}, {"t_star", 30}}},
                         {"list", Json::array({{{"show", 1}, {"ico", 305}}})},
                         {"star_award", Json::array({{{"aid", 1}, {"status", firstStatus}, {"t_star", 10}},
                                                     {{"aid", 2}, {"status", 2}, {"t_star", 20}}})}};
        map = StageCtrl::create(reply["stage"]);
        map->initStageCtrlWithData(reply);
        auto scene = createScene(map);
        scene->addChild(mainStandIn);
        app.runtime().replaceScene(scene);
        app.advance(0.3);
    }
    // The dialog of a box whose info reply is the route of `aid`.
    FBAwardCtrl* openDialog(int aid, int status)
    {
        // The callback overwrites claimed with the boxes it is given. The passed status is
        // separate from the reply's button_status, and the cases below let the two disagree.
        dialog = FBAwardCtrl::create(Json{{"id", 7}, {"aid", aid}}, [this](const Json& boxes) { claimed = boxes; },
                                     status);
        map->addChild(dialog, 10);
        // The bare pointer stays good only while the member holds the dialog, that is until the
        // next openDialog replaces it.
        return dialog.get();
    }
    [[nodiscard]] size_t claims() const { return requestsTo("/award/get_star_award").size(); }

    std::shared_ptr<apptest::RecordingFrameServices> frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<BaseCtrl> mainStandIn;
    std::shared_ptr<StageCtrl> map;
    std::shared_ptr<FBAwardCtrl> dialog;
    Json claimed;
};

TEST_F(FBAwardCtrlTest, TheButtonAndATapFollowTheBoxStateAndTheInfoReply)
{
    struct Case {
        const char* name;
        int status;
        int aid;
        bool greyAtOnce;
        bool greyAfter;
        std::string toast;                        // "" none
        bool claims;
    };
    // Filled with 12 because info reply 4 reports 12 stars.
    const std::string need12 = display::subStitute(Json(langCN("langCN1001070")), 12);
    // In these rows the grey look comes from the passed status and the tap's effect from the
    // reply. The fourth row shows it: opened with 1 the button stays grey, yet the reply says
    // claimable, so the tap sends a claim.
    const Case cases[] = {
        {"claimed", 3, 3, false, false, langCN("langCN1001050"), false},
        {"not reached, 12 stars", 1, 4, true, true, need12, false},
        {"not reached, no stars", 1, 2, true, true, "", false},
        {"passed as not reached, claimable", 1, 1, true, true, "", true},
        {"claimable", 2, 1, false, false, "", true},
    };
    openMap(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FBAwardCtrl* box = openDialog(c.aid, c.status);
        EXPECT_EQ(box->buttonGreyed(), c.greyAtOnce);
        // The button's text is missing exactly when the box was opened as claimed, where a picture
        // takes its place.
        EXPECT_EQ(app.findByText(langCN("langCN1001316")) == nullptr, c.status == 3) << "the claimed picture";
        // The state is empty until the reply arrives. It gets a value even for box 2, whose reply
        // names no button_status.
        ASSERT_TRUE(app.runUntil([&] { return box->currentbuttonSatate().has_value(); }, kBound));
        EXPECT_EQ(box->buttonGreyed(), c.greyAfter);
        const size_t before = claims();
        app.tap(*box->sdConbt());
        app.advance(0.3);
        // With no toast expected, the stars message is the one that must not appear.
        if (c.toast.empty())
            EXPECT_EQ(app.findByText(need12), nullptr);
        else
            EXPECT_NE(app.findByText(c.toast), nullptr) << c.toast;
        if (c.claims)
            ASSERT_TRUE(app.runUntil([&] { return claims() == before + 1; }, kBound));
        else
            EXPECT_EQ(claims(), before);
        app.advance(1);
        // A successful claim has already closed the dialog by now, while the other rows leave it
        // open. Closing it here clears the map for the next row.
        if (dialog->getParent())
            dialog->close();
        app.advance(2.5);                         // the toast goes
    }
}

TEST_F(FBAwardCtrlTest, ATapBeforeTheInfoReplyDoesNothingAndADoubleTapClaimsOnce)
{
    openMap(2);
    FBAwardCtrl* box = openDialog(5, 2);
    // The button's press zoom delays its action by game time, which the pending
    // request holds still: the taps go to the button's action directly.
    box->buttonTapped();
    EXPECT_FALSE(box->currentbuttonSatate().has_value());
    ASSERT_TRUE(app.runUntil([&] { return box->currentbuttonSatate().has_value(); }, kBound));
    // The early tap is dropped and not kept until the reply comes.
    EXPECT_EQ(claims(), 0u);
    box->buttonTapped();
    box->buttonTapped();
    // Touches go off as soon as the claim is sent, well before its answer half a second later.
    EXPECT_FALSE(box->sdConbt()->isTouchEnabled());
    ASSERT_TRUE(app.runUntil([&] { return dialog->getParent() == nullptr; }, kBound));
    EXPECT_EQ(claims(), 1u);
    // The callback receives the star_award array itself, not the reply around it.
    EXPECT_EQ(claimed, kOpened);
}

TEST_F(FBAwardCtrlTest, AClaimAnsweredAfterTheDialogClosedStillRebuildsTheRow)
{
    openMap(2);
    // Opened through the map, so the claim reports back to the map's own handler and not to the
    // fixture's callback.
    map->tapBox(1);
    auto* box = dynamic_cast<FBAwardCtrl*>(app.findByClass("FBAwardCtrl"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(frame->notices().back(), "lingquAction");
    ASSERT_TRUE(app.runUntil([&] { return box->currentbuttonSatate().has_value(); }, kBound));
    box->buttonTapped();                          // sent: the claim is on its way
    box->close();                                 // closed before it answers
    ASSERT_TRUE(app.runUntil([&] { return claims() == 1; }, kBound));
    // Longer than the claim's half second, so its answer has come by the checks below.
    app.advance(1);
    EXPECT_EQ(map->data()["star_award"], kOpened);
    ASSERT_NE(map->boxItem(1), nullptr);
    // Box 2 went from status 2 to 3 although box 1 was claimed: the whole row is rebuilt from the
    // reply.
    EXPECT_EQ(map->boxItem(2)->getChildByName("sparkle"), nullptr) << "opened: no sparkle";
}

TEST_F(FBAwardCtrlTest, AClaimAnsweredAfterTheMapWentTouchesNothing)
{
    openMap(2);
    map->tapBox(1);
    auto* box = dynamic_cast<FBAwardCtrl*>(app.findByClass("FBAwardCtrl"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return box->currentbuttonSatate().has_value(); }, kBound));
    box->buttonTapped();
    // Watches the map without keeping it alive, so the last line can tell whether something else
    // still does.
    std::weak_ptr<StageCtrl> gone = map;
    map->freeCustomData();                        // popped, as the back button does
    auto scene = createScene(engine::Node::create<engine::Node>());
    mainStandIn->removeFromParent();
    scene->addChild(mainStandIn);
    app.runtime().replaceScene(scene);
    // The fixture's own reference has to go as well, or the map would outlive its scene and the
    // test would prove nothing.
    map.reset();
    ASSERT_TRUE(app.runUntil([&] { return claims() == 1; }, kBound));
    app.advance(1);
    // Once the claim is answered nothing holds the map any more, the request's callback included.
    EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace stagetest
