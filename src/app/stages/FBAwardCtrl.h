#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Label;
class TableView;
}  // namespace engine
class UIButton;

// The dialog behind one star box of a chapter map: the player's stars in the
// chapter, the box's rewards and the claim button. The claim goes through the
// main scene, so its reward display outlives the dialog, which closes on success
// and hands the chapter's new box list back.
class FBAwardCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr engine::Size kCellSize{128, 183};
    static constexpr float kBoardHeight = 540;
    static constexpr int kTipDepth = 10;

    using OnClaimed = std::function<void(const Json& starAward)>;

    // `params` {`id`, `aid`} go with both requests; `status` is the box's state on the map.
    FBAwardCtrl(Json params, OnClaimed onClaimed, int status);
    [[nodiscard]] static std::shared_ptr<FBAwardCtrl> create(const Json& params, OnClaimed onClaimed, int status);
    void init() override;
    [[nodiscard]] const char* className() const override { return "FBAwardCtrl"; }
    void freeCustomData() override;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    void close();                                 // frees the dialog and takes it off the map
    void buttonTapped();

    [[nodiscard]] static std::shared_ptr<FBAwardCtrl> live();
    [[nodiscard]] UIButton* sdConbt() const { return m_button.get(); }
    [[nodiscard]] engine::Label* starCountLabel() const { return m_starCount.get(); }
    [[nodiscard]] std::optional<int> currentbuttonSatate() const { return m_buttonState; }
    [[nodiscard]] bool buttonGreyed() const;
    [[nodiscard]] engine::TableView* rewardList() const { return m_table.get(); }

    Json requestParmter;
    Json currentData;

private:
    void onInfo(const Json& payload);
    void showTip(UIButton& face);
    void claim();

    Json m_awardList = Json::array();

    OnClaimed currentCallback;
    int m_status;
    std::optional<int> m_buttonState;
    std::shared_ptr<UIButton> m_button;
    std::shared_ptr<engine::Label> m_starCount;
    std::shared_ptr<engine::TableView> m_table;
};
