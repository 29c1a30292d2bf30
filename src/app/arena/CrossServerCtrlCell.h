#pragma once

#include "app/widgets/rank/RankRowCell.h"
#include "data/Json.h"

#include <memory>

namespace engine {
class Label;
}

// A row of the cross-server board (kind 1: power) and of the exploration board
// (kind 2: a caption and a time of the server's): the tier background and digits
// (a row's `bg` one tier up; no unranked picture), the face, name and server.
// The labels are built once; setData changes their texts.
class CrossServerCtrlCell : public RankRowCell {
public:
    CrossServerCtrlCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap);
    void init() override;
    [[nodiscard]] const char* className() const override { return "CrossServerCtrlCell"; }

    // The tier of a row: `bg` + 1 for 0 to 3 (none counts as 1), else 4, the plain look.
    [[nodiscard]] static int tierOf(const Json& row);
    void setData(const Json& row, int kind);

    [[nodiscard]] engine::Label* fight() const { return m_fight.get(); }
    [[nodiscard]] engine::Label* fightNum() const { return m_fightNum.get(); }
    [[nodiscard]] engine::Label* serverName() const { return m_serverName.get(); }

private:
    std::shared_ptr<engine::Label> m_fight;
    std::shared_ptr<engine::Label> m_fightNum;
    std::shared_ptr<engine::Label> m_serverName;
};
