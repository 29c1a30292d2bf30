#pragma once

#include "app/core/BaseCtrl.h"
#include "app/stages/ChapterListReply.h"
#include "app/stages/ChapterRowState.h"
#include "app/stages/FBListCell.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class NamedEventListener;
class Label;
class TableView;
}  // namespace engine
class HeadView1;
class VersionedCache;

// The root of bottom tab 3: the normal chapters or the elite copies, picked by
// a two-title bar. Both lists are static server data kept in the store, so the
// chapter list costs no request once stored; progress comes from STAGEDATA. A
// chapter row pushes its chapter map, a copy row opens the copy modal, a copy's
// box its one-time reward box. The mode, rows and counts belong to the tab;
// the static handlers reach the live tab.
class FBCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 240;
    static constexpr float kBand = 120;          // the empty band above the newest row

    FBCtrl(engine::Size size, Json opts);
    void init() override;
    [[nodiscard]] const char* className() const override { return "FBCtrl"; }
    void freeCustomData() override;
    void onEnter() override;

    void segmentClickDataUpdate(const Json& reply);
    // (stored version, or 0, and the decoded reply) for a stored text; 0 and
    // nothing when the text is absent, empty or not a JSON object.
    [[nodiscard]] static std::pair<Json, std::optional<Json>> cacheCheck(const std::string& text,
                                                                         const std::string& version);
    void setfbbg(int mode);
    void tableViewAddContentSize();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static int getStarNumber(int mode, size_t position);
    // For the live tab's mode.
    [[nodiscard]] static ChapterRowState getState(size_t rowTotal, size_t position);
    [[nodiscard]] size_t visibleRowCount() const;    // for the mode and STAGEDATA
    static void replaceStageCtrl();
    static void cellSelectedIndex(FBListCell& cell, FBListCell::Tap tap, engine::Node* node);
    // What the copy box does with its claim reply: while the tab shows the copies it
    // keeps the box's new state and redraws the cell, if the cell still shows that copy.
    [[nodiscard]] static std::function<void(const Json&)> copyClaimCallback(FBListCell& cell);

    // The live tab's mode; 1 while no tab is shown.
    [[nodiscard]] static int mode();
    [[nodiscard]] static std::shared_ptr<FBCtrl> live();
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_infoLabel.get(); }
    [[nodiscard]] engine::Node* segmentBar() const { return m_segmentBar.get(); }
    [[nodiscard]] HeadView1* topBar() const { return m_topBar.get(); }

private:
    void switchList(int mode);
    void onChapterList(const Json& reply);
    void onCopyList(const Json& reply);
    void reloadList(float heightLess);
    void openChapter(const Json& id, bool replace);
    void showTip(FBListCell& cell, engine::Node& face);
    void openCopyBox(FBListCell& cell);
    void openCopy(const ChapterRecord& row);
    [[nodiscard]] static ChapterRowState stateFor(int mode, size_t position);
    [[nodiscard]] static VersionedCache normalCache();
    [[nodiscard]] static VersionedCache copyCache();
    static void storeList(VersionedCache cache, const ChapterListReply& reply);

    int m_mode = 1;
    std::vector<ChapterRecord> m_rows;
    Json m_tips = Json::object();
    std::optional<size_t> m_lastCount;
    bool m_firstEntry = false;

    engine::Size m_size;
    Json m_opts;
    std::shared_ptr<HeadView1> m_topBar;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_infoLabel;
    std::shared_ptr<engine::Node> m_segmentBar;
    std::shared_ptr<engine::Node> m_background;
    std::shared_ptr<engine::NamedEventListener> m_nextChapter;
};
