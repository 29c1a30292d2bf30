/*
 * Covers the list cell that asks for more rows: its button fills the whole cell, its caption has a
 * default, and its callback may be empty.
 */
#include <gtest/gtest.h>

#include "app/core/state/LangCN.h"
#include "app/core/support/TestApp.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "harness/EngineHarness.h"
#include "quillkit/ui/UIButton.h"

TEST(LoadingMoreCell, TheWholeCellIsTheButtonAndTheDefaultCaptionShows)
{
    apptest::TestApp app;
    EngineHarness harness;
    harness.runEmptyScene();
    int taps = 0;
    auto cell = LoadingMoreCell::create({750, 120}, [&](UIButton&) { ++taps; });
    harness.scene()->addChild(cell);
    // An empty caption would make the search on the next line prove nothing.
    ASSERT_FALSE(langCN("langCN1001241").empty());
    EXPECT_NE(harness.findByText(langCN("langCN1001241")), nullptr);
    EXPECT_EQ(cell->getButton()->getContentSize(), (engine::Size{750, 120}));

    harness.tap(engine::Vec2{5, 5});   // a corner, away from the caption
    harness.advance(0.3);
    EXPECT_EQ(taps, 1);

    auto custom = LoadingMoreCell::create({600, 100}, {}, "more");
    custom->setPosition(0, 500);
    harness.scene()->addChild(custom);
    EXPECT_NE(harness.findByText("more"), nullptr);
    // The second cell covers y 500 to 600 and the first y 0 to 120, so this tap can reach only the
    // one without a callback.
    harness.tap(engine::Vec2{5, 505});   // no callback: nothing happens
    harness.advance(0.3);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(harness.errors().empty());
}
