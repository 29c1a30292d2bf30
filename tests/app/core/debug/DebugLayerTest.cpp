/*
 * Checks when the debug overlay appears over the running scene and what it collects there. The
 * tests write the opendebug entry of the player record, send text through DebugLayer::setMsg and
 * then look the overlay up by name in whichever scene is running. The overlay hangs on its scene,
 * so running a new empty scene gives a fresh start without rebuilding the fixture.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/debug/DebugLayer.h"
#include "app/core/support/TestApp.h"
#include "engine/views/TableView.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>

namespace {

// A fresh context and a running empty scene.
class DebugLayerTest : public ::testing::Test {
protected:
    DebugLayerTest() { m_engine.runEmptyScene(); }

    [[nodiscard]] DebugLayer* overlay() const
    {
        return dynamic_cast<DebugLayer*>(m_engine.scene()->getChildByName(DebugLayer::kName));
    }

    apptest::TestApp m_app;
    EngineHarness m_engine;
};

TEST_F(DebugLayerTest, ShowsOnlyWhenThePlayerRecordCarriesTheSwitch)
{
    // Presence decides, not truth: 0 and false still show the overlay, while a missing key and a
    // JSON null do not.
    const std::vector<std::pair<std::optional<Json>, bool>> cases{
        {std::nullopt, false}, {Json(nullptr), false}, {Json(0), true}, {Json(false), true}, {Json("1"), true}};
    for (const auto& [value, shown] : cases) {
        // Without a new scene the overlay from the Json(0) row would still be there for the
        // Json(false) row, and its list would hold two messages instead of one.
        m_engine.runEmptyScene();
        USER_DATA().erase("opendebug");
        if (value)
            USER_DATA()["opendebug"] = *value;
        DebugLayer::setMsg("hello", 1);
        const std::string name = value ? value->dump() : "absent";
        ASSERT_EQ(overlay() != nullptr, shown) << name;
        if (shown) {
            EXPECT_EQ(overlay()->messages().size(), 1u) << name;
        }
    }
}

TEST_F(DebugLayerTest, OneOverlayPerSceneWithLevelColours)
{
    USER_DATA()["opendebug"] = 1;
    DebugLayer::setMsg("info", 1);
    DebugLayer::setMsg("warn", 2);
    DebugLayer::setMsg("zero", 0);
    DebugLayer::setMsg("three", 3);
    auto* first = overlay();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, DebugLayer::current().get());
    EXPECT_EQ(first->getLocalZOrder(), DebugLayer::kDepth);
    // One colour per call above, in call order: level 1 is white, 2 is yellow, and both 0 and 3
    // come out red.
    const std::vector<engine::Color3B> colours{{255, 255, 255}, {255, 255, 0}, {255, 0, 0}, {255, 0, 0}};
    ASSERT_EQ(first->messages().size(), colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(first->messages()[i].color, colours[i]) << i;
    auto* table = dynamic_cast<engine::TableView*>(first->getChildByName("debugTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getContainerSize().width, table->getViewSize().width * 10);
    EXPECT_EQ(first->numberOfCellsInTableView(*table), 4u);
    EXPECT_GT(first->cellSizeForTable(*table, 0).height, 0);

    m_engine.runEmptyScene();
    DebugLayer::setMsg("after the scene change", 1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_NE(overlay(), first);
    EXPECT_EQ(overlay()->messages().size(), 1u) << "a new scene starts an empty list";
}

}  // namespace
