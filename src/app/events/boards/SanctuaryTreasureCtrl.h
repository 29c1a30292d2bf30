#pragma once

#include "app/core/BaseCtrl.h"
#include "app/events/boards/TreasureStageRecord.h"
#include "app/events/boards/TreasureThrowResult.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/views/TableViewDataSource.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Label;
class TableView;
}
class CompactHeadBar;
class MoneyNode;
class UIButton;

// The treasure dice board, a modal event screen: the player throws, the server
// answers with the number and the tiles the token walks on a board of at most
// 7 x 5 tiles, awards lie on tiles, and reaching the goal clears the stage; a
// strip of twelve stages shows which are cleared and which is current. The
// server decides everything; the board lays out, animates and stamps what the
// replies report.
class SanctuaryTreasureCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kTile = 98;
    static constexpr int kColumns = 7;
    static constexpr int kRows = 5;
    static constexpr float kBoardLift = 300;
    static constexpr float kSquatAspect = 1.34f;      // height / width at or below which the board shrinks
    static constexpr float kSquatScale = 0.8f;
    static constexpr engine::Vec2 kSquatShift{60, 100};
    static constexpr float kShortAspect = 1.5f;       // at or below: the background shows only its lowest part
    static constexpr float kPanelHeight = 276;
    static constexpr float kHeadHeight = 82;
    static constexpr float kBannerRoom = 80;
    static constexpr engine::Size kStripSize{685, 128};
    static constexpr engine::Size kCellSize{98, 100};
    static constexpr size_t kStripCells = 12;
    static constexpr float kStripScroll = 490;
    static constexpr int kStagesInView = 6;           // a later current stage scrolls the strip
    static constexpr int kStageCleared = 2;
    static constexpr float kStepTime = 0.4f;
    static constexpr float kStepSoundAt = 0.3f;
    static constexpr float kTokenScale = 0.8f;
    static constexpr float kAwardScale = 0.8f;
    static constexpr float kCostRise = 100;
    static constexpr float kCostTime = 0.5f;
    static constexpr float kCostFade = 0.1f;
    static constexpr uint8_t kDimAlpha = 180;
    static constexpr int kPanelDepth = 20;

    explicit SanctuaryTreasureCtrl(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "SanctuaryTreasureCtrl"; }
    void freeCustomData() override;

    // The centre of tile (x, y) on a screen of `screen`, in the board layer.
    [[nodiscard]] static engine::Vec2 tilePosition(int x, int y, engine::Size screen);

    // A new board layer with all 35 tiles, hidden, in place of the old one.
    void crateMap();
    // Shows the stage's tiles with their award faces and the goal marker.
    void createTreasureMap(const TreasureStageRecord& stage);
    // The token, the player's own face, on the stage's `act_duobao` tile.
    void addMoveSprite(const TreasureStageRecord& stage);
    // The counter, the price, the title and the stage picture from a payload.
    void initStarView(const Json& payload);
    void refreshTimes(const Json& payload);

    [[nodiscard]] size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table,
                                                                          size_t idx) override;

    // What the board shows, for its callers and tests.
    [[nodiscard]] engine::Node* mapNode() const { return m_mapNode.get(); }
    [[nodiscard]] engine::TableView* tableView() const { return m_tableView.get(); }
    [[nodiscard]] UIButton* throwBtn() const { return m_throwBtn.get(); }
    [[nodiscard]] UIButton* closeButton() const { return m_closeButton.get(); }
    [[nodiscard]] engine::Label* times() const { return m_times.get(); }
    [[nodiscard]] MoneyNode* moneyValue() const { return m_moneyValue.get(); }
    [[nodiscard]] engine::Label* title() const { return m_title.get(); }
    [[nodiscard]] engine::Label* reset() const { return m_reset.get(); }
    [[nodiscard]] engine::Node* faceImg() const { return m_faceImg.get(); }
    [[nodiscard]] engine::Node* background() const { return m_background.get(); }
    [[nodiscard]] engine::Node* resultFace() const { return m_resultFace.get(); }
    [[nodiscard]] std::shared_ptr<engine::Node> token() const { return m_token.lock(); }
    [[nodiscard]] std::shared_ptr<engine::Node> tile(const std::string& key) const;
    [[nodiscard]] int currentStage() const { return m_currentStage; }
    [[nodiscard]] const Json& stripList() const { return m_stripList; }
    [[nodiscard]] bool panelOpen() const { return !m_panel.expired(); }

private:
    void buildFrame();
    void buildBottomPanel();
    void onEntry(const Json& payload);
    void buildThrowRow(const TreasureStageRecord& stage);
    void onThrow();
    void onThrowReply(const Json& payload);
    void onThrowFailure(const Json& reply);
    void showCost(const Json& amount);
    void walk(const TreasureThrowResult& result);
    void onWalkEnd(const TreasureThrowResult& result);
    void stampTile(const std::string& key);
    void openResultPanel(const Json& record, bool withRevealed);
    void onStageCleared(const Json& reply);
    void markCurrentCleared();
    void scrollStrip();
    void showDetails(const Json& award, engine::Node& face);
    void close();

    Json m_stripList = Json::array();
    std::map<std::string, std::weak_ptr<engine::Node>> m_tiles;
    std::weak_ptr<engine::Node> m_token;
    int m_currentStage = 0;
    Json m_stageFace = Json::object();
    Json m_entry;

    engine::Size m_size;
    std::shared_ptr<engine::Node> m_mapNode;
    std::shared_ptr<CompactHeadBar> m_topBar;
    std::shared_ptr<engine::TableView> m_tableView;
    std::shared_ptr<engine::Node> m_bottomPanel;
    std::shared_ptr<engine::Node> m_background;
    std::shared_ptr<UIButton> m_throwBtn;
    std::shared_ptr<UIButton> m_closeButton;
    std::shared_ptr<engine::Label> m_times;
    std::shared_ptr<MoneyNode> m_moneyValue;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::Label> m_reset;
    std::shared_ptr<engine::Node> m_faceImg;
    std::shared_ptr<engine::Node> m_restingDie;
    std::shared_ptr<engine::Node> m_resultFace;
    std::weak_ptr<engine::Node> m_rollingDie;
    std::weak_ptr<engine::Node> m_panel;
};
