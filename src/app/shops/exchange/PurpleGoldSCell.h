#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

// A group row of the exchange shop's item tab: a panel with the group's title
// plate and its items in one line, each a face with its shard or soul token
// price and an exchange button.
class PurpleGoldSCell : public engine::TableViewCell {
public:
    // kind 1: the item's face was tapped; kind 2: its exchange button.
    using Select = std::function<void(const Json& item, int kind)>;
    static constexpr float kFirstX = 60;
    static constexpr float kItemStep = 118;

    PurpleGoldSCell(engine::Size size, std::weak_ptr<engine::Node> listView)
        : m_size(size), m_listView(std::move(listView))
    {
    }
    static std::shared_ptr<PurpleGoldSCell> create(engine::Size size, std::weak_ptr<engine::Node> listView);
    [[nodiscard]] const char* className() const override { return "PurpleGoldSCell"; }

    void setMemberList(const Json& group, Select onSelect, size_t index);

    // The price icon of an item: shards for kind 3, soul tokens otherwise, by its quality (3 when missing).
    [[nodiscard]] static std::string priceIcon(const Json& item);
    [[nodiscard]] static std::string priceText(const Json& item);   // "x" and the price, 20 when missing

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_listView;
};
