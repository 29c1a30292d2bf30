#pragma once

#include "harness/EngineHarness.h"
#include "quillkit/display/DisplayFixture.h"

#include <memory>

// The display world with a running headless engine: nodes added to scene() get
// touches, actions and timers.
class PanelsFixture : public DisplayFixture {
protected:
    PanelsFixture() { m_scene = m_engine.runEmptyScene(); }

    [[nodiscard]] engine::Scene& scene() { return *m_scene; }
    [[nodiscard]] EngineHarness& engineHarness() { return m_engine; }

private:
    EngineHarness m_engine;
    std::shared_ptr<engine::Scene> m_scene;
};
