#pragma once

#include "LayoutCheck.h"
#include "LayoutTables.h"
#include "ScreenWalks.h"

#include <gtest/gtest.h>

#include <string>

namespace layouttest {

// The main scene over the demo player, at one window size, with the layout check on
// every screen a walk reaches.
class LayoutWalk : public WalkWorld {
protected:
    void atScreen(const std::string& screen) override { expectLaidOut(screen); }

    void expectLaidOut(const std::string& screen)
    {
        const auto breaches = check.check(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }
    void expectFiguresApart(const std::string& screen)
    {
        const auto breaches = check.figureOverlaps(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }

    LayoutCheck check{app, knownBreaches()};
};

// The layout check on every screen a family's walk reaches.
template <class Walks>
class Checked : public Walks {
protected:
    void atScreen(const std::string& screen) override
    {
        const auto breaches = check.check(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }

    LayoutCheck check{this->app, knownBreaches()};
};

}  // namespace layouttest
