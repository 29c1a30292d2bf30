#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class UIButton;

// The reward row of the growth fund, the limited-time offers, the monthly
// cards and the daily activity list, filled in one of four forms. One row
// object shows many records: every fill first removes the previous record's
// pieces. With `ableBox` (the list) the row's buttons take only touches inside
// the list's visible area.
class FoundationCell : public engine::TableViewCell {
public:
    using RowCallback = std::function<void(FoundationCell& row)>;
    using RecordCallback = std::function<void(const Json& record)>;
    using ActivityCallback = std::function<void(int kind, UIButton& button)>;

    static constexpr float kRowHeight = 185;
    static constexpr float kContentShorter = 5;
    static constexpr float kStateInset = 100;     // the state node's centre from the right edge
    static constexpr float kButtonInset = 90;     // the extra button's centre from the right edge

    FoundationCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<FoundationCell> create(engine::Size size, std::weak_ptr<engine::Node> ableBox,
                                                  std::string identifier = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "FoundationCell"; }

    // Replaces the state node: none for state 0. No caption: the claim caption.
    void createStateNode(int state, RowCallback onTap, const Json& caption = Json());
    void setData(const Json& fundRow, RowCallback onTap);
    // The offer and card forms: the state node, drawn in front, swallows the
    // touch it claims, so one tap reaches one control; both hand the row's record.
    void limitPayData(const Json& offerRow, RecordCallback onTap, std::weak_ptr<engine::Node> tipHost);
    void setYuekaData(const Json& cardRow, RecordCallback onTap);
    void setActivityData(const Json& record, ActivityCallback onTap);

    [[nodiscard]] const Json& curCellData() const { return m_curCellData; }
    [[nodiscard]] engine::Node* stateNode() const { return m_stateNode.get(); }
    [[nodiscard]] UIButton* extraButton() const { return m_extraButton.get(); }
    [[nodiscard]] UIButton* claimButton() const { return m_claimButton.get(); }
    [[nodiscard]] UIButton* iconButton() const { return m_icon.get(); }
    [[nodiscard]] engine::Node* awardNode() const { return m_awards.get(); }
    [[nodiscard]] engine::Label* desLabel() const { return m_desLabel.get(); }
    [[nodiscard]] engine::Label* desLabel1() const { return m_desLabel1.get(); }
    [[nodiscard]] engine::Label* title() const { return m_title.get(); }
    [[nodiscard]] engine::Label* subTitle() const { return m_subTitle.get(); }

    // The daily activity's maximum: `act_list` of the player under `ico` (as text), else `max_num`.
    [[nodiscard]] static std::string activityMaximum(const Json& record);

private:
    void removePieces();
    void stackRightEnd();
    void placeExtraButton(const std::string& caption, float centreY, RecordCallback onTap);
    void createLimitPayAwardNode(const Json& awards, std::weak_ptr<engine::Node> tipHost);
    void createAwardNode(const Json& awards);
    void setTexts(const std::string& title, const std::string& subTitle, const std::string& num,
                  const std::string& des);
    [[nodiscard]] float contentHeight() const { return m_size.height - kContentShorter; }

    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_contentNode;
    std::shared_ptr<engine::Sprite> m_titleBg;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::Sprite> m_nicknameShadow;
    std::shared_ptr<engine::Label> m_title1;
    std::shared_ptr<engine::Label> m_subTitle, m_numLabel, m_desLabel, m_desLabel1;
    std::shared_ptr<engine::Node> m_stateNode;
    std::shared_ptr<engine::Node> m_face;
    std::shared_ptr<engine::Node> m_awards;
    std::shared_ptr<UIButton> m_extraButton;
    // The daily-activity form's pieces.
    std::shared_ptr<engine::Node> m_goldLine, m_badge, m_mark;
    std::shared_ptr<UIButton> m_icon, m_claimButton;
    Json m_curCellData;
};
