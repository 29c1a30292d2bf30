#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
}
class HeadView1;
class MoneyNode;
class UIButton;

// The dismantle and rebirth screen: four tabs (role cards and equipment, each
// dismantled or reborn), a hexagon of slots filled through the material picker,
// a preview of what the server grants and its confirmation. Each screen keeps
// the picks of every kind until it is freed or a confirm succeeds.
class ResolveEquipCtrl : public BaseCtrl {
public:
    static constexpr int kTabs = 4;
    static constexpr int kSlots = 6;

    ResolveEquipCtrl(engine::Size size, Json args);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ResolveEquipCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<ResolveEquipCtrl> live();

    // The starting tab of an argument: its `index` within 1 to 4, 1 without one.
    [[nodiscard]] static int startTab(const Json& args);
    // The kind code of a tab (1, 3, 4 or 5) and the `type` its requests send.
    [[nodiscard]] static int kindOf(int tab);
    [[nodiscard]] static bool isRebirth(int kind) { return kind == 4 || kind == 5; }
    [[nodiscard]] static int requestType(int kind);
    // The preview request's parameters for a kind and its picks (`preview` 1).
    [[nodiscard]] static Json submitParams(int kind, const Json& picks);
    // The picks of a kind, in pick order (an empty list when none).
    [[nodiscard]] const Json& picksOf(int kind) const;
    void setPicks(int kind, Json picks);

    void showTab(int tab);
    void setBgImage(const std::string& file);
    // Shows or hides the cost line; a value replaces the shown one, none keeps it.
    void setCsMeoneyVisible(bool visible, const std::optional<Json>& value = std::nullopt);
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    void slotTap();
    void removePick(size_t index);                // from 0
    void autoAdd();
    void submit();
    void goMarket();

    [[nodiscard]] int currentTab() const { return m_tab; }
    [[nodiscard]] int currentKind() const { return kindOf(m_tab); }
    [[nodiscard]] engine::Node* tabBar() const { return m_tabBar.get(); }
    [[nodiscard]] engine::Node* centreNode() const { return m_centre.get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& slots() const { return m_slots; }
    [[nodiscard]] UIButton* autoAddButton() const { return m_autoAddButton.get(); }
    [[nodiscard]] UIButton* splitButton() const { return m_splitButton.get(); }
    [[nodiscard]] UIButton* rebirthButton() const { return m_rebirthButton.get(); }
    [[nodiscard]] UIButton* marketButton() const { return m_marketButton.get(); }
    [[nodiscard]] engine::Label* costCaption() const { return m_costCaption.get(); }
    [[nodiscard]] MoneyNode* costNode() const { return m_costNode.get(); }
    [[nodiscard]] engine::Label* hintLabel() const { return m_hintLabel.get(); }
    [[nodiscard]] std::shared_ptr<engine::Node> previewDialog() const { return m_dialog.lock(); }

private:
    void buildCentre();
    void layoutBottom();
    void onCandidates(int kind, const Json& reply);
    void onAutoAdd(const Json& reply);
    void onPreview(const std::string& path, const Json& params, const Json& payload);
    void confirm(const std::string& path, Json params);
    void dropPicks(int kind);
    void closeDialog();

    engine::Size m_size;
    Json m_args;
    int m_tab = 1;
    std::map<int, Json> m_currentSelectedTab;     // the picks by kind
    // A screen opened over a live one gives the live mark back when it closes.
    std::weak_ptr<ResolveEquipCtrl> m_below;
    std::shared_ptr<HeadView1> m_topBar;
    std::shared_ptr<engine::Node> m_tabBar;
    std::shared_ptr<engine::Node> m_centre;
    std::vector<std::shared_ptr<UIButton>> m_slots;
    std::shared_ptr<UIButton> m_autoAddButton;
    std::shared_ptr<UIButton> m_splitButton;
    std::shared_ptr<UIButton> m_rebirthButton;
    std::shared_ptr<UIButton> m_marketButton;
    std::shared_ptr<engine::Label> m_costCaption;
    std::shared_ptr<MoneyNode> m_costNode;
    std::shared_ptr<engine::Label> m_hintLabel;
    std::weak_ptr<engine::Node> m_dialog;
};
