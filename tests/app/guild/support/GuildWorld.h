#pragma once

#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "app/frame/support/SignedClient.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/hall/HallFigure.h"
#include "app/guild/joining/GuiListCtrl.h"
#include "app/raids/support/RecordingSocket.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "data/JsonRead.h"
#include "engine/views/TableView.h"
#include "platform/random/Random.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace guildtest {

inline Json face(int level, int sort = 2)
{
    return {{"type", 1}, {"ico", 301}, {"sort", sort}, {"level", level}};
}

inline Json member(const Json& uid, const std::string& name)
{
    return {{"uid", uid}, {"nickname", name}, {"face", face(20)}};
}

inline Json officer(int uid, int grade)
{
    Json record = member(uid, "Officer" + std::to_string(uid));
    record["grade"] = grade;
    record["grade_name"] = "G" + std::to_string(grade);
    return record;
}

// Guild 5 with officers of grades 9, 7, 7 and 3, as the demo world's home gives it.
inline Json guildRecord()
{
    return {{"id", 5},
            {"guild_name", "Azure Tide"},
            {"ico", {{"type", 5}, {"ico", 3}, {"sort", 4}}},
            {"list", Json::array({officer(200001, 9), officer(200002, 7), officer(200007, 7), officer(200008, 3)})}};
}

inline Json lobbyEntry(const Json& uid, const Json& gid)
{
    return {{"uid", uid}, {"gid", gid}, {"role", member(uid, "M" + toText(uid))}};
}

// The first node of `within` (itself included) by name or, with `byClass`, by class.
inline engine::Node* findIn(engine::Node& within, const std::string& key, bool byClass = false)
{
    if ((byClass ? std::string(within.className()) : within.getName()) == key)
        return &within;
    for (const auto& child : within.getChildren())
        if (auto* found = findIn(*child, key, byClass))
            return found;
    return nullptr;
}

// Scrolls the guild list to its end and taps the load-more row.
inline void tapLoadMore(EngineHarness& app, GuiListCtrl& list)
{
    list.table()->setContentOffset({0, 0});
    app.advance(0.1);
    auto* more = dynamic_cast<LoadingMoreCell*>(list.table()->cellAtIndex(list.rows().size()));
    ASSERT_NE(more, nullptr) << "the load-more row";
    app.tap(*more->getButton());
    app.advance(0.3);
}

inline Json ok(Json data)
{
    return {{"ok", 1}, {"data", std::move(data)}};
}

// The real main scene and home tab over the demo player (uid 100001 of guild 5),
// with the push socket recorded and the hall pushed through the registry, as the
// home's guild entry does.
class GuildWorld : public hometest::HomeWorld {
protected:
    explicit GuildWorld(AppHarness::Options options = AppHarness::demoWorld()) : HomeWorld(std::move(options))
    {
        app.context().setSocket(socket);
        platform::Random::shared().seed(11);
    }
    ~GuildWorld() override
    {
        MainScene::removeMainSceneData();
    }

    GuildHallCtrl& openHall(const Json& record = guildRecord())
    {
        if (!main)
            open();
        auto hall = app.context().screens().create(screen::GuildHallCtrl, {std::nullopt, record});
        TabBarController::pushCtrl(hall);
        app.advance(0.2);
        EXPECT_EQ(GuildHallCtrl::live(), hall);
        return *GuildHallCtrl::live();
    }
    void deliver(int type, const Json& body)
    {
        socket->deliver(type, body);
        app.advance(0.05);
    }
    // The member figures (type -1) on the floor, by uid text.
    [[nodiscard]] std::vector<std::string> members() const
    {
        std::vector<std::string> uids;
        if (auto hall = GuildHallCtrl::live())
            for (const auto& child : hall->getChildren())
                if (auto* figure = dynamic_cast<HallFigure*>(child.get()); figure && figure->type == -1)
                    uids.push_back(toText(figure->uid));
        std::sort(uids.begin(), uids.end());
        return uids;
    }
    [[nodiscard]] static int taken()
    {
        int count = 0;
        if (auto hall = GuildHallCtrl::live())
            for (const HallSlot& slot : hall->slots())
                count += !slot.isFree();
        return count;
    }

    std::shared_ptr<raidtest::RecordingSocket> socket = std::make_shared<raidtest::RecordingSocket>();
};

}  // namespace guildtest
