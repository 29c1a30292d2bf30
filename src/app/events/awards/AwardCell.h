#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <functional>
#include <memory>
#include <string>

// A row of the login and level reward lists: its record (`curCellData`) and
// its claim control, which the row's `status` picks (none, the greyed claim
// button that still sends, the claim button, the claimed mark). Every fill
// empties the row first, so one row object shows any record.
class AwardCell : public engine::TableViewCell {
public:
    using ClaimCallback = std::function<void(AwardCell& cell)>;

    static constexpr float kStateInset = 20;      // the control's right edge from the row's

    AwardCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);

    void init() override;

    // Fills the row: `onClaim` gets a tap of the claim control, `onFaceTap` one of a face.
    virtual void setData(const Json& row, ClaimCallback onClaim, UIButton::Callback onFaceTap,
                         UIButtonOptions faceOptions) = 0;
    // Replaces the claim control by the one of `state` (none for 0).
    void createStateNode(int state, ClaimCallback onClaim);

    [[nodiscard]] const Json& curCellData() const { return m_curCellData; }
    [[nodiscard]] engine::Node* stateNode() const { return m_stateNode.get(); }

protected:
    // Empties the row and keeps `row` as its record.
    void startFill(const Json& row);
    // The row picture, scaled vertically by `scaleY`, hanging 10 below the row's top.
    void addRowBackground(float scaleY);
    // Where the control's centre goes, on the row's content, by its name.
    void setStatePlace(float centreY, std::string name);

    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_contentNode;
    Json m_curCellData;

private:
    std::shared_ptr<engine::Node> m_stateNode;
    ClaimCallback m_onClaim;
    float m_stateY = 0;
    std::string m_stateName = "stateNode";
};
