#pragma once

#include "app/core/BaseCtrl.h"
#include "app/chat/BarrageLayer.h"
#include "data/Json.h"
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class ColorLayer;
class EditBox;
class Sprite;
class TableView;
class TouchListener;
}  // namespace engine
class BarrageOverlay;

// The full-screen chat layer: a chat button the player drags to either side,
// the chat panel (channel tabs, the selected channel's history, the input
// line, the colour picker and the bullet-comment switches, the player card),
// and the bullet comments flying across the upper screen. The main scene holds
// one for the login, a stage fight one for the fight. The live layers, in
// creation order, share one channel list handed over by the visible screen.
class BarrageCtrl : public BaseCtrl, public BarrageLayer, public engine::TableViewDataSource {
public:
    using SendCallback = std::function<void(const Json& message)>;

    static constexpr const char* kPositionKey = "DefaultBarragePos";
    static constexpr const char* kColorKeyPrefix = "DANMU_COLORINDEX_KEY";
    static constexpr float kDragDistance = 50;

    explicit BarrageCtrl(SendCallback sendCallback = {}, int barrageType = 0);
    ~BarrageCtrl() override;
    [[nodiscard]] const char* className() const override { return "BarrageCtrl"; }
    void init() override;
    void freeCustomData() override;
    // The layer is no screen of its own: its enters leave the visible screen's channel list alone.
    void setDanmuData() override {}

    // Module level: the list goes to every live layer; an open panel keeps its tabs.
    static void setLeftListData(const Json& channels);
    // Module level: a system comment on every live layer, in creation order.
    static void setHttpMsgWithText(const Json& message);
    [[nodiscard]] static std::vector<std::shared_ptr<BarrageCtrl>> liveLayers();

    // A channel's stored colour (11 for the world channel by default, else 1), and storing it.
    [[nodiscard]] static int defaultIndex(int chatType);
    static void setDefaultColorIndex(int chatType, int index);
    [[nodiscard]] static engine::Color3B getColor3bWithIndex(const Json& index);
    [[nodiscard]] static engine::Color4B getColor4bWithIndex(const Json& index);

    // BarrageLayer
    void showMsgWithText(const Json& message) override;
    [[nodiscard]] bool danmuIsclose(int kind) const override;

    void showMsgArray(const Json& messages);
    void sendMsgWithText(const std::string& text, int colorIndex);
    void updateDataRightdata();
    void reFresh();
    void closeTopNode();
    void openPanel();
    void selectChannel(std::size_t index);
    void showUserInfoTips(engine::Vec2 screenPosition, const Json& user);
    void setBarrageVisible(bool visible);
    void toggleColorPanel();
    void toggleSwitchPanel();
    // The switch panel of a channel list: a check box per entry whose channel has a switch.
    [[nodiscard]] static std::shared_ptr<engine::Node> createDanmuCloseButtonNode(const Json& channels,
                                                                                std::function<void(int kind)> onToggle,
                                                                                engine::Size size);

    void addSocket() override;
    void removeSocket() override;
    void socketReceiveCallback(int packetType, const Json& body) override;

    // A fight's `info` record ({stage_id, stage}); only a fight's layer has one.
    void setFightInfo(const Json& info) { fightInfo = info; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::Sprite* barrageSprite() const { return m_barrageSprite.get(); }
    [[nodiscard]] BarrageOverlay* danmuNode() const { return m_danmuNode.get(); }
    [[nodiscard]] engine::Node* panel() const { return m_panel.get(); }
    [[nodiscard]] engine::EditBox* textEdit() const { return m_textEdit.get(); }
    [[nodiscard]] const Json* curSelectedData() const;
    [[nodiscard]] const Json& messgaeData() const { return m_messageData; }
    [[nodiscard]] const std::shared_ptr<Json>& leftListData() const { return m_leftListData; }

    int lastChatType = 1;
    int curColorIndex = 1;
    Json fightInfo;
    SendCallback sendDMCallback;
    int barrageType = 0;

private:
    void placeButton();
    void addButtonTouch();
    void endButtonTouch(bool cancelled);
    void buildPanel();
    void refreshColorBar();
    void onHistory(const Json& payload);
    [[nodiscard]] bool isFightLayer() const { return fightInfo.is_object(); }
    [[nodiscard]] std::shared_ptr<engine::Node> makeModalPanel(engine::Size size, const std::string& name);
    [[nodiscard]] std::shared_ptr<engine::Node> makeSubPanel(const std::string& name, std::function<void()> onClose);

    std::shared_ptr<Json> m_leftListData;
    std::shared_ptr<Json> m_panelList;            // the list the open panel's tabs came from
    std::optional<std::size_t> m_selected;        // index into m_panelList
    Json m_messageData = Json::array();
    std::shared_ptr<engine::Sprite> m_barrageSprite;
    std::shared_ptr<engine::ColorLayer> m_bgLayer;
    std::shared_ptr<BarrageOverlay> m_danmuNode;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::EditBox> m_textEdit;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Node> m_colorBar;
    std::shared_ptr<engine::Node> m_marker;
    std::vector<std::shared_ptr<engine::Node>> m_tabs;
    std::shared_ptr<engine::Node> m_colorPanel, m_switchPanel, m_userCard;
    std::shared_ptr<engine::TouchListener> m_touch;
    engine::Vec2 m_touchStartButton;
    bool m_dragging = false;
    int m_generation = 0;
};
