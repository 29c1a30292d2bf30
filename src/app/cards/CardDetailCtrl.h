#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class NamedEventListener;
class TableView;
}  // namespace engine
class UIButton;

// The detail page of one card or equipment piece: the big card and its values on
// top, the server's sections below, and a bar of the action buttons the opener
// chose. It asks "/card/card_info" for the record and reloads on
// need_refresh_detail, which always goes to the page constructed last.
class CardDetailCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kTopHeight = 450;
    static constexpr float kSlot = 144;            // the width of one bar button's slot
    static constexpr float kBarHeight = 84;

    CardDetailCtrl(engine::Size size, Json cardKey, std::vector<int> buttons, int hideTraining);

    void init() override;
    [[nodiscard]] const char* className() const override { return "CardDetailCtrl"; }
    void freeCustomData() override;

    [[nodiscard]] static std::shared_ptr<CardDetailCtrl> current();
    [[nodiscard]] bool skinChanged() const { return m_skinChanged; }

    // The smaller of the player's and the card's `level_max`, each 0 when absent.
    [[nodiscard]] static int levelCap(const Json& card);
    // The bar's button centres for `count` buttons on a bar `width` wide.
    [[nodiscard]] static std::vector<float> buttonCentres(size_t count, float width);

    std::shared_ptr<engine::Node> createLevelNode(const std::string& text);
    std::shared_ptr<engine::Node> createBt(const std::vector<int>& ids, engine::Size size);
    void updatesjButtonLevel(const std::string& text);
    void createBottomButton(engine::Size pageSize, const std::vector<int>& ids);
    void startRequest(const Json& cardKey);
    [[nodiscard]] static std::shared_ptr<engine::Node> createCardBaseInfoNode(engine::Size size, const Json& base);
    [[nodiscard]] std::shared_ptr<engine::Node> createTopconTent(engine::Size size);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    void onFaceTap(UIButton* face);
    void onCornerButton(int tag);
    void onBarButton(int id);

    Json currentTeam;                             // the last reply's card_info; null before it
    std::string updateType = "1";
    std::shared_ptr<engine::NamedEventListener> updateListener;
    std::shared_ptr<engine::TableView> tableView;
    std::shared_ptr<UIButton> sjbt;
    std::shared_ptr<engine::Node> levelNode;
    std::shared_ptr<engine::Label> btLevelLabel;
    std::string nickname;

private:
    void onCardInfo(const Json& data);
    void onTakenOff(const Json& data);
    void onRefresh(const std::string& type);
    [[nodiscard]] const Json& sections() const;

    int m_hideTraining = 0;                       // 1 hides the training button of type-5 sections
    Json m_cardKey;                               // the record handed to the constructor
    bool m_skinChanged = false;

    engine::Size m_size;
    std::vector<int> m_buttons;
    float m_headHeight = 0;
    int m_generation = 0;                         // a new list never reuses rows of an old one
};
