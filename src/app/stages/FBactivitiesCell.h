#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <memory>

namespace engine {
class Label;
}  // namespace engine
class FBactivitiesCtrl;

// One row of the activity stage list: the background by `sort`, the stage's art
// clipped at the left end, its name, the fights left today and the open mark.
// The name and the fights labels are the cell's own and survive a redraw.
class FBactivitiesCell : public engine::TableViewCell {
public:
    static constexpr float kArtWindowWidth = 400;
    static constexpr float kArtLeft = 100;

    FBactivitiesCell(engine::Size size, std::weak_ptr<FBactivitiesCtrl> owner);
    void init() override;
    [[nodiscard]] const char* className() const override { return "FBactivitiesCell"; }

    void setData(Json& row);                      // writes `type` 1 into a row without one
    void setLeftFace(Json& row);

    [[nodiscard]] engine::Node* content() const { return m_content.get(); }
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] engine::Label* timesLabel() const { return m_times.get(); }
    [[nodiscard]] const Json& row() const { return m_row; }

private:
    engine::Size m_size;
    std::weak_ptr<FBactivitiesCtrl> m_owner;
    Json m_row;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::Label> m_times;
};
