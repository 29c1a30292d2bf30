// The chapter map on the real main scene: the grid and its boss slot, the star
// boxes, and what each enter makes of the last stage fight's record, with the
// stage modal on the real modal stack and a fight's scene pushed and popped.
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/story/StoryView.h"
#include "app/frame/support/MainSceneFixture.h"
#include "app/stages/StageCtrl.h"
#include "app/stages/StageGrid.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

// `count` stages, the first `shown` open, the last a boss when asked, `light` the current one.
Json stageList(int count, int shown, bool boss, int light = 0)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) {
        // Ids start at 101, so the stage at position 4 has id 104. Stages after `shown` stay in
        // the list with show 0, which lets a test open them later.
        Json stage{{"id", 100 + i}, {"name", "S" + std::to_string(i)}, {"stage_name", "1-" + std::to_string(i)},
                   {"ico", 305}, {"sort", 1}, {"star", 0}, {"t_star", 3}, {"show", i <= shown ? 1 : 0}};
        if (boss && i == count)
            stage["boss"] = 1;
        // Positions count from 1, so the default `light` of 0 marks no stage.
        if (i == light)
            stage["light"] = 1;
        list.push_back(stage);
    }
    return list;
}

Json chapter(Json list, Json boxes = Json::array())
{
    return {{"stage", {{"id", 1}, {"name", "Chapter 1"}, {"star", 4}, {"t_star", 30}}},
            {"list", std::move(list)},
            {"star_award", std::move(boxes)}};
}

class StageCtrlTest : public frametest::MainSceneFixture {
protected:
    // The map gets its data before it is pushed, because entering is the moment when it works on
    // its stages and on a waiting fight record.
    std::shared_ptr<StageCtrl> openMap(const Json& reply)
    {
        auto map = StageCtrl::create(reply["stage"]);
        map->initStageCtrlWithData(reply);
        TabBarController::pushCtrl(map);
        advance(0.2);
        return map;
    }
    // What a fight does to the frame: its scene over the main scene, then popped
    // (the main scene enters again at once); `settle` runs the frame after.
    void fight(bool settle = true)
    {
        m_runtime->pushScene(engine::Node::create<engine::Scene>());
        advance(0.2);
        m_runtime->popScene();
        if (settle)
            m_runtime->step(0);
    }
    // The stage modal as a face tap presents it: tag 11 on the main scene's stack.
    std::shared_ptr<engine::Node> presentStageModal(StageCtrl& map, int position)
    {
        // A placeholder is registered under the modal's name before the tap, so the face opens a
        // plain screen and the tests can follow the modal stack without the real modal.
        m_app.context().screens().add(screen::StageDetailCtrl, [](const ScreenRegistry::Request& request) {
            return std::static_pointer_cast<engine::Node>(BaseCtrl::create<PlaceholderScreen>(
                "StageDetailCtrl", request.args, std::nullopt));
        });
        // The position counts from 1 while stageFaceBt() counts from 0: position 4 is the face at
        // index 3.
        map.tapFace(position);
        advance(0.2);
        // Modal indices also start at 1, so the count is the index of the topmost modal.
        return m_main->getViewCtrlByIndex(static_cast<int>(m_main->modalCount()));
    }
    // A face without a plate and one with a hidden plate count the same.
    static bool plateShown(const StageCtrl::Face& face) { return face.plate && face.plate->isVisible(); }
};

