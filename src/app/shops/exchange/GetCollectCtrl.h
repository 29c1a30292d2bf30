#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Label;
class TableView;
}  // namespace engine
class UIButton;

// The collections: sets of cards or items the player gathers, with their
// members (dark while not owned), the currency that goes with each set and a
// claim button. Segment 1 lists the sets paying soul tokens, segment 2 those
// paying shards; the server's description heads the list.
class GetCollectCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    using CloseCallback = std::function<void(bool)>;
    static constexpr float kDescriptionPadding = 75;
    static constexpr float kSetBaseHeight = 180;
    static constexpr float kMemberLineHeight = 140;

    // options {subTitles: the two segment captions}; the first segment 1 unless 2.
    GetCollectCtrl(engine::Size size, Json options, int firstSegment, CloseCallback onClose);

    void init() override;
    [[nodiscard]] const char* className() const override { return "GetCollectCtrl"; }
    void freeCustomData() override;

    void startRequestData(const Json& params);
    void faceButtonClick(UIButton& button, const Json& record, int kind);
    void close();

    [[nodiscard]] static int membersPerLine(int segment) { return segment == 2 ? 4 : 5; }
    [[nodiscard]] static float setRowHeight(const Json& set, int segment);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] int segment() const { return m_segment; }
    [[nodiscard]] const Json& listData() const { return m_listData; }
    [[nodiscard]] const std::string& titleDes() const { return m_titleDes; }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] UIButton* closeButton() const { return m_closeButton.get(); }
    [[nodiscard]] engine::Node* segmentBar() const { return m_segmentBar.get(); }

private:
    void selectSegment(int segment);
    void onList(const Json& payload);
    void onClaim(const Json& payload);
    [[nodiscard]] float descriptionHeight();

    int m_segment = 1;
    bool m_loaded = false;
    Json m_listData = Json::array();
    std::string m_titleDes;
    Json m_params = Json::object();

    engine::Size m_size;
    Json m_options;
    int m_firstSegment;
    CloseCallback m_onClose;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<UIButton> m_closeButton;
    std::shared_ptr<engine::Node> m_segmentBar;
};
