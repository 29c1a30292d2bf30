#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
}

// What the leaderboard rows share: a touch area over the whole row (kept inside
// the table), a content node at the row's bottom, and the tier background, the
// place, the face and the coloured name drawn from a row record.
class RankRowCell : public engine::TableViewCell {
public:
    using Tapped = std::function<void(size_t index)>;

    static constexpr float kContentWidth = 698;
    static constexpr float kColumnX = 280;        // the value line and the name, from the content's left

    RankRowCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, Tapped onTap);
    void init() override;

    // The player's own place in a board's header, hung by its left middle: the unranked
    // picture for 0 and "0" ("rankingSprite"), else the plain digits ("rankingNum").
    [[nodiscard]] static bool isUnranked(const Json& rank);
    [[nodiscard]] static std::shared_ptr<engine::Node> ownPlace(const Json& rank, float unrankedScale,
                                                                float digitsScale);

    [[nodiscard]] engine::Node* contentNode() const { return m_content.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }

protected:
    // Empties the content node and draws the tier's background, the place (the
    // unranked picture for the number 0 when `unrankedPicture`), the face and the name.
    void drawRow(const Json& row, int tier, bool unrankedPicture);
    [[nodiscard]] float columnX() const;

    engine::Size m_size;

private:
    std::weak_ptr<engine::Node> m_ableBox;
    Tapped m_onTap;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Label> m_name;
};
