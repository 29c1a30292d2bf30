#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class KeyListener;
class Label;
class TableView;
}  // namespace engine
class UIButton;

// The login screen above the title screen: the channel login, the server
// list from the gateway, the announcement, the server picker, and the game
// login that leads to role creation or to the main scene.
class WelcomeCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kPickerHeight = 420;

    explicit WelcomeCtrl(Json responseData);
    ~WelcomeCtrl() override;
    void init() override;
    [[nodiscard]] const char* className() const override { return "WelcomeCtrl"; }
    void freeCustomData() override;   // forgets the exit dialog and the back-key listener only

    void requestServerList();
    void updateServerList(const Json& reply);
    void showWebView(const std::string& address);
    void showStartUi();
    void onQuit();
    static void updateClientVersion();
    void showServerPicker();          // the tap on the server bar
    void cellItemButtonClick(size_t row, int tag);
    void startGame();                 // the tap on Start

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static std::shared_ptr<WelcomeCtrl> current();
    [[nodiscard]] const Json& responseData() const { return m_responseData; }
    [[nodiscard]] const Json& serverList() const { return server_list; }
    [[nodiscard]] const std::string& announcementAddress() const { return affiche_url; }

    Json server_list = Json::array();
    std::string affiche_url;
    std::shared_ptr<UIButton> startMenu;
    std::shared_ptr<UIButton> serverMenu;
    std::shared_ptr<engine::Label> serverLabel;
    std::shared_ptr<engine::Node> alphaLayer;
    std::shared_ptr<engine::TableView> tableView;
    std::shared_ptr<engine::Node> anno;
    std::shared_ptr<engine::KeyListener> updateUserLister;

private:
    void setControlsEnabled(bool enabled);
    void chooseServer(const Json& server);
    void onServerListReply(const Json& reply);
    void onLoginReply(const Json& payload);
    void askToQuit();

    Json m_responseData;
    std::weak_ptr<engine::Node> m_exitDialog;     // the open quit question, one at a time
};
