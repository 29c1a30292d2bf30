#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

// A cell of the promotion pages: one kind, drawn by its kind's drawer. setData
// drops what the cell drew before and draws the record into a fresh content
// node. A banner keeps its title colour across records without one.
class PromotionCell : public engine::TableViewCell {
public:
    using Drawer = std::function<void(PromotionCell& cell, const Json& record)>;

    PromotionCell(engine::Size size, int type, Drawer drawer, std::weak_ptr<engine::Node> touchBox);
    static std::shared_ptr<PromotionCell> create(engine::Size size, int type, Drawer drawer,
                                                 std::weak_ptr<engine::Node> touchBox);

    [[nodiscard]] const char* className() const override { return "PromotionCell"; }

    [[nodiscard]] bool hasSetData() const { return static_cast<bool>(m_drawer); }
    void setData(const Json& record);

    [[nodiscard]] int type() const { return m_type; }
    [[nodiscard]] engine::Node* content() const { return m_content.get(); }
    [[nodiscard]] const std::weak_ptr<engine::Node>& touchBox() const { return m_touchBox; }

    engine::Color3B titleColor;      // the banner's title colour, yellow when new

private:
    int m_type;
    Drawer m_drawer;
    std::weak_ptr<engine::Node> m_touchBox;
    std::shared_ptr<engine::Node> m_content;
};
