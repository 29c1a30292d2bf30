#pragma once

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/events/boards/SanctuaryResultCtrl.h"
#include "app/events/boards/SanctuaryTreasureCtrl.h"
#include "engine/core/Runtime.h"
#include "engine/views/TableView.h"
#include "app/events/support/EventWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace eventtest {

// The treasure board presented over the demo player's real main scene.
class TreasureWorld : public EventWorld {
protected:
    explicit TreasureWorld(AppHarness::Options options = AppHarness::demoWorld()) : EventWorld(std::move(options)) {}

    // Opens the board as navigation code 15 does and waits for the entry reply.
    SanctuaryTreasureCtrl& openBoard()
    {
        if (!main)
            open();
        auto screen = AppContext::get().screens().create(screen::SanctuaryTreasureCtrl,
                                                         {app.runtime().getVisibleSize(), Json()});
        board = std::dynamic_pointer_cast<SanctuaryTreasureCtrl>(screen);
        EXPECT_NE(board, nullptr);
        AppContext::get().frame().presenModelViewCtrl(screen);
        EXPECT_TRUE(app.runUntil([&] { return board->throwBtn() != nullptr; }, kBound));
        app.advance(0.1);
        return *board;
    }
    // Taps the throw button and waits for the throw's reply; `nth` throws so far.
    void throwDie(size_t nth)
    {
        app.tap(*board->throwBtn());
        ASSERT_TRUE(waitForRequests("/act/duobao_go", nth));
    }
    // Takes the open stage panel's award (the nth asked for), waits `reveal` for a
    // reel, and leaves the panel by its next button.
    void takeStageAward(size_t nth, double reveal = 0)
    {
        auto* panel = dynamic_cast<SanctuaryResultCtrl*>(app.findByClass("SanctuaryResultCtrl"));
        ASSERT_NE(panel, nullptr);
        tapAndSettle(*panel->actionButton());
        ASSERT_TRUE(waitForRequests("/act/stage_clear_award", nth));
        app.advance(reveal);
        ASSERT_NE(panel->nextButton(), nullptr);
        tapAndSettle(*panel->nextButton());
        EXPECT_FALSE(board->panelOpen());
    }
    [[nodiscard]] static engine::Vec2 worldCentre(const engine::Node& node)
    {
        const auto box = node.getWorldBoundingBox();
        return {box.midX(), box.midY()};
    }
    // Whether the token stands on the tile of `key`.
    [[nodiscard]] bool tokenOn(const std::string& key) const
    {
        auto token = board->token();
        auto tile = board->tile(key);
        if (!token || !tile)
            return false;
        return token->getPosition() == tile->getPosition();
    }
    [[nodiscard]] bool stamped(const std::string& key) const
    {
        engine::Node* award = board->mapNode()->getChildByName("award" + key);
        return award && award->getChildByName("takenStamp");
    }
    [[nodiscard]] float stripOffset() const { return board->tableView()->getContentOffset().x; }

    std::shared_ptr<SanctuaryTreasureCtrl> board;
};

}  // namespace eventtest
