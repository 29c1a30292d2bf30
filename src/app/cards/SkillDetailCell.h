#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Label;
}
class UIButton;

// The first row of the skill screen: the tab bar (training, learning), the big
// card, the main skill and the other skills on a panel, and on the training tab
// the item counters with the training button. The faces that burst after a
// training are kept in order, the main skill first.
class SkillDetailCell : public engine::TableViewCell {
public:
    using OnTrain = std::function<void(SkillDetailCell& cell)>;
    using OnTab = std::function<void(int tab)>;
    using FaceTap = std::function<void(UIButton& face)>;

    static constexpr float kTrainHeight = 700;
    static constexpr float kLearnHeight = 600;
    static constexpr float kPanelTop = 330;       // below the row's top
    static constexpr float kPanelHeight = 260;
    static constexpr float kButtonDrop = 626;     // the training button's centre below the row's top
    static constexpr float kSkillStart = 270;
    static constexpr float kSkillLine = 115;

    SkillDetailCell(engine::Size size, OnTrain onTrain, OnTab onTab, int tab);
    void init() override;
    [[nodiscard]] const char* className() const override { return "SkillDetailCell"; }

    void initUi(engine::Size size, const OnTrain& onTrain);
    // The burst targets in world space: the main skill, then every drawn skill whose `stat` is not 2.
    [[nodiscard]] std::vector<engine::Vec2> runSkillAnimation() const;
    void setData(const Json& cardInfo, int need, int have, const FaceTap& onFaceTap);

    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] bool isBuilt() const { return m_built; }

    std::shared_ptr<engine::Node> buttonGroup;
    std::shared_ptr<engine::Node> cardInfoNode;
    std::shared_ptr<engine::Node> xlNode;
    std::shared_ptr<engine::Label> labelM1;
    std::shared_ptr<engine::Label> labelM2;
    std::shared_ptr<UIButton> trainButton;
    std::vector<std::weak_ptr<engine::Node>> animationTable;
    OnTab switchTapBack;

private:
    void onSegment(int segment);

    engine::Size m_size;
    OnTrain m_onTrain;
    int m_tab;
    bool m_built = false;
    std::shared_ptr<engine::Node> m_bigArt;
    engine::Vec2 m_panelOrigin;
    engine::Size m_panelSize;
};
