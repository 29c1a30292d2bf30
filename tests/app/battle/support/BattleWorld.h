#pragma once

#include "app/battle/support/StandInField.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/TestApp.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>

namespace battletest {

// A fresh application context, the headless engine with the build's stand-in
// art, and the stand-in field in its running scene. The fight speed starts at 1.
class BattleWorld : public ::testing::Test {
protected:
    BattleWorld() : m_field(*m_engine.runEmptyScene()) { gameSys().fightSpeed = 1; }

    [[nodiscard]] EngineHarness& engine() { return m_engine; }
    [[nodiscard]] StandInField& field() { return m_field; }

private:
    apptest::TestApp m_app;
    EngineHarness m_engine;
    StandInField m_field;
};

}  // namespace battletest
