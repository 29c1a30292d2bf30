#pragma once

#include "app/core/login/ServerCell.h"
#include "app/core/login/WelcomeCtrl.h"
#include "engine/views/TableView.h"
#include "harness/AppHarness.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace logintest {

inline constexpr double kLoginBound = 10;   // game seconds; replies come in no game time at all

// Drives the demo world's login screens by taps alone.
class LoginDriver {
public:
    explicit LoginDriver(AppHarness& app) : m_app(app) {}

    template <class T = engine::Node>
    T* waitFor(const std::string& name)
    {
        EXPECT_TRUE(m_app.runUntil([&] { return dynamic_cast<T*>(m_app.findByName(name)) != nullptr; }, kLoginBound))
            << name;
        return dynamic_cast<T*>(m_app.findByName(name));
    }
    void tapAndSettle(const engine::Node& node)
    {
        m_app.tap(node);
        m_app.advance(0.4);
    }
    // Opens the picker, taps the server in that row and half, and starts.
    void pick(size_t row, bool left)
    {
        auto* welcome = waitFor<WelcomeCtrl>("WelcomeCtrl");
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(m_app.runUntil([&] { return welcome->serverMenu->isTouchEnabled(); }, kLoginBound));
        closeNotice();
        tapAndSettle(*welcome->serverMenu);
        ASSERT_NE(welcome->tableView, nullptr);
        auto* cell = dynamic_cast<ServerCell*>(welcome->tableView->cellAtIndex(row));
        ASSERT_NE(cell, nullptr);
        tapAndSettle(left ? *cell->leftButton() : *cell->rightButton());
        tapAndSettle(*welcome->startMenu);
    }

    // The notice board of a server list with an announcement takes every touch until its OK.
    void closeNotice()
    {
        if (engine::Node* ok = m_app.findByName("noticeOk"))
            tapAndSettle(*ok);
    }

private:
    AppHarness& m_app;
};

}  // namespace logintest
