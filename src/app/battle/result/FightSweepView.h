#pragma once

#include "app/battle/result/SweepReply.h"
#include "engine/core/Node.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
class TableView;
class TouchListener;
}  // namespace engine

// The board a sweep's reply shows in, as a modal of the main frame: the money
// rows, the experience bar with the level, a level-up notice and a strip of the
// awarded items, whose faces open an item tip. A tap off the strip closes it and
// hands a drawing on to the drawing screen. Plain seconds throughout.
class FightSweepView : public engine::Node, public engine::TableViewDataSource {
public:
    static constexpr engine::Size kCellSize{102.4f, 128};
    static constexpr float kBarDelay = 0.2f;
    static constexpr float kBarSeconds = 0.6f;
    static constexpr float kCellStep = 0.2f;
    static constexpr float kDragDistance = 15;

    FightSweepView(const Json& reply, engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "FightSweepView"; }

    [[nodiscard]] size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table,
                                                                          size_t idx) override;

    void freeCustomData();

    [[nodiscard]] const std::vector<std::shared_ptr<engine::Node>>& moneyRows() const { return m_moneyRows; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::TableViewCell>>& firstCells() const { return m_firstCells; }
    [[nodiscard]] const std::shared_ptr<engine::Label>& levelLabel() const { return m_levelLabel; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& notice() const { return m_notice; }
    [[nodiscard]] const std::shared_ptr<engine::TableView>& table() const { return tableview; }

private:
    void runBar();
    void close();
    void showTip(engine::Node& face, const Json& entry);

    SweepReply m_reply;
    Json m_awardList = Json::array();                // the strip's items
    engine::Vec2 m_touchStart;
    engine::Size m_size;
    Json lelveUp;
    std::shared_ptr<engine::Node> contentNode;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::Sprite> lightSprite1;
    std::shared_ptr<engine::ProgressTimer> progressSprite;
    std::shared_ptr<engine::TableView> tableview;
    std::shared_ptr<engine::TouchListener> m_touchListener;
    std::shared_ptr<engine::Label> m_levelLabel;
    std::shared_ptr<engine::Node> m_notice;
    std::vector<std::shared_ptr<engine::Node>> m_moneyRows;
    std::vector<std::shared_ptr<engine::TableViewCell>> m_firstCells;
    bool m_firstLoad = false;
    bool m_drag = false;
};
