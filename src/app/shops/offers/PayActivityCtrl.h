#pragma once

#include "app/core/BaseCtrl.h"
#include "app/shops/offers/DrawRankingRecord.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <memory>
#include <optional>

namespace engine {
class Label;
class ScrollView;
}  // namespace engine
class UIButton;

// The draw ranking event's page: the featured card, the event text, the
// ten-draw button with the free draws or the price, the player's draw count,
// the server and all-server top lists and their reward texts. A ten-draw's
// answer rebuilds the whole page from the merged record.
class PayActivityCtrl : public BaseCtrl {
public:
    static constexpr float kRowHeight = 180;
    static constexpr float kTitleHeight = 82;

    // No size: the screen less 80 high.
    PayActivityCtrl(std::optional<engine::Size> size, Json record);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PayActivityCtrl"; }
    void freeCustomData() override;

    void initCtor();
    void refreshData(const Json& record);
    [[nodiscard]] std::shared_ptr<engine::Node> getActivityIntroductiontNode(const Json& text) const;
    [[nodiscard]] std::shared_ptr<engine::Node> getActivityRankNode(const Json& awards, int kind) const;
    void updateInfo(const Json& freeDraws, const Json& myDraws, const Json& price);
    void drawTen();

    [[nodiscard]] const DrawRankingRecord& record() const { return m_record; }
    [[nodiscard]] engine::Node* contentNode() const { return m_content.get(); }
    [[nodiscard]] engine::ScrollView* scrollView() const { return m_scroll.get(); }
    [[nodiscard]] engine::Node* rowsNode() const { return m_rows.get(); }
    [[nodiscard]] engine::Node* segmentBar() const { return m_segmentBar.get(); }
    [[nodiscard]] engine::Label* drawCountLabel() const { return m_drawCount.get(); }
    [[nodiscard]] engine::Label* freeLine() const { return m_freeLine.get(); }
    [[nodiscard]] engine::Node* priceLine() const { return m_priceLine.get(); }
    [[nodiscard]] engine::Label* priceText() const { return m_priceText.get(); }
    [[nodiscard]] UIButton* drawButton() const { return m_drawButton.get(); }
    [[nodiscard]] int shownList() const { return m_shownList; }

private:
    void showList(int item);
    void onDraw(const Json& payload);

    DrawRankingRecord m_record;

    engine::Size m_size;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::ScrollView> m_scroll;
    std::shared_ptr<engine::Node> m_rows;
    std::shared_ptr<engine::Node> m_segmentBar;
    std::shared_ptr<engine::Label> m_drawCount;
    std::shared_ptr<engine::Label> m_freeLine;
    std::shared_ptr<engine::Node> m_priceLine;
    std::shared_ptr<engine::Label> m_priceText;
    std::shared_ptr<UIButton> m_drawButton;
    float m_rowsTop = 0;                 // the first row's top edge in the scroll content
    int m_shownList = 1;
};
