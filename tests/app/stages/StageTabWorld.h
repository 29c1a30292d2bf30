/*
 * Builds a stage tab alone on a scene, with replies the test supplies, so its lists can be checked
 * without a login or a main scene. A test passes routes made from the row and route helpers to the
 * fixture, which starts the app with them and signs the client. It then calls open, after which
 * the row and cell readers may be used, as they go through the tab that open stores.
 */
#pragma once

#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/login/LoginWorld.h"
#include "app/frame/support/SignedClient.h"
#include "app/stages/FBCtrl.h"
#include "harness/AppHarness.h"
#include "engine/views/TableView.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayText.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace stagetest {

constexpr double kBound = 10;
const engine::Size kTabSize{750, 1200};

using fakeserver::Json;

// `count` chapters (or copies) with ids from `firstId`; every third has sort 2.
inline Json chapterRows(int count, int firstId = 1)
{
    // For example, with firstId 1 the third row (i = 2) gets id 3, map 3, sort 2 and part_sort 1,
    // and the sixth gets map 1, sort 2 and part_sort 2. A count of 0 gives an empty array, not
    // null.
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"id", firstId + i}, {"name", "Row " + std::to_string(i + 1)}, {"sname", "Sub"},
                        {"map", i % 5 + 1}, {"sort", i % 3 == 2 ? 2 : 1}, {"t_star", 30}, {"ico", 330},
                        {"part_sort", i % 2 + 1}});
    return rows;
}

inline Json listRoute(const std::string& path, Json data, double delay = 0)
{
    Json reply{{"body", {{"ok", 1}, {"data", std::move(data)}}}};
    // The delay key is written only for a positive value, so a plain route carries none.
    if (delay > 0)
        reply["delay"] = delay;
    return {{"path", path}, {"reply", reply}};
}

// The client signed for the fake server's server 3, the stage-map tab built on
// a scene of its own as tab 3 builds it.
class StageTabTest : public ::testing::Test {
protected:
    explicit StageTabTest(Json routes) : app(AppHarness::withCases("stages", Json{{"routes", std::move(routes)}}))
    {
        frametest::signForServer3(app);
    }
    ~StageTabTest() override
    {
        // Takes the tab off the running scene while the app still exists; the short advance lets
        // the replacement happen before the members are destroyed.
        app.runtime().replaceScene(createScene(engine::Node::create<engine::Node>()));
        app.advance(0.1);
    }

    std::shared_ptr<FBCtrl> open(const Json& opts = Json())
    {
        // A test may open the tab more than once. The earlier one releases its custom data before
        // the pointer to it is overwritten.
        if (tab)
            tab->freeCustomData();
        tab = BaseCtrl::create<FBCtrl>(kTabSize, opts);
        app.runtime().replaceScene(createScene(tab));
        app.advance(0.5);
        return tab;
    }
    // A tap on a title of the bar; without `settle`, before any reply can arrive.
    void tapTitle(const char* id, bool settle = true)
    {
        engine::Node* title = app.findByText(langCN(id));
        ASSERT_NE(title, nullptr) << id;
        app.tap(*title);
        if (settle)
            app.advance(0.5);
    }
    [[nodiscard]] std::vector<Json> requestsTo(const std::string& path) const
    {
        return apptest::requestsTo(app, path);
    }
    [[nodiscard]] static platform::KvStore& store() { return AppContext::get().store(); }
    [[nodiscard]] size_t rows() const { return tab->tableView()->numberOfCells(); }
    [[nodiscard]] FBListCell* cell(size_t idx) const
    {
        return dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(idx));
    }

    // Declared before the tab, so the tab pointer is released first and the app last.
    AppHarness app;
    std::shared_ptr<FBCtrl> tab;
};

}  // namespace stagetest
