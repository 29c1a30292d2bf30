/*
 * Runs the demo scene in the harness and looks for its widgets by class name or text. The first
 * frame must come before the checks, and advancing time by one animation delay then shows whether
 * the animated sprite moves on.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animate.h"
#include "engine/demo/EngineDemo.h"
#include "engine/demo/EngineDemoWidgets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "harness/EngineHarness.h"

using namespace engine;

TEST(EngineDemoWidgets, ShowsTheListEditBoxAnimationAndParticles)
{
    EngineHarness harness;
    harness.runtime().runWithScene(EngineDemo::createScene());
    harness.stepFrame();

    auto* table = dynamic_cast<TableView*>(harness.findByClass("TableView"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->numberOfCells(), EngineDemoWidgets::kRowCount);
    EXPECT_LE(table->visibleCellIndices().size(), 12u) << "only the rows in sight are built";
    EXPECT_NE(harness.findByText("Row 1"), nullptr);
    EXPECT_NE(harness.findByClass("EditBox"), nullptr);

    // Sprites with a running action are taken to be animated; if there are several, the last one
    // in draw order is kept.
    Sprite* animated = nullptr;
    harness.scene()->forEachInDrawOrder([&](Node& node) {
        if (node.getNumberOfRunningActions() > 0 && dynamic_cast<Sprite*>(&node))
            animated = static_cast<Sprite*>(&node);
    });
    ASSERT_NE(animated, nullptr);
    // Remembered only to compare identity after the advance; the frame itself is not read through
    // this pointer.
    const SpriteFrame* first = animated->getSpriteFrame().get();
    harness.advance(EngineDemoWidgets::kAnimationFrameDelay);
    EXPECT_FALSE(animated->isFrameDisplayed(first)) << "the next frame shows";

    auto* emitter = dynamic_cast<ParticleSystem*>(harness.findByClass("ParticleSystem"));
    ASSERT_NE(emitter, nullptr);
    // Counted after the scene has run for more than one frame, so the emitter has had time to send
    // particles out.
    EXPECT_GT(emitter->getParticleCount(), 0u);
    EXPECT_TRUE(harness.errors().empty());
}