TEST_F(StageCtrlTest, TheGridPutsTheBossInTheTopRowsCentreAndDrawsAtMostTenFaces)
{
    struct Case {
        const char* name;
        int stages;
        bool boss;
        size_t faces;
        int bossSlot;                             // 0: no boss
    };
    // Faces take the slots 1, 2, 3 and on in list order, but a boss leaves that order: as the
    // tenth of ten it sits in slot 13, and as the seventh of seven in slot 12. Of twelve stages
    // the last two get no face.
    const Case cases[] = {{"ten, the tenth a boss", 10, true, 10, 13},
                          {"seven, the seventh a boss", 7, true, 7, 12},
                          {"a single stage", 1, false, 1, 0},
                          {"twelve", 12, false, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = openMap(chapter(stageList(c.stages, c.stages, c.boss)));
        ASSERT_EQ(map->stageFaceBt().size(), c.faces);
        // The expected centres come from a grid with the map's own row height, its content height
        // divided by the rows needed for the faces drawn. The test thus checks slot and scale, not
        // fixed pixels.
        const StageGrid grid(750, map->grid()->getContentSize().height / StageGrid::rowsFor(static_cast<int>(c.faces)));
        for (size_t i = 0; i < c.faces; ++i) {
            const auto& face = map->stageFaceBt()[i];
            const bool boss = c.bossSlot != 0 && i + 1 == c.faces;
            const int slot = boss ? c.bossSlot : static_cast<int>(i) + 1;
            EXPECT_EQ(face.button->getPosition(), grid.slotCentre(slot)) << "face " << i + 1;
            EXPECT_FLOAT_EQ(face.button->getScale(), boss ? 1.2f : 1.0f);
        }
        // Each case pops its map and lets it leave before the next one is pushed.
        TabBarController::popCtrl();
        advance(0.3);
    }
    EXPECT_EQ(StageGrid::placeFor(1, true, 1).slot, 10) << "a lone boss takes slot 10";
    EXPECT_FLOAT_EQ(StageGrid::floatDelay(1), 0.88f);
    EXPECT_FLOAT_EQ(StageGrid::floatDelay(3), 0);
}

// Status 1 draws a plain box, 2 a sparkling one, and 0 none, so boxItem(2) is null.
TEST_F(StageCtrlTest, ABoxWithAnotherStatusLeavesItsPlaceEmptyAndAClaimableOneSparkles)
{
    auto map = openMap(chapter(stageList(3, 1, false), {{{"aid", 1}, {"status", 1}, {"t_star", 10}},
                                                        {{"aid", 2}, {"status", 0}, {"t_star", 20}},
                                                        {{"aid", 3}, {"status", 2}, {"t_star", 30}}}));
    ASSERT_NE(map->boxItem(1), nullptr);
    EXPECT_EQ(map->boxItem(2), nullptr);
    ASSERT_NE(map->boxItem(3), nullptr);
    // The third box stays two places from the first; it does not move up into the gap.
    EXPECT_EQ(map->boxItem(3)->getPositionX() - map->boxItem(1)->getPositionX(), 290);
    EXPECT_EQ(map->boxItem(1)->getChildByName("sparkle"), nullptr);
    EXPECT_NE(map->boxItem(3)->getChildByName("sparkle"), nullptr);
}

// The record counts stages from 0: star no 3 is the fourth face, and new no 4 the fifth, which was
// hidden until now. One enter sets the stars, moves plate and glow on to the new stage and empties
// the record.
TEST_F(StageCtrlTest, AWonStageIsAppliedOnceAfterTheFightScenePops)
{
    GUIDE_DATA() = {{"newbie", 1}};
    auto map = openMap(chapter(stageList(10, 4, true, 4)));
    ASSERT_TRUE(plateShown(map->stageFaceBt()[3]));
    ASSERT_NE(map->glow(), nullptr);
    auto modal = presentStageModal(*map, 4);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->getTag(), StageCtrl::kStageModalTag);

    NEED_UPDATE_STAGE() = {{"star", {{"no", 3}, {"num", 3}}}, {"new", {{"no", 4}}}, {"star_total", 7}};
    // No frame is run after the pop, so the checks see the state between the enter and the next
    // frame, when the modal is hidden but still on the stack.
    fight(false);
    EXPECT_EQ(map->starLabel()->getString(), "7/30");
    const auto& won = map->stageFaceBt()[3];
    EXPECT_EQ(won.stageData["star"], 3);
    // The star is kept in the face's stageData and in the map's own list, and both must change
    // together.
    EXPECT_EQ(map->data()["list"][3]["star"], 3);
    EXPECT_FALSE(plateShown(won)) << "rebuilt without its plate";
    const auto& opened = map->stageFaceBt()[4];
    EXPECT_TRUE(opened.button->isVisible());
    EXPECT_TRUE(plateShown(opened));
    ASSERT_NE(map->glow(), nullptr);
    EXPECT_EQ(map->glow()->getParent(), opened.button.get());
    EXPECT_EQ(map->stageShowNumber(), 5);
    ASSERT_NE(map->arrow(), nullptr) << "the newcomer's arrow";
    EXPECT_EQ(map->arrow()->getPositionX(), opened.button->getPositionX());
    EXPECT_FALSE(modal->isVisible()) << "hidden at once";
    EXPECT_EQ(m_main->modalCount(), 1u);
    m_runtime->step(1.0f / 60);
    EXPECT_EQ(m_main->modalCount(), 0u) << "dismissed by the frame after";
    // The emptied record is what keeps a later enter from applying the same win again.
    EXPECT_TRUE(NEED_UPDATE_STAGE().is_null());

    // A second enter, with no new fight, changes nothing.
    const auto* wonButton = won.button.get();
    fight();
    advance(0.1);
    // The same button pointer means that the face was not rebuilt.
    EXPECT_EQ(map->stageFaceBt()[3].button.get(), wonButton);
    EXPECT_EQ(map->stageShowNumber(), 5);
    EXPECT_EQ(map->notice(), nullptr);
}

