#pragma once

#include "engine/core/Node.h"
#include "engine/math/Color3B.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TableView;
}

// The testers' message band at the top of the running scene, shown only
// while the player record carries `opendebug` (any value, 0 and false too).
// Each scene gets its own band, which starts with an empty list.
class DebugLayer : public engine::Node, public engine::TableViewDataSource {
public:
    static constexpr const char* kName = "vornDebugLayer";
    static constexpr float kHeight = 500;
    static constexpr int kDepth = 100;
    static constexpr float kFontSize = 25;

    struct Message {
        engine::Color3B color;
        std::string text;
    };

    void init() override;
    [[nodiscard]] const char* className() const override { return "DebugLayer"; }

    // Levels: 1 white, 2 yellow, anything else red.
    static void setMsg(const std::string& text, int level);
    [[nodiscard]] static engine::Color3B levelColor(int level);
    // The whole error log, "" when there is none.
    [[nodiscard]] static std::string readErrorLog();
    // The band created last, while it lives.
    [[nodiscard]] static std::shared_ptr<DebugLayer> current();

    void addMessage(const std::string& text, int level);
    [[nodiscard]] const std::vector<Message>& messages() const { return m_messages; }

    [[nodiscard]] std::size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, std::size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table,
                                                                         std::size_t idx) override;

private:
    [[nodiscard]] float wrapWidth() const;

    std::vector<Message> m_messages;
    std::shared_ptr<engine::TableView> m_table;
};
