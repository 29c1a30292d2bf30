#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class Node;
class TableView;
class TableViewDataSource;
}  // namespace engine
class BaseCtrl;
class UIButton;

// The layout both sale screens share: the list background, a head with the
// title and a back button, a one-entry segment bar that does nothing, the
// list, the info line under the head, and the bottom bar with the count, the
// totals of currency kinds 1 and 2 and the sell button.
class SaleLayout {
public:
    static constexpr float kBarHeight = 100;
    static constexpr engine::Size kCountBox{60, 40};
    static constexpr engine::Size kTotalBox{165, 40};

    struct Actions {
        std::function<void()> onBack;
        std::function<void()> onSell;
    };

    // Builds it all on `screen`, its list `listNarrower` narrower than the screen.
    SaleLayout(BaseCtrl& screen, std::weak_ptr<engine::TableViewDataSource> source, const Json& title,
               const Json& countCaption, float listNarrower, Actions actions);

    void showTotals(const Json& count, const Json& kind1, const Json& kind2);
    void hideCount();

    std::shared_ptr<engine::TableView> table;
    std::shared_ptr<engine::Label> infoLabel;
    std::shared_ptr<engine::Label> countCaption;
    std::shared_ptr<engine::Node> countBox;
    std::shared_ptr<engine::Label> countLabel;
    std::shared_ptr<engine::Label> total1Label;
    std::shared_ptr<engine::Label> total2Label;
    std::shared_ptr<UIButton> sellButton;
};
