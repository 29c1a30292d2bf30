#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

class UIButton;

// A set row of the collections: the set's name and currency amount, a claim
// button, and its members as faces, dark while the player does not own them.
class GetPurpleCell : public engine::TableViewCell {
public:
    // kind 1: a member's face; kind 2: the set's claim button.
    using Tapped = std::function<void(UIButton& button, const Json& record, int kind)>;

    GetPurpleCell(engine::Size size, std::weak_ptr<engine::Node> listView)
        : m_size(size), m_listView(std::move(listView))
    {
    }
    static std::shared_ptr<GetPurpleCell> create(engine::Size size, std::weak_ptr<engine::Node> listView);
    [[nodiscard]] const char* className() const override { return "GetPurpleCell"; }

    void setMemberList(const Json& set, Tapped onTap, int segment);

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_listView;
};
