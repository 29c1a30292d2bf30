#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/screens/ScreenName.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <span>
#include <string_view>

namespace engine {
class TableView;
}
class ExamAnswerView;
class UIButton;

// The daily activity list: one row per activity of the day, with its icon,
// name, progress and a go button that opens what the row's icon code names.
// Every screen it opens refreshes it when torn down, keeping the scroll offset;
// it runs the quiz's chain of steps.
class ActivityOneDay : public BaseCtrl, public engine::TableViewDataSource {
public:
    // What a go button does with its code.
    enum class Opens { Festival, Screen, Exploration, Quiz, SubList };
    enum class Show { Push, Modal };
    enum class SizeOf { Visible, ContentSize3, None };
    struct Entry {
        int first;
        int last;
        Opens opens;
        ScreenName screen;          // the registry's name, when the code opens a screen
        Show show;
        SizeOf size;
        int boardKind;              // the screen's argument when above 0
        bool guarded;               // does nothing while a request is in flight
    };

    static constexpr float kDimAlpha = 100;
    static constexpr float kFestivalGuardClear = 0.5f;

    ActivityOneDay(engine::Size size, Json reply);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ActivityOneDay"; }
    void freeCustomData() override;
    // The modules the list opens or keeps at hand, in the order its teardown resets them.
    [[nodiscard]] static std::span<const char* const> resetModules();

    // The first call marks the list as loaded; later ones ask for it again and keep the offset.
    void updateData();
    void buttonClick(int code);
    void requestActivitySubListById(int parentId);
    // The quiz's chain: what follows a step.
    void onStep(ExamAnswerView& panel, const Json& value);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // The entry of a code; null for a code that opens nothing.
    [[nodiscard]] static const Entry* entryFor(int code);
    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] engine::TableView* tableView() const { return m_tableView.get(); }
    [[nodiscard]] UIButton* closeButton() const { return m_close.get(); }

    bool isConnecting = false;

private:
    void onRowTap(int kind, UIButton& button);
    void openScreen(const Entry& entry, const Json& args);
    void openQuiz(const Json& msg);
    void onDayList(const Json& reply);
    void clearConnectingAfter(float seconds);
    [[nodiscard]] std::function<void(BaseCtrl&)> refreshOnClose();

    engine::Size m_size;
    Json m_reply;
    Json m_rows = Json::array();
    bool m_loaded = false;
    std::shared_ptr<engine::TableView> m_tableView;
    std::shared_ptr<UIButton> m_close;
};
