#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <memory>
#include <string>

class UIButton;
namespace engine {
class ScrollView;
class Sprite;
}

// A guild's war line-up: nine posts, each held by a member or empty, and in
// edit mode a bench below them. Editing selects a post, swaps two posts, brings
// a bench member up and inspires a member; save sends the nine uids. Read-only,
// a tap on a member opens his lineup.
class GuiTeamPosCtrl : public BaseCtrl {
public:
    static constexpr int kPosts = 9;
    static constexpr float kBoardHeight = 900;
    static constexpr float kContentHeight = 1335;
    static constexpr float kBenchRoom = 270;
    static constexpr float kReadOnlyHeight = 1235;
    static constexpr float kRowGap = 222;
    static constexpr float kEvenDrop = 50;

    // payload: the "/guild/war_guild_team" reply.
    GuiTeamPosCtrl(Json payload, bool readOnly);
    static std::shared_ptr<GuiTeamPosCtrl> create(const Json& payload, bool readOnly)
    {
        return BaseCtrl::create<GuiTeamPosCtrl>(payload, readOnly);
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiTeamPosCtrl"; }
    void freeCustomData() override;
    void setDanmuData() override;

    // The nine posts' uids as the server gave them, "0" for an empty post, joined by "|".
    [[nodiscard]] static std::string savedLineUp(const Json& teams);

    void selectPost(int post);
    void movePost(int post);
    void moveFromBench(size_t place);             // place counted from 1
    void inspirePost(int post);
    void save();
    void updateTeams();
    void updateBottomTable();

    [[nodiscard]] const Json& currentTeams() const { return m_teams; }
    [[nodiscard]] const std::string& currentIndex() const { return m_index; }
    [[nodiscard]] const Json& bench() const { return m_bench; }
    [[nodiscard]] bool readOnly() const { return m_readOnly; }
    [[nodiscard]] engine::ScrollView* scrollView() const { return m_scroll.get(); }
    [[nodiscard]] engine::Node* post(int number) const;

private:
    std::shared_ptr<engine::Node> createTeamItem(const Json& entry, int number, bool withButton, engine::Size size);
    std::shared_ptr<engine::Node> createCardBaseInfoNode(engine::Size size, const Json& buffs, const Json& entry,
                                                         int number);
    [[nodiscard]] static std::string key(int post) { return std::to_string(post); }
    [[nodiscard]] float contentHeight() const;
    [[nodiscard]] bool hasBench() const;
    void addBenchHeading();
    // The member's VIP icon at 0.8 scale; none below level 1.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> vipIcon(const Json& entry);

    Json m_payload;
    bool m_readOnly;
    Json m_teams;
    std::string m_index = "1";
    Json m_bench = Json::array();
    std::shared_ptr<engine::ScrollView> m_scroll;
    std::shared_ptr<engine::Node> m_postArea, m_benchStrip;
};
