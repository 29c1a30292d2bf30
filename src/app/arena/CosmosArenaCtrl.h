#pragma once

#include "app/arena/ArenaCtrl.h"

#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class UIButton;

// The cross-server arena: the arena screen with the cross-server requests and
// USER_DATA.war_arena, a subtitle of the server's on the head bar, and a bottom
// bar with the player's activity points and a row of activity-point boxes. A
// claimable box opens in the box reel over the screen; the others answer with
// a toast.
class CosmosArenaCtrl : public ArenaCtrl {
public:
    static constexpr int kBoxGroupTag = 11;
    static constexpr float kBarHeight = 120;
    static constexpr float kBoxY = 70;
    static constexpr int kReelDepth = 20;

    explicit CosmosArenaCtrl(engine::Size size);
    [[nodiscard]] const char* className() const override { return "CosmosArenaCtrl"; }

    // Redraws the activity-point label and the boxes from `boxes`.
    void bottomBoardDataUpdate(const Json& boxes);
    void boxTapped(int index);                    // the 1-based box of the kept list
    void tipsTapped();
    // The reel's result for the box at `index`: a result with `msg` marks it claimed.
    void boxOpened(int index, const Json& result);

    [[nodiscard]] engine::Node* bottomBg() const { return m_bottomBg.get(); }
    [[nodiscard]] engine::Label* numberLabel() const { return m_numberLabel.get(); }
    [[nodiscard]] engine::Node* boxGroup() const;
    [[nodiscard]] UIButton* tipsArea() const { return m_tipsArea.get(); }
    [[nodiscard]] engine::Label* headTitleLabel() const { return m_headTitle.get(); }

protected:
    bool live(Live step) override;
    float buildBottomBar() override;
    void replyExtras(Reply kind, const Json& payload) override;
    bool followUp(const Json& reply, const std::string& path) override;

private:
    void takeBoxes(const Json& payload);
    engine::Node& addBoxGroup(engine::Node& bar);
    void setNumber();
    void toast(const std::string& text);

    engine::Size m_size;
    std::shared_ptr<engine::Node> m_bottomBg;
    std::shared_ptr<engine::Label> m_numberLabel;
    std::shared_ptr<UIButton> m_tipsArea;
};
