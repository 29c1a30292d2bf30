#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
}
class BigCard;
class MoneyNode;
class UIButton;

// The modal panel that strengthens one equipment record: the big card, its
// name, aptitude, level against the cap and attribute lines, the server's
// strengthening text, the gold held and the cost of one strengthening, and
// two buttons, one strengthening and automatic strengthening. The server
// decides; a success rewrites the labels in place. Closing after at least one
// success tells the detail page and the owned list to reload.
class EquipDetailCtrl : public BaseCtrl {
public:
    static constexpr float kContentHeight = 898;

    explicit EquipDetailCtrl(Json cardKey);

    void init() override;
    [[nodiscard]] const char* className() const override { return "EquipDetailCtrl"; }
    void requestFinishAlertCallback(const Json& /*reply*/, const std::string& /*path*/) override {}

    // The level cap: the smaller of the player's and the record's `level_max`, each 0 when absent.
    [[nodiscard]] static int levelCap(const Json& record);
    [[nodiscard]] static std::string levelLine(const Json& record);

    void strengthen(bool automatic);
    void closePanel();

    [[nodiscard]] const Json& currentRecord() const { return m_record; }
    [[nodiscard]] bool changed() const { return m_changed; }
    [[nodiscard]] engine::Label* descLabel() const { return m_desc.get(); }
    [[nodiscard]] engine::Label* levelLabel() const { return m_level.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }
    [[nodiscard]] MoneyNode* goldNode() const { return m_gold.get(); }
    [[nodiscard]] MoneyNode* costNode() const { return m_cost.get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Label>>& valueLabels() const { return m_values; }
    [[nodiscard]] UIButton* autoButton() const { return m_autoButton.get(); }
    [[nodiscard]] UIButton* oneButton() const { return m_oneButton.get(); }

private:
    void onInfo(const Json& payload);
    void onStrengthened(const Json& payload);
    void buildUpperPart();
    void showMoney();
    void playEffect();

    Json m_cardKey;
    Json m_record;                                // null until the first reply
    bool m_changed = false;
    engine::Size m_contentSize;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_upper;
    std::shared_ptr<BigCard> m_bigCard;
    std::shared_ptr<engine::Label> m_desc, m_level, m_name;
    std::shared_ptr<MoneyNode> m_gold, m_cost;
    std::vector<std::shared_ptr<engine::Label>> m_values;
    std::shared_ptr<UIButton> m_autoButton, m_oneButton;
};
