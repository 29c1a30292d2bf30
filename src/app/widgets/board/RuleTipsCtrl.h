#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The rules and help list: one of five kinds, each fetched from its own server
// path and shown as titled paragraphs, one row each. Rows differ in height, so
// a row is handed out again only for its own index. Each list keeps the
// entries it received.
class RuleTipsCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kParagraphWidth = 650;
    static constexpr float kRowBase = 100;        // a row without paragraph text

    RuleTipsCtrl(engine::Size size, int kind);

    static std::shared_ptr<RuleTipsCtrl> create(engine::Size size, int kind)
    {
        return BaseCtrl::create<RuleTipsCtrl>(size, kind);
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "RuleTipsCtrl"; }

    // The serverApi name and the title of a kind; an unknown kind has neither.
    [[nodiscard]] static std::string requestName(int kind);
    [[nodiscard]] static std::string titleText(int kind);

    [[nodiscard]] static std::shared_ptr<engine::Label> createContentLabel(const std::string& text);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_table.get(); }
    void closeButtonCallback();                   // kind 1: back to the tab root; others: the top modal view goes

private:
    void onRules(const Json& payload);
    [[nodiscard]] static float paragraphHeight(const Json& entry);

    engine::Size m_size;
    int m_kind;
    std::shared_ptr<engine::TableView> m_table;
    Json m_rules = Json::array();
    int m_generation = 0;                         // new entries never reuse rows of older ones
};
