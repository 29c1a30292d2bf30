#pragma once

#include "app/core/support/TestApp.h"
#include "harness/EngineHarness.h"
#include "app/widgets/reward/support/RecordingFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rewardtest {

// The reward views over an empty scene with a recording frame for the modal stack.
class RewardWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_harness.runEmptyScene();
        m_app.context().setFrame(frame);
    }

    // Taps and waits out the button's settle.
    void tapAndSettle(const engine::Node& node)
    {
        m_harness.tap(node);
        m_harness.advance(0.3);
    }
    void tapAndSettle(engine::Vec2 point)
    {
        m_harness.tap(point);
        m_harness.advance(0.3);
    }

    // Entries of a type, named by their index.
    static Json entries(int type, size_t count)
    {
        Json list = Json::array();
        for (size_t i = 0; i < count; ++i)
            list.push_back({{"type", type}, {"ico", 1000 + static_cast<int>(i)}, {"name", "e" + std::to_string(i)},
                            {"sort", 2}});
        return list;
    }

    apptest::TestApp m_app;
    EngineHarness m_harness;
    std::shared_ptr<RecordingFrame> frame = std::make_shared<RecordingFrame>();
};

}  // namespace rewardtest
