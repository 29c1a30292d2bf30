#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewCell.h"

#include <memory>
#include <optional>

class EnemyFormationCtrl;

// One row of the lineup popup: two card panels side by side, each with the big
// face, the stats, the quality and four equipment and four stone slots. The
// popup it belongs to shows the tips of its faces and slots.
class EnemyInfoCell : public engine::TableViewCell {
public:
    static constexpr engine::Size kPanelSize{340, 345};
    static constexpr float kPanelPitch = 350;
    static constexpr float kSlotScale = 0.6f;

    EnemyInfoCell(engine::Size size, std::weak_ptr<EnemyFormationCtrl> popup);

    static std::shared_ptr<EnemyInfoCell> create(engine::Size size, std::weak_ptr<EnemyFormationCtrl> popup)
    {
        return Node::create<EnemyInfoCell>(size, std::move(popup));
    }

    [[nodiscard]] const char* className() const override { return "EnemyInfoCell"; }

    // Rebuilds the row from the entries 2 x rowIndex and the one after (counted from 0).
    void setData(const Json& list, size_t rowIndex);
    [[nodiscard]] std::shared_ptr<engine::Node> creareCardInfo(const Json& card);

    // The entry of a slot column (1 to 4); none for an empty slot (a stone needs its `ico`).
    [[nodiscard]] static std::optional<Json> slotEntry(const Json& slots, int column, bool needsIco);

private:
    [[nodiscard]] std::weak_ptr<engine::Node> ableBox() const;   // the popup's table: taps count inside it only
    std::shared_ptr<engine::Node> slotButton(const Json& slots, int column, int emptyIco, bool needsIco);

    std::weak_ptr<EnemyFormationCtrl> m_popup;
    std::shared_ptr<engine::Node> m_content;
};
