#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>

namespace engine {
class EditBox;
class TableView;
}  // namespace engine

// A world chat bar along the bottom of its layer: an input line, a send button
// and a button that opens the list of the world channel's recent lines, oldest
// at the top. A host screen places it; each bar keeps its own panel's lines.
class ChatCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    using SentCallback = std::function<void(const Json& line)>;
    using UserInfoCallback = std::function<void(const Json& user, engine::Vec2 screenPosition)>;

    static constexpr int kMaxInput = 40;

    ChatCtrl(engine::Size size, SentCallback onSent);
    [[nodiscard]] const char* className() const override { return "ChatCtrl"; }
    void init() override;
    void freeCustomData() override;
    // A bar inside its host screen: the host hands over the chat channels, not the bar.
    void setDanmuData() override {}

    void sendText(const std::string& text);
    void showTableNode();
    void setMsg(const Json& line);
    void reFresh();
    void closeTableNode();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const Json& messages() const { return m_messages; }
    [[nodiscard]] engine::EditBox* textEdit() const { return m_textEdit.get(); }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] engine::Node* tablePanel() const { return m_panel.get(); }

    UserInfoCallback userinfoCallback;

private:
    void onLog(const Json& payload);
    void onSent(const Json& line);

    engine::Size m_size;
    Json m_messages = Json::array();              // the list panel's lines, oldest first
    SentCallback m_onSent;
    std::shared_ptr<engine::EditBox> m_textEdit;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::TableView> m_table;
    int m_generation = 0;
};
