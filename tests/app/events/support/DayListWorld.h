#pragma once

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/events/menus/ActivityOneDay.h"
#include "app/events/menus/ExamAnswerView.h"
#include "app/events/support/EventWorld.h"
#include "app/widgets/shop/FoundationCell.h"
#include "engine/views/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eventtest {

// The demo world's daily list over the demo player's real main scene.
class DayListWorld : public EventWorld {
protected:
    explicit DayListWorld(AppHarness::Options options = AppHarness::demoWorld()) : EventWorld(std::move(options)) {}

    // The demo day list, as the home pushes it.
    static Json demoDayList()
    {
        const Json home = hometest::readCaseFile("home.json");
        for (const auto& route : readArray(home, "routes"))
            if (readString(route, "path") == "/main/day_list")
                return field(field(field(route, "reply"), "body"), "data");
        return Json();
    }
    // Opens the list over the home screen, without the home's request.
    ActivityOneDay& openList()
    {
        if (!main)
            open();
        auto screen = AppContext::get().screens().create(screen::ActivityOneDay, {std::nullopt, demoDayList()});
        list = std::dynamic_pointer_cast<ActivityOneDay>(screen);
        EXPECT_NE(list, nullptr);
        AppContext::get().frame().pushCtrl(screen);
        app.advance(0.3);
        return *list;
    }
    // Registers placeholders for the screens the list opens; each keeps its request.
    void standIns(const std::vector<ScreenName>& names)
    {
        for (const ScreenName name : names)
            app.context().screens().add(name, [name](const ScreenRegistry::Request& request) {
                return std::static_pointer_cast<engine::Node>(
                    BaseCtrl::create<PlaceholderScreen>(name.str(), request.args, request.size));
            });
    }
    // The row of the list that shows `code`, scrolled into sight.
    FoundationCell* row(int code)
    {
        const Json& rows = list->rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (readInt(rows[i], "ico") != code)
                continue;
            engine::TableView& table = *list->tableView();
            const float top = table.minContainerOffset().y;   // the first row at the top
            const float y = std::min(0.f, top + static_cast<float>(i) * FoundationCell::kRowHeight);
            table.setContentOffset({0, y});
            app.advance(0.1);
            return dynamic_cast<FoundationCell*>(table.cellAtIndex(i));
        }
        return nullptr;
    }
    // Taps the go button of the row of `code`.
    void tapGo(int code)
    {
        FoundationCell* cell = row(code);
        ASSERT_NE(cell, nullptr) << code;
        ASSERT_NE(cell->claimButton(), nullptr) << code;
        tapAndSettle(*cell->claimButton());
    }
    // The modal on top; null when the stack is empty.
    [[nodiscard]] std::shared_ptr<engine::Node> topModal() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount()));
    }
    [[nodiscard]] ExamAnswerView* topPanel() const { return dynamic_cast<ExamAnswerView*>(topModal().get()); }

    std::shared_ptr<ActivityOneDay> list;
};

}  // namespace eventtest
