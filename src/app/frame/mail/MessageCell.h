#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
}

// One mail of the mail list: its face, title, time, body on a white panel, the
// "new" badge and the right-side control its `btn` picks (claim, the claimed
// stamp, or a button to one of the arenas). The control reacts only inside the
// table's visible area (ableBox).
class MessageCell : public engine::TableViewCell {
public:
    static constexpr float kBodyWidth = 360;
    static constexpr float kBodyMinHeight = 80;
    static constexpr float kRowExtra = 120;
    static constexpr float kGap = 5;              // between rows

    using Callback = std::function<void(int index)>;

    MessageCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, std::string identifier);

    static std::shared_ptr<MessageCell> create(engine::Size size, std::weak_ptr<engine::Node> ableBox,
                                               std::string identifier = {})
    {
        return Node::create<MessageCell>(size, std::move(ableBox), std::move(identifier));
    }

    [[nodiscard]] const char* className() const override { return "MessageCell"; }

    // Builds the row for the mail at `index` (counted from 1).
    void setData(const Json& mail, int index);
    // The control of a `btn` value (0, missing and unlisted values: none); a tap
    // calls the row's callback with `index`.
    std::shared_ptr<engine::Node> createRightBtn(const Json& btn, const Callback& callback, int index);

    // The row height of a body text.
    [[nodiscard]] static float cellHeight(const std::string& content);
    [[nodiscard]] static std::shared_ptr<engine::Label> createInfoLabel(const std::string& text);
    // A `btn` value as its number: numbers and digit texts count, anything else is 0.
    [[nodiscard]] static int buttonKind(const Json& btn);

    Callback callback;

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
};
