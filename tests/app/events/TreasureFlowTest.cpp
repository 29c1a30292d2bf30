// The demo world's treasure board through the ways in of the real client: home
// feature 11 and navigation code 15, over the demo player's main scene. A throw
// walks the recorded line with its banners and stamp, a clearing throw opens the
// stage's panel, its reel leads to the next stage, and the close button ends it.
#include "app/core/AppContext.h"
#include "app/events/boards/SanctuaryResultCtrl.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/resources/MissingResources.h"
#include "app/events/support/TreasureWorld.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using eventtest::kBound;

// The `line` of the demo world's nth throw (from 0).
Json recordedLine(size_t nth)
{
    const Json events = hometest::readCaseFile("events.json");
    for (const auto& route : readArray(events, "routes"))
        if (readString(route, "path") == "/act/duobao_go")
            return field(field(field(element(readArray(route, "replies"), nth), "body"), "data"), "line");
    return Json();
}

class TreasureFlow : public eventtest::TreasureWorld {
protected:
    struct Cleared {
        Cleared() { engine::MissingResources::instance().clear(); }
    } cleared;

    // The board on top of the modal stack, once its entry reply is in.
    SanctuaryTreasureCtrl* presentedBoard()
    {
        SanctuaryTreasureCtrl* shown = nullptr;
        app.runUntil(
            [&] {
                shown = dynamic_cast<SanctuaryTreasureCtrl*>(
                    main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
                return shown && shown->throwBtn();
            },
            kBound);
        app.advance(0.1);
        board = shown ? std::static_pointer_cast<SanctuaryTreasureCtrl>(shown->shared_from_this()) : nullptr;
        return shown;
    }
    void expectNothingMissing()
    {
        const auto missing = engine::MissingResources::instance().list();
        std::ostringstream names;
        for (const auto& name : missing)
            names << "\n  " << name;
        EXPECT_TRUE(missing.empty()) << "missing from the stand-in set:" << names.str();
    }
};

TEST_F(TreasureFlow, NavigationCodeFifteenOpensTheBoardThatPlaysThroughAStage)
{
    HomeCtrl& home = open();
    home.executeAction({{"action", 2}, {"url", 15}});
    SanctuaryTreasureCtrl* shown = presentedBoard();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getContentSize(), app.runtime().getVisibleSize());

    // The first throw walks its line tile by tile.
    const Json line = recordedLine(0);
    ASSERT_EQ(line.size(), 4u);
    const std::string before = shown->times()->dumpText();
    app.tap(*shown->throwBtn());
    ASSERT_TRUE(app.runUntil([&] { return shown->times()->dumpText() != before; }, kBound));
    for (const auto& step : line) {
        app.advance(SanctuaryTreasureCtrl::kStepTime);
        const auto tile = board->tile(TreasureMapEntry::key(readInt(step, "x"), readInt(step, "y")));
        ASSERT_NE(tile, nullptr);
        const auto at = board->token()->getPosition();
        EXPECT_NEAR(at.x, tile->getPosition().x, 20) << step.dump();
        EXPECT_NEAR(at.y, tile->getPosition().y, 20) << step.dump();
    }
    app.advance(0.5);
    EXPECT_TRUE(tokenOn("55"));
    EXPECT_TRUE(stamped("55"));
    EXPECT_GE(bannerRows(), 2u);

    // The second throw, then the one that clears the stage.
    throwDie(2);
    app.advance(1.5);
    throwDie(3);
    ASSERT_TRUE(app.runUntil([&] { return shown->panelOpen(); }, kBound));
    auto* panel = dynamic_cast<SanctuaryResultCtrl*>(app.findByClass("SanctuaryResultCtrl"));
    ASSERT_NE(panel, nullptr);
    tapAndSettle(*panel->actionButton());
    ASSERT_TRUE(waitForRequests("/act/stage_clear_award", 1));
    app.advance(3.2);
    ASSERT_NE(panel->nextButton(), nullptr);
    EXPECT_NE(panel->myAward(), nullptr);
    tapAndSettle(*panel->nextButton());
    EXPECT_EQ(board->currentStage(), 4);
    EXPECT_EQ(shown->title()->dumpText(), "第四关");

    const size_t modals = main->modalCount();
    tapAndSettle(*shown->closeButton());
    EXPECT_EQ(main->modalCount(), modals - 1);
    EXPECT_EQ(app.findByClass("SanctuaryTreasureCtrl"), nullptr);
    expectNothingMissing();
}

TEST_F(TreasureFlow, HomeFeatureElevenOpensTheBoardAndItsCloseButtonEndsIt)
{
    HomeCtrl& home = open();
    home.selectTab(11);
    SanctuaryTreasureCtrl* shown = presentedBoard();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(board->currentStage(), 3);
    EXPECT_EQ(requestsTo("/act/duobao"), 1u);
    tapAndSettle(*shown->closeButton());
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(app.findByClass("SanctuaryTreasureCtrl"), nullptr);
}

}  // namespace
