// The stage modals drawn by the GL renderer with the build's stand-in art: the
// normal stage modal with both buttons and the ticket row, the copy modal, the
// copy box and the activity stage list.
#include "ScreenProbe.h"
#include "app/core/BaseCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/stages/CopyAwardCtrl.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBactivitiesCell.h"
#include "app/stages/FBactivitiesCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Opens each stage modal and the activity list without a server, feeds them hand-made replies, and
// counts lit pixels inside their controls. The fixture loads the captions, present() centres a
// view and clears the alerts, and each test then takes one shot and measures several controls in
// it. A pixel counts as lit when one channel is above 30, so (31, 0, 0) counts and (30, 30, 30)
// does not; this relies on the black passed to shoot. Views shown in turn are removed first, so
// that none covers the next.
bool drawn(Color4B c) { return c.r > 30 || c.g > 30 || c.b > 30; }

const Json kAward = Json::array({{{"type", 6}, {"ico", 1}, {"sort", 2}, {"name", "Gold"}, {"num", 800}},
                                 {{"type", 6}, {"ico", 1}, {"sort", 3}, {"name", "Gems"}, {"num", 20}}});

class StageModalsProbe : public ScreenProbe {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the captions are then read from the source tree, so labels
        // show real text.
        ScreenProbe::SetUp();
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);
        LangCN::instance().loadText(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Centred on the screen as the modal stack places it.
    void present(const std::shared_ptr<Node>& view)
    {
        view->setAnchorPoint({0.5f, 0.5f});
        // With the anchor at the middle and not ignored, the position below sets the view's centre
        // and not its corner.
        view->setIgnoreAnchorPointForPosition(false);
        view->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        scene().addChild(view);
        // The wait comes before the alerts are removed, so that those raised during this half
        // second are caught too.
        harness().advance(0.5);
        // Nothing answers the requests here: their retry offers are no part of the picture.
        for (auto* alert = harness().findByClass("AlertView"); alert; alert = harness().findByClass("AlertView"))
            alert->removeFromParent();
    }
    // One stage in the shape of a server reply; only the sweep value varies, and the modals here
    // take it both at creation and through onInfo.
    static Json stage(int sweep)
    {
        return {{"id", 101}, {"name", "Dockside"}, {"ico", 305}, {"sort", 1}, {"frame", 1}, {"star", 2}, {"t_star", 3},
                {"ap", 6}, {"times", 3}, {"t_times", 5}, {"v_exp", 120}, {"v_money1", 800}, {"award", kAward},
                {"sweep", sweep}, {"skip_fight", 5}, {"skip_fight_need", 1}};
    }
};

TEST_F(StageModalsProbe, TheStageModalShowsBothButtonsAndItsTicketRow)
{
    auto modal = StageDetailCtrl::create(stage(2), {});
    present(modal);
    // Hands over the info reply directly, since no server sends one.
    modal->onInfo(stage(2));
    harness().advance(0.3);
    const Image shot = shoot("stage_modal.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(shot, *modal->fightButton(), drawn), 3000) << "the fight button";
    EXPECT_GT(pixelsIn(shot, *modal->sweepButton(), drawn), 3000) << "the sweep button";
    EXPECT_GT(pixelsIn(shot, *modal->ticketLabel(), drawn), 30) << "the ticket count";
    // The text matches skip_fight_need 1 and skip_fight 5 from stage(), not the 3 of 5 in times
    // and t_times.
    EXPECT_EQ(modal->ticketLabel()->getString(), "1/5");
}

TEST_F(StageModalsProbe, TheCopyModalTheCopyBoxAndTheActivityList)
{
    auto copy = CopyDetailCtrl::create(stage(2), false, {});
    present(copy);
    const Image copyShot = shoot("stage_copy_modal.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(copyShot, *copy->fightButton(), drawn), 3000);
    EXPECT_GT(pixelsIn(copyShot, *copy->timesLabel(), drawn), 20) << "the fights left";
    // Taken off the scene so that the copy box is shot alone.
    copy->removeFromParent();

    // The callback is empty because the claim button is only drawn here, not pressed.
    auto box = CopyAwardCtrl::create(Json{{"id", 201}}, [](const Json&) {}, 2);
    present(box);
    const Image boxShot = shoot("stage_copy_box.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(boxShot, *box->claimButton(), drawn), 3000) << "the claim button";
    box->removeFromParent();

    // Keyed by the stage id as text: "301" belongs to the row with id 301 below, whose times label
    // is measured at the end.
    STAGEDATA() = {{"act_times", {{"301", 1}}}};
    auto list = BaseCtrl::create<FBactivitiesCtrl>(Size{750, 1100}, std::nullopt);
    present(list);
    list->setContentData({{"list", Json::array({{{"id", 301}, {"name", "Gold Rush"}, {"ico", 330}, {"sort", 1}, {"open", 1}},
                                                {{"id", 302}, {"name", "Drill"}, {"sort", 2}, {"open", 0}}})}});
    harness().advance(0.3);
    const Image listShot = shoot("stage_activity_list.png", {0, 0, 0, 1});
    // The cast gives null for a missing cell or one of another class, and the assertion stops the
    // test before the row is used.
    auto* row = dynamic_cast<FBactivitiesCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_GT(pixelsIn(listShot, *row->content()->getChildByName("rowBackground"), drawn), 20000) << "the row";
    EXPECT_GT(pixelsIn(listShot, *row->timesLabel(), drawn), 30);
}

}  // namespace