// Three parts of the record ask for the stage modal to go, yet it may be closed just once. Closing
// the topmost modal, or closing once for each part, would take the reward with it.
TEST_F(StageCtrlTest, CloseNewAndNextTogetherCloseTheStageModalAloneAndARewardAboveStays)
{
    auto map = openMap(chapter(stageList(10, 4, true, 4)));
    auto modal = presentStageModal(*map, 4);
    auto reward = screen("AwardPopView");
    m_main->presenModelViewCtrl(reward);
    ASSERT_EQ(m_main->modalCount(), 2u);
    NEED_UPDATE_STAGE() = {{"close", 1}, {"new", {{"no", 4}}}, {"next", 1}};
    fight();
    advance(0.2);
    ASSERT_EQ(m_main->modalCount(), 1u);
    // With the stage modal gone from below, the reward moves from index 2 to index 1.
    EXPECT_EQ(m_main->getViewCtrlByIndex(1), reward);
    EXPECT_TRUE(reward->isVisible());
    EXPECT_EQ(modal->getParent(), nullptr);
}

TEST_F(StageCtrlTest, TheStoryPlaysFirstAndTheNewStageComesAfterIt)
{
    auto map = openMap(chapter(stageList(10, 1, true, 1)));
    USER_DATA()["script2"] = Json::array({{{"content", {{{"text", "Onward!"}, {"color", "ffffff"}}}},
                                           {"left", {{"type", 1}, {"ico", 312}, {"name", "A"}, {"st", 0}}}}});
    // new no 1 is the second stage. It and the next-chapter notice are both held back until the
    // story has ended.
    NEED_UPDATE_STAGE() = {{"new", {{"no", 1}}}, {"next_stage", "Chapter 2"}};
    fight();
    auto* story = dynamic_cast<StoryView*>(map->storyView());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getTag(), StageCtrl::kStoryTag);
    EXPECT_TRUE(USER_DATA()["script2"].is_null()) << "emptied at once";
    EXPECT_FALSE(map->stageFaceBt()[1].button->isVisible());
    EXPECT_EQ(map->notice(), nullptr);
    // The map's storyView() is asked before each step because `story` may be used only while the
    // view is still there. The limit of six ends the loop if the story does not finish.
    for (int i = 0; i < 6 && map->storyView(); ++i) {
        story->startTalk();
        advance(0.5);
    }
    EXPECT_EQ(map->storyView(), nullptr);
    EXPECT_TRUE(map->stageFaceBt()[1].button->isVisible());
    EXPECT_NE(map->notice(), nullptr);
    EXPECT_NE(map->nextButton(), nullptr);
}

