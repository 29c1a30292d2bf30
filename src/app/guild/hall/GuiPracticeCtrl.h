#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

class ProgressBar;
namespace engine {
class Label;
class TableView;
}

// The guild's practice: the menu of practice skills with the shown one marked,
// that skill's level, experience, bonuses and costs, and the two trainings.
// Every value is the server's; the mark moves only with a reply.
class GuiPracticeCtrl : public HeadBoardCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kBoardHeight = 772;
    static constexpr float kMenuWidth = 195;
    static constexpr float kMenuRowHeight = 77;
    static constexpr int kCurrencyWhenAbsent = 2;

    // payload: the hall's game_xiulian reply.
    explicit GuiPracticeCtrl(Json payload);
    static std::shared_ptr<GuiPracticeCtrl> create(const Json& payload)
    {
        return BaseCtrl::create<GuiPracticeCtrl>(payload);
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiPracticeCtrl"; }
    void freeCustomData() override;

    // Redraws the right panel; uplevel 1 plays the level-up effect.
    void updateinfo(const Json& info, int uplevel);
    // A menu row's tap.
    void callBack(const Json& id);
    // Training of type 1 or 10.
    void train(int type);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // The bar's fill: current / next x 100, full when next is 0.
    [[nodiscard]] static float barPercent(double current, double next);

    [[nodiscard]] const Json& currentId() const { return m_currentId; }
    [[nodiscard]] const Json& menu() const { return m_menu; }
    [[nodiscard]] engine::TableView* menuTable() const { return m_menuTable.get(); }
    [[nodiscard]] ProgressBar* bar() const { return m_bar.get(); }
    [[nodiscard]] engine::Label* label(const std::string& name) const;
    // The currency kinds whose icons show beside the cost and the amount held.
    [[nodiscard]] int needKind() const { return m_needKind; }
    [[nodiscard]] int haveKind() const { return m_haveKind; }
    [[nodiscard]] int levelUpEffects() const { return m_levelUpEffects; }

private:
    void buildPanel();
    void onTrain(const Json& reply);
    void onSkill(const Json& id, const Json& reply);
    void reloadMenu();
    void playLevelUp();
    std::shared_ptr<engine::Label> addLabel(const std::string& name, engine::Vec2 place, float size);

    Json m_payload;
    Json m_menu = Json::array();
    Json m_currentId;
    Json m_info = Json::object();
    std::shared_ptr<engine::TableView> m_menuTable;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::Node> m_face;
    std::shared_ptr<ProgressBar> m_bar;
    int m_needKind = kCurrencyWhenAbsent;
    int m_haveKind = kCurrencyWhenAbsent;
    std::vector<std::shared_ptr<engine::Label>> m_labels;
    int m_levelUpEffects = 0;
};
