#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
class CharMapLabel;
}  // namespace engine
class ProgressBar;

// The main top bar: face, nickname, level and EXP, three currencies, stamina
// and fight value. The static refreshers draw on the live bar, if any.
class HomeHeadView : public engine::Node {
public:
    explicit HomeHeadView(std::string background = "uiHome/home_top_bg.png");

    void init() override;
    [[nodiscard]] const char* className() const override { return "HomeHeadView"; }

    static void updateAp();
    static void updateOtheData();
    [[nodiscard]] static HomeHeadView* live();

    void updateData();

    // Where updateData sends the red dots: the tab number (6, the mall) and the
    // count from `remind` (0 when absent). The frame wires it to its tab bar.
    using RedDotSink = std::function<void(int tab, int count)>;
    static void setRedDotSink(RedDotSink sink);
    static constexpr int kMallTab = 6;

    [[nodiscard]] engine::Node* userFace() const { return m_userFace.get(); }
    [[nodiscard]] engine::Label* apLabel() const { return m_apLabel.get(); }
    [[nodiscard]] ProgressBar* apBar() const { return m_apBar.get(); }
    [[nodiscard]] engine::Label* nickName() const { return m_nickName.get(); }
    [[nodiscard]] engine::Label* money(int index) const { return m_money[index].get(); }
    [[nodiscard]] engine::Label* fightLabel() const { return m_fight.get(); }
    [[nodiscard]] engine::CharMapLabel* levelLabel() const { return m_level.get(); }

private:
    void refreshAp();

    std::string m_background;
    std::shared_ptr<engine::Label> m_nickName;
    std::shared_ptr<engine::CharMapLabel> m_level;
    std::shared_ptr<ProgressBar> m_expBar;
    std::shared_ptr<engine::Label> m_money[3];
    std::shared_ptr<ProgressBar> m_apBar;
    std::shared_ptr<engine::Label> m_apLabel;
    std::shared_ptr<engine::Label> m_fight;
    std::shared_ptr<engine::Node> m_userFace;
    int m_faceIco = 0;
    int m_faceVip = 0;
};
