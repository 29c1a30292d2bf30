#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class CharMapLabel;
class Label;
}

// The guild level-up board: what the guild has at its level and at the next,
// the funds it owns and the funds a level-up needs, and the level-up button.
// A level-up the server has the player confirm refreshes the board.
class GuiUpgradeCtrl : public HeadBoardCtrl {
public:
    static constexpr float kBoardHeight = 785;
    static constexpr double kFundsWhenAbsent = 100;

    // One level panel's values: the level, then the practice limit, member cap and daily funds.
    struct LevelPanel {
        std::shared_ptr<engine::CharMapLabel> level;
        std::array<std::shared_ptr<engine::Label>, 3> values;
    };

    explicit GuiUpgradeCtrl(Json payload);
    static std::shared_ptr<GuiUpgradeCtrl> create(const Json& payload)
    {
        return BaseCtrl::create<GuiUpgradeCtrl>(payload);
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiUpgradeCtrl"; }
    void freeCustomData() override;

    void update(const Json& payload);
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    [[nodiscard]] const LevelPanel& panel(int side) const { return m_panels[static_cast<size_t>(side)]; }
    [[nodiscard]] engine::Label* ownedLabel() const { return m_owned.get(); }
    [[nodiscard]] engine::Label* neededLabel() const { return m_needed.get(); }

private:
    LevelPanel createInfo(engine::Vec2 corner);
    static void fill(LevelPanel& panel, const Json& row);
    [[nodiscard]] static std::shared_ptr<GuiUpgradeCtrl> instance();

    Json m_payload;
    std::array<LevelPanel, 2> m_panels;
    std::shared_ptr<engine::Label> m_owned;
    std::shared_ptr<engine::Label> m_needed;
};
