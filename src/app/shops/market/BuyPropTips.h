#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "app/core/popups/OverGuideView.h"
#include "app/core/popups/ViewRequestTaker.h"
#include "app/shops/market/BuyTipsContent.h"
#include "data/Json.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
}
class MoneyNode;
class UIButton;

// The buy-or-use popup a server message of type 5 asks for: the item, a buy
// button with its price and a use button, the purchases left and the number
// owned. Each button sends the request the server attached to it (through
// the opener's handler) and the popup takes its new values from the replies;
// it stays open until closed. A beginner who owns none sees an arrow by the
// buy button.
class BuyPropTips : public BaseCtrl, public ViewRequestTaker, public OverGuideView {
public:
    static constexpr int kArrowStageLimit = 5;    // beginners: normal_current below this

    BuyPropTips(const Json& content, FrameServices::ViewRequest handler = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "BuyPropTips"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void setDanmuData() override {}
    void freeCustomData() override;               // drops updateData: a late reply changes nothing
    void setViewRequest(FrameServices::ViewRequest request) override { m_handler = std::move(request); }

    // Writes `money_value`, `buy_limit` and `possess_num`, each only when present.
    void updateData(const Json& values);
    void buyClicked();
    void useClicked();

    // Whether the arrow shows for a stage progress, owned count and purchases left.
    [[nodiscard]] static bool showsArrow(int normalCurrent, int owned, int left);

    [[nodiscard]] UIButton* buyButton() const { return m_buy.get(); }
    [[nodiscard]] UIButton* useButton() const { return m_use.get(); }
    [[nodiscard]] UIButton* closeButton() const { return m_close.get(); }
    [[nodiscard]] MoneyNode* priceNode() const { return m_price.get(); }
    [[nodiscard]] engine::Label* leftLabel() const { return m_left.get(); }
    [[nodiscard]] engine::Label* ownedLabel() const { return m_owned.get(); }
    [[nodiscard]] engine::Node* arrow() const { return m_arrow.get(); }

private:
    void send(int kind, const Json& record, std::function<void(const Json&)> onPayload);
    std::shared_ptr<engine::Label> addCount(const char* caption, const Json& count, engine::Vec2 under);

    BuyTipsContent m_content;
    FrameServices::ViewRequest m_handler;
    std::function<void(const Json&)> m_updateData;
    std::shared_ptr<UIButton> m_buy, m_use, m_close;
    std::shared_ptr<MoneyNode> m_price;
    std::shared_ptr<engine::Label> m_left, m_owned;
    std::shared_ptr<engine::Node> m_arrow;
};