TEST_F(StageCtrlTest, TheNextChapterNoticeFadesAndItsButtonStaysOutOfATutorial)
{
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "in a tutorial" : "outside a tutorial");
        auto map = openMap(chapter(stageList(10, 10, true)));
        // The flag is set before the fight, since the notice and its button are made on the enter
        // that follows the pop.
        MUST_GUIDE_STATE() = tutorial;
        NEED_UPDATE_STAGE() = {{"next_stage", "Chapter 2"}};
        fight();
        ASSERT_NE(map->notice(), nullptr);
        EXPECT_EQ(map->nextButton() != nullptr, !tutorial);
        if (!tutorial) {
            EXPECT_EQ(map->nextButton()->getPosition(), (engine::Vec2{375 + 230, 667 + 400})) << "ten stages shown";
        }
        // At 2.1 s the notice is still fading; 0.4 s later, at 2.5 s, it has been removed.
        advance(2.1);
        EXPECT_NE(map->notice(), nullptr);
        advance(0.4);
        EXPECT_EQ(map->notice(), nullptr) << "gone after 2 s and the fade";
        MUST_GUIDE_STATE() = false;
        TabBarController::popCtrl();
        advance(0.3);
    }
}

// stage_clear is set back to 0 for each id, but 3 and 4 start nothing. Id 5 reports one guide and
// turns the tutorial state on.
TEST_F(StageCtrlTest, StageClearStartsItsTutorialOnTheNextFrameExceptThreeAndFour)
{
    for (const int id : {3, 4, 5}) {
        SCOPED_TRACE(id);
        // The guides gathered by the fixture would otherwise add up over the three ids.
        m_guides.clear();
        GUIDE_DATA() = {{"stage_clear", id}, {"newbie", 1}};
        auto map = openMap(chapter(stageList(3, 1, false)));
        if (id == 5) {
            EXPECT_EQ(GUIDE_DATA()["stage_clear"], 0);
            ASSERT_EQ(m_guides.size(), 1u);
            EXPECT_EQ(m_guides[0]["id"], 5);
            EXPECT_TRUE(MUST_GUIDE_STATE());
        } else {
            EXPECT_EQ(GUIDE_DATA()["stage_clear"], 0);
            EXPECT_TRUE(m_guides.empty());
        }
        // newbie is 1, which would bring the arrow, and yet ids 3 and 4 keep it away too, although
        // no guide starts for them.
        EXPECT_EQ(map->arrow(), nullptr) << "no arrow while a tutorial is due";
        MUST_GUIDE_STATE() = false;
        TabBarController::popCtrl();
        advance(0.3);
    }
}

// A missing ap1 reads as 0 of 120. With a maximum of 0 the label still shows 30/0 while the bar
// stays at 0, so the share is not taken from a division by zero; 30 of 120 fills 25 percent.
TEST_F(StageCtrlTest, TheActionPointsDefaultToZeroOf120AndAZeroMaximumDrawsAnEmptyBar)
{
    USER_DATA().erase("ap1");
    auto map = openMap(chapter(stageList(3, 1, false)));
    EXPECT_EQ(map->apLabel()->getString(), "0/120");
    USER_DATA()["ap1"] = {{"value", 30}, {"max", 0}};
    // Nothing tells the map of the new value: it reads ap1 again by itself, within the 1.1 s given
    // here.
    advance(1.1);
    EXPECT_EQ(map->apLabel()->getString(), "30/0");
    EXPECT_EQ(map->apBar()->progress->getPercentage(), 0);
    USER_DATA()["ap1"] = {{"value", 30}, {"max", 120}};
    advance(1.1);
    EXPECT_FLOAT_EQ(map->apBar()->progress->getPercentage(), 25);
}

}  // namespace
