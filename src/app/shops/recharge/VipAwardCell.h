#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
}  // namespace engine

// A reward row of the VIP screen: the reward's face, its text and its claim
// control; on the summary page a row with `vip_desc` is a section header
// instead. Every fill empties the row first, so one row object shows any record.
class VipAwardCell : public engine::TableViewCell {
public:
    using ClaimCallback = std::function<void(VipAwardCell& row, engine::Node& claimButton)>;

    static constexpr float kFaceX = 70;
    static constexpr float kFaceScale = 0.9f;
    static constexpr float kTextX = 130;
    static constexpr float kStateInset = 86;        // the state node's centre from the right edge
    static constexpr float kNarrowText = 200;       // the text's width beside a state node
    static constexpr float kWideTextMargin = 140;   // without one the text is the width less this

    explicit VipAwardCell(engine::Size size);
    static std::shared_ptr<VipAwardCell> create(engine::Size size, std::string identifier = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "VipAwardCell"; }

    void setData(const Json& row, ClaimCallback onClaim, UIButton::Callback onFaceTap, UIButtonOptions faceOptions);

    [[nodiscard]] const Json& row() const { return m_row; }
    [[nodiscard]] engine::Node* stateNode() const { return m_stateNode.get(); }
    [[nodiscard]] engine::Label* textLabel() const { return m_text.get(); }
    [[nodiscard]] engine::Label* headerLabel() const { return m_header.get(); }
    [[nodiscard]] engine::Node* face() const { return m_face.get(); }

private:
    engine::Size m_size;
    std::shared_ptr<engine::Node> m_contentNode;
    std::shared_ptr<engine::Label> m_text, m_header;
    std::shared_ptr<engine::Node> m_stateNode, m_face;
    Json m_row;
};
