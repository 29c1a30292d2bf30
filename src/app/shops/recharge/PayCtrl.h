#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class TableView;
class Sprite;
}  // namespace engine
class UIButton;

// The recharge screen: the VIP banner, the server's text and one row per
// recharge product, whose price button pays for it through the payment
// service. Presented (a dimmed modal view) or pushed on the mall tab. Each
// screen keeps its own product list, so a second recharge screen never takes
// the first one's rows; the current screen is held by the app context.
class PayCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 181;
    static constexpr int kDimAlpha = 127;

    PayCtrl(engine::Size size, bool isPresent);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PayCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<PayCtrl> current();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    void addChildToContent(std::shared_ptr<engine::Node> node);
    // A price tap: pays for entry `tag` (from 1) of the list held now.
    void payCallback(int tag);
    // The payment's result: the number 1 or the text "1" reloads the list.
    void payResult(const Json& result);
    [[nodiscard]] static bool isPaid(const Json& result);

    [[nodiscard]] bool isPersent() const { return m_isPersent; }
    [[nodiscard]] const Json& products() const { return m_products; }
    [[nodiscard]] engine::TableView* getTable() const { return m_tableView.get(); }
    [[nodiscard]] engine::Node* centerContent() const { return m_centerContent.get(); }
    [[nodiscard]] UIButton* bannerButton() const { return m_bannerButton.get(); }
    [[nodiscard]] engine::Sprite* banner() const { return m_banner.get(); }

private:
    void onProductList(const Json& payload);
    void buildContent(const Json& payload);
    void goBack();

    engine::Size m_size;
    bool m_isPersent;
    Json m_products = Json::array();
    std::shared_ptr<engine::Node> m_centerContent;
    std::shared_ptr<engine::TableView> m_tableView;
    std::shared_ptr<engine::Sprite> m_banner;
    std::shared_ptr<UIButton> m_bannerButton;
};
