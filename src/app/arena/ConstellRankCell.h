#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class CharMapLabel;
class Label;
}  // namespace engine

// A row of the team-score board: the team's place in tier 1's digits, its name
// and total score, and its members' faces, each opening that member's lineup.
class ConstellRankCell : public engine::TableViewCell {
public:
    using MemberTap = std::function<void(const Json& member)>;

    static constexpr float kContentWidth = 698;
    static constexpr float kFaceWidth = 118;
    static constexpr float kMembersLeft = 10;
    static constexpr float kMembersBottom = 40;

    ConstellRankCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ConstellRankCell"; }

    // A digit label of the tier table, kerning -10.
    [[nodiscard]] static std::shared_ptr<engine::CharMapLabel> createArtNumLabel(int tier);
    // "uiHome/list_item_bbg_" + n: `bg` 0 to 3 give 4 to 1; any other, or none, 4.
    [[nodiscard]] static std::string backgroundOf(const Json& row);
    // The left edge of the i-th member (from 0) in a content of `width`.
    [[nodiscard]] static float memberX(size_t i, float width);
    void setData(size_t index, const Json& row, MemberTap onMemberTap);

    [[nodiscard]] engine::Node* contentNode() const { return m_content.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_nameLabel.get(); }
    [[nodiscard]] engine::Label* jifenLabel() const { return m_jifenLabel.get(); }

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Label> m_nameLabel;
    std::shared_ptr<engine::Label> m_jifenLabel;
};
