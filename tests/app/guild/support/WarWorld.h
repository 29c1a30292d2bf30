/*
 * Sets up guild war tests: builders for the war data a server would send, lookups into the node
 * tree, and a fixture that opens the war map or its bottom bar over the home. A test builds an
 * index with warIndex(), passes it to openMap() or openBar(), taps nodes by name and then reads
 * labels, requests or `floats`. The home is opened in the fixture's constructor, so `main` is
 * ready in every test.
 */
#pragma once

#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/support/PlaceholderScreens.h"
#include "app/guild/support/GuildWorld.h"
#include "app/guild/war/GuiFightBottomCtrl.h"
#include "app/guild/war/GuiFightCtrl.h"
#include "app/guild/war/GuiFightRoleNode.h"
#include "engine/label/Label.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace wartest {

// The other fields follow from gid: 20 gives "Guild20", the title "20号" and a v_money3 of 200. An
// empty name selects the generated one.
inline Json challenger(int gid, const std::string& name = "")
{
    return {{"gid", gid},
            {"guild_name", name.empty() ? "Guild" + std::to_string(gid) : name},
            {"title", std::to_string(gid) + "号"},
            {"v_money3", gid * 10},
            {"face", guildtest::face(30, 4)}};
}

// Gids run from 20 without gaps, so three challengers are 20, 21 and 22 with 200, 210 and 220 in
// v_money3. A count of 0 gives an empty array.
inline Json challengers(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(challenger(20 + i));
    return list;
}

// An index of guild 5 in a phase; `current` is merged over {rpt_state, show_btn 1}.
inline Json warIndex(int state, const Json& current = Json::object(), int downtime = 0)
{
    Json index{{"state", state},
               {"downtime", downtime},
               {"step", "step"},
               {"my_guild", {{"id", 5}, {"guild_name", "Azure Tide"}, {"ico", {{"type", 5}, {"ico", 3}, {"sort", 4}}}}},
               {"current", {{"show_btn", 1}}}};
    // Merges one level deep: a show_btn in `current` replaces the default 1, and a nested value is
    // replaced whole.
    for (const auto& [key, value] : current.items())
        index["current"][key] = value;
    return index;
}

// The names of a node's named children.
inline std::set<std::string> names(const engine::Node& node)
{
    // Direct children only, and as a set, so order and repeated names do not show.
    std::set<std::string> found;
    for (const auto& child : node.getChildren())
        if (!child->getName().empty())
            found.insert(child->getName());
    return found;
}

// A case document under tools/fakeserver/cases/variants, to load over the demo world.
inline fakeserver::Json variant(const std::string& file)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/variants/" + file);
    return fakeserver::Json::parse(in);
}

inline std::string text(const engine::Node* within, const std::string& name)
{
    if (!within)
        return "<none>";
    auto* label = dynamic_cast<engine::Label*>(guildtest::findIn(const_cast<engine::Node&>(*within), name));
    return label ? label->getString() : "<none>";
}

// The screens the map and the bar open, for tests that stop at them.
inline const std::vector<ScreenName> kWarScreens{screen::GuiFightResult, screen::GuiBidHistoryCtrl, screen::GuiTeamPosCtrl,
                                                  screen::GuiFightInspireCtrl};

// The guild world with the war map or its bar open over the home.
class WarWorld : public guildtest::GuildWorld {
protected:
    explicit WarWorld(AppHarness::Options options = AppHarness::demoWorld()) : GuildWorld(std::move(options))
    {
        if (!main)
            open();
    }

    GuiFightCtrl& openMap(const Json& index)
    {
        auto map = app.context().screens().create(screen::GuiFightCtrl, {std::nullopt, index});
        TabBarController::pushCtrl(map);
        app.advance(0.2);
        // Taken from the tab bar instead of from `map`, which proves that the pushed map is really
        // on top.
        auto* shown = dynamic_cast<GuiFightCtrl*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // A bar alone over the home, recording its bid floats.
    GuiFightBottomCtrl& openBar(const Json& index)
    {
        // The callback holds `this` and writes to `floats`, so the bar must not outlive the
        // fixture.
        bar = BaseCtrl::create<GuiFightBottomCtrl>(index, [this](const Json& gid, int amount) {
            floats.push_back({gid, amount});
        });
        main->addChild(bar, 50);
        app.advance(0.05);
        return *bar;
    }
    void closeBar()
    {
        // Does nothing without a bar, so a test may close it early and the destructor can still
        // call this.
        if (bar) {
            bar->freeCustomData();
            bar->removeFromParent();
            bar.reset();
        }
    }
    // Runs before the members are destroyed, so `floats` still exists while the bar is taken down.
    ~WarWorld() override { closeBar(); }

    [[nodiscard]] engine::Node* topModal() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
    }
    // The latest request to `path`; null when none was sent.
    [[nodiscard]] fakeserver::Json lastRequest(const std::string& path) const { return apptest::lastTo(app, path); }
    void tapAndSettle(const engine::Node& node, double seconds = 0.3)
    {
        app.tap(node);
        app.advance(seconds);
    }
    void tapNamed(engine::Node& within, const std::string& name, double seconds = 0.3)
    {
        engine::Node* node = guildtest::findIn(within, name);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_NE(node, nullptr) << name;
        tapAndSettle(*node, seconds);
    }

    std::shared_ptr<GuiFightBottomCtrl> bar;
    // Gid and amount of each bid float, in the order the bar reported them.
    std::vector<std::pair<Json, int>> floats;
};

}  // namespace wartest
