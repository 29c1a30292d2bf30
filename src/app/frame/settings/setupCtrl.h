#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <string>

class TextField;

namespace engine {
class EditBox;
class PictureButton;
class TableView;
}  // namespace engine

// The settings screen, pushed on the home tab's stack: one list row holding
// the gift code, the music and sound switches, the two reminder switches, the
// share block, the invite-code binding for young accounts and the logout
// button. Review mode keeps only the switches and logout. In development
// builds a configured word typed as a gift code opens the error-log viewer
// instead of being sent.
class setupCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowWidth = 750;
    static constexpr float kRowHeightYoung = 1400;   // with the binding section
    static constexpr float kRowHeight = 1200;
    static constexpr int kBindingMaxLevel = 20;
    static constexpr float kLogoutBottom = 110;
    static constexpr float kLogoutBottomReview = 550;

    explicit setupCtrl(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "setupCtrl"; }
    void freeCustomData() override;

    // The single row of every section, `size` large.
    std::shared_ptr<engine::Node> createContentNode(engine::Size size);
    // Opens the error-log viewer when `text` is the configured word (development
    // builds only); true when it did. `onClose` runs when the viewer closes.
    [[nodiscard]] static bool hasLogViewer();    // development builds only
    bool displayErrorLog(const std::string& text, engine::Size size, std::function<void()> onClose);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static std::shared_ptr<setupCtrl> live();
    [[nodiscard]] static TextField* giftField();   // the live screen's
    [[nodiscard]] engine::TableView* getTable() const { return m_table.get(); }
    [[nodiscard]] engine::EditBox* bindBox() const { return m_bindBox.get(); }

private:
    using SwitchAction = std::function<void(bool on)>;
    // A tick box with its text at its right; a release inside flips the tick and runs the action.
    std::shared_ptr<engine::Node> createCheckBox(const std::string& text, bool on, const std::string& name,
                                                 SwitchAction action);
    // A heading over a list panel, their top at `top`; the panel is returned.
    engine::Node* addSection(engine::Node& row, const std::string& heading, float top);
    void addGiftSection(engine::Node& row, float top);
    void addSoundSection(engine::Node& row, float top);
    void addPushSection(engine::Node& row, float top);
    void addShareSection(engine::Node& row, float top);
    void addBindSection(engine::Node& row, float top);
    void onGiftButton();
    void onGiftReply(const Json& reply);          // success or failure alike
    void onBack();

    engine::Size m_size;
    std::weak_ptr<TextField> m_giftField;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::TableViewCell> m_row;
    std::shared_ptr<engine::EditBox> m_bindBox;
};
