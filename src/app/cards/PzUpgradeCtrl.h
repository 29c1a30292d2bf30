#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
}  // namespace engine
class HeadView;
class MoneyNode;
class UIButton;

// The quality screen: raises a card's quality by one of the two paths the server
// offers side by side, each with its description, title and price. A raise rewrites
// the quality, the stat values and the prices in place; the rest stays as first built.
class PzUpgradeCtrl : public BaseCtrl {
public:
    static constexpr int kLeftPath = 1;
    static constexpr int kRightPath = 2;

    // `card`: {type, bid}, or {type, cid} when there is no bid.
    PzUpgradeCtrl(engine::Size size, Json card);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PzUpgradeCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<PzUpgradeCtrl> live();
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Label>>& valueLabels() const { return m_valueLabels; }

    void refreshData(const Json& card);
    void initPzUpgrade(engine::Size size, const Json& card);
    void upgrade(int upType);

    std::shared_ptr<engine::Node> contentView;
    std::shared_ptr<HeadView> topBar;
    std::shared_ptr<engine::Label> pzLabel;
    std::shared_ptr<MoneyNode> leftMoneyNode;
    std::shared_ptr<MoneyNode> rightMoneyNode;

private:
    void onInfo(const Json& data);
    void onRaised(const Json& data);
    std::shared_ptr<MoneyNode> addPath(const Json& path, int tag, float x, float frameTop, bool right);

    Json m_cardInfo;                              // card_info of the first reply: both requests name the card by it
    std::vector<std::shared_ptr<engine::Label>> m_valueLabels;   // the stat values, in `base` order
    bool m_changed = false;

    engine::Size m_size;
    Json m_card;
};
