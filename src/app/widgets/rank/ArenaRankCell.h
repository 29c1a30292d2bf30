#pragma once

#include "app/widgets/rank/RankRowCell.h"
#include "data/Json.h"

#include <memory>

namespace engine {
class CharMapLabel;
class Label;
}

// A leaderboard row: the tier background, the place (or the unranked picture for
// the number 0), the player's face and name, and a value line by the row kind:
// 2 power, 3 exam score (with the exam logo), 4 server and lucky count; any other
// kind reads as 2. The labels are built once; setData changes their texts.
class ArenaRankCell : public RankRowCell {
public:
    ArenaRankCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap, int kind);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ArenaRankCell"; }

    // The leaderboards' digit label of a tier (the shared tier table).
    [[nodiscard]] static std::shared_ptr<engine::CharMapLabel> createArtNumLabel(int tier);
    void setData(size_t index, const Json& row, int kind);

    [[nodiscard]] engine::Label* fightNum() const { return m_fightNum.get(); }
    [[nodiscard]] engine::Label* scoreNumber() const { return m_scoreNumber.get(); }
    [[nodiscard]] engine::Label* serverName() const { return m_serverName.get(); }
    [[nodiscard]] const Json& row() const { return m_row; }
    [[nodiscard]] int kind() const { return m_kind; }

private:
    int m_kind;
    Json m_row;
    std::shared_ptr<engine::Label> m_fightNum;
    std::shared_ptr<engine::Label> m_scoreNumber;
    std::shared_ptr<engine::Label> m_serverName;
};
