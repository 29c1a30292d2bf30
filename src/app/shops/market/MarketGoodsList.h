#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
}
class UIButton;

// What the three markets' goods lists share: the list inside its dark panel,
// and the item detail popup laid over the list beside a tapped face.
class MarketGoodsList {
public:
    static constexpr float kNarrower = 20;        // the list is this much narrower than its panel
    static constexpr float kShorter = 8;

    // A top-down list of the panel's size less the margins, added to the panel.
    static std::shared_ptr<engine::TableView> create(engine::Node& panel,
                                                     std::weak_ptr<engine::TableViewDataSource> source);
    // The detail of the face's row (`cellData`) over the list, above the panel's other content.
    static void showDetail(engine::Node& panel, const engine::TableView& list, const UIButton& face);
};
