#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class TableView;
}
class AwardCell;
class UIButton;

// What the login and level reward lists share: the dimmed frame (a board
// h - 150 high with its bottom at 130, banner, title word-art and close button),
// the vertical list of rows asked for once, the claim of one row, which marks
// that row claimed in the list's own rows so that the mark survives scrolling,
// and the tooltip of a tapped face. The lists differ in their rows and requests.
class AwardListCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr unsigned char kDimAlpha = 180;
    static constexpr float kBoardShorter = 150;
    static constexpr float kBoardBottom = 130;
    static constexpr float kBannerDrop = 10;
    static constexpr float kTitleRaise = 20;
    static constexpr float kCloseInset = 34;
    static constexpr float kListNarrower = 50;

    explicit AwardListCtrl(engine::Size size);

    // Sends the claim of `cell`'s row; success marks the row as claimed.
    void claim(AwardCell& cell);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_tableView.get(); }
    // The list's rows, as the server sent them, with the claims marked in place.
    [[nodiscard]] const Json& rows() const { return m_rows; }

protected:
    // The dim, board, banner, title and close button; the board's top.
    float buildFrame(const std::string& titleImage);
    // The list over `area` of this layer, then the request of the rows.
    void buildTable(engine::Rect area);
    // Marks row `index` as claimed and draws it again when it is in sight.
    void markClaimed(size_t index);

    [[nodiscard]] virtual float rowHeight() const = 0;
    [[nodiscard]] virtual const char* listApi() const = 0;
    [[nodiscard]] virtual const char* claimApi() const = 0;
    [[nodiscard]] virtual Json claimParams(const Json& row) const = 0;
    [[nodiscard]] virtual std::shared_ptr<AwardCell> newCell(engine::Size size) = 0;
    // A claim tap, before the claim is sent.
    virtual void willClaim(size_t /*index*/) {}

    engine::Size m_size;
    std::shared_ptr<engine::TableView> m_tableView;
    Json m_rows = Json::array();

private:
    void onList(const Json& payload);
    void showFaceTip(UIButton& face);
};
