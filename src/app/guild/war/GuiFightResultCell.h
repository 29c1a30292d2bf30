#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

class UIButton;

// One fight of the war records: the attacker's face and name, the "vs" picture,
// the defender's, the winner's mark on the winner's face, and the replay button.
// A reused row drops its faces and mark and draws the new fight's.
class GuiFightResultCell : public engine::TableViewCell {
public:
    static constexpr float kRowHeight = 185;

    using ReplayCallback = std::function<void(const Json& row)>;

    GuiFightResultCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<GuiFightResultCell> create(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    {
        return Node::create<GuiFightResultCell>(size, std::move(ableBox));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiFightResultCell"; }

    void setData(const Json& row, ReplayCallback onReplay);

    [[nodiscard]] engine::Node* attackerFace() const { return m_attacker.get(); }
    [[nodiscard]] engine::Node* defenderFace() const { return m_defender.get(); }
    [[nodiscard]] UIButton* replayButton() const { return m_replay.get(); }
    [[nodiscard]] const Json& row() const { return m_row; }

private:
    std::shared_ptr<engine::Node> sideFace(const Json& side, float x);

    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    Json m_row;
    ReplayCallback m_onReplay;
    std::shared_ptr<engine::Node> m_attacker, m_defender;
    std::shared_ptr<UIButton> m_replay;
};
