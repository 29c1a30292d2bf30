#pragma once

#include "app/core/AppContext.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/support/HomeWorld.h"
#include "app/items/EquipListCtrl.h"
#include "app/widgets/item/EquipCell.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace itemstest {

using hometest::kBound;


// The real main scene and home tab of the demo player, with the owned lists
// opened through the home's features.
class ItemsWorld : public hometest::HomeWorld {
protected:
    explicit ItemsWorld(fakeserver::Json extra = fakeserver::Json())
        : HomeWorld(extra.is_null() ? AppHarness::demoWorld() : hometest::demoWith(std::move(extra)))
    {
    }

    // Real screens of other subsystems stand as placeholders that only record their arguments.
    void standIn(std::initializer_list<ScreenName> names)
    {
        for (const ScreenName name : names)
            app.context().screens().add(name, [name](const ScreenRegistry::Request& request) {
                return std::static_pointer_cast<engine::Node>(
                    BaseCtrl::create<PlaceholderScreen>(name.str(), request.args, request.size));
            });
    }

    // The home alone on its tab, the main scene built on first use.
    void homeOnly()
    {
        if (!main)
            open();
        else
            clearStacks();
    }
    // Opens home feature 1 to 3 and waits for the list's first reply.
    EquipListCtrl& openList(int feature)
    {
        if (!main)
            open();
        const size_t asked = requestsTo("/card/bag_list");
        HomeCtrl::live()->selectTab(feature, Json());
        EXPECT_TRUE(waitForRequests("/card/bag_list", asked + 1));
        app.advance(0.2);
        EXPECT_NE(EquipListCtrl::live(), nullptr);
        return *EquipListCtrl::live();
    }
    // Taps segment tab `segment` (from 1) and waits for its reply.
    void tapSegment(EquipListCtrl& list, int segment)
    {
        const size_t asked = requestsTo("/card/bag_list");
        auto* menu = list.segmentBar()->getChildren().front().get();
        app.tap(*menu->getChildren().at(static_cast<size_t>(segment - 1)));
        EXPECT_TRUE(waitForRequests("/card/bag_list", asked + 1));
        app.advance(0.2);
    }
    [[nodiscard]] static EquipCell* row(EquipListCtrl& list, size_t index)
    {
        return dynamic_cast<EquipCell*>(list.tableView()->cellAtIndex(index));
    }
    void tapAndSettle(const engine::Node& node)
    {
        app.tap(node);
        app.advance(0.4);
    }
};

}  // namespace itemstest

namespace itemstest {

// The first node below `root` (depth first) of the class; null when none.
inline engine::Node* findIn(engine::Node& root, const std::string& className)
{
    for (const auto& child : root.getChildren()) {
        if (className == child->className())
            return child.get();
        if (auto* found = findIn(*child, className))
            return found;
    }
    return nullptr;
}

}  // namespace itemstest

#include "engine/core/NodeQuery.h"

namespace itemstest {

// The back button of a screen's common head; null when it has none.
inline engine::Node* backButtonOf(engine::Node& screen)
{
    engine::Node* title = engine::NodeQuery::findByName(screen, "headTitleLabel");
    return title && title->getParent() ? engine::NodeQuery::findByClass(*title->getParent(), "PictureButton") : nullptr;
}

}  // namespace itemstest
